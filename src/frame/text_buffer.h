// Output composed in memory and handed to the stream in large pieces. The writers and the
// reports put their lines together here instead of calling the C library once per field: a
// stream call takes the stream's lock each time, and the C++ runtime of the Windows build
// routes every formatted call through a printf of its own that is several times slower than
// the system's. The formatting steps give exactly the bytes of the printf conversions named
// beside them.
#ifndef ZELCFG_FRAME_TEXT_BUFFER_H_
#define ZELCFG_FRAME_TEXT_BUFFER_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace zel {

class TextBuffer {
 public:
  // Collects output for `out`, an open stream the caller owns (not tested for errors here:
  // the stream's error flag reports a failed write, as for any other write to it).
  explicit TextBuffer(FILE* out) : m_pOut(out), m_used(0), m_bWidenLineEnds(false) {}
  // The same for a binary stream of lines that end with CR LF: each "\n" collected is
  // handed on as "\r\n" when `widenLineEnds`.
  TextBuffer(FILE* out, bool widenLineEnds)
      : m_pOut(out), m_used(0), m_bWidenLineEnds(widenLineEnds) {}
  ~TextBuffer() { Flush(); }
  TextBuffer(const TextBuffer&) = delete;
  TextBuffer& operator=(const TextBuffer&) = delete;

  // "%s".
  TextBuffer& Text(const char* text) { return Bytes(text, std::strlen(text)); }
  // The `length` bytes at `text`.
  TextBuffer& Bytes(const char* text, size_t length) {
    if (length > kRoom - m_used) return LongBytes(text, length);
    std::memcpy(m_buf + m_used, text, length);
    m_used += length;
    return *this;
  }
  // The first `length` bytes of `text`, a buffer of N bytes all of which may be read: a copy
  // of a fixed size, for short pieces kept padded.
  template <size_t N>
  TextBuffer& Padded(const char (&text)[N], size_t length) {
    if (kRoom - m_used < N) return Bytes(text, length);
    std::memcpy(m_buf + m_used, text, N);
    m_used += length;
    return *this;
  }
  // "%c".
  TextBuffer& Char(char c) {
    if (m_used == kRoom) Flush();
    m_buf[m_used++] = c;
    return *this;
  }
  // "%-Ns": the text, then blanks up to `width` characters.
  TextBuffer& LeftAligned(const char* text, size_t width);
  // "%d".
  TextBuffer& Int(int32_t value) {
    // Most numbers of the files are small: up to four digits without the general path.
    if (value < 0 || value > 9999 || kRoom - m_used < 4) return Number(value, 0, ' ');
    char* at = m_buf + m_used;
    const int digits = value < 10 ? 1 : value < 100 ? 2 : value < 1000 ? 3 : 4;
    for (int i = digits - 1; i >= 0; --i, value /= 10) at[i] = static_cast<char>('0' + value % 10);
    m_used += static_cast<size_t>(digits);
    return *this;
  }
  // "%0Nd" (pad '0') or "%Nd" (pad ' ') with N = `width`.
  TextBuffer& Number(int32_t value, int width, char pad);
  // `count` copies of `c`.
  TextBuffer& Repeat(char c, size_t count);

  // Hands what is collected to the stream.
  void Flush() {
    if (m_used > 0) Emit(m_buf, m_used);
    m_used = 0;
  }

 private:
  static constexpr size_t kRoom = 8192;

  TextBuffer& LongBytes(const char* text, size_t length);
  // Writes `length` bytes to the stream, line ends widened when asked.
  void Emit(const char* text, size_t length) {
    if (m_bWidenLineEnds) {
      EmitWidened(text, length);
    } else {
      std::fwrite(text, 1, length, m_pOut);
    }
  }
  void EmitWidened(const char* text, size_t length);

  FILE* m_pOut;
  size_t m_used;
  bool m_bWidenLineEnds;
  char m_buf[kRoom];
};

}  // namespace zel

#endif  // ZELCFG_FRAME_TEXT_BUFFER_H_
