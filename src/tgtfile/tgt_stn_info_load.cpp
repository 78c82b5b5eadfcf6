// Loading a target station file: the line handlers of ZelTgtStnInfo on the common load
// driver.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "frame/fault_links.h"
#include "frame/keywords.h"
#include "frame/load_driver.h"
#include "frame/load_warnings.h"
#include "frame/parse_state.h"
#include "frame/record_lines.h"
#include "frame/reporter.h"
#include "frame/result_codes.h"
#include "frame/tokenizer.h"
#include "tgtfile/station_parsers.h"
#include "tgtfile/tgt_stn_info_internal.h"
#include "zelcfg.h"

namespace zel {
namespace {

constexpr int32_t kNewestVersion = 5;
constexpr int kTimeParts = 8;

// A bus-address index of the temporary table of the load running in this thread. Every STN,
// TBC and STNI line looks its station up, and a scan of the table per line made a file of n
// stations cost n squared; the index answers at once. Records are only ever appended to the
// table during a load, so the index catches up with the new entries at each lookup; it keeps
// the first entry of an address, as the scan does. A table holding an address outside 1 to
// 64 and 255 is left to the scan.
class TempTableIndex {
 public:
  TempTableIndex() : m_pPrevious(t_pActive) { t_pActive = this; }
  ~TempTableIndex() { t_pActive = m_pPrevious; }
  TempTableIndex(const TempTableIndex&) = delete;
  TempTableIndex& operator=(const TempTableIndex&) = delete;

  // The index of the load running in this thread, or null.
  static TempTableIndex* Active() { return t_pActive; }

  // Stores in *found what the scan of `table` would give and returns true; false when the
  // index cannot answer for this table. The first table asked for is the one of the load.
  bool Find(ZelTgtStn** table, uint16_t domainNo, uint16_t stnNo, ZelTgtStn** found) {
    if (m_pTable == nullptr) m_pTable = table;
    if (table != m_pTable) return false;
    // The TBC and STNI lines of a station follow its STN line: the entry found last answers
    // most lookups. It stays the first entry of its address, as entries are only appended.
    if (m_lLastFound >= 0 && table[m_lLastFound]->m_wDomainNo == domainNo &&
        table[m_lLastFound]->m_wStnNo == stnNo) {
      *found = table[m_lLastFound];
      return true;
    }
    CatchUp();
    if (!m_bComplete) return false;
    const int32_t key = Key(domainNo, stnNo);
    *found = nullptr;
    if (key >= 0 && m_Entries[key] != 0) {
      m_lLastFound = m_Entries[key] - 1;
      *found = table[m_lLastFound];
    }
    return true;
  }

 private:
  static constexpr int32_t kNumbers = 65;  // 255 and 1 to 64

  // 0 for 255, the number itself for 1 to 64, -1 for any other number.
  static int32_t Slot(uint16_t n) { return n == 255 ? 0 : (n >= 1 && n <= 64 ? n : -1); }
  static int32_t Key(uint16_t domainNo, uint16_t stnNo) {
    const int32_t d = Slot(domainNo);
    const int32_t s = Slot(stnNo);
    return (d < 0 || s < 0) ? -1 : d * kNumbers + s;
  }

  void CatchUp() {
    for (; m_lIndexed < kTempTableSize && m_pTable[m_lIndexed] != nullptr; ++m_lIndexed) {
      const ZelTgtStn* stn = m_pTable[m_lIndexed];
      const int32_t key = Key(stn->m_wDomainNo, stn->m_wStnNo);
      if (key < 0) {
        m_bComplete = false;
      } else if (m_Entries[key] == 0) {
        m_Entries[key] = static_cast<int16_t>(m_lIndexed + 1);
      }
    }
  }

  static thread_local TempTableIndex* t_pActive;
  TempTableIndex* m_pPrevious;
  ZelTgtStn** m_pTable = nullptr;
  int32_t m_lIndexed = 0;
  int32_t m_lLastFound = -1;  // the table entry Find gave last, or -1
  bool m_bComplete = true;
  int16_t m_Entries[kNumbers * kNumbers] = {};  // table entry + 1 by address; 0 for none
};
static_assert(kTempTableSize < 32767, "table entries must fit the index");

thread_local TempTableIndex* TempTableIndex::t_pActive = nullptr;

// The records of the temporary table of the load running in this thread, kept one after the
// other in one block that grows as STN lines arrive, in the order of the table. At the end
// of a clean load the block is cut to the station count and becomes the configuration's
// station array, so the records are never copied into a second array: a load needs room for
// its stations once (and the growth's slack), not twice. A record is taken for an STN line
// before it is parsed and given back when the line is rejected, so that slot i always holds
// table entry i. Growing moves the block; the entries are then pointed at the new place.
class TempRecordStore {
 public:
  TempRecordStore() : m_pPrevious(t_pActive) { t_pActive = this; }
  ~TempRecordStore() {
    t_pActive = m_pPrevious;
    DeleteTgtStnArray(m_pRecords);
  }
  TempRecordStore(const TempRecordStore&) = delete;
  TempRecordStore& operator=(const TempRecordStore&) = delete;

