// Edits of a station's kind, redundancy, sub-groups and units that keep the record one a load
// could give: a value the group refuses changes nothing, and an accepted change drops the
// elements it makes undesignatable, so the bits never claim more than Save would write.
#include <cstring>

#include "frame/result_codes.h"
#include "model/keep_designatable.h"
#include "model/model_numbers.h"
#include "model/station_header_rules.h"
#include "model/tgt_stn_access.h"
#include "zelcfg.h"

namespace {

namespace general = zel::general;
using zel::DropUndesignatable;
using zel::TgtStnAccess;

constexpr uint32_t kKindBits = zel::kFlagIcs | zel::kFlagFcs | zel::kFlagBcv | zel::kFlagHis;
constexpr uint32_t kRedundancyBits = zel::kFlagDual | zel::kFlagLeft;
constexpr int kRedundancyShift = 26;
constexpr uint16_t kSubGroupBits = 0x003F;   // ECC .. MEM

// Applies `flags` when the kind and redundancy rules of the group admit them.
int ApplyFlags(ZelTgtStn* stn, uint32_t flags) {
  if (zel::CheckRedundancyOfFlags(stn->m_wGroup, flags) != zel::parse::kOk)
    return general::kNotInThisGroup;
  stn->m_dwFlags = flags;
  DropUndesignatable(stn);
  return general::kOk;
}

// The HKU that shares `hkuNo`'s element storage (HKU0 to HKU3 and RIO2_1 to RIO2_4), or -1.
int StoragePartner(int hkuNo) {
  if (hkuNo >= zel::kFirstSharedHkuNo) return hkuNo - zel::kHkuBlockShift;
  const int partner = hkuNo + zel::kHkuBlockShift;
  return partner >= zel::kFirstSharedHkuNo && partner <= zel::kLastHkuNo ? partner : -1;
}

// Zeroes the unit's block of element bits unless a unit in use shares it.
void ClearUnitStorage(ZelTgtStn* stn, int hkuNo) {
  const int partner = StoragePartner(hkuNo);
  if (partner >= 0 && (stn->m_dwDevMap & zel::HkuBit(partner))) return;
  std::memset(&stn->m_wData[zel::kWordsPerBlock * zel::HkuBlock(hkuNo)], 0,
              zel::kWordsPerBlock * sizeof stn->m_wData[0]);
}

}  // namespace

namespace zel {

void DropUndesignatable(ZelTgtStn* stn) {
  const ZelTgtStn before = *stn;
  stn->ClearElements();
  for (int hku = kFirstHkuNo; hku <= kLastHkuNo; ++hku) {
    for (uint32_t element = 0; element <= kLastElement; ++element) {
      if (TgtStnAccess::QueryElementBit(before, hku, element) &&
          TgtStnAccess::IsValidElement(*stn, hku, element))
        TgtStnAccess::SetElementBit(stn, hku, element, 1);
    }
  }
}

}  // namespace zel

int ZelTgtStn::SetStnKind(int kind) {
  const uint32_t bit = zel::KindFlagOf(kind);
  if (bit == 0) return general::kInvalidArgument;
  const uint32_t flags = (m_dwFlags & ~kKindBits) | bit;
  if (CheckStnKindInGroup(m_wGroup, flags) != zel::parse::kOk) return general::kNotInThisGroup;
  return ApplyFlags(this, flags);
}

int ZelTgtStn::SetRedundancy(int redundancy) {
  if (redundancy < 0 || redundancy > 3) return general::kInvalidArgument;
  const uint32_t bits = static_cast<uint32_t>(redundancy) << kRedundancyShift;
  return ApplyFlags(this, (m_dwFlags & ~kRedundancyBits) | bits);
}

int ZelTgtStn::SetSubGroups(uint16_t subGroups) {
  if (subGroups & ~kSubGroupBits) return general::kInvalidArgument;
  if (m_wGroup == zel::kGroupX) return general::kNotInThisGroup;
  m_wSubGroup = subGroups;
  DropUndesignatable(this);
  return general::kOk;
}

int ZelTgtStn::AddUnit(int hkuNo) {
  if (!zel::IsHkuNo(hkuNo)) return general::kInvalidHkuNo;
  if (CheckHkuInGroup(m_wGroup, hkuNo) != zel::parse::kOk) return general::kNotInThisGroup;
  if (m_dwDevMap & zel::HkuBit(hkuNo)) return general::kOk;
  ClearUnitStorage(this, hkuNo);
  m_dwDevMap |= zel::HkuBit(hkuNo);
  return general::kOk;
}

int ZelTgtStn::RemoveUnit(int hkuNo) {
  if (!zel::IsHkuNo(hkuNo) || !(m_dwDevMap & zel::HkuBit(hkuNo))) return general::kInvalidHkuNo;
  m_dwDevMap &= ~zel::HkuBit(hkuNo);
  ClearUnitStorage(this, hkuNo);
  return general::kOk;
}
