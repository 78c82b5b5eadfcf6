// The tool's platform layer on POSIX systems: the locale through setlocale and nl_langinfo,
// conversions through iconv, character widths through wcwidth.
#include <iconv.h>
#include <langinfo.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <csignal>
#include <clocale>
#include <cstring>
#include <cwchar>
#include <vector>

#include "zelcfg_toolkit/platform.h"
#include "zelcfg_toolkit/text/locale_charset.h"

namespace zelcfg_tool {
namespace platform {

namespace {

const char kUtf8[] = "UTF-8";
const char kReplacementUtf8[] = "\xEF\xBF\xBD";

bool IsUtf8Name(const std::string& charset) {
  return charset == "UTF-8" || charset == "utf-8" || charset == "UTF8" || charset == "utf8";
}

}  // namespace

// Set when the user's locale is not installed: the charset its name says (empty when it
// says none).
struct MissingLocale {
  bool missing = false;
  std::string charsetOfName;
};

// The user's locale is taken in two steps: its messages at once (the system's error texts
// are worded in them), the rest when a charset, a character width or a conversion is first
// asked for. Loading the character tables is most of what taking a locale costs, and a run
// whose texts are all plain ASCII never needs them.
struct UserLocale {
  bool wanted = false;  // AdoptUserLocale was called
  bool taken = false;   // setlocale has been called for the whole of it
  MissingLocale missing;
};

UserLocale& TheUserLocale() {
  static UserLocale locale;
  return locale;
}

// The locale name that decides the character type category, as setlocale reads them.
std::string CtypeLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] != '\0') return value;
  }
  return std::string();
}

void AdoptUserLocale() {
  UserLocale& locale = TheUserLocale();
  locale = UserLocale();
  locale.wanted = true;
  std::setlocale(LC_MESSAGES, "");
}

// The whole of the locale that AdoptUserLocale asked for, once.
const MissingLocale& TakeUserLocale() {
  UserLocale& locale = TheUserLocale();
  if (!locale.wanted || locale.taken) return locale.missing;
  locale.taken = true;
  MissingLocale& missing = locale.missing;
  if (std::setlocale(LC_ALL, "") == nullptr) {
    std::setlocale(LC_MESSAGES, "C");  // as all categories are when the whole is refused
    if (std::setlocale(LC_CTYPE, "") == nullptr) {
      missing.missing = true;
      missing.charsetOfName = CharsetOfLocaleName(CtypeLocaleName());
      // The characters of that charset still have their widths: the C library's own UTF-8
      // locale knows them.
      if (missing.charsetOfName == kUtf8) std::setlocale(LC_CTYPE, "C.UTF-8");
    }
  }
  std::setlocale(LC_NUMERIC, "C");  // numbers are written the same everywhere
  return missing;
}

// Without the user's locale the charset comes from its name; a name that says none leaves
// the doubt, which a terminal settles as UTF-8 (what terminals use today), a file or pipe
// as plain bytes.
std::string UserCharset(FILE* stream) {
  const MissingLocale& missing = TakeUserLocale();
  if (missing.missing) {
    if (!missing.charsetOfName.empty()) return missing.charsetOfName;
    if (stream != nullptr && IsTerminal(stream)) return kUtf8;
  }
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && codeset[0] != '\0' ? codeset : "ANSI_X3.4-1968";
}

std::string ArgumentCharset() { return UserCharset(stdout); }

std::vector<std::string> TakeArguments(int argc, char** argv, bool) {
  return std::vector<std::string>(argv, argv + argc);
}

FILE* OpenFile(const std::string& path, const char* mode) {
  return std::fopen(path.c_str(), mode);
}

std::filesystem::path PathOf(const std::string& path) { return std::filesystem::path(path); }

std::string PathText(const std::filesystem::path& path) { return path.generic_string(); }

bool IsAsciiCharset(const std::string& charset) {
  return charset == "ANSI_X3.4-1968" || charset == "ASCII" || charset == "US-ASCII";
}