  // The store of the load running in this thread, or null.
  static TempRecordStore* Active() { return t_pActive; }

  // Whether this store keeps the records of `table`: the first table asked for is the one of
  // the load.
  bool Serves(ZelTgtStn** table) {
    if (m_pTable == nullptr) m_pTable = table;
    return table == m_pTable;
  }

  // A zeroed record for table entry `m_lUsed`, or null when memory runs out.
  ZelTgtStn* Take() {
    if (m_lUsed == m_lCapacity && !Grow()) return nullptr;
    return new (&m_pRecords[m_lUsed++]) ZelTgtStn();
  }

  // Gives back the record Take gave last (its line was rejected).
  void GiveBack(ZelTgtStn* stn) {
    if (m_lUsed > 0 && stn == &m_pRecords[m_lUsed - 1]) --m_lUsed;
  }

  bool Holds(const void* record) const {
    const ZelTgtStn* stn = static_cast<const ZelTgtStn*>(record);
    return m_pRecords != nullptr && stn >= m_pRecords && stn < m_pRecords + m_lCapacity;
  }

  // Hands the block over as an array of the `count` records taken, and empties the first
  // `count` table entries: they are the array's now. Null when nothing is held (a file
  // without stations) or the table holds other records.
  ZelTgtStn* HandOver(ZelTgtStn** table, int32_t count) {
    if (m_pRecords == nullptr || count <= 0 || count != m_lUsed || table != m_pTable)
      return nullptr;
    for (int32_t i = 0; i < count; ++i) {
      if (table[i] != &m_pRecords[i]) return nullptr;
    }
    // A block much larger than the records (a spare taken for a small file) is cut to them;
    // cutting cannot really fail, and if it does, the longer block serves as well.
    ZelTgtStn* stations = m_pRecords;
    if (count < m_lCapacity / 2) {
      ZelTgtStn* cut = ResizeTgtStnArray(m_pRecords, count);
      if (cut != nullptr) stations = cut;
    }
    m_pRecords = nullptr;
    m_lUsed = 0;
    m_lCapacity = 0;
    for (int32_t i = 0; i < count; ++i) table[i] = nullptr;
    return stations;
  }

 private:
  static constexpr int32_t kFirstCapacity = 16;

  // The first records go to the thread's spare block when it has one; the block doubles
  // whenever it is full.
  bool Grow() {
    if (m_pRecords == nullptr) {
      ZelTgtStn* spare = TakeSpareTgtStnArray();
      if (spare != nullptr && TgtStnArrayCapacity(spare) >= kFirstCapacity) {
        Adopt(spare, std::min(TgtStnArrayCapacity(spare), kTempTableSize));
        return true;
      }
      DeleteTgtStnArray(spare);  // too small to be worth it: it stays the spare
    }
    if (m_lCapacity >= kTempTableSize) return false;
    const int32_t capacity =
        m_lCapacity == 0 ? kFirstCapacity : std::min(2 * m_lCapacity, kTempTableSize);
    ZelTgtStn* records = ResizeTgtStnArray(m_pRecords, capacity);
    if (records == nullptr) return false;
    Adopt(records, capacity);
    return true;
  }

  // Makes `records` (holding the records taken so far) the block of the store.
  void Adopt(ZelTgtStn* records, int32_t capacity) {
    if (records != m_pRecords && m_pTable != nullptr) {
      for (int32_t i = 0; i < m_lUsed; ++i) m_pTable[i] = &records[i];
    }
    m_pRecords = records;
    m_lCapacity = capacity;
  }

