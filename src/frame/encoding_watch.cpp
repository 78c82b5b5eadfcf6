// Encoding mistakes, recognised from the bytes of the lines.
#include "frame/encoding_watch.h"

#include <cstring>

#include "frame/cp932_text.h"
#include "frame/load_warnings.h"

namespace zel {
namespace {

// The byte-order marks of the wide encodings, longest first: the UTF-32LE mark starts with
// the UTF-16LE one.
struct WideMark {
  const char* bytes;
  size_t size;
  const char* encoding;
};
const WideMark kWideMarks[] = {
    {"\xFF\xFE\x00\x00", 4, "UTF-32LE"},
    {"\x00\x00\xFE\xFF", 4, "UTF-32BE"},
    {"\xFF\xFE", 2, "UTF-16LE"},
    {"\xFE\xFF", 2, "UTF-16BE"},
};

// Zero bytes at the places of a wide encoding: in every unit of `unit` bytes, every byte but
// the one at `nonZero` is zero.
struct ZeroPattern {
  size_t unit;
  size_t nonZero;
  const char* encoding;
};
const ZeroPattern kZeroPatterns[] = {
    {4, 0, "UTF-32LE"},
    {4, 3, "UTF-32BE"},
    {2, 0, "UTF-16LE"},
    {2, 1, "UTF-16BE"},
};

constexpr size_t kPatternBytes = 64;  // the start of the line that the pattern is sought in
constexpr size_t kBomSize = 3;

bool StartsWith(const char* raw, size_t size, const char* bytes, size_t n) {
  return size >= n && std::memcmp(raw, bytes, n) == 0;
}

// Whether the first bytes of the line (its line feed dropped, at least two units) show the
// zero pattern.
bool ShowsPattern(const char* raw, size_t size, const ZeroPattern& pattern) {
  if (size > 0 && raw[size - 1] == '\n') --size;
  if (size > kPatternBytes) size = kPatternBytes;
  if (size < 2 * pattern.unit) return false;
  bool text = false;
  for (size_t i = 0; i < size; ++i) {
    const bool zero = raw[i] == '\0';
    if (i % pattern.unit == pattern.nonZero) {
      text = text || !zero;
    } else if (!zero) {
      return false;
    }
  }
  return text;
}

// Gives the warning of a wide encoding on the first line; true when there is one.
bool WatchWideEncoding(const char* raw, size_t size) {
  for (const WideMark& mark : kWideMarks) {
    if (StartsWith(raw, size, mark.bytes, mark.size)) {
      WarnWideEncoding(mark.encoding, Evidence::kByteOrderMark);
      return true;
    }
  }
  for (const ZeroPattern& pattern : kZeroPatterns) {
    if (ShowsPattern(raw, size, pattern)) {
      WarnWideEncoding(pattern.encoding, Evidence::kZeroBytes);
      return true;
    }
  }
  return false;
}

bool HasNonAscii(const char* text, size_t size) { return FirstNonAscii(text, size) < size; }

size_t NonAsciiRun(const char* text, size_t size) {
  size_t i = 0;
  while (i < size && static_cast<unsigned char>(text[i]) >= 0x80) ++i;
  return i;
}

// Decides, on the first line whose text is not ASCII, whether the file is UTF-8; a line that
// reads as either (UTF-8 pairs that are half-width katakana as well) leaves it open.
void WatchUtf8Text(EncodingWatch& watch, const char* text, size_t size, size_t skipped) {
  const size_t first = FirstNonAscii(text, size);
  if (first == size) return;
  size_t longest = 0;
  const bool utf8 = IsUtf8(text, size, &longest);
  const bool shiftJis = IsCp932Text(text, size);
  if (utf8 && shiftJis && longest < 3) return;
  watch.searchingUtf8 = false;
  if (!utf8) return;
  const size_t column = skipped + first;
  WarnUtf8Text(static_cast<int32_t>(column), NonAsciiRun(text + first, size - first));
}

}  // namespace

size_t FirstNonAscii(const char* text, size_t size) {
  // Eight bytes at a time, eight words a step: most lines of most files are ASCII through and
  // through.
  constexpr uint64_t kHighBits = 0x8080808080808080ull;
  size_t i = 0;
  for (; i + 8 * sizeof(uint64_t) <= size; i += 8 * sizeof(uint64_t)) {
    uint64_t words[8];
    std::memcpy(words, text + i, sizeof words);
    const uint64_t any = (words[0] | words[1] | words[2] | words[3]) |
                         (words[4] | words[5] | words[6] | words[7]);
    if ((any & kHighBits) != 0) break;
  }
  for (; i + sizeof(uint64_t) <= size; i += sizeof(uint64_t)) {
    uint64_t word;
    std::memcpy(&word, text + i, sizeof word);
    if ((word & kHighBits) != 0) break;
  }
  for (; i < size; ++i) {
    if (static_cast<unsigned char>(text[i]) >= 0x80) return i;
  }
  return size;
}

void WatchEncoding(EncodingWatch& watch, int32_t lineNo, const char* raw, size_t size) {
  size_t skipped = 0;
  if (lineNo == 1) {
    if (WatchWideEncoding(raw, size)) {
      watch.searchingUtf8 = false;
      return;
    }
    if (StartsWith(raw, size, "\xEF\xBB\xBF", kBomSize)) {
      WarnUtf8Bom();
      skipped = kBomSize;
    }
  }
  if (!watch.searchingUtf8) return;
  // A line of ASCII alone decides nothing.
  if (!HasNonAscii(raw + skipped, size - skipped)) return;
  // The line's text: up to a zero byte or the line end.
  size_t length = skipped;
  while (length < size && raw[length] != '\0' && raw[length] != '\n' && raw[length] != '\r')
    ++length;
  WatchUtf8Text(watch, raw + skipped, length - skipped, skipped);
}

}  // namespace zel
