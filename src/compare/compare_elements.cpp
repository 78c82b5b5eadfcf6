// Comparison of the element bits of two target stations, unit by unit. The bits of a unit
// are compared in whole words; only the elements whose bits differ are looked at one by one.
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
  for (int hku = 0; hku <= kLastHkuNo; ++hku) {
    if (!(UnitElementBits(a, hku) == UnitElementBits(b, hku))) return true;
  }
  return false;
}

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

const char* ElementValue(bool valid, bool set) { return valid ? OnOff(set) : kInvalid; }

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
  for (int hku = 0; hku <= kLastHkuNo; ++hku) {
    const ElementBits localBits = UnitElementBits(mine, hku);
    const ElementBits otherBits = UnitElementBits(other, hku);
    // Only a difference needs the designation rules, which decide whether it is shown.
    const ElementBits differ = localBits ^ otherBits;
    if (differ.Empty()) continue;
    const ElementBits localValidBits = ValidElementBits(mine, hku);
    const ElementBits otherValidBits = ValidElementBits(other, hku);
    ForEachElement(differ, [&](uint32_t element) {
      const bool localValid = localValidBits.Has(element);
      const bool otherValid = otherValidBits.Has(element);
      if (!localValid && !otherValid) return;
      if (result != 0) WriteElementTableHead(out);
      result = 0;
      WriteElementLine(out, mine, hku, element, ElementValue(localValid, localBits.Has(element)),
                       ElementValue(otherValid, otherBits.Has(element)));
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
