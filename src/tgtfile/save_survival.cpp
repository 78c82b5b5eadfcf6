// The save survival of designations, for the warnings of a check.
#include "tgtfile/save_survival.h"

#include <utility>

#include "model/model_numbers.h"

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

// What Refresh works out for a unit, remembered for the station as a line finds it: the
// result depends on the group, the sub-groups, the kind and side bits of the flags, the
// DevMap and the HKU number alone, and the stations of a file repeat the same of these, line
// for line. Two entries per hashed key, the newer first: plain data with nothing to release.
struct SurvivalEntry {
  uint64_t station;  // 0: unused; else the group, sub-groups, flags and HKU, and a set bit
  uint32_t devMap;
  bool readBack;
  bool onStnLine;
  ElementBits valid;
  uint64_t lostKeywords[2];
};
static_assert(kKeywordCount <= 128, "a bit per keyword index in two words");

// The keywords of the elements that `kept` lacks, a bit per keyword index.
void SetLostKeywords(ElementBits kept, uint64_t (&lost)[2]) {
  lost[0] = lost[1] = 0;
  for (int32_t keyword = 0; keyword < kKeywordCount; ++keyword) {
    const int32_t element = ElementNoOfKeyword(keyword);
    if (element >= 0 && !kept.Has(static_cast<uint32_t>(element)))
      lost[keyword / 64] |= uint64_t{1} << (keyword % 64);
  }
}
constexpr size_t kSurvivalPairs = 256;
thread_local SurvivalEntry t_survivals[kSurvivalPairs][2];

uint64_t StationKey(const ZelTgtStn& stn, int hkuNo) {
  return static_cast<uint64_t>(stn.m_wGroup) | static_cast<uint64_t>(stn.m_wSubGroup) << 16 |
         static_cast<uint64_t>(stn.m_dwFlags >> 26) << 32 |
         static_cast<uint64_t>(hkuNo) << 38 | uint64_t{1} << 48;
}

bool Holds(const SurvivalEntry& entry, uint64_t station, uint32_t devMap) {
  return entry.station == station && entry.devMap == devMap;
}

// The entry of the key: found, or the newer one of its pair, the older one dropped, to be
// worked out (its `station` 0).
SurvivalEntry& SurvivalSlot(uint64_t station, uint32_t devMap) {
  const uint64_t hash =
      (station * 0x9E3779B97F4A7C15ull) ^ (static_cast<uint64_t>(devMap) * 0xC2B2AE3D27D4EB4Full);
  static_assert(kSurvivalPairs == 256, "the hash gives 8 bits");
  SurvivalEntry* pair = t_survivals[hash >> 56];
  if (Holds(pair[0], station, devMap)) return pair[0];
  if (Holds(pair[1], station, devMap)) {
    std::swap(pair[0], pair[1]);
  } else {
    pair[1] = pair[0];
    pair[0].station = 0;
  }
  return pair[0];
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

void UnitSurvival::Refresh() {
  m_known = true;
  m_devMap = m_stn.m_dwDevMap;
  if (!IsHkuNo(m_hku)) {
    // No unit to lose anything at: the parsers have reported the line's HKU already.
    m_readBack = false;
    m_onStnLine = false;
    m_valid = ElementBits{0, 0};
    m_lostKeywords[0] = m_lostKeywords[1] = 0;
    return;
  }
  const uint64_t station = StationKey(m_stn, m_hku);
  SurvivalEntry& entry = SurvivalSlot(station, m_devMap);
  if (!Holds(entry, station, m_devMap)) {
    entry.station = station;
    entry.devMap = m_devMap;
    entry.valid = ValidElementBits(m_stn, m_hku);
    entry.readBack = ReadBackUnit(m_stn, m_hku) == m_hku;
    entry.onStnLine = ReadBackUnitLine(m_stn, m_hku, m_stn.QueryPrimaryHkuNo()) == kStnLine;
    ElementBits kept = entry.readBack ? entry.valid : ElementBits{0, 0};
    // A unit that shares the block may carry the same unit element through the save.
    const int sibling = BlockSibling(m_hku);
    if (sibling >= 0) kept = kept | (WrittenAndReadBack(m_stn, sibling) & kUnitElements);
    SetLostKeywords(kept, entry.lostKeywords);
  }
  m_valid = entry.valid;
  m_readBack = entry.readBack;
  m_onStnLine = entry.onStnLine;
  m_lostKeywords[0] = entry.lostKeywords[0];
  m_lostKeywords[1] = entry.lostKeywords[1];
}

void UnitSurvival::WarnIfUnitNotKept(const TokenItem* at, const char* name) {
  if (!m_known || m_devMap != m_stn.m_dwDevMap) Refresh();
  bool kept = false;
  if (m_readBack) {
    // The STN line sets the unit's bit only for a unit element (a status element); a TBC
    // line for any element it accepts.
    ElementBits written = UnitElementBits(m_stn, m_hku) & m_valid;
    if (m_onStnLine) written = written & kUnitElements;
    kept = !written.Empty();
  }
  if (!kept) WarnUnitNotKept(at, name);
}

}  // namespace zel
