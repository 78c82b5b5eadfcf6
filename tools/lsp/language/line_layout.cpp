/*
 * Works out what a field of a line means from its position and the words around it, and reads
 * station headers by the same rules. The difficulty is the STN line, which has four or six
 * sub-group fields, so the place of the kind shifts; PlacesOf settles that for both StnRole and
 * ReadStationHeader. StationFieldsFor leads from a TBC line to the STN line of its station, whose
 * fields ReadStationHeader can turn into a header and StationRecord into a library record.
 */
#include "language/line_layout.h"

#include "language/keywords.h"

namespace zelcfg_tool {

namespace {

// The keyword is field 0 and the address takes fields 1 and 2.
constexpr size_t kTbcUnitField = 3;
constexpr size_t kSwitchField = 4;  // ENABLE or DISABLE on a station list's STN line
constexpr size_t kSubGroupPlaces = 4;  // required; two more may follow
// Puts the group at field 5 of a target file's STN line (domain at 1) and at field 11 of a station
// list's (domain at 7).
constexpr size_t kGroupAfterDomain = 4;
constexpr size_t kTypesGroupField = 3;

// Where the header keywords of an STN line stand.
struct HeaderPlaces {
  size_t group;
  size_t kind;        // 0 while undecided (the fifth place after the group is being typed)
  bool elements;      // whether elements follow the redundancy
};

// An index past the last field is simply no match, so callers may ask about places not typed yet.
bool IsWordOf(const std::vector<LineField>& f, size_t i, WordClass cls, FileKind kind) {
  if (i >= f.size()) return false;
  const Word* w = FindWord(f[i].text, kind);
  return w != nullptr && w->cls == cls;
}

// In a target file the group is field 5 and the fifth place after it is field 10. A sub-group word
// there means six sub-groups and the kind at 12; otherwise the kind is at 10. Only when field 10
// itself is asked about and holds neither a sub-group nor a kind does the kind stay 0.
HeaderPlaces PlacesOf(FileKind kind, const std::vector<LineField>& f, size_t asking) {
  HeaderPlaces p{0, 0, kind != FileKind::kTypes};
  p.group = kind == FileKind::kTypes ? kTypesGroupField : StnDomainField(kind) + kGroupAfterDomain;
  const size_t fifth = p.group + kSubGroupPlaces + 1;
  if (IsWordOf(f, fifth, WordClass::kSubGroup, kind)) {
    p.kind = fifth + 2;
  } else if (asking != fifth || IsWordOf(f, fifth, WordClass::kKind, kind)) {
    p.kind = fifth;
  }
  return p;
}

FieldRole StnRole(FileKind kind, const std::vector<LineField>& f, size_t i) {
  if (kind == FileKind::kStations && i == kSwitchField) return FieldRole::kSwitch;
  if (kind == FileKind::kUnknown) return FieldRole::kOther;
  HeaderPlaces p = PlacesOf(kind, f, i);
  if (i == p.group) return FieldRole::kGroup;
  if (i > p.group && i <= p.group + kSubGroupPlaces) return FieldRole::kSubGroup;
  // Has to come before the tests below: with a kind place of 0 they would take this field for an
  // element.
  if (p.kind == 0) return FieldRole::kSubGroupOrKind;
  if (i > p.group && i < p.kind) return FieldRole::kSubGroup;
  if (i == p.kind) return FieldRole::kKind;
  if (i == p.kind + 1) return FieldRole::kRedundancy;
  if (i > p.kind + 1 && p.elements) return FieldRole::kElement;
  return FieldRole::kOther;
}

}  // namespace

FieldRole RoleOfField(FileKind kind, const std::vector<LineField>& fields, size_t index) {
  if (index == 0) return FieldRole::kLineKeyword;
  if (fields.empty()) return FieldRole::kOther;
  std::string key = UpperText(fields[0].text);
  if (key == "STN") return StnRole(kind, fields, index);
  // Station type files have no TBC lines, so the keyword gives its fields no role there.
  if (key == "TBC" && kind != FileKind::kTypes) {
    if (index == kTbcUnitField) return FieldRole::kUnit;
    if (index > kTbcUnitField) return FieldRole::kElement;
  }
  return FieldRole::kOther;
}

StationHeader ReadStationHeader(FileKind kind, const std::vector<LineField>& f) {
  StationHeader h;
  // An index that no field has, so the kind place is always decided and the loop and tests below
  // can rely on it.
  HeaderPlaces p = PlacesOf(kind, f, static_cast<size_t>(-1));
  if (p.group >= f.size()) return h;
  const Word* w = FindWord(f[p.group].text, kind);
  if (w == nullptr || w->cls != WordClass::kGroup) return h;
  h.hasGroup = true;
  h.group = static_cast<uint16_t>(w->value);
  for (size_t i = p.group + 1; i < p.kind && i < f.size(); ++i) {
    const Word* s = FindWord(f[i].text, kind);
    // Words of another class are ignored, and SG_NNN adds nothing because its value is 0.
    if (s != nullptr && s->cls == WordClass::kSubGroup) h.subGroups |= static_cast<uint16_t>(s->value);
  }
  if (p.kind < f.size()) {
    const Word* k = FindWord(f[p.kind].text, kind);
    if (k != nullptr && k->cls == WordClass::kKind) {
      h.hasKind = true;
      h.kindBit = k->value;
      h.flags |= k->value;
    }
  }
  if (p.kind + 1 < f.size()) {
    const Word* r = FindWord(f[p.kind + 1].text, kind);
    if (r != nullptr && r->cls == WordClass::kRedundancy) h.flags |= r->value;
  }
  return h;
}

ZelTgtStn StationRecord(const StationHeader& header) {
  ZelTgtStn stn;
  stn.SetGroup(header.group);
  // A GROUP_X station has every sub-group, as the station line parser gives it.
  stn.m_wSubGroup = header.group == ZEL_GROUP_X ? 0xFFFF : header.subGroups;
  stn.m_dwFlags = header.flags;
  // Comes last, because the units allowed depend on the group set above.
  stn.SetEditableDevMap();
  return stn;
}

bool TbcAddress(const std::vector<LineField>& fields, uint32_t* domain, uint32_t* station) {
  // FieldNumber accepts an empty text as 0, so empty fields are turned away first. On false, the
  // domain may already have been written.
  return fields.size() > 2 && !fields[1].text.empty() && !fields[2].text.empty() &&
         FieldNumber(fields[1], domain) && FieldNumber(fields[2], station);
}

std::vector<LineField> StationFieldsFor(const Document& doc, size_t line) {
  std::vector<LineField> f = SplitLineFields(doc.lines()[line].bytes);
  if (f.empty()) return f;
  std::string key = UpperText(f[0].text);
  if (key == "STN") return f;
  uint32_t domain = 0, station = 0;
  if (key != "TBC" || !TbcAddress(f, &domain, &station)) return {};
  // The lookup uses the low 16 bits of both numbers, so 65537 finds station 1; of several STN
  // lines with one address, the first is found.
  int stn = doc.StationLine(domain, station);
  if (stn < 0) return {};
  return SplitLineFields(doc.lines()[static_cast<size_t>(stn)].bytes);
}

}  // namespace zelcfg_tool
