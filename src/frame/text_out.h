// Output composed in memory and handed to the stream in large pieces. The writers and the
// reports put their lines together here instead of calling the C library once per field: a
// stream call takes the stream's lock each time, and the C++ runtime of the Windows build
// routes every formatted call through a printf of its own that is several times slower than
// the system's. The formatting steps give exactly the bytes of the printf conversions named
// beside them.
#ifndef ZELCFG_FRAME_TEXT_OUT_H_
#define ZELCFG_FRAME_TEXT_OUT_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace zel {

class TextOut {
 public:
  // Collects output for `out`, an open stream the caller owns (not tested for errors here:
  // the stream's error flag reports a failed write, as for any other write to it).
  explicit TextOut(FILE* out) : m_pOut(out), m_used(0) {}
  ~TextOut() { Flush(); }
  TextOut(const TextOut&) = delete;
  TextOut& operator=(const TextOut&) = delete;

  // "%s".
  TextOut& Text(const char* text) { return Bytes(text, std::strlen(text)); }
  // The `length` bytes at `text`.
  TextOut& Bytes(const char* text, size_t length) {
    if (length > kRoom - m_used) return LongBytes(text, length);
    std::memcpy(m_buf + m_used, text, length);
    m_used += length;
    return *this;
  }
  // "%c".
  TextOut& Char(char c) {
    if (m_used == kRoom) Flush();
    m_buf[m_used++] = c;
    return *this;
  }
  // "%-Ns": the text, then blanks up to `width` characters.
  TextOut& LeftAligned(const char* text, size_t width);
  // "%d".
  TextOut& Int(int32_t value) { return Number(value, 0, ' '); }
  // "%0Nd" (pad '0') or "%Nd" (pad ' ') with N = `width`.
  TextOut& Number(int32_t value, int width, char pad);
  // `count` copies of `c`.
  TextOut& Repeat(char c, size_t count);

  // Hands what is collected to the stream.
  void Flush() {
    if (m_used > 0) std::fwrite(m_buf, 1, m_used, m_pOut);
    m_used = 0;
  }

 private:
  static constexpr size_t kRoom = 8192;

  TextOut& LongBytes(const char* text, size_t length);

  FILE* m_pOut;
  size_t m_used;
  char m_buf[kRoom];
};

}  // namespace zel

#endif  // ZELCFG_FRAME_TEXT_OUT_H_
