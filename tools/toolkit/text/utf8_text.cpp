#include "zelcfg_toolkit/text/utf8_text.h"

#include <cstdio>

#include "zelcfg_toolkit/text/text_encoding.h"

namespace zelcfg_tool {

namespace {

// The length of the well-formed UTF-8 sequence at text[i], or 0: no overlong form, no
// surrogate (U+D800 to U+DFFF), nothing past U+10FFFF.
size_t SequenceLength(const std::string& text, size_t i) {
  const unsigned char c = static_cast<unsigned char>(text[i]);
  const size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (length == 0 || i + length > text.size()) return 0;
  char32_t code = length == 1 ? c : c & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    const unsigned char next = static_cast<unsigned char>(text[i + k]);
    if ((next >> 6) != 2) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  static const char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return 0;
  return length;
}

bool AllAscii(const std::string& text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace

void AppendValidUtf8(std::string* out, const std::string& text) {
  if (AllAscii(text)) {
    *out += text;
    return;
  }
  for (size_t i = 0; i < text.size();) {
    const size_t length = SequenceLength(text, i);
    if (length == 0) {
      *out += "\xEF\xBF\xBD";  // U+FFFD
      ++i;
    } else {
      out->append(text, i, length);
      i += length;
    }
  }
}

void AppendJsonString(std::string* out, const std::string& text) {
  std::string valid;
  AppendValidUtf8(&valid, text);
  *out += '"';
  for (char c : valid) {
    unsigned char u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      *out += '\\';
      *out += c;
    } else if (u < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", u);
      *out += buf;
    } else {
      *out += c;
    }
  }
  *out += '"';
}

void AppendLibraryJsonString(std::string* out, const std::string& sjis) {
  AppendJsonString(out, AllAscii(sjis) ? sjis : Utf8FromLibrary(sjis));
}

}  // namespace zelcfg_tool
