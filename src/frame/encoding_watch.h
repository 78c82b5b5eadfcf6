// What a detailed check learns of a file's encoding from its lines: a UTF-8 byte-order mark,
// a UTF-16 or UTF-32 file, a file saved as UTF-8. The warnings say what was found and how to
// mend the file; the lines are read as they are all the same, so the faults stay those
// Examine reports.
#ifndef ZELCFG_FRAME_ENCODING_WATCH_H_
#define ZELCFG_FRAME_ENCODING_WATCH_H_

#include <cstddef>
#include <cstdint>

namespace zel {

// The watch over one load; starts anew with each.
struct EncodingWatch {
  bool searchingUtf8 = true;  // no line has decided yet whether the text is UTF-8
};

// The place of the first byte of 0x80 or above among the `size` bytes at `text`, or `size`.
size_t FirstNonAscii(const char* text, size_t size);

// Whether WatchEncoding may find anything in line `lineNo` when it holds ASCII alone: only
// the first line, where the zero bytes of a wide encoding may show.
inline bool WatchesAsciiLine(int32_t lineNo) { return lineNo == 1; }

// Looks at line `lineNo` (its piece of `size` bytes at `raw` as read, zero bytes and line
// end included; the current line of the parse state) and gives the warnings it shows.
void WatchEncoding(EncodingWatch& watch, int32_t lineNo, const char* raw, size_t size);

}  // namespace zel

#endif  // ZELCFG_FRAME_ENCODING_WATCH_H_
