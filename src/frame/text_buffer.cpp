// The formatting steps of TextBuffer that are too long to stay inline.
#include "frame/text_buffer.h"

#include <cstdarg>
#include <memory>
#include <new>

namespace zel {

void TextBuffer::MakeRoom() {
  if (m_piece == 0 || m_used <= m_piece) {
    Flush();
    return;
  }
  Emit(m_pBuf, m_piece);
  ++m_flushes;
  m_used -= m_piece;
  std::memmove(m_pBuf, m_pBuf + m_piece, m_used);
}

TextBuffer& TextBuffer::LongBytes(const char* text, size_t length) {
  // Through the buffer, whatever the length, so that a sink still gets whole pieces.
  while (length > 0) {
    if (m_used == m_room) MakeRoom();
    const size_t n = length < m_room - m_used ? length : m_room - m_used;
    std::memcpy(m_pBuf + m_used, text, n);
    m_used += n;
    text += n;
    length -= n;
  }
  return *this;
}

TextBuffer& TextBuffer::Lines(const char* text) { return LineBytes(text, std::strlen(text)); }

TextBuffer& TextBuffer::LineBytes(const char* text, size_t length) {
  const char* const end = text + length;
  for (;;) {
    const void* newline = std::memchr(text, '\n', static_cast<size_t>(end - text));
    if (newline == nullptr) return Bytes(text, static_cast<size_t>(end - text));
    const char* at = static_cast<const char*>(newline);
    Bytes(text, static_cast<size_t>(at - text)).LineEnd();
    text = at + 1;
  }
}

TextBuffer& TextBuffer::Format(const char* format, ...) {
  // Most lines fit the local buffer; a longer one (a long path) is formatted again into one
  // of its own size.
  char local[512];
  va_list args;
  va_start(args, format);
  const int length = std::vsnprintf(local, sizeof local, format, args);
  va_end(args);
  if (length < 0) return LoseOutput();
  const size_t size = static_cast<size_t>(length);
  if (size < sizeof local) return LineBytes(local, size);
  std::unique_ptr<char[]> text(new (std::nothrow) char[size + 1]);
  if (!text) return LoseOutput();
  va_start(args, format);
  std::vsnprintf(text.get(), size + 1, format, args);
  va_end(args);
  return LineBytes(text.get(), size);
}

TextBuffer& TextBuffer::LoseOutput() {
  // A stream has no flag of ours to set; a sink's output is known to be incomplete.
  if (m_pOut == nullptr) m_bFailed = true;
  return *this;
}

TextBuffer& TextBuffer::LeftAligned(const char* text, size_t width) {
  const size_t length = std::strlen(text);
  Bytes(text, length);
  return length < width ? Repeat(' ', width - length) : *this;
}

TextBuffer& TextBuffer::Repeat(char c, size_t count) {
  while (count > 0) {
    if (m_used == m_room) MakeRoom();
    const size_t n = count < m_room - m_used ? count : m_room - m_used;
    std::memset(m_pBuf + m_used, c, n);
    m_used += n;
    count -= n;
  }
  return *this;
}

// As printf: the sign counts towards the width; zeros go between the sign and the digits,
// blanks before the sign.
TextBuffer& TextBuffer::Number(int32_t value, int width, char pad) {
  char digits[16];
  int n = 0;
  // Through 64 bits, so that the most negative number has a magnitude too.
  uint64_t magnitude = value < 0 ? static_cast<uint64_t>(-static_cast<int64_t>(value))
                                 : static_cast<uint64_t>(value);
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  const int shown = n + (value < 0 ? 1 : 0);
  const size_t fill = width > shown ? static_cast<size_t>(width - shown) : 0;
  if (pad != '0') Repeat(' ', fill);
  if (value < 0) Char('-');
  if (pad == '0') Repeat('0', fill);
  char text[16];
  for (int i = 0; i < n; ++i) text[i] = digits[n - 1 - i];
  return Bytes(text, static_cast<size_t>(n));
}

}  // namespace zel
