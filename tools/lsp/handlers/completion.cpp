// textDocument/completion: the words a field admits where it stands. Element fields offer
// only what the library's designation rules admit for the station's header and that unit.
#include <string>

#include "handlers/handlers.h"
#include "language/keywords.h"
#include "language/line_layout.h"
#include "zelcfg.h"

namespace zelcfg_tool {

namespace {

constexpr int kKeywordItem = 14;    // CompletionItemKind.Keyword
constexpr int kEnumMemberItem = 20; // CompletionItemKind.EnumMember
constexpr uint32_t kHkuNameBit = 1;  // GroupHkuTypeMap: HKU0 to HKU3
constexpr uint32_t kRioNameBit = 2;  // GroupHkuTypeMap: CPUHKU and RIO1_1 to RIO2_8

// Where the cursor stands in its line: the field's index and the bytes an item replaces.
struct Place {
  size_t index;
  size_t begin;
  size_t end;
};

Place PlaceAt(const std::vector<LineField>& fields, size_t byte) {
  for (size_t i = 0; i < fields.size(); ++i) {
    const LineField& f = fields[i];
    if (byte < f.rawBegin || byte > f.rawEnd) continue;
    if (byte < f.begin) return Place{i, byte, byte};  // in the blanks before the text
    return Place{i, f.begin, f.end};
  }
  return Place{0, byte, byte};  // a blank line
}

bool AlreadyOnLine(const std::vector<LineField>& fields, size_t index, const std::string& name) {
  for (size_t i = 0; i < fields.size(); ++i)
    if (i != index && UpperText(fields[i].text) == name) return true;
  return false;
}

// The kinds the station's group admits.
bool KindAdmitted(const StationHeader& h, const Word& w) {
  return !h.hasGroup || ZelTgtStn::CheckStnKindInGroup(h.group, w.value) == 0;
}

// The words the library writes for this kind (SINGLE for ICS and HIS, SINGLE_R and SINGLE_L
// for FCS and BCV), and DUAL only where the group allows it; GROUP_X takes every word.
bool RedundancyAdmitted(const StationHeader& h, const Word& w) {
  if (!h.hasKind || (h.hasGroup && h.group == ZEL_GROUP_X)) return true;
  ZelTgtStn stn;
  stn.m_dwFlags = h.kindBit | w.value;
  if (w.name != stn.QueryRedundancyName()) return false;
  // ICS and HIS stations have one single form, the one of redundancy 0.
  if (!stn.IsDual() && (stn.IsIcs() || stn.IsHis()) && stn.GetRedundancy() != 0) return false;
  return !h.hasGroup || ZelTgtStn::CheckDualInGroup(h.group, stn.m_dwFlags) == 0;
}

bool UnitAdmitted(const StationHeader& h, const Word& w) {
  if (!h.hasGroup) return true;
  const int hku = static_cast<int>(w.value);
  const uint32_t nameBit = hku >= ZEL_UNIT_HKU0 ? kHkuNameBit : kRioNameBit;
  return ZelTgtStn::CheckHkuInGroup(h.group, hku) == 0 &&
         (ZelTgtStn::GroupHkuTypeMap(h.group) & nameBit) != 0;
}

// The HKU whose elements a field of this line names: the primary one on an STN line, the
// named unit on a TBC line; -1 when unknown.
int ElementHku(const Document& doc, const std::vector<LineField>& fields, const ZelTgtStn& stn) {
  if (UpperText(fields[0].text) == "STN") return stn.QueryPrimaryHkuNo();
  const Word* unit = fields.size() > 3 ? FindWord(fields[3].text, doc.kind()) : nullptr;
  return unit != nullptr && unit->cls == WordClass::kUnit ? static_cast<int>(unit->value) : -1;
}

using Admits = bool (*)(const StationHeader& header, const Word& word);

bool Always(const StationHeader&, const Word&) { return true; }

struct Candidates {
  std::vector<const Word*> words;
  // The words of a class that the station's header admits.
  void Add(WordClass cls, FileKind kind, const StationHeader& h, Admits admits = Always) {
    for (const Word* w : WordsOf(cls, kind))
      if (admits(h, *w)) words.push_back(w);
  }
};

void AddElements(const Document& doc, size_t line, const std::vector<LineField>& fields,
                 size_t index, Candidates* c) {
  StationHeader h = ReadStationHeader(doc.kind(), StationFieldsFor(doc, line));
  ZelTgtStn stn = StationRecord(h);
  const int hku = h.hasGroup ? ElementHku(doc, fields, stn) : -1;
  for (const Word* w : WordsOf(WordClass::kElement, doc.kind())) {
    if (AlreadyOnLine(fields, index, w->name)) continue;
    if (h.hasGroup && (hku < 0 || stn.TestElement(hku, w->value) != 0)) continue;
    c->words.push_back(w);
  }
}

Candidates CandidatesFor(const Document& doc, size_t line, const std::vector<LineField>& fields,
                         size_t index) {
  Candidates c;
  const FileKind kind = doc.kind();
  const FieldRole role = fields.empty() ? FieldRole::kLineKeyword : RoleOfField(kind, fields, index);
  StationHeader h = ReadStationHeader(kind, StationFieldsFor(doc, line));
  switch (role) {
    case FieldRole::kLineKeyword: c.Add(WordClass::kLine, kind, h); break;
    case FieldRole::kGroup: c.Add(WordClass::kGroup, kind, h); break;
    case FieldRole::kSubGroup: c.Add(WordClass::kSubGroup, kind, h); break;
    case FieldRole::kSwitch: c.Add(WordClass::kSwitch, kind, h); break;
    case FieldRole::kSubGroupOrKind:
      c.Add(WordClass::kSubGroup, kind, h);
      c.Add(WordClass::kKind, kind, h, KindAdmitted);
      break;
    case FieldRole::kKind: c.Add(WordClass::kKind, kind, h, KindAdmitted); break;
    case FieldRole::kRedundancy: c.Add(WordClass::kRedundancy, kind, h, RedundancyAdmitted); break;
    case FieldRole::kUnit: c.Add(WordClass::kUnit, kind, h, UnitAdmitted); break;
    case FieldRole::kElement: AddElements(doc, line, fields, index, &c); break;
    case FieldRole::kOther: break;
  }
  return c;
}

json ItemJson(const Document& doc, size_t line, const Place& place, const Word& w, size_t order) {
  // The library's order, kept by clients that sort by text.
  std::string sortText = std::to_string(order);
  sortText.insert(0, sortText.size() < 4 ? 4 - sortText.size() : 0, '0');
  return {{"label", w.name},
          {"kind", w.cls == WordClass::kLine ? kKeywordItem : kEnumMemberItem},
          {"detail", WordClassTitle(w.cls)},
          {"sortText", sortText},
          {"textEdit", {{"range", ByteRangeJson(doc, line, place.begin, place.end)},
                        {"newText", w.name}}}};
}

}  // namespace

json CompletionResult(const Document& doc, const BytePosition& pos) {
  const std::string& bytes = doc.lines()[pos.line].bytes;
  std::vector<LineField> fields = SplitLineFields(bytes);
  size_t first = bytes.find_first_not_of(" \t");
  json items = json::array();
  if (first != std::string::npos && bytes[first] == '#')  // a comment
    return {{"isIncomplete", false}, {"items", items}};
  Place place = PlaceAt(fields, pos.byte);
  Candidates c = CandidatesFor(doc, pos.line, fields, place.index);
  for (size_t i = 0; i < c.words.size(); ++i)
    items.push_back(ItemJson(doc, pos.line, place, *c.words[i], i));
  return {{"isIncomplete", false}, {"items", items}};
}

}  // namespace zelcfg_tool
