// Kind and redundancy rules on the bits of m_dwFlags.
#include "model/station_header_rules.h"

#include "frame/result_codes.h"
#include "model/model_numbers.h"
#include "zelcfg.h"

namespace zel {
namespace {

// KindFlagOf uses the kind number as the position in this list, so the order must stay ICS, FCS,
// BCV, HIS.
constexpr uint32_t kKindFlags[] = {kFlagIcs, kFlagFcs, kFlagBcv, kFlagHis};  // by kind number
constexpr uint32_t kAnyKind = kFlagIcs | kFlagFcs | kFlagBcv | kFlagHis;

int CountKindBits(uint32_t flags) {
  int n = 0;
  for (uint32_t bit : kKindFlags) n += (flags & bit) ? 1 : 0;
  return n;
}

}  // namespace

uint32_t KindFlagOf(int kind) {
  return (kind >= 0 && kind < 4) ? kKindFlags[kind] : 0;
}

int32_t CheckKindOfFlags(uint16_t group, uint32_t flags) {
  // No kind bit and two or more both fail here, so the group test only sees flags with a single
  // kind.
  if (CountKindBits(flags & kAnyKind) != 1) return parse::kNotStnKind;
  return ZelTgtStn::CheckStnKindInGroup(group, flags);
}

int32_t CheckRedundancyOfFlags(uint16_t group, uint32_t flags) {
  if (group == kGroupX) return parse::kOk;
  // The left bit counts as SINGLE_L only without the dual bit; with both set the station is dual.
  const bool singleLeft = (flags & kFlagLeft) && !(flags & kFlagDual);
  if ((flags & (kFlagIcs | kFlagHis)) && singleLeft) return parse::kWrongSingle;
  return ZelTgtStn::CheckDualInGroup(group, flags);
}

}  // namespace zel
