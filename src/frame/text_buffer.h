// Output composed in memory and handed on in large pieces. The writers and the reports put
// their lines together here instead of calling the C library once per field: a stream call
// takes the stream's lock each time, and the C++ runtime of the Windows build routes every
// formatted call through a printf of its own that is several times slower than the
// system's. The formatting steps give exactly the bytes of the printf conversions named
// beside them.
//
// The output goes either to a stream (whose own text mode decides what a line end becomes)
// or to a sink that takes the bytes as they are, line ends CR LF, in pieces as large as the
// buffer it is given: a whole file then reaches the system in a few large writes.
#ifndef ZELCFG_FRAME_TEXT_BUFFER_H_
#define ZELCFG_FRAME_TEXT_BUFFER_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

// Lets the compiler check the arguments of a printf-like member against its format.
#if defined(__GNUC__) || defined(__clang__)
#define ZEL_PRINTF_LIKE(formatIndex, firstArgument) \
  __attribute__((format(printf, formatIndex, firstArgument)))
#else
#define ZEL_PRINTF_LIKE(formatIndex, firstArgument)
#endif

namespace zel {

// Where a TextBuffer without a stream hands its bytes: write(context, data, size) is called
// with each full buffer and the rest at the end; false when the bytes could not be written.
struct ByteSink {
  bool (*write)(void* context, const char* data, size_t size);
  void* context;
};

class TextBuffer {
 public:
  // Collects output for `out`, an open stream the caller owns (not tested for errors here:
  // the stream's error flag reports a failed write, as for any other write to it). A line
  // end is "\n", which the stream's text mode widens where it does.
  explicit TextBuffer(FILE* out)
      : m_pBuf(m_own), m_room(kOwnRoom), m_piece(0), m_used(0), m_flushes(0), m_pOut(out),
        m_sink{nullptr, nullptr}, m_lineEnd{'\n', '\0'}, m_lineEndLength(1), m_bFailed(false) {}
  // The same in `buffer` of `room` bytes, handed to the stream whenever it is full: a long
  // text reaches the stream in a few large writes. With a null `buffer`, or a `room` smaller
  // than kMaxReserve, the output is collected in a small buffer of its own instead.
  TextBuffer(FILE* out, char* buffer, size_t room)
      : m_pBuf(buffer != nullptr && room >= kMaxReserve ? buffer : m_own),
        m_room(m_pBuf == m_own ? kOwnRoom : room), m_piece(0), m_used(0), m_flushes(0),
        m_pOut(out), m_sink{nullptr, nullptr}, m_lineEnd{'\n', '\0'}, m_lineEndLength(1),
        m_bFailed(false) {}
  // Collects output for `sink`, each line end "\r\n", in `buffer`, which holds `piece` +
  // kMaxReserve bytes: the sink is given pieces of exactly `piece` bytes, the last one
  // excepted, so that they start at multiples of `piece` in the output (the bytes beyond a
  // piece move to the front of the buffer). With a null `buffer`, or a `piece` smaller than
  // kMaxReserve, the output is collected in a small buffer of its own instead.
  TextBuffer(const ByteSink& sink, char* buffer, size_t piece)
      : m_pBuf(buffer != nullptr && piece >= kMaxReserve ? buffer : m_own),
        m_room(m_pBuf == m_own ? kOwnRoom : piece + kMaxReserve),
        m_piece(m_pBuf == m_own ? 0 : piece), m_used(0), m_flushes(0), m_pOut(nullptr),
        m_sink(sink), m_lineEnd{'\r', '\n'}, m_lineEndLength(2), m_bFailed(false) {}
  ~TextBuffer() { Flush(); }
  TextBuffer(const TextBuffer&) = delete;
  TextBuffer& operator=(const TextBuffer&) = delete;

  // The most that Reserve may be asked for.
  static constexpr size_t kMaxReserve = 4096;

