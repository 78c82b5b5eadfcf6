/*
 * Builds one table of the words the configuration files use, each with its class and the value it
 * stands for, and answers lookups from it. The table is filled on the first call of AllWords and
 * not changed afterwards, so the Word pointers handed out stay valid until the program ends.
 * Lookups walk it from the front, so the order of the steps in BuildWords is both the order of the
 * results and the precedence between equal names. The file kind matters for line keywords alone.
 */
#include "language/keywords.h"

#include "protocol/document.h"
#include "zelcfg.h"
#include "zelcfg_toolkit/text/station_names.h"

namespace zelcfg_tool {

namespace {

// The lines each kind of file may hold, in the order a file usually has them.
struct LineWords {
  FileKind kind;
  std::vector<const char*> words;
};

const LineWords kLineWords[] = {
    {FileKind::kTarget, {"INFO", "LOG", "PROJECT", "REMOTE", "STN", "TBC", "STNI"}},
    {FileKind::kStations, {"INFO", "CMNT", "PROJECT", "STN", "TBC", "STNI", "LOG", "REMOTE"}},
    {FileKind::kTypes, {"STN"}},
};

// The words of the station list's monitoring switch, in the order of their values.
const char* const kSwitchWords[] = {"ENABLE", "DISABLE"};

void AddGroups(std::vector<Word>* words) {
  words->push_back({ZelGroupName(ZEL_GROUP_X), WordClass::kGroup, ZEL_GROUP_X});
  for (uint16_t g = ZEL_GROUP_Z; g <= ZEL_GROUP_P; ++g)
    words->push_back({ZelGroupName(g), WordClass::kGroup, g});
}

void AddSubGroups(std::vector<Word>* words) {
  // SG_NNN stands for no bit at all, so the shifting loop below cannot reach it.
  words->push_back(
      {ZelSubGroupName(ZEL_SUBGROUP_NNN), WordClass::kSubGroup, ZEL_SUBGROUP_NNN});
  for (uint16_t bit = ZEL_SUBGROUP_ECC; bit <= ZEL_SUBGROUP_MEM; bit <<= 1) {
    std::vector<std::string> names = SubGroupNames(bit);
    // A bit for which SubGroupNames does not give exactly one name gets no word. The names come
    // without the prefix, so it is put in front here.
    if (names.size() == 1) words->push_back({"SG_" + names[0], WordClass::kSubGroup, bit});
  }
}

void AddKindsAndRedundancies(std::vector<Word>* words) {
  ZelTgtStn stn;
  for (uint32_t kind : {ZEL_FLAG_ICS, ZEL_FLAG_FCS, ZEL_FLAG_BCV, ZEL_FLAG_HIS}) {
    stn.m_dwFlags = kind;
    words->push_back({stn.QueryStnKindName(), WordClass::kKind, stn.m_dwFlags});
  }
  for (uint32_t r : {0u, ZEL_FLAG_LEFT, ZEL_FLAG_DUAL, ZEL_FLAG_DUAL | ZEL_FLAG_LEFT}) {
    stn.m_dwFlags = ZEL_FLAG_FCS | r;
    // The value is r alone: the FCS bit is set only to ask for the name, and leaving it out lets
    // ReadStationHeader OR the value onto any kind.
    words->push_back({stn.QueryRedundancyName(), WordClass::kRedundancy, r});
  }
  stn.m_dwFlags = ZEL_FLAG_HIS;  // the single redundancy's word of ICS and HIS stations
  words->push_back({stn.QueryRedundancyName(), WordClass::kRedundancy, 0});
}

void AddUnitsAndElements(std::vector<Word>* words) {
  for (int hku = ZEL_UNIT_CPUHKU; hku <= ZEL_UNIT_HKU3; ++hku)
    words->push_back(
        {ZelQueryHkuName(ZEL_KIND_FCS, hku), WordClass::kUnit, static_cast<uint32_t>(hku)});
  for (uint32_t e = 0; e <= ZEL_ELEMENT_INPUT; ++e) {
    const char* name = ZelElementName(e);
    // Numbers without a name are skipped, so a word's place in the list is not its element number.
    if (name != nullptr) words->push_back({name, WordClass::kElement, e});
  }
}

std::vector<Word> BuildWords() {
  std::vector<Word> words;
  // The three lists hold 7, 8 and 1 entries, which become 8 words: the seven of the target file,
  // then CMNT from the station list.
  for (const LineWords& l : kLineWords)
    for (const char* w : l.words) {
      bool seen = false;  // line keywords that two kinds share are one word
      for (const Word& o : words) seen = seen || o.name == w;
      if (!seen) words.push_back({w, WordClass::kLine, 0});
    }
  AddGroups(&words);
  AddSubGroups(&words);
  for (uint32_t v = 0; v < 2; ++v) words.push_back({kSwitchWords[v], WordClass::kSwitch, v});
  AddKindsAndRedundancies(&words);
  AddUnitsAndElements(&words);
  return words;
}

const std::vector<Word>& AllWords() {
  // Built once and never resized later; FindWord and WordsOf return addresses inside this vector.
  static const std::vector<Word> words = BuildWords();
  return words;
}

// A document whose kind cannot be told yet may start any line.
bool IsLineOf(const std::string& name, FileKind kind) {
  for (const LineWords& l : kLineWords)
    if (l.kind == kind || kind == FileKind::kUnknown)
      for (const char* w : l.words)
        if (name == w) return true;
  return false;
}

bool Belongs(const Word& w, FileKind kind) {
  return w.cls != WordClass::kLine || IsLineOf(w.name, kind);
}

struct FamilyText {
  uint32_t bit;
  const char* text;
};

// Keyed by the family bits of ZelQueryElementKind.
const FamilyText kFamilies[] = {
    {0x0002, "performance value: CPU load"},
    {0x0004, "performance value: bus"},
    {0x0008, "performance value: memory errors (ECC)"},
    {0x0010, "performance value: SMT"},
    {0x0020, "performance value: disk"},
    {0x0040, "performance value: memory"},
    {0x0080, "status sensor: nest, door or fan"},
    {0x0100, "status sensor: air, hard disk or battery"},
    {0x0200, "status sensor: power supply"},
    {0x0400, "notification"},
};

}  // namespace

// Only the text is put in upper case, so a table name has to be upper case itself to be found. A
// line keyword foreign to the kind is passed over and the search goes on: CMNT is found in a
// station list but not as a line keyword of a target file.
const Word* FindWord(const std::string& text, FileKind kind) {
  std::string upper = UpperText(text);
  for (const Word& w : AllWords())
    if (w.name == upper && Belongs(w, kind)) return &w;
  return nullptr;
}

// The line keywords in the order of `kind`'s lines.
std::vector<const Word*> LineWordsOf(FileKind kind) {
  // FindWord cannot give null here, since BuildWords took in every keyword of kLineWords and each
  // is asked for with its own kind. An unknown kind has no entry and would give an empty list.
  std::vector<const Word*> out;
  for (const LineWords& l : kLineWords)
    if (l.kind == kind)
      for (const char* name : l.words) out.push_back(FindWord(name, kind));
  return out;
}

std::vector<const Word*> WordsOf(WordClass cls, FileKind kind) {
  // With an unknown kind the loop below returns the line keywords of all kinds, in table order.
  if (cls == WordClass::kLine && kind != FileKind::kUnknown) return LineWordsOf(kind);
  std::vector<const Word*> out;
  for (const Word& w : AllWords())
    if (w.cls == cls) out.push_back(&w);
  return out;
}

const char* WordClassTitle(WordClass cls) {
  switch (cls) {
    case WordClass::kLine: return "line keyword";
    case WordClass::kGroup: return "group";
    case WordClass::kSubGroup: return "sub-group";
    case WordClass::kSwitch: return "monitoring switch";
    case WordClass::kKind: return "station kind";
    case WordClass::kRedundancy: return "redundancy";
    case WordClass::kUnit: return "unit";
    case WordClass::kElement: return "element";
  }
  return "";
}

const char* ElementFamilyText(uint32_t elementNo) {
  const uint32_t bit = ZelQueryElementKind(elementNo);
  // The family has to equal one table bit exactly; any other result falls through to the plain
  // word.
  for (const FamilyText& f : kFamilies)
    if (f.bit == bit) return f.text;
  return "element";
}

}  // namespace zelcfg_tool
