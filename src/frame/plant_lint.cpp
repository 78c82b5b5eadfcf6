// The lint rules of a detailed check. Every value a rule compares is kept with the line and
// station that gave it first; a later station giving it again is warned at its own field,
// with the first line as the related line. Lines needed for a warning at the end of the file
// are kept as text, so that the warning shows the line as the file has it.
#include "frame/plant_lint.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "frame/cp932_text.h"
#include "frame/keywords.h"
#include "frame/lint_rules.h"
#include "frame/load_warnings.h"
#include "frame/parse_state.h"
#include "frame/reporter.h"
#include "frame/suggestions.h"
#include "frame/tokenizer.h"

namespace zel {
namespace {

constexpr size_t kMessageSize = 1024;

// The texts whose repeats are warned, each compared within its own kind.
enum NameKind { kStationName, kComputerName, kEtherHost, kControlHost, kNameKinds };
enum Network { kEther, kControl, kNetworks };

struct Address {
  uint16_t domainNo;
  uint16_t stnNo;
};
uint32_t KeyOf(Address a) { return static_cast<uint32_t>(a.domainNo) << 16 | a.stnNo; }

// The first station that gave a value, and its line.
struct FirstUse {
  Address station;
  int32_t line;
};

// A field of a line kept for a warning at the end of the file.
struct KeptField {
  int32_t line = 0;
  std::string text;    // the whole line
  int32_t column = 0;  // 0-based
  std::string field;
};

struct StationEntry {
  KeptField stnLine;   // at its line keyword
  bool enabled = true;
  bool hasStni = false;
};

struct MonitorRef {
  KeptField at;        // the monitoring station's domain field
  Address own;
  Address monitor;
};

// The arguments of a rule's template: a text (for the rules that take one), then numbers.
struct LintArgs {
  const char* text;
  int32_t n0, n1, n2;
};

// The field `index` of a line (0 the line keyword), or null past the last one.
const TokenItem* FieldAt(const TokenItem* tokens, int index) {
  for (int i = 0; i < index; ++i) {
    if (tokens[i].m_lKind == kTokEnd) return nullptr;
  }
  return tokens[index].m_lKind == kTokEnd ? nullptr : &tokens[index];
}
uint16_t NumberAt(const TokenItem* tokens, int index) {
  const TokenItem* t = FieldAt(tokens, index);
  return t != nullptr && t->m_lKind == kTokNumber ? static_cast<uint16_t>(t->m_lValue) : 0;
}
Address AddressAt(const TokenItem* tokens, int index) {
  return Address{NumberAt(tokens, index), NumberAt(tokens, index + 1)};
}

bool IsShiftJisLead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// A name with ASCII letters folded to lower case; the second byte of a Shift-JIS character,
// which may look like an ASCII letter, is kept as it is.
std::string FoldedName(const char* text) {
  std::string key;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p) {
    if (IsShiftJisLead(*p) && p[1] != 0) {
      key += static_cast<char>(*p++);
      key += static_cast<char>(*p);
      continue;
    }
    key += static_cast<char>(*p >= 'A' && *p <= 'Z' ? *p + ('a' - 'A') : *p);
  }
  return key;
}

// Reads four numbers 0 to 255 of one to three digits with dots between them.
bool ParseIpAddress(const char* text, uint32_t* value) {
  uint32_t result = 0;
  const char* p = text;
  for (int part = 0; part < 4; ++part) {
    if (part > 0 && *p++ != '.') return false;
    int digits = 0;
    uint32_t number = 0;
    while (*p >= '0' && *p <= '9' && digits < 4) {
      number = number * 10 + static_cast<uint32_t>(*p++ - '0');
      ++digits;
    }
    if (digits == 0 || digits > 3 || number > 255) return false;
    result = result << 8 | number;
  }
  if (*p != '\0') return false;
  *value = result;
  return true;
}

void Format(char* out, const char* pattern, bool text, const char* value, const LintArgs& a) {
  if (text) {
    std::snprintf(out, kMessageSize, pattern, value, a.n0, a.n1, a.n2);
  } else {
    std::snprintf(out, kMessageSize, pattern, a.n0, a.n1, a.n2);
  }
}

// Hands warning `code` over at the 0-based `column` and `field` of the current line.
void Send(int32_t code, int32_t column, const char* field, const LintArgs& args,
          int32_t relatedLine, const NearestWords* suggestions = nullptr) {
  const LintRule* rule = FindLintRule(code);
  if (rule == nullptr) return;
  const char* text = args.text != nullptr ? args.text : "";
  char textUtf8[kMessageSize / 2];
  CopyAsUtf8(text, textUtf8, sizeof textUtf8);
  char message[kMessageSize];
  char utf8[kMessageSize];
  Format(message, LintTemplate(*rule, false), rule->m_bText, text, args);
  Format(utf8, LintTemplate(*rule, true), rule->m_bText, textUtf8, args);
  ZELFAULT w = {};
  w.lCode = code;
  w.lRelatedLine = relatedLine;
  w.lRelatedKind = relatedLine != 0 ? ZEL_RELATED_FIRST_DEFINITION : ZEL_RELATED_NONE;
  if (suggestions != nullptr) w.dwSuggestionCount = suggestions->Take(w.apszSuggestions);
  ReportWarning(w, column, field, message, utf8);
}

void SendAt(int32_t code, const TokenItem* at, const LintArgs& args, int32_t relatedLine = 0,
            const NearestWords* suggestions = nullptr) {
  Send(code, TokenColumn(at), at->m_pszText, args, relatedLine, suggestions);
}

KeptField KeepField(const ParseState& ps, const TokenItem* at) {
  KeptField kept;
  kept.line = ps.m_lLineNo;
  kept.text = ps.m_szLineText;
  kept.column = TokenColumn(at);
  kept.field = at->m_pszText != nullptr ? at->m_pszText : "";
  return kept;
}

// Sends a warning on a kept line: the parse state shows that line for the call.
void SendOnKept(ParseState& ps, int32_t code, const KeptField& at, const LintArgs& args,
                int32_t relatedLine = 0) {
  const int32_t lineNo = ps.m_lLineNo;
  char saved[kLineSize];
  std::memcpy(saved, ps.m_szLineText, sizeof saved);
  ps.m_lLineNo = at.line;
  StrSafeCopy(ps.m_szLineText, at.text.c_str(), kLineSize);
  Send(code, at.column, at.field.c_str(), args, relatedLine);
  ps.m_lLineNo = lineNo;
  std::memcpy(ps.m_szLineText, saved, sizeof saved);
}

// The nearest designations of the built-in id table to `word`.
NearestWords NearestDesignations(const char* word) {
  NearestWords nearest(word);
  for (uint16_t id = 1;; ++id) {
    const char* name = ZelStnTypeIdNameFromValue(id);
    if (name == nullptr) break;
    nearest.Offer(name);
  }
  return nearest;
}

}  // namespace

