#include "zelcfg_toolkit/text/text_encoding.h"

#include <algorithm>
#include <cstdarg>

#include "zelcfg_toolkit/files/tool_error.h"
#include "zelcfg_toolkit/platform.h"

namespace zelcfg_tool {

namespace {

const char kLibraryCharset[] = "CP932";
const char kUtf8[] = "UTF-8";

// How the chosen output charset treats the texts: converted to `charset`, or passed on as
// the library's bytes.
struct OutputChoice {
  bool chosen = false;
  bool keepBytes = false;
  std::string charset;  // empty: each stream's own (platform::UserCharset)
};

OutputChoice& Choice() {
  static OutputChoice choice;
  return choice;
}

bool IsSjisWord(const std::string& w) {
  std::string u;
  for (char c : w) u += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return u == "SJIS" || u == "SHIFT_JIS" || u == "SHIFT-JIS";
}

// The charset `stream` shows; empty when texts keep their bytes.
std::string StreamCharset(FILE* stream) {
  const OutputChoice& c = Choice();
  if (c.keepBytes) return std::string();
  std::string charset = c.charset.empty() ? platform::UserCharset(stream) : c.charset;
  return platform::IsAsciiCharset(charset) ? std::string() : charset;
}

std::string Converted(const std::string& from, const std::string& to, const std::string& text) {
  if (to.empty() || from == to || IsAsciiText(text.data(), text.size())) return text;
  std::string out;
  platform::ConvertCharset(from, to, text, &out);
  return out;
}

// The next character of UTF-8 text at `*p` (of `*n` bytes left), moving past it; U+FFFD for
// a byte that starts none.
char32_t NextUtf8(const unsigned char** p, size_t* n) {
  const unsigned char* s = *p;
  size_t len = s[0] < 0x80 ? 1 : (s[0] >> 5) == 6 ? 2 : (s[0] >> 4) == 14 ? 3
               : (s[0] >> 3) == 30 ? 4 : 0;
  if (len == 0 || len > *n) {
    *p += 1;
    *n -= 1;
    return 0xFFFD;
  }
  char32_t c = len == 1 ? s[0] : s[0] & (0x7F >> len);
  for (size_t i = 1; i < len; ++i) c = (c << 6) | (s[i] & 0x3F);
  *p += len;
  *n -= len;
  return c;
}

// Two columns for the wide and full-width East Asian characters, when the system's tables
// do not say (no UTF-8 locale, Windows).
int FallbackWidth(char32_t c) {
  struct Range {
    char32_t first, last;
  };
  static const Range kWide[] = {
      {0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF},
      {0x4E00, 0x9FFF}, {0xA000, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},
      {0xFE30, 0xFE4F}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}, {0x20000, 0x3FFFD},
  };
  for (const Range& r : kWide)
    if (c >= r.first && c <= r.last) return 2;
  return 1;
}

}  // namespace

void ChooseOutputCharset(const std::string& option) {
  platform::AdoptUserLocale();
  OutputChoice& c = Choice();
  c = OutputChoice();
  c.chosen = true;
  if (option.empty() || option == "auto") return;
  if (IsSjisWord(option)) {
    c.keepBytes = true;
    return;
  }
  std::string probe;
  if (!platform::ConvertCharset(kLibraryCharset, option, "", &probe))
    throw ToolError("--encoding: \"" + option + "\" is no character set known here");
  c.charset = option;
}

// A text in plain ASCII is the same in every charset: it is passed on without asking which
// one the stream shows (which would load the locale's character tables).
std::string Shown(FILE* stream, const std::string& libraryText) {
  if (IsAsciiText(libraryText.data(), libraryText.size())) return libraryText;
  return Converted(kLibraryCharset, StreamCharset(stream), libraryText);
}

std::string ShownUtf8(FILE* stream, const std::string& utf8Text) {
  if (IsAsciiText(utf8Text.data(), utf8Text.size())) return utf8Text;
  const std::string to = StreamCharset(stream);
  return Converted(kUtf8, to.empty() ? std::string(kLibraryCharset) : to, utf8Text);
}