namespace {

// What a conversion does at a byte sequence that is no character of its source, or a
// character its target lacks.
enum class OnBadInput { kFail, kReplace, kKeepByte };

// Runs converter `cd` over `text` into `*result` from its initial state. False when it
// meets bad input and `onBad` is kFail; kReplace puts U+FFFD, kKeepByte the byte itself in
// place of each byte that does not convert.
bool RunConverter(iconv_t cd, const std::string& text, OnBadInput onBad,
                  std::string* result) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  result->clear();
  char buf[4096];
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  while (inLeft > 0) {
    char* o = buf;
    size_t oLeft = sizeof buf;
    size_t rc = iconv(cd, &in, &inLeft, &o, &oLeft);
    result->append(buf, o - buf);
    if (rc != static_cast<size_t>(-1) || errno == E2BIG) continue;
    if (onBad == OnBadInput::kFail) return false;
    if (onBad == OnBadInput::kReplace) *result += kReplacementUtf8; else *result += *in;
    ++in;
    --inLeft;
  }
  char* o = buf;
  size_t oLeft = sizeof buf;
  iconv(cd, nullptr, nullptr, &o, &oLeft);
  result->append(buf, o - buf);
  return true;
}

// One converter per pair of charsets for exact conversions, kept for the process: the
// language server converts a document character by character on each change.
iconv_t ExactConverter(const std::string& from, const std::string& to) {
  struct Cached {
    std::string from, to;
    iconv_t cd;
  };
  // Closes the converters when the thread ends, so that nothing of them outlives it.
  struct Cache {
    std::vector<Cached> entries;
    ~Cache() {
      for (const Cached& c : entries)
        if (c.cd != reinterpret_cast<iconv_t>(-1)) iconv_close(c.cd);
    }
  };
  thread_local Cache cache;
  for (const Cached& c : cache.entries)
    if (c.from == from && c.to == to) return c.cd;
  iconv_t cd = iconv_open(to.c_str(), from.c_str());
  cache.entries.push_back({from, to, cd});
  return cd;
}

}  // namespace

bool ConvertCharset(const std::string& from, const std::string& to, const std::string& text,
                    std::string* out) {
  TakeUserLocale();  // transliteration follows the character type category
  *out = text;
  const std::string target = to + "//TRANSLIT";
  iconv_t cd = iconv_open(target.c_str(), from.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string result;
  RunConverter(cd, text, IsUtf8Name(to) ? OnBadInput::kReplace : OnBadInput::kKeepByte,
               &result);
  iconv_close(cd);
  *out = result;
  return true;
}

bool ConvertCharsetExactly(const std::string& from, const std::string& to,
                           const std::string& text, std::string* out) {
  TakeUserLocale();
  iconv_t cd = ExactConverter(from, to);
  std::string result;
  if (cd == reinterpret_cast<iconv_t>(-1) || !RunConverter(cd, text, OnBadInput::kFail, &result))
    return false;
  *out = result;
  return true;
}

int CharWidth(char32_t c) {
  TakeUserLocale();
  return wcwidth(static_cast<wchar_t>(c));
}

bool IsTerminal(FILE* stream) { return isatty(fileno(stream)) == 1; }

bool WritesCharacters(FILE*) { return false; }

void WriteText(FILE* stream, const char* text, size_t size, const std::string&) {
  std::fwrite(text, 1, size, stream);
}

void TreatBrokenPipeAsWriteError() { std::signal(SIGPIPE, SIG_IGN); }

// A terminal keeps the C library's line buffering (the lines show as they come); a file or
// pipe gets a buffer larger than its default.
void BufferStandardOutput() {
  if (IsTerminal(stdout)) return;
  static char buffer[kOutputBufferSize];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
}

void SetStdinBinary() {}

void SetStdoutBinary() {}

}  // namespace platform
}  // namespace zelcfg_tool
