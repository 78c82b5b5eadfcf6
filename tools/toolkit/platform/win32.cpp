// The tool's platform layer on Windows: code pages, conversions through the system's
// MultiByteToWideChar and WideCharToMultiByte, wide-character writes to a console.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "zelcfg.h"
#include "zelcfg_toolkit/platform.h"

// The runtime's reading of the wide command line, which the start-up code of a program with
// a narrow main leaves unread.
struct StartupInfo {
  int newMode;
};
extern "C" int __cdecl __wgetmainargs(int* argc, wchar_t*** argv, wchar_t*** environment,
                                      int expandWildcards, StartupInfo* startup);

namespace zelcfg_tool {
namespace platform {

namespace {

// The code page of a charset name: "UTF-8", "CP932", "SJIS", a number; 0 when unknown.
UINT CodePage(const std::string& charset) {
  std::string c;
  for (char ch : charset) c += static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
  if (c == "UTF-8" || c == "UTF8") return CP_UTF8;
  if (c == "SJIS" || c == "SHIFT_JIS" || c == "CP932" || c == "WINDOWS-31J") return 932;
  if (c == "ANSI_X3.4-1968" || c == "ASCII" || c == "US-ASCII") return 20127;
  const char* digits = c.compare(0, 2, "CP") == 0 ? c.c_str() + 2 : c.c_str();
  char* end = nullptr;
  unsigned long n = std::strtoul(digits, &end, 10);
  return (end != digits && *end == '\0') ? static_cast<UINT>(n) : 0;
}

// Whether a standard stream is a console is asked of the system once per stream (a
// console's mode is a round trip to the console host, many times dearer than the write of
// a line); escape sequences for colour are switched on at that time.
struct ConsoleState {
  bool known = false;
  HANDLE console = nullptr;
};

HANDLE AskConsole(int descriptor) {
  HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
  DWORD mode = 0;
  if (h == INVALID_HANDLE_VALUE || !GetConsoleMode(h, &mode)) return nullptr;
  if ((mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) == 0)
    SetConsoleMode(h, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
  return h;
}

HANDLE ConsoleOf(FILE* stream) {
  static ConsoleState states[3];  // standard input, output and error
  const int descriptor = _fileno(stream);
  if (descriptor < 0 || descriptor > 2) return AskConsole(descriptor);
  ConsoleState& state = states[descriptor];
  if (!state.known) {
    state.console = AskConsole(descriptor);
    state.known = true;
  }
  return state.console;
}

// Appends the `size` bytes at `text`, of code page `cp`, as wide characters.
void AppendWidened(UINT cp, const char* text, size_t size, std::wstring* wide) {
  if (size == 0) return;
  const int n = MultiByteToWideChar(cp, 0, text, static_cast<int>(size), nullptr, 0);
  if (n <= 0) return;
  const size_t at = wide->size();
  wide->resize(at + static_cast<size_t>(n));
  MultiByteToWideChar(cp, 0, text, static_cast<int>(size), &(*wide)[at], n);
}

// The lead bytes of code page `cp` (none for a single-byte code page or UTF-8), asked of
// the system once for the code page a thread last asked about.
const bool* LeadBytes(UINT cp) {
  thread_local UINT known = CP_UTF8;  // which has none
  thread_local bool leads[256];
  if (cp != known) {
    CPINFO info;
    for (bool& lead : leads) lead = false;
    if (cp != CP_UTF8 && GetCPInfo(cp, &info) && info.MaxCharSize == 2) {
      for (int i = 0; i + 1 < MAX_LEADBYTES && info.LeadByte[i] != 0; i += 2)
        for (unsigned b = info.LeadByte[i]; b <= info.LeadByte[i + 1]; ++b) leads[b] = true;
    }
    known = cp;
  }
  return leads;
}

// Whether the two bytes at `p` are one character of code page `cp`.
bool IsWholeCharacter(UINT cp, const char* p) {
  wchar_t c;
  return MultiByteToWideChar(cp, MB_ERR_INVALID_CHARS, p, 2, &c, 1) == 1;
}

// `text` of code page `cp` as wide characters; a byte that starts no character becomes
// U+FFFD. So does the lead byte of a double-byte character whose second byte is missing or
// is none (a text cut inside a character): the system's converter is handed whole
// characters only, since it would take the byte after such a lead byte, a quote, into the
// character it makes of the two.
std::wstring Widen(UINT cp, const std::string& text) {
  std::wstring wide;
  const bool* leads = LeadBytes(cp);
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!leads[static_cast<unsigned char>(text[i])]) continue;
    if (i + 1 < text.size() && IsWholeCharacter(cp, text.data() + i)) {
      ++i;
      continue;
    }
    AppendWidened(cp, text.data() + start, i - start, &wide);
    wide += L'\xFFFD';
    start = i + 1;
  }
  AppendWidened(cp, text.data() + start, text.size() - start, &wide);
  return wide;
}

std::string Narrow(UINT cp, const std::wstring& wide) {
  if (wide.empty()) return std::string();
  const char* fallback = cp == CP_UTF8 ? nullptr : "?";
  int n = WideCharToMultiByte(cp, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                              fallback, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(cp, 0, wide.data(), static_cast<int>(wide.size()), &out[0], n, fallback,
                      nullptr);
  return out;
}

}  // namespace

void AdoptUserLocale() {}

std::string UserCharset(FILE* stream) {
  if (ConsoleOf(stream) != nullptr) return "UTF-8";
  UINT cp = GetConsoleOutputCP();
  if (cp == 0) cp = GetACP();
  return cp == CP_UTF8 ? "UTF-8" : "CP" + std::to_string(cp);
}

// Whether the arguments were read as UTF-8 (TakeArguments).
static bool g_utf8Arguments = false;

std::string ArgumentCharset() {
  return g_utf8Arguments ? "UTF-8" : "CP" + std::to_string(GetACP());
}

std::vector<std::string> TakeArguments(int argc, char** argv, bool expandWildcards) {
  int count = 0;
  wchar_t** wide = nullptr;
  wchar_t** environment = nullptr;
  StartupInfo startup = {0};
  if (__wgetmainargs(&count, &wide, &environment, expandWildcards ? 1 : 0, &startup) < 0 ||
      wide == nullptr)
    return std::vector<std::string>(argv, argv + argc);
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(Narrow(CP_UTF8, wide[i]));
  g_utf8Arguments = true;
  ZelUseUtf8Paths(1);
  return arguments;
}

// The code page of the arguments' texts.
static UINT ArgumentCodePage() { return g_utf8Arguments ? CP_UTF8 : CP_ACP; }

FILE* OpenFile(const std::string& path, const char* mode) {
  return _wfopen(Widen(ArgumentCodePage(), path).c_str(), Widen(CP_UTF8, mode).c_str());
}

std::filesystem::path PathOf(const std::string& path) {
  return std::filesystem::path(Widen(ArgumentCodePage(), path));
}

std::string PathText(const std::filesystem::path& path) {
  return Narrow(ArgumentCodePage(), path.generic_wstring());
}

bool IsAsciiCharset(const std::string& charset) { return CodePage(charset) == 20127; }

bool ConvertCharset(const std::string& from, const std::string& to, const std::string& text,
                    std::string* out) {
  *out = text;
  UINT fromCp = CodePage(from);
  UINT toCp = CodePage(to);
  if (fromCp == 0 || toCp == 0 || !IsValidCodePage(fromCp) || !IsValidCodePage(toCp))
    return false;
  *out = Narrow(toCp, Widen(fromCp, text));
  return true;
}

bool ConvertCharsetExactly(const std::string& from, const std::string& to,
                           const std::string& text, std::string* out) {
  UINT fromCp = CodePage(from);
  UINT toCp = CodePage(to);
  if (fromCp == 0 || toCp == 0 || !IsValidCodePage(fromCp) || !IsValidCodePage(toCp))
    return false;
  if (text.empty()) {
    out->clear();
    return true;
  }
  const int size = static_cast<int>(text.size());
  int n = MultiByteToWideChar(fromCp, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
  if (n <= 0) return false;
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(fromCp, MB_ERR_INVALID_CHARS, text.data(), size, &wide[0], n);
  // UTF-8 holds every character, and takes neither flag nor default-character report.
  const DWORD flags = toCp == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
  BOOL usedDefault = FALSE;
  BOOL* usedDefaultOut = toCp == CP_UTF8 ? nullptr : &usedDefault;
  int m = WideCharToMultiByte(toCp, flags, wide.data(), n, nullptr, 0, nullptr, usedDefaultOut);
  if (m <= 0 || usedDefault) return false;
  std::string result(static_cast<size_t>(m), '\0');
  WideCharToMultiByte(toCp, flags, wide.data(), n, &result[0], m, nullptr, usedDefaultOut);
  *out = result;
  return true;
}

int CharWidth(char32_t) { return -1; }

bool IsTerminal(FILE* stream) { return ConsoleOf(stream) != nullptr; }

bool WritesCharacters(FILE* stream) { return ConsoleOf(stream) != nullptr; }

void WriteText(FILE* stream, const char* text, size_t size, const std::string& charset) {
  HANDLE console = ConsoleOf(stream);
  if (console == nullptr) {
    std::fwrite(text, 1, size, stream);
    return;
  }
  std::fflush(stream);
  const UINT cp = CodePage(charset);
  std::wstring wide = Widen(cp != 0 ? cp : CP_UTF8, std::string(text, size));
  DWORD written = 0;
  WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
}

void TreatBrokenPipeAsWriteError() {}

// The C runtime writes a stream that it takes for a character device (a console, and NUL
// too) unbuffered, a byte or a piece of a line per system call; every stream is given a
// large buffer instead.
void BufferStandardOutput() {
  static char buffer[kOutputBufferSize];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
}

void SetStdinBinary() { _setmode(_fileno(stdin), _O_BINARY); }

void SetStdoutBinary() { _setmode(_fileno(stdout), _O_BINARY); }

}  // namespace platform
}  // namespace zelcfg_tool