LintFile LintFileOfLineKeywords(uint32_t lineKeywords) {
  if ((lineKeywords >> kKwCmnt) & 1u) return LintFile::kStationList;
  if ((lineKeywords >> kKwStni) & 1u) return LintFile::kTargetFile;
  return LintFile::kStationTypes;
}

struct PlantLint::State {
  LintFile file;
  std::unordered_map<std::string, FirstUse> names[kNameKinds];
  std::unordered_map<uint32_t, FirstUse> addresses[kNetworks];
  std::unordered_map<std::string, int32_t> typeNames;
  std::unordered_map<uint32_t, StationEntry> stations;
  std::vector<uint32_t> stationOrder;
  std::vector<MonitorRef> monitors;

  void TypeLine(const TokenItem* tokens);
  void StationLine(ParseState& ps, const TokenItem* tokens, Address station, bool enabled);
  void ListStationLine(ParseState& ps, const TokenItem* tokens);
  void StniLine(const TokenItem* tokens);
  void NoteStni(Address station) {
    auto found = stations.find(KeyOf(station));
    if (found != stations.end()) found->second.hasStni = true;
  }
  void RepeatedElements(const TokenItem* tokens);
  void RepeatedName(NameKind kind, const TokenItem* at, Address station, int32_t line);
  void RepeatedAddress(Network network, const TokenItem* at, Address station, int32_t line);
};

