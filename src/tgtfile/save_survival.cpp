// The save survival of designations, for the warnings of a check.
#include "tgtfile/save_survival.h"

#include <cstring>

#include "model/model_numbers.h"
#include "platform/inlining.h"

namespace zel {
namespace {

constexpr int kSharedBlockDistance = kFirstSharedHkuNo - 9;  // HKU0 to HKU3 share RIO2_1..4

// The unit elements (the bits of an HKU's own block).
constexpr ElementBits kUnitElements{~uint64_t{0} << kFirstUnitElement, ~uint64_t{0}};

// The unit that keeps its element bits in the same block as `hkuNo`, or -1.
int BlockSibling(int hkuNo) {
  if (hkuNo >= kFirstSharedHkuNo && hkuNo <= kLastHkuNo) return hkuNo - kSharedBlockDistance;
  if (hkuNo >= kFirstSharedHkuNo - kSharedBlockDistance && hkuNo < kFirstSharedHkuNo - 4)
    return hkuNo + kSharedBlockDistance;
  return -1;
}

// Which line Save writes for a unit: the STN line, a TBC line, or none.
enum UnitLine { kStnLine, kTbcLine, kNoLine };
// The STN line carries the elements of HKU number 0 and, without a TBC line of its own,
// those of the primary unit `primary`; a TBC line is written for every other unit of the
// DevMap.
UnitLine ReadBackUnitLine(const ZelTgtStn& stn, int hkuNo, int primary) {
  const bool primaryOnStnLine = primary > 0 && IsHkuNo(primary) &&
                                (stn.m_dwDevMap & HkuBit(primary)) == 0;
  if (hkuNo == 0 || (hkuNo == primary && primaryOnStnLine)) return kStnLine;
  if (!IsHkuNo(hkuNo) || (stn.m_dwDevMap & HkuBit(hkuNo)) == 0) return kNoLine;
  return kTbcLine;
}

// The keyword of the unit name a TBC line of Save carries, by station kind and HKU number
// (-1 for a name that is no keyword), looked up once rather than for every line.
constexpr int kStnKinds = 4;
struct WrittenUnitKeywords {
  int32_t keyword[kStnKinds][kLastHkuNo + 1];
  WrittenUnitKeywords() {
    for (int kind = 0; kind < kStnKinds; ++kind) {
      for (int hku = 0; hku <= kLastHkuNo; ++hku)
        keyword[kind][hku] = FindKeyword(ZelQueryHkuName(kind, hku));
    }
  }
};

int32_t WrittenUnitKeyword(int kind, int hkuNo) {
  static const WrittenUnitKeywords kKeywords;
  if (kind < 0 || kind >= kStnKinds) return FindKeyword(ZelQueryHkuName(kind, hkuNo));
  return kKeywords.keyword[kind][hkuNo];
}

// The elements Save writes on the line of unit `hkuNo` for which a load gives the bit back
// at that unit.
ElementBits WrittenAndReadBack(const ZelTgtStn& stn, int hkuNo) {
  const ElementBits valid = ValidElementBits(stn, hkuNo);
  if (valid.Empty() || ReadBackUnit(stn, hkuNo) != hkuNo) return ElementBits{0, 0};
  return valid;
}

// The keywords of the elements that `kept` lacks, a bit per keyword index, and the block
// bits of the status elements among them.
void SetLostKeywords(ElementBits kept, UnitSurvivalSets& sets) {
  sets.lostKeywords[0] = sets.lostKeywords[1] = 0;
  sets.lostStatBits = 0;
  for (int32_t keyword = 0; keyword < kKeywordCount; ++keyword) {
    const int32_t element = ElementNoOfKeyword(keyword);
    if (element < 0 || kept.Has(static_cast<uint32_t>(element))) continue;
    sets.lostKeywords[keyword / 64] |= uint64_t{1} << (keyword % 64);
    const TokenContext* entry = TokenContextAt(keyword);
    if (entry->m_lClass < kClassStatAir || entry->m_lClass > kClassStatPower) continue;
    const uint64_t bit = StatBitOfValue(entry->m_dwValue);
    sets.lostStatBits |= bit != 0 ? bit : ~uint64_t{0};
  }
}
static_assert(kKeywordCount <= 128, "a bit per keyword index in two words");

// The sets of a unit, worked out.
UnitSurvivalSets WorkOutSets(const ZelTgtStn& stn, int hkuNo) {
  UnitSurvivalSets sets{{0, 0}, 0, {0, 0}};
  const ElementBits valid = ValidElementBits(stn, hkuNo);
  const bool readBack = ReadBackUnit(stn, hkuNo) == hkuNo;
  ElementBits kept = readBack ? valid : ElementBits{0, 0};
  // A unit that shares the block may carry the same unit element through the save.
  const int sibling = BlockSibling(hkuNo);
  if (sibling >= 0) kept = kept | (WrittenAndReadBack(stn, sibling) & kUnitElements);
  SetLostKeywords(kept, sets);
  // The STN line sets the unit's bit only for a unit element (a status element); a TBC line
  // for any element it accepts.
  if (readBack) {
    const bool onStnLine = ReadBackUnitLine(stn, hkuNo, stn.QueryPrimaryHkuNo()) == kStnLine;
    sets.keepsUnit = onStnLine ? valid & kUnitElements : valid;
  }
  return sets;
}

// The bits of the primary units of all groups, found once.
uint32_t PrimaryUnitBits() {
  static const uint32_t kBits = [] {
    uint32_t bits = ZelTgtStn::GroupPrimaryDevMap(kGroupX);
    for (uint16_t group = 0; group <= kLastGroup; ++group)
      bits |= ZelTgtStn::GroupPrimaryDevMap(group);
    return bits;
  }();
  return kBits;
}

// The bits of the DevMap that the sets of unit `hkuNo` read: the unit's own (a unit away
// from the primary one has designations only in the DevMap), its block sibling's (which
// may carry its unit elements) and the primary unit's (which decides whether the primary
// unit's elements are written on the STN line or on a TBC line of their own). Those of the
// primary units of all groups are taken, so that the group need not be looked up.
uint32_t DevMapBitsRead(int hkuNo) {
  uint32_t read = HkuBit(hkuNo) | PrimaryUnitBits();
  const int sibling = BlockSibling(hkuNo);
  if (sibling >= 0) read |= HkuBit(sibling);
  return read;
}

// The sets of the units met, remembered per thread: they depend on the group, the
// sub-groups, the kind and side bits of the flags, the HKU number and the bits of the DevMap
// it reads alone, and the stations of a file repeat the same of these, line for line. Plain
// data with nothing to release.
struct SurvivalEntry {
  uint64_t station;  // 0: unused; else the group, sub-groups, flags and HKU, and a set bit
  uint32_t devMap;   // the bits read
  uint32_t next;     // the entry looked up after this one the last time
  UnitSurvivalSets sets;
};

uint64_t StationKey(const ZelTgtStn& stn, int hkuNo) {
  return static_cast<uint64_t>(stn.m_wGroup) | static_cast<uint64_t>(stn.m_wSubGroup) << 16 |
         static_cast<uint64_t>(stn.m_dwFlags >> 26) << 32 |
         static_cast<uint64_t>(hkuNo & 0x3FF) << 38 | uint64_t{1} << 48;
}

bool Holds(const SurvivalEntry& entry, uint64_t station, uint32_t devMap) {
  return entry.station == station && entry.devMap == devMap;
}

}  // namespace

struct UnitSurvivalMemo {
  // Open addressing with linear probing, kept at most three quarters full: the units of a
  // plant's file come in a few hundred kinds, all of which stay (two entries per hashed key
  // would drop one of three keys that meet, and work it out again on every meeting). When
  // the table is full it is emptied and fills again with the kinds met from then on.
  static constexpr size_t kEntries = 512;
  static constexpr size_t kMostEntries = kEntries / 4 * 3;
  SurvivalEntry entries[kEntries];
  size_t count;
  size_t last;                        // the entry looked up last
  uint32_t bitsRead[kLastHkuNo + 1];  // DevMapBitsRead by HKU number, found once

