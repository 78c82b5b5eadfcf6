// The load's tests applied to a finished station record.
#include "tgtfile/station_check.h"

#include <cstring>

#include "frame/result_codes.h"
#include "frame/storable_text.h"
#include "model/bus_numbers.h"
#include "model/element_bits.h"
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

// The reader files the elements of the STN line under the group's primary HKU, which a
// group without units (GROUP_Z) does not have: the line is then refused.
int32_t CheckPrimaryUnit(const ZelTgtStn& stn) {
  return IsHkuNo(stn.QueryPrimaryHkuNo()) ? parse::kOk : parse::kInvalidHkuNo;
}

// Every unit after HKU 0 in the DevMap becomes a TBC line, whose address must be one on the
// bus.
int32_t CheckUnits(const ZelTgtStn& stn) {
  if (stn.m_dwDevMap & ~kUnitBits) return parse::kInvalidHkuNo;
  if ((stn.m_dwDevMap & ~HkuBit(0)) != 0) {
    if (!IsBusNumber(stn.m_wDomainNo)) return parse::kInvalidDomainNo;
    if (!IsBusNumber(stn.m_wStnNo)) return parse::kInvalidStnNo;
  }
  for (int hku = kFirstHkuNo + 1; hku <= kLastHkuNo; ++hku) {
    if (!(stn.m_dwDevMap & HkuBit(hku))) continue;
    int32_t code = ZelTgtStn::CheckGroupHasHku(stn.m_wGroup);
    if (code == parse::kOk) code = ZelTgtStn::CheckHkuInGroup(stn.m_wGroup, hku);
    if (code != parse::kOk) return code;
  }
  return parse::kOk;
}

// The serial number is written as digits and read as digits: no sign.
int32_t CheckSerial(const ZelTgtStn& stn) {
  return stn.m_lSriSerial >= 0 ? parse::kOk : parse::kNotDecimal;
}

// A text field of the record that ends within the field and reads back from its field of
// the line.
template <size_t N>
bool IsStorableField(const char (&field)[N]) {
  return std::memchr(field, '\0', N) != nullptr && IsStorableText(field, TextPlace::kField);
}

int32_t CheckTexts(const ZelTgtStn& stn) {
  const bool ok = IsStorableField(stn.m_szStnType) && IsStorableField(stn.m_szStnName) &&
                  IsStorableField(stn.m_szEtherHostName) &&
                  IsStorableField(stn.m_szEtherIpAddress) &&
                  IsStorableField(stn.m_szXnetHostName) && IsStorableField(stn.m_szXnetIpAddress);
  return ok ? parse::kOk : general::kInvalidArgument;
}

// Whether the HKU's block of m_wData holds no bit.
bool IsBlockEmpty(const ZelTgtStn& stn, int hku) {
  const uint16_t* block = &stn.m_wData[kWordsPerBlock * HkuBlock(hku)];
  for (int w = 0; w < kWordsPerBlock; ++w) {
    if (block[w] != 0) return false;
  }
  return true;
}

// The station-wide elements (the low bits of m_dwFlags) are written with the primary unit
// (or on the STN line, where they do not give HKU 0 back: a loss a check warns of).
bool HoldsStationWideElements(const ZelTgtStn& stn, int hku) {
  constexpr uint32_t kStationWideBits = 0x0000FFFFu;
  return (hku == 0 || hku == stn.QueryPrimaryHkuNo()) && (stn.m_dwFlags & kStationWideBits) != 0;
}

}  // namespace

bool HoldsEmptyUnit(const ZelTgtStn& stn) {
  for (uint32_t units = stn.m_dwDevMap & kUnitBits; units != 0; units &= units - 1) {
    const int hku = __builtin_ctz(units);
    if (IsBlockEmpty(stn, hku) && !HoldsStationWideElements(stn, hku)) return true;
  }
  return false;
}

int32_t CheckStationRecord(const ZelTgtStn& stn) {
  int32_t code = CheckAddress(stn);
  if (code == parse::kOk) code = CheckGroupAndSubGroups(stn);
  if (code == parse::kOk) code = CheckKindOfFlags(stn.m_wGroup, stn.m_dwFlags);
  if (code == parse::kOk) code = CheckRedundancyOfFlags(stn.m_wGroup, stn.m_dwFlags);
  if (code == parse::kOk) code = CheckPrimaryUnit(stn);
  if (code == parse::kOk) code = CheckUnits(stn);
  if (code == parse::kOk) code = CheckSerial(stn);
  if (code == parse::kOk) code = CheckTexts(stn);
  return code;
}

}  // namespace zel