  static thread_local TempRecordStore* t_pActive;
  TempRecordStore* m_pPrevious;
  ZelTgtStn** m_pTable = nullptr;
  ZelTgtStn* m_pRecords = nullptr;
  int32_t m_lUsed = 0;
  int32_t m_lCapacity = 0;
};

thread_local TempRecordStore* TempRecordStore::t_pActive = nullptr;

// A new zeroed record for an STN line of `table`: from `store`, the record store of the
// load running in this thread, when it keeps that table's records, else on its own. Null
// when memory runs out.
ZelTgtStn* NewTempRecord(TempRecordStore* store, ZelTgtStn** table) {
  if (store != nullptr && store->Serves(table)) return store->Take();
  return new (std::nothrow) ZelTgtStn();
}

// Releases a record NewTempRecord gave for a line that was rejected.
void DeleteTempRecord(TempRecordStore* store, ZelTgtStn* stn) {
  if (store != nullptr && store->Holds(stn)) {
    store->GiveBack(stn);
  } else {
    delete stn;
  }
}

// An STN line of `info`'s load: a new record at table[m_lNumStn] (see NewTempRecord), its
// station looked up through `lookup`; a rejected line leaves no record.
int32_t TakeStnLine(ParseState& ps, ZelTgtStnInfo& info, ZelTgtStn** table, TokenItem* tokens,
                    TempRecordStore* store, StationLookupFn lookup, void* context) {
  if (info.m_lNumStn >= kMaxRecords) {
    NoteStationRejected(ps, &tokens[1]);
    return parse::kExcessStations;
  }
  ZelTgtStn* stn = NewTempRecord(store, table);
  if (stn == nullptr) return parse::kNoMemory;
  const int32_t code = ParseStnTokens(ps, stn, tokens, lookup, context);
  if (code != 0) {
    DeleteTempRecord(store, stn);
    NoteStationRejected(ps, &tokens[1]);
    return code;
  }
  table[info.m_lNumStn++] = stn;
  return 0;
}

// The first station of `table` at the address, searched entry by entry; null when none.
ZelTgtStn* ScanTempTable(ZelTgtStn** table, uint16_t domainNo, uint16_t stnNo) {
  for (int i = 0; i < kTempTableSize && table[i] != nullptr; ++i) {
    if (table[i]->m_wDomainNo == domainNo && table[i]->m_wStnNo == stnNo) return table[i];
  }
  return nullptr;
}

// Forwards the driver's calls to a ZelTgtStnInfo, whose records wait in the temporary table.
// Its stations are looked up through the address index, and kept in the record store,
// while it lives.
class TgtStnInfoClient final : public LoadClient {
 public:
  explicit TgtStnInfoClient(ZelTgtStnInfo* info) : m_pInfo(info) {}
  bool HasEndOfFileChecks() const override { return true; }
  bool ResetsHeaderCounts() const override { return true; }
  bool UsesTempTable() const override { return true; }
  void DiscardContents() override { DiscardTgtStnInfo(m_pInfo); }
  // The station lines, the bulk of a file, are parsed here with the parse state, index and
  // record store the client holds: the thread-local lookups of them would otherwise cost
  // several per line (on Windows each takes a lock).
  int32_t ParseTokenBuf(TokenItem* tokens, void** table) override {
    ZelTgtStn** stations = reinterpret_cast<ZelTgtStn**>(table);
    int32_t keyword = 0;
    if (BeginParseTokenBuf(m_State, tokens, &keyword) != 0 ||
        (keyword != kKwTbc && keyword != kKwStn && keyword != kKwStni))
      return m_pInfo->ParseTokenBuf(stations, tokens);
    m_Lookup.table = stations;
    switch (keyword) {
      case kKwTbc: return ParseTbcTokens(m_State, tokens, FindThroughIndex, &m_Lookup);
      case kKwStn:
        return TakeStnLine(m_State, *m_pInfo, stations, tokens, &m_Store, FindThroughIndex,
                           &m_Lookup);
      default: return ParseStniTokens(m_State, tokens, FindThroughIndex, &m_Lookup);
    }
  }
  // The store's block becomes the station array when it holds the table's records, which
  // is what copying them into a new array would give.
  int32_t Pack(void** table) override {
    ZelTgtStn** stations = reinterpret_cast<ZelTgtStn**>(table);
    ZelTgtStn* array = m_Store.HandOver(stations, m_pInfo->m_lNumStn);
    if (array == nullptr) return m_pInfo->Pack(stations);
    DeleteTgtStnArray(m_pInfo->m_pTgtStns);
    m_pInfo->m_pTgtStns = array;
    return 0;
  }
  void ReleaseRecord(void* record) override {
    if (!m_Store.Holds(record)) delete static_cast<ZelTgtStn*>(record);
  }
  uint32_t LineKeywords() const override {
    return 1u << kKwStn | 1u << kKwTbc | 1u << kKwStni | 1u << kKwInfo | 1u << kKwLog |
           1u << kKwRemote | 1u << kKwProject;
  }

 private:
  // What FindThroughIndex needs: the load's index and the table it indexes.
  struct IndexedTable {
    TempTableIndex* index;
    ZelTgtStn** table;
  };