// A text another station gave first. An empty field is no name.
void PlantLint::State::RepeatedName(NameKind kind, const TokenItem* at, Address station,
                                    int32_t line) {
  if (at == nullptr || at->m_pszText == nullptr || at->m_pszText[0] == '\0') return;
  const std::string key = kind == kStationName ? std::string(at->m_pszText)
                                               : FoldedName(at->m_pszText);
  auto found = names[kind].emplace(key, FirstUse{station, line});
  if (found.second) return;
  const FirstUse& first = found.first->second;
  if (KeyOf(first.station) == KeyOf(station)) return;
  const int32_t code =
      kind == kStationName ? ZEL_WARN_DUPLICATE_STATION_NAME : ZEL_WARN_DUPLICATE_HOST_NAME;
  SendAt(code, at, LintArgs{at->m_pszText, first.station.domainNo, first.station.stnNo,
                            first.line},
         first.line);
}

void PlantLint::State::RepeatedAddress(Network network, const TokenItem* at, Address station,
                                       int32_t line) {
  if (at == nullptr || at->m_pszText == nullptr || at->m_pszText[0] == '\0') return;
  uint32_t value = 0;
  if (!ParseIpAddress(at->m_pszText, &value)) {
    SendAt(ZEL_WARN_BAD_IP_ADDRESS, at, LintArgs{at->m_pszText, 0, 0, 0});
    return;
  }
  auto found = addresses[network].emplace(value, FirstUse{station, line});
  if (found.second) return;
  const FirstUse& first = found.first->second;
  if (KeyOf(first.station) == KeyOf(station)) return;
  SendAt(ZEL_WARN_DUPLICATE_IP_ADDRESS, at,
         LintArgs{at->m_pszText, first.station.domainNo, first.station.stnNo, first.line},
         first.line);
}

// An element keyword met before on the line, warned at its first repeat only.
void PlantLint::State::RepeatedElements(const TokenItem* tokens) {
  constexpr int32_t kWarned = -1;
  int32_t firstColumn[kKeywordCount] = {};  // 1-based; 0 not met yet
  for (const TokenItem* t = tokens + 1; t->m_lKind != kTokEnd; ++t) {
    if (t->m_lKind != kTokKeyword || t->m_lValue <= 0 || t->m_lValue >= kKeywordCount) continue;
    if (((kElementClassBits >> TokenContextAt(t->m_lValue)->m_lClass) & 1u) == 0) continue;
    int32_t& first = firstColumn[t->m_lValue];
    if (first == 0) {
      first = TokenColumn(t) + 1;
    } else if (first != kWarned) {
      SendAt(ZEL_WARN_REPEATED_ELEMENT, t, LintArgs{t->m_pszText, first, 0, 0});
      first = kWarned;
    }
  }
}

void PlantLint::State::StationLine(ParseState& ps, const TokenItem* tokens, Address station,
                                   bool enabled) {
  RepeatedElements(tokens);
  const uint32_t key = KeyOf(station);
  if (stations.count(key) != 0) return;
  StationEntry entry;
  entry.stnLine = KeepField(ps, tokens);
  entry.enabled = enabled;
  stations.emplace(key, std::move(entry));
  stationOrder.push_back(key);
}

// STN,<name>,<computer>,<host>,ENABLE|DISABLE,<monitor domain>,<monitor station>,<domain>,
// <station>,...
void PlantLint::State::ListStationLine(ParseState& ps, const TokenItem* tokens) {
  const Address own = AddressAt(tokens, 7);
  const int32_t line = ps.m_lLineNo;
  RepeatedName(kStationName, FieldAt(tokens, 1), own, line);
  RepeatedName(kComputerName, FieldAt(tokens, 2), own, line);
  RepeatedName(kEtherHost, FieldAt(tokens, 3), own, line);
  const TokenItem* sw = FieldAt(tokens, 4);
  StationLine(ps, tokens, own, sw == nullptr || sw->m_lValue != kKwDisable);
  const Address monitor = AddressAt(tokens, 5);
  if (monitor.domainNo == 0 && monitor.stnNo == 0) return;
  const TokenItem* at = FieldAt(tokens, 5);
  if (KeyOf(monitor) == KeyOf(own)) {
    SendAt(ZEL_WARN_SELF_MONITOR, at, LintArgs{nullptr, 0, 0, 0});
    return;
  }
  monitors.push_back(MonitorRef{KeepField(ps, at), own, monitor});
}

