// The save survival of designations, for the warnings of a check.
#include "tgtfile/save_survival.h"

#include "frame/keywords.h"
#include "frame/load_warnings.h"
#include "model/model_numbers.h"
#include "model/tgt_stn_access.h"

namespace zel {
namespace {

constexpr int kSharedBlockDistance = kFirstSharedHkuNo - 9;  // HKU0 to HKU3 share RIO2_1..4

// The element number of an element keyword, or -1.
int32_t ElementNoOfKeyword(int32_t keyword) {
  for (uint32_t e = 0; e <= kLastElement; ++e) {
    if (ElementTokenIndex(e) == keyword) return static_cast<int32_t>(e);
  }
  return -1;
}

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
// those of the primary unit; a TBC line is written for every other unit of the DevMap.
UnitLine ReadBackUnitLine(const ZelTgtStn& stn, int hkuNo) {
  const int primary = stn.QueryPrimaryHkuNo();
  const bool primaryOnStnLine = primary > 0 && IsHkuNo(primary) &&
                                (stn.m_dwDevMap & HkuBit(primary)) == 0;
  if (hkuNo == 0 || (hkuNo == primary && primaryOnStnLine)) return kStnLine;
  if (!IsHkuNo(hkuNo) || (stn.m_dwDevMap & HkuBit(hkuNo)) == 0) return kNoLine;
  return kTbcLine;
}


// Whether Save writes element `e` on the line of unit `hkuNo` and a load gives the bit back.
bool WrittenAndReadBack(const ZelTgtStn& stn, int hkuNo, uint32_t e) {
  return TgtStnAccess::IsValidElement(stn, hkuNo, e) && ReadBackUnit(stn, hkuNo) == hkuNo;
}

}  // namespace

int ReadBackUnit(const ZelTgtStn& stn, int hkuNo) {
  const int primary = stn.QueryPrimaryHkuNo();
  const UnitLine line = ReadBackUnitLine(stn, hkuNo);
  // The STN line: a load files its elements under the primary unit.
  if (line == kStnLine) return IsHkuNo(primary) ? primary : -1;
  if (line == kNoLine) return -1;
  const int32_t keyword = FindKeyword(ZelQueryHkuName(stn.QueryStnKind(), hkuNo));
  if (keyword < 0) return -1;
  const TokenContext* entry = TokenContextAt(keyword);
  if (entry->m_lClass != kClassHkuName && entry->m_lClass != kClassRioName) return -1;
  if (ZelTgtStn::CheckHkuNameInGroup(stn.m_wGroup, entry) != 0) return -1;
  return static_cast<int>(entry->m_dwValue);
}

void WarnIfElementNotSaved(const ZelTgtStn& stn, int hkuNo, const TokenItem* at) {
  if (!IsHkuNo(hkuNo)) return;
  const int32_t e = ElementNoOfKeyword(at->m_lValue);
  if (e < 0) return;
  const uint32_t element = static_cast<uint32_t>(e);
  if (WrittenAndReadBack(stn, hkuNo, element)) return;
  // A unit that shares the block may carry the same bit through the save.
  const int sibling = BlockSibling(hkuNo);
  if (element >= kFirstUnitElement && sibling >= 0 && WrittenAndReadBack(stn, sibling, element))
    return;
  WarnNotSaved(at);
}

bool SaveKeepsUnit(const ZelTgtStn& stn, int hkuNo) {
  if (!IsHkuNo(hkuNo) || ReadBackUnit(stn, hkuNo) != hkuNo) return false;
  // The STN line sets the unit's bit only for a unit element (a status element); a TBC line
  // for any element it accepts.
  const bool onStnLine = ReadBackUnitLine(stn, hkuNo) == kStnLine;
  for (uint32_t e = onStnLine ? kFirstUnitElement : 0; e <= kLastElement; ++e) {
    if (TgtStnAccess::QueryElementBit(stn, hkuNo, e) && TgtStnAccess::IsValidElement(stn, hkuNo, e))
      return true;
  }
  return false;
}

void WarnIfUnitNotKept(const ZelTgtStn& stn, int hkuNo, const TokenItem* at, const char* name) {
  if (!SaveKeepsUnit(stn, hkuNo)) WarnUnitNotKept(at, name);
}

}  // namespace zel
