// textDocument/hover: the kind of a keyword and, for an element, the units of its station
// that may carry it.
#include <string>

#include "handlers/handlers.h"
#include "language/keywords.h"
#include "language/line_layout.h"
#include "zelcfg.h"

namespace zelcfg_tool {

namespace {

// The field whose text holds the byte (or ends at it), or null.
const LineField* FieldAt(const std::vector<LineField>& fields, size_t byte) {
  // Both ends count, so a field at bytes 4 to 7 answers for 4, 5, 6 and 7. An empty field is
  // passed over. The pointer returned points into `fields` and is good only as long as that
  // vector.
  for (const LineField& f : fields)
    if (f.begin <= byte && byte <= f.end && f.begin < f.end) return &f;
  return nullptr;
}

std::string JoinNames(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

// The units of `stn` at which the element may be designated, by the designation rules.
std::vector<std::string> UnitsForElement(const ZelTgtStn& stn, uint32_t element) {
  std::vector<std::string> units;
  // TestElement gives 0 for a unit that may carry the element. The names come out in rising unit
  // number, and the list may be empty.
  for (int hku = 0; hku <= ZEL_UNIT_HKU3; ++hku)
    if (stn.TestElement(hku, element) == 0) units.push_back(ZelQueryHkuName(stn.QueryStnKind(), hku));
  return units;
}

std::string ElementText(const Document& doc, size_t line, const Word& w) {
  // The name may be null, and a null pointer must not be appended to a std::string, so the keyword
  // itself stands in.
  const char* name = ZelElementName(w.value);
  std::string text = "**" + w.name + "** — element " + std::to_string(w.value) + " (" +
                     (name != nullptr ? name : w.name.c_str()) + "), " +
                     ElementFamilyText(w.value);
  StationHeader h = ReadStationHeader(doc.kind(), StationFieldsFor(doc, line));
  // Without both group and kind the designation rules have no station to test against, so the
  // hover stops at the element's own description.
  if (!h.hasGroup || !h.hasKind) return text;
  ZelTgtStn stn = StationRecord(h);
  std::vector<std::string> units = UnitsForElement(stn, w.value);
  text += "\n\nUnits of this station (" + std::string(stn.QueryGroupName()) + " " +
          stn.QueryStnKindName() + ", " + stn.QueryRedundancyName() + ") that may carry it: " +
          (units.empty() ? std::string("none") : JoinNames(units));
  return text;
}

// The units a group allows, its primary unit marked.
std::string GroupText(const Word& w) {
  const uint16_t group = static_cast<uint16_t>(w.value);
  std::string text = "**" + w.name + "** — group";
  if (!ZelTgtStn::IsValidGroup(group)) return text + "; no unit may be designated";
  std::vector<std::string> units;
  const uint32_t allowed = ZelTgtStn::GroupDevMaxMap(group);
  const uint32_t primary = ZelTgtStn::GroupPrimaryDevMap(group);
  // Bit n of each map stands for unit n: with allowed 6 and primary 2, units 1 and 2 are listed
  // and unit 1 is marked. A group word carries no station kind, so the units are named as for FCS.
  for (int hku = 0; hku <= ZEL_UNIT_HKU3; ++hku)
    if ((allowed >> hku) & 1u)
      units.push_back(std::string(ZelQueryHkuName(ZEL_KIND_FCS, hku)) + (((primary >> hku) & 1u) ? " (primary)" : ""));
  return text + "\n\nUnits: " + JoinNames(units);
}

// Only an element's text depends on the line, through the station it belongs to; the other classes
// are described from the word alone.
std::string WordText(const Document& doc, size_t line, const Word& w) {
  switch (w.cls) {
    case WordClass::kElement: return ElementText(doc, line, w);
    case WordClass::kGroup: return GroupText(w);
    case WordClass::kUnit:
      return "**" + w.name + "** — unit (HKU " + std::to_string(w.value) + ")";
    default: return "**" + w.name + "** — " + WordClassTitle(w.cls);
  }
}

}  // namespace

json HoverResult(const Document& doc, const BytePosition& pos) {
  std::vector<LineField> fields = SplitLineFields(doc.lines()[pos.line].bytes);
  const LineField* f = FieldAt(fields, pos.byte);
  // A default json is null, the protocol's answer for no hover.
  if (f == nullptr) return json();
  const Word* w = FindWord(f->text, doc.kind());
  if (w == nullptr) return json();
  return {{"contents", {{"kind", "markdown"}, {"value", WordText(doc, pos.line, *w)}}},
          {"range", ByteRangeJson(doc, pos.line, f->begin, f->end)}};
}

}  // namespace zelcfg_tool