  void Prepare() {
    for (int hku = 0; hku <= kLastHkuNo; ++hku) bitsRead[hku] = DevMapBitsRead(hku);
  }

  static size_t Home(uint64_t station, uint32_t devMap) {
    uint64_t hash = station ^ static_cast<uint64_t>(devMap) * 0xC2B2AE3D27D4EB4Full;
    hash = (hash ^ hash >> 31) * 0x9E3779B97F4A7C15ull;
    static_assert(kEntries == 512, "the hash gives 9 bits");
    return static_cast<size_t>(hash >> 55);
  }

  // The sets of a unit with an HKU number: found at the home of its key, the common case,
  // or further on.
  const UnitSurvivalSets& Sets(const ZelTgtStn& stn, int hkuNo) {
    const uint64_t station = StationKey(stn, hkuNo);
    const uint32_t devMap = stn.m_dwDevMap & bitsRead[hkuNo];
    const size_t home = Home(station, devMap);
    if (Holds(entries[home], station, devMap)) return Met(home);
    return Probe(home, station, devMap, stn, hkuNo);
  }

  // The entry at `i` was looked up. The units of a file's stations come in the same order
  // station after station, so the entry that followed this one the last time is asked of
  // memory ahead, for the next line.
  const UnitSurvivalSets& Met(size_t i) {
    entries[last].next = static_cast<uint32_t>(i);
    last = i;
    ZEL_PREFETCH(&entries[entries[i].next % kEntries]);
    return entries[i].sets;
  }

