// The rules that say whether a station kind, a redundancy, an HKU or an element may be
// designated for a station. Each returns 0 or the parse code of the first test that fails,
// in a fixed test order that the line parsers' reports depend on.
#include "frame/keywords.h"
#include "frame/result_codes.h"
#include "model/group_tables.h"
#include "model/model_numbers.h"
#include "model/tbc_stat_rule.h"
#include "zelcfg.h"

namespace {

namespace parse = zel::parse;
using zel::TokenContext;

// Side markers of an element's keyword value.
constexpr uint32_t kLeftMarker = 0x80000000u;
constexpr uint32_t kPerfRightMarker = 0x00010000u;  // performance elements
constexpr uint32_t kRightMarker = 0x40000000u;      // every other class

// Performance code: sub-groups from bit 17, station kinds in bits 30 to 27.
constexpr int kPerfSubGroupShift = 17;
constexpr uint32_t kPerfKindMask = 0xF8000000u;
// Notification code: required sub-groups from bit 4.
constexpr int kNotifySubGroupShift = 4;
constexpr uint32_t kNotifySubGroupMask = 0xF0u;

// HKU name map bits of the unit name classes.
constexpr uint32_t kHkuTypeHkuNames = 1;
constexpr uint32_t kHkuTypeRioNames = 2;

bool IsPerfClass(int32_t cls) { return cls >= zel::kClassPerfMemory && cls <= zel::kClassPerfEcc; }
bool IsStatClass(int32_t cls) { return cls >= zel::kClassStatAir && cls <= zel::kClassStatPower; }

uint32_t LowSubGroups(uint32_t subGroups) { return subGroups & 0xFFFFu; }

uint32_t RightMarkerOf(const TokenContext& entry) {
  return IsPerfClass(entry.m_lClass) ? kPerfRightMarker : kRightMarker;
}

// The permission column of the first kind bit in the order ICS, FCS, BCV, then HIS (which
// also stands for a station without kind bit), and the code its refusal gives.
struct KindRule {
  uint32_t m_dwBit;
  zel::StnKindColumn m_column;
  int m_lCode;
};
constexpr KindRule kKindRules[] = {
    {zel::kFlagIcs, zel::kKindColIcs, parse::kIcsNotInGroup},
    {zel::kFlagFcs, zel::kKindColFcs, parse::kFcsNotInGroup},
    {zel::kFlagBcv, zel::kKindColBcv, parse::kBcvNotInGroup},
    {0xFFFFFFFFu, zel::kKindColHis, parse::kHisNotInGroup},  // HIS or no kind bit
};

const KindRule& FirstKindRule(uint32_t flags) {
  for (const KindRule& rule : kKindRules) {
    if (flags & rule.m_dwBit) return rule;
  }
  return kKindRules[3];
}

}  // namespace

int ZelTgtStn::CheckStnKindInGroup(uint16_t group, uint32_t flags) {
  if (group == zel::kGroupX) return parse::kOk;
  const KindRule& rule = FirstKindRule(flags);
  return zel::IsStnKindPermitted(group, rule.m_column) ? parse::kOk : rule.m_lCode;
}

int ZelTgtStn::CheckDualInGroup(uint16_t group, uint32_t flags) {
  if (group == zel::kGroupX) return parse::kOk;
  return ((flags & zel::kFlagDual) && (flags & zel::kFlagHis)) ? parse::kWrongDual : parse::kOk;
}

int ZelTgtStn::IsSideAllowed(uint32_t flags, const TokenContext* entry) {
  if (flags & zel::kFlagDual) return 1;
  if (entry == nullptr) return 0;
  uint32_t left = entry->m_dwValue & kLeftMarker;
  uint32_t right = entry->m_dwValue & RightMarkerOf(*entry);
  if (!left && !right) return 1;
  if (flags & zel::kFlagLeft) return right ? 0 : 1;
  return left ? 0 : 1;
}

int ZelTgtStn::CheckPerfElement(uint16_t group, uint32_t subGroups, uint32_t flags,
                                const TokenContext* entry) {
  if (group == zel::kGroupX) return parse::kOk;
  if (entry == nullptr || !IsSideAllowed(flags, entry)) return parse::kNotInSingle;
  if ((entry->m_dwValue & (LowSubGroups(subGroups) << kPerfSubGroupShift)) == 0) {
    return parse::kNotInSubGroup;
  }
  // Value bits 30 to 27 line up with the kind bits 31 to 28 after one shift.
  if ((((entry->m_dwValue & kPerfKindMask) << 1) & flags) == 0) return parse::kNotInStation;
  return parse::kOk;
}

int ZelTgtStn::CheckStnStatElement(uint16_t group, uint32_t flags, const TokenContext* entry) {
  if (group == zel::kGroupX) return parse::kOk;
  if (entry == nullptr || !IsSideAllowed(flags, entry)) return parse::kNotInSingle;
  if ((entry->m_dwStnGroupMap & zel::GroupMapBit(group)) == 0) return parse::kNotInGroup;
  return parse::kOk;
}

