// Comparison of the element bits of two target stations, unit by unit.
#include <cstring>

#include "compare/report_words.h"
#include "zelcfg.h"

namespace zel {
namespace {

constexpr int kLastHkuNo = 20;
constexpr uint32_t kLastElementNo = 88;
constexpr size_t kElementNameWidth = 24;
const char kInvalid[] = "(Invalid)";

const char kElementRule[] =
    "        ----- -------- ------------------------ -------------- --------------\n";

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

void WriteElementTableHead(FILE* out) {
  std::fputs("        Element Details                         Local          Remote\n", out);
  std::fputs("        D# S# Unit     Element(s)               Configuration  Configuration\n",
             out);
  std::fputs(kElementRule, out);
}

const char* ElementValue(bool valid, bool set) { return valid ? OnOff(set) : kInvalid; }

}  // namespace
}  // namespace zel

// Both stations are compared as copies whose device maps are the editable ones, so every
// unit that a station's group allows takes part, and the callers' records are never
// written to (they stay valid for other readers while the comparison runs).
int ZelTgtStn::CompareElements(const ZelTgtStn& remote, FILE* out) const {
  using namespace zel;
  ZelTgtStn local;
  local = *this;
  local.SetEditableDevMap();
  ZelTgtStn other;
  other = remote;
  other.SetEditableDevMap();

  int result = 1;
  for (int hku = 0; hku <= kLastHkuNo; ++hku) {
    for (uint32_t element = 0; element <= kLastElementNo; ++element) {
      // The bits first: they are cheap to read and mostly agree, and only a difference needs
      // the designation rules, which decide whether it is shown.
      bool localSet = local.QueryElementBit(hku, element) != 0;
      bool otherSet = other.QueryElementBit(hku, element) != 0;
      if (localSet == otherSet) continue;
      bool localValid = local.IsValidElement(hku, element) != 0;
      bool otherValid = other.IsValidElement(hku, element) != 0;
      if (!localValid && !otherValid) continue;
      if (result != 0) WriteElementTableHead(out);
      result = 0;
      char name[kElementNameWidth + 1];
      std::fprintf(out, "     %s %02d-%02d %-8s %-24s %-14s %-14s\n", Marker(false),
                   local.DomainNo(), local.StnNo(), ZelQueryHkuName(local.QueryStnKind(), hku),
                   PaddedElementName(element, name), ElementValue(localValid, localSet),
                   ElementValue(otherValid, otherSet));
    }
  }
  if (result == 0) {
    std::fputs(kElementRule, out);
    std::fputs("\n", out);
  }
  return result;
}
