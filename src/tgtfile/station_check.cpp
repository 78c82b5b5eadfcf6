// The load's tests applied to a finished station record.
#include "tgtfile/station_check.h"

#include "frame/result_codes.h"
#include "model/bus_numbers.h"
#include "model/model_numbers.h"
#include "model/station_header_rules.h"

namespace zel {
namespace {

constexpr uint16_t kAllSubGroups = 0xFFFF;
// Six bits, as many as the line parser's AddSubGroup takes from a keyword's value.
constexpr uint16_t kSubGroupBits = 0x003F;
// With 20 as the last HKU number this is 0x1FFFFF, bits 0 to 20.
constexpr uint32_t kUnitBits = (1u << (kLastHkuNo + 1)) - 1;

int32_t CheckAddress(const ZelTgtStn& stn) {
  if (!IsBusOrOffBus(stn.m_wDomainNo)) return parse::kInvalidDomainNo;
  if (!IsBusOrOffBus(stn.m_wStnNo)) return parse::kInvalidStnNo;
  // Each number may be off the bus by itself, but then the type id must match: domain 3 with
  // station 255 passes both range tests, yet another type id gives kInvalidDomainNo, although the
  // domain is in range.
  const bool onBus = IsBusNumber(stn.m_wDomainNo) && IsBusNumber(stn.m_wStnNo);
  return onBus || stn.m_wStnTypeId == kOffBusStnTypeId ? parse::kOk : parse::kInvalidDomainNo;
}

int32_t CheckGroupAndSubGroups(const ZelTgtStn& stn) {
  if (stn.m_wGroup != kGroupZ && !ZelTgtStn::IsValidGroup(stn.m_wGroup))
    return parse::kNotGroupKeyword;
  // A GROUP_X station always has every sub-group; any other has keyword bits only.
  const bool ok = stn.m_wGroup == kGroupX ? stn.m_wSubGroup == kAllSubGroups
                                          : (stn.m_wSubGroup & ~kSubGroupBits) == 0;
  return ok ? parse::kOk : parse::kNotSubGroupKeyword;
}

// Every unit after HKU 0 in the DevMap becomes a TBC line.
int32_t CheckUnits(const ZelTgtStn& stn) {
  // Tested first because the loop below stops at kLastHkuNo and would pass over a higher bit.
  if (stn.m_dwDevMap & ~kUnitBits) return parse::kInvalidHkuNo;
  for (int hku = kFirstHkuNo + 1; hku <= kLastHkuNo; ++hku) {
    if (!(stn.m_dwDevMap & HkuBit(hku))) continue;
    // Asked only once a unit is found, so a group without HKUs still passes with an empty DevMap.
    int32_t code = ZelTgtStn::CheckGroupHasHku(stn.m_wGroup);
    if (code == parse::kOk) code = ZelTgtStn::CheckHkuInGroup(stn.m_wGroup, hku);
    if (code != parse::kOk) return code;
  }
  return parse::kOk;
}

}  // namespace

// The first failure decides the code, and the group is checked before the flag and unit tests that
// take it as input.
int32_t CheckStationRecord(const ZelTgtStn& stn) {
  int32_t code = CheckAddress(stn);
  if (code == parse::kOk) code = CheckGroupAndSubGroups(stn);
  if (code == parse::kOk) code = CheckKindOfFlags(stn.m_wGroup, stn.m_dwFlags);
  if (code == parse::kOk) code = CheckRedundancyOfFlags(stn.m_wGroup, stn.m_dwFlags);
  if (code == parse::kOk) code = CheckUnits(stn);
  return code;
}

}  // namespace zel
