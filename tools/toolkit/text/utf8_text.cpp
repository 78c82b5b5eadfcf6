#include "zelcfg_toolkit/text/utf8_text.h"

#include <cstdio>

#include "zelcfg_toolkit/text/text_encoding.h"

namespace zelcfg_tool {

namespace {

// The length of the well-formed UTF-8 sequence at text[i], or 0.
size_t SequenceLength(const std::string& text, size_t i) {
  unsigned char c = static_cast<unsigned char>(text[i]);
  size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (length == 0 || i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k)
    if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return 0;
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
    size_t length = SequenceLength(text, i);
    if (length == 0) {
      // Not UTF-8: the library's Shift-JIS, decoded (a byte that starts no character of it
      // becomes U+FFFD there).
      *out += Utf8FromLibrary(text);
      return;
    }
    i += length;
  }
  *out += text;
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

}  // namespace zelcfg_tool