  static ZelTgtStn* FindThroughIndex(void* context, uint16_t domainNo, uint16_t stnNo) {
    const IndexedTable* lookup = static_cast<const IndexedTable*>(context);
    ZelTgtStn* found = nullptr;
    if (lookup->index->Find(lookup->table, domainNo, stnNo, &found)) return found;
    return ScanTempTable(lookup->table, domainNo, stnNo);
  }

  ZelTgtStnInfo* m_pInfo;
  ParseState& m_State = CurrentParseState();  // the load runs in the thread that made the client
  TempTableIndex m_Index;
  TempRecordStore m_Store;
  IndexedTable m_Lookup{&m_Index, nullptr};
};

// Copies a value that runs to the end of the line into a field of `capacity` bytes and drops
// its trailing blanks. -23 when the line has no field 1.
int32_t TakeRestOfLine(TokenItem* tokens, char* field, uint32_t capacity, TextField name) {
  TokenItem* value = &tokens[1];
  ParseState& ps = CurrentParseState();
  ps.m_pCurToken = value;
  if (value->m_lKind == kTokEnd) return parse::kKeywordMissing;
  const char* text = RestOfLine(value);
  StrSafeCopy(field, text, capacity);
  TrimTrailingBlanks(field);
  if (ps.m_bDetailed) WarnIfTextCut(value, text, field, capacity, name);
  return 0;
}

// A value line (LOG, REMOTE) that a later line of its kind replaces without a fault: the
// later line warns with the line of the first.
int32_t TakeReplaceableValue(TokenItem* tokens, int32_t keyword, char* field,
                             uint32_t capacity, TextField name) {
  const int32_t code = TakeRestOfLine(tokens, field, capacity, name);
  ParseState& ps = CurrentParseState();
  if (code != 0 || ps.m_pLinks == nullptr) return code;
  const int32_t first = ps.m_pLinks->ValueLineOf(keyword);
  if (first != 0) {
    WarnValueReplaced(&tokens[1], first);
  } else {
    ps.m_pLinks->NoteValueLine(keyword, ps.m_lLineNo);
  }
  return 0;
}

}  // namespace

ZelTgtStn* FindInTempTable(void* context, uint16_t domainNo, uint16_t stnNo) {
  ZelTgtStn** table = static_cast<ZelTgtStn**>(context);
  ZelTgtStn* found = nullptr;
  TempTableIndex* index = TempTableIndex::Active();
  if (index != nullptr && index->Find(table, domainNo, stnNo, &found)) return found;
  return ScanTempTable(table, domainNo, stnNo);
}

}  // namespace zel

int32_t ZelTgtStnInfo::Load(const char* path) {
  zel::TgtStnInfoClient client(this);
  return zel::DriveLoad(client, path);
}

int32_t zel::LoadTgtStnInfo(ZelTgtStnInfo* info, const char* path,
                            platform::FileIdentity* identity) {
  TgtStnInfoClient client(info);
  return DriveLoad(client, path, identity);
}

int32_t ZelTgtStnInfo::LoadWithLines(const char* path, ZelRecordLineSink sink, void* context) {
  zel::TgtStnInfoClient client(this);
  return zel::DriveLoadWithLines(client, path, sink, context);
}

int32_t ZelTgtStnInfo::Examine(const char* path, FILE* out) {
  zel::TgtStnInfoClient client(this);
  return zel::DriveExamine(client, path, out);
}

int32_t ZelTgtStnInfo::ExamineFaults(const char* path, ZelFaultSink sink, void* context) {
  zel::TgtStnInfoClient client(this);
  return zel::DriveExamineFaults(client, path, sink, context);
}

int32_t ZelTgtStnInfo::ExamineBufferFaults(const char* name, const char* data, uint32_t size,
                                           ZelFaultSink sink, void* context) {
  zel::TgtStnInfoClient client(this);
  return zel::DriveExamineBufferFaults(client, name, data, size, sink, context);
}

int32_t ZelTgtStnInfo::LoadBuffer(const char* name, const char* data, uint32_t size) {
  zel::TgtStnInfoClient client(this);
  return zel::DriveLoadBuffer(client, name, data, size);
}

int32_t ZelTgtStnInfo::Pack(ZelTgtStn** table) {
  const int32_t n = m_lNumStn > 0 ? m_lNumStn : 0;
  // A file without stations still gets an (empty) array, so Enum can tell it from nothing.
  ZelTgtStn* stations = zel::NewTgtStnArray(n);
  if (stations == nullptr) return zel::general::kNoMemory;
  for (int32_t i = 0; i < n; ++i) stations[i] = *table[i];
  zel::DeleteTgtStnArray(m_pTgtStns);
  m_pTgtStns = stations;
  return 0;
}

