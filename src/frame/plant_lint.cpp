// The lint rules of a detailed check. Every value a rule compares is kept with the line and
// station that gave it first; a later station giving it again is warned at its own field,
// with the first line as the related line. Lines needed for a warning at the end of the file
// are kept as text, so that the warning shows the line as the file has it.
#include "frame/plant_lint.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "frame/address_slots.h"
#include "frame/cp932_text.h"
#include "frame/first_use_table.h"
#include "frame/keywords.h"
#include "frame/lint_rules.h"
#include "frame/load_warnings.h"
#include "frame/parse_state.h"
#include "frame/reporter.h"
#include "frame/suggestions.h"
#include "frame/tokenizer.h"
#include "platform/inlining.h"
#include "platform/platform.h"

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

Address AddressOfKey(uint32_t key) {
  return Address{static_cast<uint16_t>(key >> 16), static_cast<uint16_t>(key & 0xFFFF)};
}

// A field of a line kept for a warning at the end of the file. The line and the field are
// kept as texts in the check's store of kept lines, one allocation for all of them.
struct KeptField {
  int32_t line = 0;
  uint32_t textAt = 0;   // the whole line, in the store
  int32_t column = 0;    // 0-based
  uint32_t fieldAt = 0;  // the field, in the store
};

struct StationEntry {
  Address address;
  KeptField stnLine;   // at its line keyword
  bool enabled = true;
  bool hasStni = false;
};

struct MonitorRef {
  KeptField at;        // the monitoring station's domain field
  Address own;
  Address monitor;
};

// A name or address field of a station's line, made ready for the look-up of its first use
// before any field of the line is looked up, so that the reads of the tables overlap: the
// warning of a repeat (or of a text that is no address, with no table), and the key.
struct RepeatField {
  const TokenItem* at = nullptr;  // null: nothing to look up
  int32_t code = 0;
  FirstUseTable* table = nullptr;
  FirstUseTable::Key key = {};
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

// A name with ASCII letters folded to lower case, written to `key` (as long as the name, a
// token of one line); returns its length. The second byte of a Shift-JIS character, which
// may look like an ASCII letter, is kept as it is. The hash of the folded name for the first
// use tables is worked out on the way, into `hash`.
size_t FoldName(const char* text, char* key, uint32_t* hash) {
  char* out = key;
  uint32_t h = FirstUseTable::kTextHashStart;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p) {
    unsigned char c = *p;
    if (c >= 0x80 && IsShiftJisLead(c) && p[1] != 0) {
      *out++ = static_cast<char>(c);
      h = FirstUseTable::TextHashStep(h, c);
      c = *++p;
    } else if (c >= 'A' && c <= 'Z') {
      c = static_cast<unsigned char>(c + ('a' - 'A'));
    }
    *out++ = static_cast<char>(c);
    h = FirstUseTable::TextHashStep(h, c);
  }
  *hash = h;
  return static_cast<size_t>(out - key);
}

// The length and hash of a name as it is written.
size_t HashName(const char* text, uint32_t* hash) {
  uint32_t h = FirstUseTable::kTextHashStart;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  for (; *p != 0; ++p) h = FirstUseTable::TextHashStep(h, *p);
  *hash = h;
  return static_cast<size_t>(p - reinterpret_cast<const unsigned char*>(text));
}