std::string ShownUserText(FILE* stream, const std::string& userText) {
  if (IsAsciiText(userText.data(), userText.size())) return userText;
  const OutputChoice& c = Choice();
  std::string to = c.keepBytes ? std::string(kLibraryCharset) : StreamCharset(stream);
  return Converted(platform::ArgumentCharset(), to, userText);
}

std::string Utf8FromLibrary(const std::string& libraryText) {
  return Converted(kLibraryCharset, kUtf8, libraryText);
}

bool AppendLibraryChar(const char* utf8, size_t size, std::string* out) {
  std::string bytes;
  if (!platform::ConvertCharsetExactly(kUtf8, kLibraryCharset, std::string(utf8, size), &bytes))
    return false;
  *out += bytes;
  return true;
}

std::string Utf8FromUser(const std::string& userText) {
  if (IsAsciiText(userText.data(), userText.size())) return userText;
  std::string from = platform::ArgumentCharset();
  if (platform::IsAsciiCharset(from)) return userText;
  return Converted(from, kUtf8, userText);
}

std::string Utf8FromShown(FILE* stream, const std::string& shownText) {
  if (IsAsciiText(shownText.data(), shownText.size())) return shownText;
  const std::string from = StreamCharset(stream);
  return Converted(from.empty() ? std::string(kLibraryCharset) : from, kUtf8, shownText);
}

size_t LibraryTextWidth(const std::string& libraryText) {
  // A column for each ASCII character.
  if (IsAsciiText(libraryText.data(), libraryText.size())) return libraryText.size();
  const std::string utf8 = Utf8FromLibrary(libraryText);
  const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8.data());
  size_t n = utf8.size();
  size_t width = 0;
  while (n > 0) {
    char32_t c = NextUtf8(&p, &n);
    int w = c < 0x80 ? 1 : platform::CharWidth(c);
    width += static_cast<size_t>(w < 0 ? FallbackWidth(c) : w);
  }
  return width;
}

// The charset WriteShown hands to the platform's writer with the text; empty where the
// writer passes bytes on.
static std::string WrittenCharset(FILE* stream) {
  if (!platform::WritesCharacters(stream)) return std::string();
  const OutputChoice& c = Choice();
  return c.keepBytes ? std::string(kLibraryCharset)
         : !c.charset.empty() ? c.charset : platform::UserCharset(stream);
}

void WriteShown(FILE* stream, const std::string& shownText) {
  platform::WriteText(stream, shownText, WrittenCharset(stream));
}

ShownLines::ShownLines(FILE* stream) : stream_(stream), writeCharset_(WrittenCharset(stream)) {
  text_.resize(kWriteSize + kWriteSize / 4);
}

ShownLines::~ShownLines() { Finish(); }

void ShownLines::Grow(size_t size) { text_.resize(std::max(text_.size() * 2, used_ + size)); }

void ShownLines::AppendConverted(const char* libraryText, size_t size) {
  if (!charsetKnown_) {
    convertTo_ = StreamCharset(stream_);
    charsetKnown_ = true;
  }
  if (convertTo_.empty()) {
    Append(libraryText, size);
    return;
  }
  Append(Converted(kLibraryCharset, convertTo_, std::string(libraryText, size)));
}

void ShownLines::Finish() {
  if (used_ == 0) return;
  platform::WriteText(stream_, text_.data(), used_, writeCharset_);
  used_ = 0;
}

void WriteUtf8Document(FILE* stream, const std::string& utf8Text) {
  platform::WriteText(stream, utf8Text, kUtf8);
}

void PrintfShown(FILE* stream, const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  const int n = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string text(n > 0 ? static_cast<size_t>(n) : 0, '\0');
  if (n > 0) std::vsnprintf(&text[0], text.size() + 1, format, again);
  va_end(again);
  WriteShown(stream, text);
}

}  // namespace zelcfg_tool