int32_t ZelTgtStnInfo::ParseTokenBuf(ZelTgtStn** table, TokenItem* tokens) {
  zel::ParseState& ps = zel::CurrentParseState();
  int32_t keyword = 0;
  const int32_t code = zel::BeginParseTokenBuf(ps, tokens, &keyword);
  if (code != 0) return code;
  switch (keyword) {
    case zel::kKwStn: return ParseTokenBufStn(table, tokens);
    // ParseTokenBufTbc, with the parse state found above: TBC lines are the bulk of a file.
    case zel::kKwTbc: return zel::ParseTbcTokens(ps, tokens, zel::FindInTempTable, table);
    case zel::kKwStni: return ParseTokenBufSri(table, tokens);
    case zel::kKwInfo: return ParseTokenBufInfo(tokens);
    case zel::kKwLog: return ParseTokenBufLog(tokens);
    case zel::kKwRemote: return ParseTokenBufRemote(tokens);
    case zel::kKwProject: return ParseTokenBufProject(tokens);
    default: return zel::parse::kInvalidMainKeyword;
  }
}

int32_t ZelTgtStnInfo::ParseTokenBufStn(ZelTgtStn** table, TokenItem* tokens) {
  return zel::TakeStnLine(zel::CurrentParseState(), *this, table, tokens,
                          zel::TempRecordStore::Active(), zel::FindInTempTable, table);
}

int32_t ZelTgtStnInfo::ParseTokenBufTbc(ZelTgtStn** table, TokenItem* tokens) {
  return zel::ParseTbcTokens(tokens, zel::FindInTempTable, table);
}

int32_t ZelTgtStnInfo::ParseTokenBufSri(ZelTgtStn** table, TokenItem* tokens) {
  return zel::ParseStniTokens(tokens, zel::FindInTempTable, table);
}

int32_t ZelTgtStnInfo::ParseTokenBufInfo(TokenItem* tokens) {
  zel::ParseState& ps = zel::CurrentParseState();
  if (ps.m_lInfoCount++ > 0) return zel::parse::kInfoRepeated;
  TokenItem* t = &tokens[1];
  ps.m_pCurToken = t;
  if (t->m_lKind != zel::kTokNumber) return zel::parse::kNotDecimal;
  const int32_t version = t->m_lValue;
  if (version > zel::kNewestVersion) return zel::parse::kVersionTooNew;  // the driver stops reading

  // A field that is no number is reported and gives up no place: the next number fills it.
  uint16_t parts[zel::kTimeParts] = {};
  int k = 0;
  ++t;
  for (int i = 0; i < zel::kTimeParts && t->m_lKind != zel::kTokEnd; ++i, ++t) {
    ps.m_pCurToken = t;
    if (t->m_lKind == zel::kTokNumber) {
      parts[k++] = static_cast<uint16_t>(t->m_lValue);
      if (ps.m_bDetailed) zel::WarnIfNumberCut16(t);
    } else {
      zel::ReportParseError(zel::parse::kNotDecimal);
    }
  }
  if (ps.m_bDetailed) zel::WarnFieldsIgnored(t);
  m_lVersion = version;
  m_CreateTime.wYear = parts[0];
  m_CreateTime.wMonth = parts[1];
  m_CreateTime.wDayOfWeek = parts[2];
  m_CreateTime.wDay = parts[3];
  m_CreateTime.wHour = parts[4];
  m_CreateTime.wMinute = parts[5];
  m_CreateTime.wSecond = parts[6];
  m_CreateTime.wMilliseconds = parts[7];
  return 0;
}

int32_t ZelTgtStnInfo::ParseTokenBufLog(TokenItem* tokens) {
  // A later LOG line replaces the path.
  return zel::TakeReplaceableValue(tokens, zel::kKwLog, m_szPath, sizeof m_szPath,
                                   zel::TextField::kLogPath);
}

int32_t ZelTgtStnInfo::ParseTokenBufRemote(TokenItem* tokens) {
  return zel::TakeReplaceableValue(tokens, zel::kKwRemote, m_szRemote, sizeof m_szRemote,
                                   zel::TextField::kRemoteText);
}

int32_t ZelTgtStnInfo::ParseTokenBufProject(TokenItem* tokens) {
  if (zel::CurrentParseState().m_lProjectCount++ > 0) return zel::parse::kProjectRepeated;
  return zel::TakeRestOfLine(tokens, m_szProjectName, sizeof m_szProjectName,
                             zel::TextField::kProjectName);
}
