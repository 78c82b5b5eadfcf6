// Adding, replacing and removing stations of a ZelTgtStnInfo by call. A station is taken only
// when a load would take its lines, so an edited configuration always saves into a file that
// loads again.
#include "frame/load_driver.h"
#include "frame/result_codes.h"
#include "platform/platform.h"
#include "tgtfile/station_check.h"
#include "tgtfile/tgt_stn_info_internal.h"
#include "zelcfg.h"

namespace {

namespace general = zel::general;
namespace parse = zel::parse;

// The index of the station with this bus address other than `skip`, or -1.
int32_t IndexOfAddress(const ZelTgtStnInfo& info, const ZelTgtStn& stn, int32_t skip) {
  for (int32_t i = 0; i < info.m_lNumStn; ++i) {
    const ZelTgtStn& other = info.m_pTgtStns[i];
    if (i != skip && other.m_wDomainNo == stn.m_wDomainNo && other.m_wStnNo == stn.m_wStnNo)
      return i;
  }
  return -1;
}

// The record's own tests, then the address against the other stations.
int32_t CheckInConfiguration(const ZelTgtStnInfo& info, const ZelTgtStn& stn, int32_t skip) {
  const int32_t code = zel::CheckStationRecord(stn);
  if (code != parse::kOk) return code;
  return IndexOfAddress(info, stn, skip) >= 0 ? parse::kStnRepeated : parse::kOk;
}

bool IsStationIndex(const ZelTgtStnInfo& info, uint32_t index) {
  return info.m_pTgtStns != nullptr && index < static_cast<uint32_t>(info.m_lNumStn);
}

}  // namespace

int32_t ZelTgtStnInfo::AddStn(const ZelTgtStn* stn) {
  if (!zel::platform::IsReadable(stn, sizeof *stn)) return general::kInvalidArgument;
  if (m_lNumStn >= zel::kMaxRecords) return parse::kExcessStations;
  const ZelTgtStn copy = *stn;   // `stn` may point into the array that is reallocated
  const int32_t code = CheckInConfiguration(*this, copy, -1);
  if (code != parse::kOk) return code;
  ZelTgtStn* grown = zel::NewTgtStnArray(m_lNumStn + 1);
  if (grown == nullptr) return general::kNoMemory;
  for (int32_t i = 0; i < m_lNumStn; ++i) grown[i] = m_pTgtStns[i];
  grown[m_lNumStn] = copy;
  zel::DeleteTgtStnArray(m_pTgtStns);
  m_pTgtStns = grown;
  ++m_lNumStn;
  return general::kOk;
}

int32_t ZelTgtStnInfo::ReplaceStn(uint32_t index, const ZelTgtStn* stn) {
  if (!IsStationIndex(*this, index)) return general::kIndexOutOfRange;
  if (!zel::platform::IsReadable(stn, sizeof *stn)) return general::kInvalidArgument;
  const int32_t code = CheckInConfiguration(*this, *stn, static_cast<int32_t>(index));
  if (code != parse::kOk) return code;
  m_pTgtStns[index] = *stn;   // a plain record: also right when `stn` is that very entry
  return general::kOk;
}

int32_t ZelTgtStnInfo::RemoveStn(uint32_t index) {
  if (!IsStationIndex(*this, index)) return general::kIndexOutOfRange;
  for (int32_t i = static_cast<int32_t>(index); i + 1 < m_lNumStn; ++i)
    m_pTgtStns[i] = m_pTgtStns[i + 1];
  --m_lNumStn;
  m_pTgtStns[m_lNumStn].Init0();
  return general::kOk;
}

int32_t ZelTgtStnInfo::FindStnIndex(uint16_t domainNo, uint16_t stnNo) const {
  for (int32_t i = 0; i < m_lNumStn && m_pTgtStns != nullptr; ++i) {
    if (m_pTgtStns[i].m_wDomainNo == domainNo && m_pTgtStns[i].m_wStnNo == stnNo) return i;
  }
  return general::kTargetNotFound;
}