// STNI,<serial>,<domain>,<station>,<name>,<type>,<host>,<address>,<host>,<address>
void PlantLint::State::StniLine(const TokenItem* tokens) {
  const Address own = AddressAt(tokens, 2);
  const int32_t line = CurrentParseState().m_lLineNo;
  NoteStni(own);
  RepeatedName(kStationName, FieldAt(tokens, 4), own, line);
  RepeatedName(kEtherHost, FieldAt(tokens, 6), own, line);
  RepeatedAddress(kEther, FieldAt(tokens, 7), own, line);
  RepeatedName(kControlHost, FieldAt(tokens, 8), own, line);
  RepeatedAddress(kControl, FieldAt(tokens, 9), own, line);
}

// STN,<name>,<designation>,...
void PlantLint::State::TypeLine(const TokenItem* tokens) {
  const TokenItem* name = FieldAt(tokens, 1);
  const TokenItem* designation = FieldAt(tokens, 2);
  const int32_t line = CurrentParseState().m_lLineNo;
  if (name != nullptr) {
    auto found = typeNames.emplace(FoldedName(name->m_pszText), line);
    if (!found.second) {
      SendAt(ZEL_WARN_DUPLICATE_TYPE_NAME, name,
             LintArgs{name->m_pszText, found.first->second, 0, 0}, found.first->second);
    }
  }
  if (designation != nullptr && ZelStnTypeIdValueFromName(designation->m_pszText) == 0) {
    const NearestWords nearest = NearestDesignations(designation->m_pszText);
    SendAt(ZEL_WARN_UNKNOWN_DESIGNATION, designation, LintArgs{designation->m_pszText, 0, 0, 0},
           0, &nearest);
  }
}

PlantLint::PlantLint(LintFile file) : m_pState(new State) { m_pState->file = file; }
PlantLint::~PlantLint() = default;

void PlantLint::Line(ParseState& ps, const TokenItem* tokens, int32_t code) {
  if (tokens[0].m_lKind != kTokKeyword) return;
  State& s = *m_pState;
  const int32_t keyword = tokens[0].m_lValue;
  if (code != 0) {
    if (keyword == kKwStni) s.NoteStni(AddressAt(tokens, 2));
    return;
  }
  if (s.file == LintFile::kStationTypes) {
    if (keyword == kKwStn) s.TypeLine(tokens);
    return;
  }
  if (keyword == kKwTbc) {
    s.RepeatedElements(tokens);
  } else if (keyword == kKwStni) {
    s.StniLine(tokens);
  } else if (keyword == kKwStn && s.file == LintFile::kStationList) {
    s.ListStationLine(ps, tokens);
  } else if (keyword == kKwStn) {
    s.StationLine(ps, tokens, AddressAt(tokens, 1), true);
  }
}

void PlantLint::EndOfFile(ParseState& ps) {
  State& s = *m_pState;
  // One warning per kept line, in the order of the lines.
  struct Late {
    int32_t line;
    int32_t code;
    const KeptField* at;
    LintArgs args;
    int32_t related;
  };
  std::vector<Late> late;
  for (const MonitorRef& ref : s.monitors) {
    auto monitor = s.stations.find(KeyOf(ref.monitor));
    const LintArgs args{nullptr, ref.monitor.domainNo, ref.monitor.stnNo, 0};
    if (monitor == s.stations.end()) {
      late.push_back(Late{ref.at.line, ZEL_WARN_UNKNOWN_MONITOR, &ref.at, args, 0});
    } else if (!monitor->second.enabled) {
      const int32_t line = monitor->second.stnLine.line;
      late.push_back(Late{ref.at.line, ZEL_WARN_DISABLED_MONITOR, &ref.at,
                          LintArgs{nullptr, args.n0, args.n1, line}, 0});
    }
  }
  for (uint32_t key : s.stationOrder) {
    const StationEntry& entry = s.stations[key];
    if (entry.hasStni) continue;
    const LintArgs args{nullptr, static_cast<int32_t>(key >> 16),
                        static_cast<int32_t>(key & 0xFFFF), 0};
    late.push_back(Late{entry.stnLine.line, ZEL_WARN_NO_ADDRESSES, &entry.stnLine, args, 0});
  }
  std::stable_sort(late.begin(), late.end(),
                   [](const Late& a, const Late& b) { return a.line < b.line; });
  for (const Late& l : late) SendOnKept(ps, l.code, *l.at, l.args, l.related);
}

}  // namespace zel
