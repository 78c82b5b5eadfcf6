// Comparison of the element bits of two target stations, unit by unit. The bits of a unit
// are compared in whole words; only the elements whose bits differ are looked at one by one.
#include <cstdint>
#include <cstring>

#include "compare/compare_writers.h"
#include "compare/report_words.h"
#include "frame/text_buffer.h"
#include "model/element_bits.h"
#include "zelcfg.h"

namespace zel {
namespace {

constexpr size_t kElementNameWidth = 24;
const char kInvalid[] = "(Invalid)";

const char kElementRule[] =
    "        ----- -------- ------------------------ -------------- --------------";

// The element name filled with " ...." to the width of its column, so that the values line
// up; a name as wide as the column or wider stays as it is.
const char* PaddedElementName(uint32_t elementNo, char (&buf)[kElementNameWidth + 1]) {
  const char* name = ZelElementName(elementNo);
  if (name == nullptr) name = kInvalid;
  size_t len = std::strlen(name);
  if (len >= kElementNameWidth) return name;
  std::memcpy(buf, name, len);
  buf[len] = ' ';
  for (size_t i = len + 1; i < kElementNameWidth; ++i) buf[i] = '.';
  buf[kElementNameWidth] = '\0';
  return buf;
}

void WriteElementTableHead(TextBuffer& out) {
  out.Text("        Element Details                         Local          Remote").LineEnd();
  out.Text("        D# S# Unit     Element(s)               Configuration  Configuration")
      .LineEnd();
  out.Text(kElementRule).LineEnd();
}

// Whether any unit holds other bits on the two sides.
bool AnyElementBitDiffers(const ZelTgtStn& a, const ZelTgtStn& b) {
  // Equal words that hold the bits: nothing differs, as the stations of two copies of a file.
  if (a.m_dwFlags == b.m_dwFlags && std::memcmp(a.m_wData, b.m_wData, sizeof a.m_wData) == 0)
    return false;
  for (int hku = 0; hku <= kLastHkuNo; ++hku) {
    if (!(UnitElementBits(a, hku) == UnitElementBits(b, hku))) return true;
  }
  return false;
}

// `length` bytes of `text` at `p` and blanks up to `width` columns (a longer text is not
// cut): the end of what was written.
char* PutLeftAligned(char* p, const char* text, size_t length, size_t width) {
  std::memcpy(p, text, length);
  p += length;
  if (length < width) {
    std::memset(p, ' ', width - length);
    p += width - length;
  }
  return p;
}

// Two digits at least, zeros before (the "%02d" of the report), at `p`: the end.
char* PutZeroPadded(char* p, uint32_t value) {
  char digits[10];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  if (n < 2) *p++ = '0';
  while (n > 0) *p++ = digits[--n];
  return p;
}

// A piece of an element line as it is written, blanks up to its column's width included,
// copied whole in one fixed-size move and then counted by its length. A `length` of 0: the
// piece does not fit, and the line takes the general path.
template <size_t N>
struct LinePiece {
  char text[N] = {};
  size_t length = 0;
  void Set(const char* word, size_t width) {
    const size_t wordLength = std::strlen(word);
    if (wordLength >= N || width >= N) return;
    length = static_cast<size_t>(PutLeftAligned(text, word, wordLength, width) - text);
  }
  // Writes the piece at `p`, which has room for N bytes: the end of the piece.
  char* Put(char* p) const {
    std::memcpy(p, text, N);
    return p + length;
  }
};
using ColumnPiece = LinePiece<32>;

// The element name column (PaddedElementName and a blank) and the value columns (each
// value word and blanks to 14 columns, and a blank after the Local one), worked out once.
struct ElementColumns {
  ColumnPiece names[kLastElement + 1];
  ColumnPiece local[3];  // by ValueIndex
  ColumnPiece other[3];
  ElementColumns() {
    for (uint32_t e = 0; e <= kLastElement; ++e) {
      char buf[kElementNameWidth + 1];
      char name[kElementNameWidth + 2 + 32] = {};
      const char* padded = PaddedElementName(e, buf);
      if (std::strlen(padded) + 2 > sizeof name) continue;
      char* end = PutLeftAligned(name, padded, std::strlen(padded), kElementNameWidth);
      *end = ' ';
      names[e].Set(name, 0);
    }
    const char* const words[3] = {kInvalid, OnOff(false), OnOff(true)};
    for (int i = 0; i < 3; ++i) {
      char word[48] = {};
      const size_t length = std::strlen(words[i]);
      if (length + 2 > sizeof word) continue;
      char* end = PutLeftAligned(word, words[i], length, 14);
      *end = ' ';
      local[i].Set(word, 0);
      other[i].Set(words[i], 14);
    }
  }
};

// The place of a value among the value columns: (Invalid), Off, On.
int ValueIndex(bool valid, bool set) { return valid ? (set ? 2 : 1) : 0; }

// The start of the element lines of one unit, the same for all of them:
// "     !! DD-SS UNIT     ".
struct UnitLineStart : LinePiece<64> {
  UnitLineStart(const ZelTgtStn& local, int hku) {
    const char* marker = Marker(false);
    const char* unit = ZelQueryHkuName(local.QueryStnKind(), hku);
    const size_t markerLength = std::strlen(marker);
    const size_t unitLength = std::strlen(unit);
    // Room for the blanks, the address (two numbers of five digits at most) and the unit's
    // column.
    if (markerLength + unitLength + 32 > sizeof text) return;
    char* p = PutLeftAligned(text, "     ", 5, 5);
    p = PutLeftAligned(p, marker, markerLength, 0);
    *p++ = ' ';
    p = PutZeroPadded(p, local.DomainNo());
    *p++ = '-';
    p = PutZeroPadded(p, local.StnNo());
    *p++ = ' ';
    p = PutLeftAligned(p, unit, unitLength, 8);
    *p++ = ' ';
    length = static_cast<size_t>(p - text);
  }
};

// "     !! DD-SS UNIT     ELEMENT ...... LOCAL          REMOTE        "
void WriteElementLine(TextBuffer& out, const ZelTgtStn& local, int hku, uint32_t element,
                      const char* localValue, const char* otherValue) {
  char name[kElementNameWidth + 1];
  out.Text("     ").Text(Marker(false)).Char(' ').Number(local.DomainNo(), 2, '0').Char('-');
  out.Number(local.StnNo(), 2, '0').Char(' ');
  out.LeftAligned(ZelQueryHkuName(local.QueryStnKind(), hku), 8).Char(' ');
  out.LeftAligned(PaddedElementName(element, name), kElementNameWidth).Char(' ');
  out.LeftAligned(localValue, 14).Char(' ').LeftAligned(otherValue, 14).LineEnd();
}

// WriteElementLine with the start of the unit's lines put together already, from pieces of
// fixed sizes written straight into the buffer. `localValue` and `otherValue` are
// ValueIndex values.
void WriteElementLineAfter(TextBuffer& out, const UnitLineStart& start, const ZelTgtStn& local,
                           int hku, uint32_t element, int localValue, int otherValue) {
  static const ElementColumns kColumns;
  const ColumnPiece* name = element <= kLastElement ? &kColumns.names[element] : nullptr;
  const ColumnPiece& mine = kColumns.local[localValue];
  const ColumnPiece& other = kColumns.other[otherValue];
  if (start.length == 0 || name == nullptr || name->length == 0 || mine.length == 0 ||
      other.length == 0) {
    const char* const words[3] = {kInvalid, OnOff(false), OnOff(true)};
    WriteElementLine(out, local, hku, element, words[localValue], words[otherValue]);
    return;
  }
  char* p = out.Reserve(sizeof start.text + 3 * sizeof name->text);
  p = start.Put(p);
  p = name->Put(p);
  p = mine.Put(p);
  p = other.Put(p);
  out.Commit(p);
  out.LineEnd();
}

}  // namespace

// Both stations are compared as copies whose device maps are the editable ones, so every
// unit that a station's group allows takes part, and the callers' records are never
// written to (they stay valid for other readers while the comparison runs).
int CompareStationElements(const ZelTgtStn& local, const ZelTgtStn& remote, TextBuffer& out) {
  // Bits that agree everywhere give no line, whatever the designation rules say.
  if (!AnyElementBitDiffers(local, remote)) return 1;
  ZelTgtStn mine;
  mine = local;
  mine.SetEditableDevMap();
  ZelTgtStn other;
  other = remote;
  other.SetEditableDevMap();

  int result = 1;
  StationValidSets mineValid(mine);
  StationValidSets otherValid(other);
  for (int hku = 0; hku <= kLastHkuNo; ++hku) {
    const ElementBits localBits = UnitElementBits(mine, hku);
    const ElementBits otherBits = UnitElementBits(other, hku);
    // Only a difference needs the designation rules, which decide whether it is shown.
    const ElementBits differ = localBits ^ otherBits;
    if (differ.Empty()) continue;
    const ElementBits localValidBits = mineValid.At(hku);
    const ElementBits otherValidBits = otherValid.At(hku);
    const UnitLineStart start(mine, hku);
    ForEachElement(differ, [&](uint32_t element) {
      const bool localValid = localValidBits.Has(element);
      const bool otherValid = otherValidBits.Has(element);
      if (!localValid && !otherValid) return;
      if (result != 0) WriteElementTableHead(out);
      result = 0;
      WriteElementLineAfter(out, start, mine, hku, element,
                            ValueIndex(localValid, localBits.Has(element)),
                            ValueIndex(otherValid, otherBits.Has(element)));
    });
  }
  if (result == 0) out.Text(kElementRule).LineEnd().LineEnd();
  return result;
}

}  // namespace zel

int ZelTgtStn::CompareElements(const ZelTgtStn& remote, FILE* out) const {
  zel::TextBuffer text(out);
  return zel::CompareStationElements(*this, remote, text);
}
