#include "zelcfg_toolkit/format/from_utf8.h"

#include <cstdio>

#include "zelcfg_toolkit/files/tool_error.h"
#include "zelcfg_toolkit/platform.h"
#include "zelcfg_toolkit/text/text_encoding.h"

namespace zelcfg_tool {

namespace {

const char kUtf8Bom[] = "\xEF\xBB\xBF";

// The length of the UTF-8 sequence at `at` of `text`: 1 to 4, or 0 when none starts there
// (a stray continuation byte, a lead byte without its continuation bytes, an overlong form).
size_t SequenceLength(const std::string& text, size_t at) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  const size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2
                        : lead >= 0xE0 && lead < 0xF0 ? 3 : lead >= 0xF0 && lead < 0xF5 ? 4 : 0;
  if (length == 0 || at + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 0;
  return length;
}

// "U+20AC" of the UTF-8 sequence of `length` bytes at `s`.
std::string CodePointName(const char* s, size_t length) {
  static const unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  unsigned long c = static_cast<unsigned char>(s[0]) & kLeadMask[length];
  for (size_t i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  char name[16];
  std::snprintf(name, sizeof name, "U+%04lX", c);
  return name;
}

// The character itself as standard error shows it, in quotes, when its character set can
// show it; else nothing.
std::string ShownCharacter(const std::string& utf8) {
  const std::string charset = platform::UserCharset(stderr);
  std::string shown;
  if (platform::IsAsciiCharset(charset) ||
      !platform::ConvertCharsetExactly("UTF-8", charset, utf8, &shown))
    return std::string();
  return "\"" + shown + "\"";
}

bool StartsWith(const std::string& text, const char* prefix, size_t size) {
  return text.compare(0, size, prefix, size) == 0;
}

// Refuses a file of a wide encoding: its byte-order mark, or zero bytes, which no text of
// these files holds.
void RefuseWideEncoding(const std::string& path, const std::string& bytes) {
  if (StartsWith(bytes, "\xFF\xFE", 2) || StartsWith(bytes, "\xFE\xFF", 2) ||
      bytes.find('\0') != std::string::npos)
    throw FileError(path, "is UTF-16 or UTF-32, not UTF-8; save it as UTF-8 or Shift-JIS "
                          "(code page 932) first");
}

}  // namespace

std::string ShiftJisFromUtf8(const std::string& path, const std::string& utf8) {
  RefuseWideEncoding(path, utf8);
  std::string out;
  out.reserve(utf8.size());
  size_t at = StartsWith(utf8, kUtf8Bom, 3) ? 3 : 0;
  int line = 1;
  while (at < utf8.size()) {
    const size_t length = SequenceLength(utf8, at);
    const std::string place = path + "(" + std::to_string(line) + ")";
    if (length == 0)
      throw ToolError(place + ": is not UTF-8 text (a byte that starts no character); "
                              "nothing written");
    if (length == 1) {
      out += utf8[at];
      line += utf8[at] == '\n' ? 1 : 0;
    } else if (!AppendLibraryChar(utf8.data() + at, length, &out)) {
      const std::string character = utf8.substr(at, length);
      const std::string shown = ShownCharacter(character);
      const std::string name = CodePointName(character.data(), length);
      throw ToolError(place + ": the character " + (shown.empty() ? name : shown + " (" + name + ")") +
                      " has no form in Shift-JIS (code page 932); nothing written");
    }
    at += length;
  }
  return out;
}

}  // namespace zelcfg_tool
