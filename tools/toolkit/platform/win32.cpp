// The tool's platform layer on Windows: code pages, conversions through the system's
// MultiByteToWideChar and WideCharToMultiByte, wide-character writes to a console.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "zelcfg_toolkit/platform.h"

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

// `text` of code page `cp` as wide characters; a byte that starts no character becomes
// U+FFFD.
std::wstring Widen(UINT cp, const std::string& text) {
  if (text.empty()) return std::wstring();
  int n = MultiByteToWideChar(cp, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(cp, 0, text.data(), static_cast<int>(text.size()), &wide[0], n);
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

std::string ArgumentCharset() { return "CP" + std::to_string(GetACP()); }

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