  // "%s".
  TextBuffer& Text(const char* text) { return Bytes(text, std::strlen(text)); }
  // "%s" of a text that may hold line breaks: each "\n" is written as LineEnd, so that a
  // sink gets the line ends a text stream would make of it.
  TextBuffer& Lines(const char* text);
  // The printf conversion of `format` (a constant of the caller's; values come as arguments,
  // never as formats), then written as Lines. For the lines that are formatted once or
  // twice per output, where a step per field is not worth its code.
  TextBuffer& Format(const char* format, ...) ZEL_PRINTF_LIKE(2, 3);
  // The `length` bytes at `text`.
  TextBuffer& Bytes(const char* text, size_t length) {
    if (length > m_room - m_used) return LongBytes(text, length);
    std::memcpy(m_pBuf + m_used, text, length);
    m_used += length;
    return *this;
  }
  // The first `length` bytes of `text`, a buffer of N bytes all of which may be read: a copy
  // of a fixed size, for short pieces kept padded.
  template <size_t N>
  TextBuffer& Padded(const char (&text)[N], size_t length) {
    if (m_room - m_used < N) return Bytes(text, length);
    std::memcpy(m_pBuf + m_used, text, N);
    m_used += length;
    return *this;
  }
  // "%s" of a text field of N bytes, which ends at its first NUL or after N bytes.
  template <size_t N>
  TextBuffer& Field(const char (&text)[N]) {
    size_t length = 0;
    while (length < N && text[length] != '\0') ++length;
    return Padded(text, length);
  }
  // "%c".
  TextBuffer& Char(char c) {
    if (m_used == m_room) MakeRoom();
    m_pBuf[m_used++] = c;
    return *this;
  }
  // The end of a line: "\n" for a stream, "\r\n" for a sink.
  TextBuffer& LineEnd() {
    if (m_room - m_used < 2) MakeRoom();
    m_pBuf[m_used] = m_lineEnd[0];
    m_pBuf[m_used + 1] = m_lineEnd[1];
    m_used += m_lineEndLength;
    return *this;
  }
  // "%-Ns": the text, then blanks up to `width` characters.
  TextBuffer& LeftAligned(const char* text, size_t width);
  // "%d".
  TextBuffer& Int(int32_t value) {
    // Most numbers of the files are small: up to four digits without the general path.
    if (value < 0 || value > 9999 || m_room - m_used < 4) return Number(value, 0, ' ');
    char* at = m_pBuf + m_used;
    const int digits = value < 10 ? 1 : value < 100 ? 2 : value < 1000 ? 3 : 4;
    for (int i = digits - 1; i >= 0; --i, value /= 10) at[i] = static_cast<char>('0' + value % 10);
    m_used += static_cast<size_t>(digits);
    return *this;
  }
  // "%0Nd" (pad '0') or "%Nd" (pad ' ') with N = `width`.
  TextBuffer& Number(int32_t value, int width, char pad);
  // `count` copies of `c`.
  TextBuffer& Repeat(char c, size_t count);

  // Room for `size` bytes (at most kMaxReserve) written straight into the buffer: the caller
  // writes at the pointer returned and then hands Commit the end of what it wrote. For a
  // writer that knows the most a piece can take and keeps its place in a register.
  char* Reserve(size_t size) {
    if (m_room - m_used < size) MakeRoom();
    return m_pBuf + m_used;
  }
  void Commit(const char* end) { m_used = static_cast<size_t>(end - m_pBuf); }

  // Hands all that is collected on.
  void Flush() {
    if (m_used > 0) {
      Emit(m_pBuf, m_used);
      ++m_flushes;
    }
    m_used = 0;
  }
  // How many times bytes have been handed on: bytes written at a pointer from Reserve are
  // still where they were written, to be copied again, while this number stays the same.
  uint32_t Flushes() const { return m_flushes; }
  // Whether the sink refused a piece (the bytes after it are dropped) or a Format could not
  // be carried out. Always false for a stream, whose own error flag tells.
  bool Failed() const { return m_bFailed; }

 private:
  static constexpr size_t kOwnRoom = 8192;
  static_assert(kOwnRoom >= kMaxReserve, "a reserved piece fits once the buffer is flushed");

  // Hands on a piece when the buffer holds more than one, else all it holds: room for at
  // least kMaxReserve bytes.
  void MakeRoom();
  TextBuffer& LongBytes(const char* text, size_t length);
  // The `length` bytes at `text`, each "\n" as LineEnd.
  TextBuffer& LineBytes(const char* text, size_t length);
  // Text that could not be formatted (no memory for it): a sink's output counts as failed.
  TextBuffer& LoseOutput();
  void Emit(const char* text, size_t length) {
    if (m_pOut != nullptr) {
      std::fwrite(text, 1, length, m_pOut);
    } else if (!m_bFailed) {
      m_bFailed = !m_sink.write(m_sink.context, text, length);
    }
  }

  char* m_pBuf;
  size_t m_room;   // the bytes m_pBuf holds
  size_t m_piece;  // the size of the pieces handed to the sink; 0: all that is collected
  size_t m_used;
  uint32_t m_flushes;
  FILE* m_pOut;
  ByteSink m_sink;
  char m_lineEnd[2];
  size_t m_lineEndLength;
  bool m_bFailed;
  char m_own[kOwnRoom];
};

}  // namespace zel

#endif  // ZELCFG_FRAME_TEXT_BUFFER_H_