int ZelTgtStn::CheckNotifyElement(uint16_t group, uint32_t subGroups,
                                  const TokenContext* entry) {
  if (group == zel::kGroupX) return parse::kOk;
  if (entry == nullptr || (entry->m_dwValue & zel::GroupMapBit(group)) == 0) {
    return parse::kNotifyNotInGroup;
  }
  uint32_t required = entry->m_dwValue & kNotifySubGroupMask;
  uint32_t enabled = LowSubGroups(subGroups) << kNotifySubGroupShift;
  if ((required & enabled) != required) return parse::kNotifyNotInSubGroup;
  return parse::kOk;
}

int ZelTgtStn::CheckGroupHasHku(uint16_t group) {
  if (group == zel::kGroupX) return parse::kOk;
  return GroupDevMaxMap(group) == 0 ? parse::kHkuNameNotInGroup : parse::kOk;
}

int ZelTgtStn::CheckHkuInGroup(uint16_t group, int hkuNo) {
  if (!zel::IsHkuNo(hkuNo)) return parse::kInvalidHkuNo;
  if (group == zel::kGroupX) return parse::kOk;
  return (GroupDevMaxMap(group) & zel::HkuBit(hkuNo)) ? parse::kOk : parse::kHkuNameNotInGroup;
}

int ZelTgtStn::CheckHkuInDevMap(uint32_t devMap, int hkuNo) {
  if (!zel::IsHkuNo(hkuNo)) return parse::kInvalidHkuNo;
  return (devMap & zel::HkuBit(hkuNo)) ? parse::kOk : parse::kHkuNameNotInGroup;
}

int ZelTgtStn::CheckHkuNameInGroup(uint16_t group, const TokenContext* entry) {
  if (group == zel::kGroupX) return parse::kOk;
  uint32_t required = 0;
  if (entry != nullptr && entry->m_lClass == zel::kClassHkuName) required = kHkuTypeHkuNames;
  if (entry != nullptr && entry->m_lClass == zel::kClassRioName) required = kHkuTypeRioNames;
  return (required & GroupHkuTypeMap(group)) ? parse::kOk : parse::kHkuNameNotInGroup;
}

int ZelTgtStn::CheckTbcRepeated(uint32_t devMap, int hkuNo) {
  // Any bit of the map may be asked for; numbers outside 0 to 31 have none.
  if (hkuNo < 0 || hkuNo > 31) return parse::kOk;
  return (devMap & (1u << hkuNo)) ? parse::kTbcRepeated : parse::kOk;
}

zel::TbcStatRule::TbcStatRule(uint16_t group, int hkuNo)
    : m_bEveryElement(group == kGroupX),
      m_lHkuFault(IsHkuNo(hkuNo) ? 0 : parse::kInvalidHkuNo),
      m_pMap(hkuNo >= kFirstSharedHkuNo ? &TokenContext::m_dwHkuGroupMap
                                        : &TokenContext::m_dwRioGroupMap),
      m_dwGroupBit(GroupMapBit(group)) {}

int ZelTgtStn::CheckTbcStatElement(uint16_t group, int hkuNo, const TokenContext* entry) {
  return zel::TbcStatRule(group, hkuNo).Check(entry);
}

int ZelTgtStn::IsElementDesignatable(uint16_t group, uint32_t subGroups, uint32_t devMap,
                                     uint32_t flags, int hkuNo, uint32_t elementNo) {
  if (elementNo > zel::kLastElement) return 0;
  int32_t index = zel::ElementTokenIndex(elementNo);
  if (index == 0) return 0;
  if (!zel::IsHkuNo(hkuNo)) return 0;
  const TokenContext* entry = zel::TokenContextAt(index);
  int32_t cls = entry->m_lClass;

  if (GroupPrimaryDevMap(group) & zel::HkuBit(hkuNo)) {
    if (IsPerfClass(cls)) return CheckPerfElement(group, subGroups, flags, entry) == parse::kOk;
    if (IsStatClass(cls)) return CheckStnStatElement(group, flags, entry) == parse::kOk;
    if (cls == zel::kClassNotify) return CheckNotifyElement(group, subGroups, entry) == parse::kOk;
    return 1;
  }
  // Away from the primary HKU only status elements exist, on HKUs the group allows and the
  // station uses.
  if (CheckHkuInGroup(group, hkuNo) != parse::kOk) return 0;
  if (CheckHkuInDevMap(devMap, hkuNo) != parse::kOk) return 0;
  if (IsStatClass(cls)) return CheckTbcStatElement(group, hkuNo, entry) == parse::kOk;
  return 0;
}

int ZelTgtStn::IsValidElement(int hkuNo, uint32_t elementNo) const {
  // The sub-groups argument is the flags word with m_wSubGroup in its low half; only that
  // half is read.
  uint32_t subGroups = (m_dwFlags & 0xFFFF0000u) | m_wSubGroup;
  return IsElementDesignatable(m_wGroup, subGroups, m_dwDevMap, m_dwFlags, hkuNo, elementNo);
}