// The first use of a name in `table`, found or noted: station names as they are written,
// the other names with their letters folded.
FirstUseTable::Use* FindOrAddName(FirstUseTable& table, bool folded, const char* name,
                                  FirstUseTable::Use use) {
  if (!folded) return table.FindOrAdd(name, std::strlen(name), use);
  char key[kLineSize];
  uint32_t hash = 0;
  const size_t length = FoldName(name, key, &hash);
  return table.FindOrAdd(table.TextKey(key, length, hash), use);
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

// Adds `text` and its terminator to `store`; returns where it starts.
uint32_t Store(std::string& store, const char* text) {
  const uint32_t at = static_cast<uint32_t>(store.size());
  store.append(text, std::strlen(text) + 1);
  return at;
}

KeptField KeepField(std::string& store, const ParseState& ps, const TokenItem* at) {
  KeptField kept;
  kept.line = ps.m_lLineNo;
  kept.textAt = Store(store, ps.m_szLineText);
  kept.column = TokenColumn(at);
  kept.fieldAt = Store(store, at->m_pszText != nullptr ? at->m_pszText : "");
  return kept;
}

// Sends a warning on a kept line: the parse state shows that line for the call.
void SendOnKept(ParseState& ps, int32_t code, const KeptField& at, const std::string& store,
                const LintArgs& args, int32_t relatedLine = 0) {
  const int32_t lineNo = ps.m_lLineNo;
  char saved[kLineSize];
  std::memcpy(saved, ps.m_szLineText, sizeof saved);
  ps.m_lLineNo = at.line;
  StrSafeCopy(ps.m_szLineText, store.c_str() + at.textAt, kLineSize);
  Send(code, at.column, store.c_str() + at.fieldAt, args, relatedLine);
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
  // The first station (its address key) and line of every name and IP address.
  FirstUseTable names[kNameKinds];
  FirstUseTable addresses[kNetworks];
  FirstUseTable typeNames;       // the line of every type name
  // The index + 1 into `stations` of every station by the slot of its address (0: none),
  // and the index by its address key for the other addresses.
  std::vector<uint32_t> slotStations;
  FirstUseTable otherStations;
  std::vector<StationEntry> stations;  // in the order of their lines
  std::vector<MonitorRef> monitors;
  std::string kept;  // the texts of the kept fields, each with its terminator
  // The station whose STN line was the last kept, while nothing was kept after it: its STNI
  // line, which mostly follows, gives that room back, so that the store holds only the lines
  // of the stations still without one.
  size_t lastKeptStation = SIZE_MAX;
  // For the lines with a repeated keyword: the stamp of the line each keyword was last met
  // on, and warned of as repeated on; the stamp of the current one (0 before the first).
  static constexpr uint32_t kStampedKeywords = 128;
  static_assert(kKeywordCount <= kStampedKeywords, "a stamp for every keyword index");
  uint8_t metOnLine[kStampedKeywords] = {};
  uint8_t warnedOnLine[kStampedKeywords] = {};
  uint8_t lineStamp = 0;

  // Forgets the file before, for a check of a file of kind `fileOfCheck`.
  void Clear(LintFile fileOfCheck);
  void TypeLine(const TokenItem* tokens);
  void StationLine(ParseState& ps, const TokenItem* tokens, Address station, bool enabled);
  void ListStationLine(ParseState& ps, const TokenItem* tokens);
  void StniLine(const TokenItem* tokens);
  StationEntry* FindStation(Address station) {
    const int slot = AddressSlot(station.domainNo, station.stnNo);
    if (slot >= 0) {
      const uint32_t number = slotStations.empty() ? 0 : slotStations[slot];
      return number != 0 ? &stations[number - 1] : nullptr;
    }
    const FirstUseTable::Use* found = otherStations.Find(KeyOf(station));
    return found != nullptr ? &stations[found->value] : nullptr;
  }
  // Notes the next entry of `stations` for the address; false when it has one already.
  bool AddStation(Address station, int32_t line) {
    const uint32_t index = static_cast<uint32_t>(stations.size());
    const int slot = AddressSlot(station.domainNo, station.stnNo);
    if (slot < 0) return otherStations.FindOrAdd(KeyOf(station), {index, line}) == nullptr;
    if (slotStations.empty()) slotStations.assign(kAddressSlots, 0);
    if (slotStations[slot] != 0) return false;
    slotStations[slot] = index + 1;
    return true;
  }
  void NoteStni(Address station) {
    StationEntry* entry = FindStation(station);
    if (entry == nullptr) return;
    entry->hasStni = true;
    if (static_cast<size_t>(entry - stations.data()) != lastKeptStation) return;
    kept.resize(entry->stnLine.textAt);
    lastKeptStation = SIZE_MAX;
  }
  void RepeatedElements(const ParseState& ps, const TokenItem* tokens);
  void ScanForRepeats(const TokenItem* tokens);
  void RepeatsOfLine(const TokenItem* tokens);
  void RepeatedElement(const TokenItem* tokens, const TokenItem* repeat, uint32_t keyword);
  void NameField(NameKind kind, const TokenItem* at, char** fold, RepeatField* field);
  void AddressField(Network network, const TokenItem* at, RepeatField* field);
  void Repeated(const RepeatField& field, Address station, int32_t line);
};

// A name field, made ready in `field` (filled in place, as the fields of a line are read
// back at once): station names as they are written, the other names with their letters
// folded into `*fold`, which moves past them. An empty field is no name.
void PlantLint::State::NameField(NameKind kind, const TokenItem* at, char** fold,
                                 RepeatField* field) {
  if (at == nullptr || at->m_pszText == nullptr || at->m_pszText[0] == '\0') return;
  field->at = at;
  field->code =
      kind == kStationName ? ZEL_WARN_DUPLICATE_STATION_NAME : ZEL_WARN_DUPLICATE_HOST_NAME;
  field->table = &names[kind];
  uint32_t hash = 0;
  if (kind == kStationName) {
    const size_t length = HashName(at->m_pszText, &hash);
    field->key = names[kind].TextKey(at->m_pszText, length, hash);
  } else {
    const size_t length = FoldName(at->m_pszText, *fold, &hash);
    field->key = names[kind].TextKey(*fold, length, hash);
    *fold += length;
  }
}

// An address field, made ready; a text that is no IP address is warned of in its turn.
void PlantLint::State::AddressField(Network network, const TokenItem* at, RepeatField* field) {
  if (at == nullptr || at->m_pszText == nullptr || at->m_pszText[0] == '\0') return;
  field->at = at;
  uint32_t value = 0;
  if (!ParseIpAddress(at->m_pszText, &value)) {
    field->code = ZEL_WARN_BAD_IP_ADDRESS;
    return;
  }
  field->code = ZEL_WARN_DUPLICATE_IP_ADDRESS;
  field->table = &addresses[network];
  field->key = addresses[network].NumberKey(value);
}

// A value another station gave first.
void PlantLint::State::Repeated(const RepeatField& field, Address station, int32_t line) {
  const TokenItem* at = field.at;
  if (at == nullptr) return;
  if (field.table == nullptr) {
    SendAt(field.code, at, LintArgs{at->m_pszText, 0, 0, 0});
    return;
  }
  const FirstUseTable::Use* first = field.table->FindOrAdd(field.key, {KeyOf(station), line});
  if (first == nullptr || first->value == KeyOf(station)) return;
  const Address firstStation = AddressOfKey(first->value);
  SendAt(field.code, at,
         LintArgs{at->m_pszText, firstStation.domainNo, firstStation.stnNo, first->line},
         first->line);
}

namespace {

// Which keyword indexes name elements: one bit per keyword, built once from the table.
struct ElementKeywords {
  uint64_t bits[2] = {};
  ElementKeywords() {
    static_assert(kKeywordCount <= 128, "two words hold a bit for every keyword");
    for (int32_t k = 1; k < kKeywordCount; ++k) {
      if (((kElementClassBits >> TokenContextAt(k)->m_lClass) & 1u) != 0)
        bits[k >> 6] |= uint64_t{1} << (k & 63);
    }
  }
  bool Has(int32_t k) const { return ((bits[k >> 6] >> (k & 63)) & 1u) != 0; }
};

const ElementKeywords& ElementKeywordSet() {
  static const ElementKeywords kElements;
  return kElements;
}

// Whether a field of the line before `end` (a text field may read as a keyword) holds an
// element keyword, which the fields from `end` on may repeat.
bool ElementBefore(const TokenItem* tokens, const TokenItem* end) {
  const ElementKeywords& set = ElementKeywordSet();
  for (const TokenItem* t = tokens + 1; t < end; ++t) {
    if (t->m_lKind == kTokKeyword && set.Has(t->m_lValue % 128)) return true;
  }
  return false;
}

// The first token of the line from `tokens + 1` that holds keyword `keyword`.
const TokenItem* FirstKeywordToken(const TokenItem* tokens, int32_t keyword) {
  const TokenItem* t = tokens + 1;
  while (!(t->m_lKind == kTokKeyword && t->m_lValue == keyword)) ++t;
  return t;
}

}  // namespace

// An element keyword met before on the line, warned at its first repeat only. A cheap pass
// first notes whether any keyword comes twice, a load and a store per keyword and no test;
// only a line with a repeat (rare) is read again, each keyword noting the stamp of the line
// it was last met on, so that nothing is cleared for such a line either, and a repeat asks
// whether the keyword names an element and looks for the column of its first. Of a line
// whose parser read its keywords from a field on and found none twice, only the fields
// before that one are read.
ZEL_ALWAYS_INLINE void PlantLint::State::RepeatedElements(const ParseState& ps,
                                                           const TokenItem* tokens) {
  const TokenItem* readFrom = ps.m_pKeywordsReadFrom;
  if (readFrom != nullptr && !ps.m_bElementKeywordAgain &&
      (readFrom == tokens + 1 || !ElementBefore(tokens, readFrom)))
    return;
  ScanForRepeats(tokens);
}

ZEL_NOINLINE void PlantLint::State::ScanForRepeats(const TokenItem* tokens) {
  uint8_t met[kStampedKeywords] = {};
  uint8_t again = 0;
  for (const TokenItem* t = tokens + 1;; ++t) {
    if (t->m_lKind != kTokKeyword) {
      if (t->m_lKind == kTokEnd) break;
      continue;
    }
    // The index of a keyword token is one of the table's, below 128.
    const uint32_t k = static_cast<uint32_t>(t->m_lValue) % kStampedKeywords;
    again |= met[k];
    met[k] = 1;
  }
  if (again != 0) RepeatsOfLine(tokens);
}

ZEL_NOINLINE void PlantLint::State::RepeatsOfLine(const TokenItem* tokens) {
  if (++lineStamp == 0) {
    std::memset(metOnLine, 0, sizeof metOnLine);
    std::memset(warnedOnLine, 0, sizeof warnedOnLine);
    lineStamp = 1;
  }
  const uint8_t stamp = lineStamp;
  for (const TokenItem* t = tokens + 1; t->m_lKind != kTokEnd; ++t) {
    if (t->m_lKind != kTokKeyword) continue;
    const uint32_t k = static_cast<uint32_t>(t->m_lValue) % kStampedKeywords;
    if (metOnLine[k] != stamp) {
      metOnLine[k] = stamp;
      continue;
    }
    RepeatedElement(tokens, t, k);
  }
}

void PlantLint::State::RepeatedElement(const TokenItem* tokens, const TokenItem* t, uint32_t k) {
  const int32_t keyword = static_cast<int32_t>(k);
  if (warnedOnLine[k] == lineStamp || keyword == 0 || !ElementKeywordSet().Has(keyword)) return;
  const int32_t first = TokenColumn(FirstKeywordToken(tokens, keyword)) + 1;
  SendAt(ZEL_WARN_REPEATED_ELEMENT, t, LintArgs{t->m_pszText, first, 0, 0});
  warnedOnLine[k] = lineStamp;
}

void PlantLint::State::StationLine(ParseState& ps, const TokenItem* tokens, Address station,
                                   bool enabled) {
  RepeatedElements(ps, tokens);
  if (!AddStation(station, ps.m_lLineNo)) return;
  StationEntry entry;
  entry.address = station;
  entry.stnLine = KeepField(kept, ps, tokens);
  entry.enabled = enabled;
  lastKeptStation = stations.size();
  stations.push_back(entry);
}

// STN,<name>,<computer>,<host>,ENABLE|DISABLE,<monitor domain>,<monitor station>,<domain>,
// <station>,...
void PlantLint::State::ListStationLine(ParseState& ps, const TokenItem* tokens) {
  const Address own = AddressAt(tokens, 7);
  const int32_t line = ps.m_lLineNo;
  char folded[kLineSize];
  char* fold = folded;
  RepeatField fields[3];
  NameField(kStationName, FieldAt(tokens, 1), &fold, &fields[0]);
  NameField(kComputerName, FieldAt(tokens, 2), &fold, &fields[1]);
  NameField(kEtherHost, FieldAt(tokens, 3), &fold, &fields[2]);
  for (const RepeatField& field : fields) Repeated(field, own, line);
  const TokenItem* sw = FieldAt(tokens, 4);
  StationLine(ps, tokens, own, sw == nullptr || sw->m_lValue != kKwDisable);
  const Address monitor = AddressAt(tokens, 5);
  if (monitor.domainNo == 0 && monitor.stnNo == 0) return;
  const TokenItem* at = FieldAt(tokens, 5);
  if (KeyOf(monitor) == KeyOf(own)) {
    SendAt(ZEL_WARN_SELF_MONITOR, at, LintArgs{nullptr, 0, 0, 0});
    return;
  }
  // A monitoring station defined above, and enabled, is never warned of: nothing to keep.
  const StationEntry* known = FindStation(monitor);
  if (known != nullptr && known->enabled) return;
  monitors.push_back(MonitorRef{KeepField(kept, ps, at), own, monitor});
  lastKeptStation = SIZE_MAX;
}

// STNI,<serial>,<domain>,<station>,<name>,<type>,<host>,<address>,<host>,<address>
void PlantLint::State::StniLine(const TokenItem* tokens) {
  const Address own = AddressAt(tokens, 2);
  const int32_t line = CurrentParseState().m_lLineNo;
  NoteStni(own);
  char folded[kLineSize];
  char* fold = folded;
  RepeatField fields[5];
  NameField(kStationName, FieldAt(tokens, 4), &fold, &fields[0]);
  NameField(kEtherHost, FieldAt(tokens, 6), &fold, &fields[1]);
  AddressField(kEther, FieldAt(tokens, 7), &fields[2]);
  NameField(kControlHost, FieldAt(tokens, 8), &fold, &fields[3]);
  AddressField(kControl, FieldAt(tokens, 9), &fields[4]);
  for (const RepeatField& field : fields) Repeated(field, own, line);
}

// STN,<name>,<designation>,...
void PlantLint::State::TypeLine(const TokenItem* tokens) {
  const TokenItem* name = FieldAt(tokens, 1);
  const TokenItem* designation = FieldAt(tokens, 2);
  const int32_t line = CurrentParseState().m_lLineNo;
  if (name != nullptr) {
    const FirstUseTable::Use* first = FindOrAddName(typeNames, true, name->m_pszText, {0, line});
    if (first != nullptr) {
      SendAt(ZEL_WARN_DUPLICATE_TYPE_NAME, name, LintArgs{name->m_pszText, first->line, 0, 0},
             first->line);
    }
  }
  if (designation != nullptr && ZelStnTypeIdValueFromName(designation->m_pszText) == 0) {
    const NearestWords nearest = NearestDesignations(designation->m_pszText);
    SendAt(ZEL_WARN_UNKNOWN_DESIGNATION, designation, LintArgs{designation->m_pszText, 0, 0, 0},
           0, &nearest);
  }
}

namespace {

// The state of the thread's last check, kept with its tables and stores for the next one:
// those of a plant's file take about a megabyte, which the C library would map afresh for
// every check (a page fault per page) and give back at its end. Released with the thread by
// the platform layer; a plain pointer, so that nothing touches it while the thread's storage
// goes.
thread_local void* t_spareState;

}  // namespace

void PlantLint::State::Clear(LintFile fileOfCheck) {
  file = fileOfCheck;
  for (FirstUseTable& table : names) table.Clear();
  for (FirstUseTable& table : addresses) table.Clear();
  typeNames.Clear();
  // Only the slots of the stations noted are set.
  for (const StationEntry& entry : stations) {
    const int slot = AddressSlot(entry.address.domainNo, entry.address.stnNo);
    if (slot >= 0) slotStations[slot] = 0;
  }
  otherStations.Clear();
  stations.clear();
  monitors.clear();
  kept.clear();
  lastKeptStation = SIZE_MAX;
}

PlantLint::PlantLint(LintFile file) {
  State* spare = static_cast<State*>(t_spareState);
  t_spareState = nullptr;
  m_pState.reset(spare != nullptr ? spare : new State);
  m_pState->Clear(file);
}

// The state becomes the thread's spare, unless a check that began earlier on this thread (one
// whose sink checks another file) ended first and left its own.
PlantLint::~PlantLint() {
  if (t_spareState != nullptr || platform::IsThreadEnding()) return;
  State* state = m_pState.release();
  t_spareState = state;
  platform::ReleaseAtThreadEnd(platform::kLintStateBlock, state,
                               [](void* spare) { delete static_cast<State*>(spare); });
}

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
    s.RepeatedElements(ps, tokens);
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
    const StationEntry* monitor = s.FindStation(ref.monitor);
    const LintArgs args{nullptr, ref.monitor.domainNo, ref.monitor.stnNo, 0};
    if (monitor == nullptr) {
      late.push_back(Late{ref.at.line, ZEL_WARN_UNKNOWN_MONITOR, &ref.at, args, 0});
    } else if (!monitor->enabled) {
      const int32_t line = monitor->stnLine.line;
      late.push_back(Late{ref.at.line, ZEL_WARN_DISABLED_MONITOR, &ref.at,
                          LintArgs{nullptr, args.n0, args.n1, line}, 0});
    }
  }
  for (const StationEntry& entry : s.stations) {
    if (entry.hasStni) continue;
    const LintArgs args{nullptr, entry.address.domainNo, entry.address.stnNo, 0};
    late.push_back(Late{entry.stnLine.line, ZEL_WARN_NO_ADDRESSES, &entry.stnLine, args, 0});
  }
  std::stable_sort(late.begin(), late.end(),
                   [](const Late& a, const Late& b) { return a.line < b.line; });
  for (const Late& l : late) SendOnKept(ps, l.code, *l.at, s.kept, l.args, l.related);
}

}  // namespace zel