  ZEL_NOINLINE const UnitSurvivalSets& Probe(size_t home, uint64_t station, uint32_t devMap,
                                             const ZelTgtStn& stn, int hkuNo) {
    for (size_t i = home;; i = (i + 1) % kEntries) {
      SurvivalEntry& entry = entries[i];
      if (Holds(entry, station, devMap)) return Met(i);
      if (entry.station == 0) return Add(entry, home, station, devMap, stn, hkuNo);
    }
  }

  const UnitSurvivalSets& Add(SurvivalEntry& empty, size_t home, uint64_t station,
                              uint32_t devMap, const ZelTgtStn& stn, int hkuNo) {
    SurvivalEntry* entry = &empty;
    if (count == kMostEntries) {
      std::memset(entries, 0, sizeof entries);
      count = 0;
      entry = &entries[home];
    }
    *entry = SurvivalEntry{station, devMap, 0, WorkOutSets(stn, hkuNo)};
    ++count;
    return Met(static_cast<size_t>(entry - entries));
  }
};

namespace {

// The calling thread's memo, which its parse state points at once it is first asked for:
// one thread-local look-up per thread, not one per line.
thread_local UnitSurvivalMemo t_memo;

ZEL_NOINLINE UnitSurvivalMemo& AttachMemo(ParseState& ps) {
  t_memo.Prepare();
  ps.m_pSurvivals = &t_memo;
  return t_memo;
}

}  // namespace

int ReadBackUnit(const ZelTgtStn& stn, int hkuNo) {
  const int primary = stn.QueryPrimaryHkuNo();
  const UnitLine line = ReadBackUnitLine(stn, hkuNo, primary);
  // The STN line: a load files its elements under the primary unit.
  if (line == kStnLine) return IsHkuNo(primary) ? primary : -1;
  if (line == kNoLine) return -1;
  const int32_t keyword = WrittenUnitKeyword(stn.QueryStnKind(), hkuNo);
  if (keyword < 0) return -1;
  const TokenContext* entry = TokenContextAt(keyword);
  if (entry->m_lClass != kClassHkuName && entry->m_lClass != kClassRioName) return -1;
  if (ZelTgtStn::CheckHkuNameInGroup(stn.m_wGroup, entry) != 0) return -1;
  return static_cast<int>(entry->m_dwValue);
}

ZEL_NOINLINE void UnitSurvival::WarnEachNotSaved(const TokenItem* from, const TokenItem* to) {
  for (const TokenItem* t = from; t < to; ++t) WarnIfElementNotSaved(t);
}

UnitSurvivalSets UnitSurvival::SetsOf(ParseState& ps, const ZelTgtStn& stn, int hkuNo) {
  // No unit to lose anything at: the parsers have reported the line's HKU already.
  if (!IsHkuNo(hkuNo)) return UnitSurvivalSets{{0, 0}, 0, {0, 0}};
  UnitSurvivalMemo& memo = ps.m_pSurvivals != nullptr ? *ps.m_pSurvivals : AttachMemo(ps);
  return memo.Sets(stn, hkuNo);
}

}  // namespace zel
