// Characters of code page 932 and their UTF-8 forms.
#include "frame/cp932_text.h"

#include <cstdio>
#include <cstring>

#include "platform/code_page.h"

namespace zel {
namespace {

bool IsTrailByte(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

// Single bytes that code page 932 leaves unassigned; Windows maps them to private
// characters, iconv refuses them.
bool IsUnassignedSingleByte(unsigned char c) { return c == 0x80 || c == 0xA0 || c >= 0xFD; }

void AppendEscape(unsigned char c, std::string& out) {
  char escape[5];
  std::snprintf(escape, sizeof escape, "\\x%02X", c);
  out += escape;
}

// Decodes one character at a time: the slow path for a text that is not all code page 932.
// Returns whether every character was decoded (no byte written as an escape).
bool AppendEachCharacter(const unsigned char* p, size_t size, std::string& out) {
  bool whole = true;
  size_t i = 0;
  while (i < size) {
    const size_t n = Cp932CharLength(p + i, size - i);
    if (n == 0 || !platform::Cp932ToUtf8(reinterpret_cast<const char*>(p + i), n, out)) {
      AppendEscape(p[i], out);
      whole = false;
      ++i;
      continue;
    }
    i += n;
  }
  return whole;
}

// Whether every character of the text starts where Cp932CharLength says (so the platform
// converter is asked only texts both platforms read alike).
bool IsWellFormedCp932(const unsigned char* p, size_t size) {
  for (size_t i = 0; i < size;) {
    const size_t n = Cp932CharLength(p + i, size - i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

// The length of the UTF-8 sequence led by `lead`, 0 for a byte that leads none.
size_t Utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The range the second byte of a sequence must lie in: narrower after E0 (no overlong form),
// ED (no surrogate), F0 (no overlong form) and F4 (nothing above U+10FFFF).
bool IsSecondByteInRange(unsigned char lead, unsigned char c) {
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead == 0xE0) low = 0xA0;
  if (lead == 0xED) high = 0x9F;
  if (lead == 0xF0) low = 0x90;
  if (lead == 0xF4) high = 0x8F;
  return c >= low && c <= high;
}

}  // namespace

bool IsCp932LeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

size_t Cp932CharLength(const unsigned char* p, size_t left) {
  if (IsCp932LeadByte(*p)) return left >= 2 && IsTrailByte(p[1]) ? 2 : 0;
  return IsUnassignedSingleByte(*p) ? 0 : 1;
}

bool IsCp932Text(const char* text, size_t size) {
  return IsWellFormedCp932(reinterpret_cast<const unsigned char*>(text), size);
}

size_t WholeCharacterLength(const char* text, size_t length) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  size_t i = 0;
  while (i < length) {
    const size_t n = IsCp932LeadByte(p[i]) ? 2 : 1;
    if (i + n > length) break;
    i += n;
  }
  return i;
}

bool AppendAsUtf8(const char* text, std::string& out) {
  const size_t size = std::strlen(text);
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  if (IsWellFormedCp932(p, size) && platform::Cp932ToUtf8(text, size, out)) return true;
  return AppendEachCharacter(p, size, out);
}

void CopyUtf8Whole(const char* utf8, char* buffer, size_t size) {
  size_t n = std::strlen(utf8);
  if (n >= size) {
    n = size - 1;
    // Back to the start of a sequence: a cut never leaves half a character.
    while (n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) --n;
  }
  std::memcpy(buffer, utf8, n);
  buffer[n] = '\0';
}

void CopyAsUtf8(const char* text, char* buffer, size_t size) {
  std::string utf8;
  AppendAsUtf8(text, utf8);
  CopyUtf8Whole(utf8.c_str(), buffer, size);
}

bool IsUtf8(const char* text, size_t size, size_t* longest) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  *longest = 1;
  for (size_t i = 0; i < size;) {
    const size_t n = Utf8SequenceLength(p[i]);
    if (n == 0 || i + n > size) return false;
    if (n > 1 && !IsSecondByteInRange(p[i], p[i + 1])) return false;
    for (size_t k = 2; k < n; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) return false;
    }
    if (n > *longest) *longest = n;
    i += n;
  }
  return true;
}

Cp932Encoding EncodeCp932(const char* text, size_t size, std::string& out) {
  size_t longest = 0;
  if (!IsUtf8(text, size, &longest)) return Cp932Encoding::kNotUtf8;
  std::string encoded;
  if (!platform::Utf8ToCp932(text, size, encoded)) return Cp932Encoding::kNotInCodePage;
  std::string back;
  if (!platform::Cp932ToUtf8(encoded.data(), encoded.size(), back) ||
      back.size() != size || std::memcmp(back.data(), text, size) != 0)
    return Cp932Encoding::kNotInCodePage;
  out += encoded;
  return Cp932Encoding::kOk;
}

}  // namespace zel
