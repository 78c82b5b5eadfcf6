// The line writers of ZelTgtStn: its STN, TBC and STNI lines, shared by the target station
// file and the station list.
#include <cstdio>

#include "frame/keywords.h"
#include "model/model_numbers.h"
#include "zelcfg.h"

namespace zel {
namespace {

// The sub-group bits in the order of the six sub-group fields.
constexpr int kSubGroupFields = 6;

const char* SubGroupFieldName(uint16_t subGroups, int field) {
  const int index = (subGroups >> field) & 1u ? kSubGroupNameIndex[field + 1]
                                              : kSubGroupNameIndex[0];
  return TokenContextAt(index)->m_pszName;
}

}  // namespace
}  // namespace zel

int32_t ZelTgtStn::WriteTgtStn(FILE* out) const {
  std::fputs("STN,", out);
  return RawWriteTgtStn(out);
}

int32_t ZelTgtStn::RawWriteTgtStn(FILE* out) const {
  std::fprintf(out, "%d,%d,%s,%d,%s,", m_wDomainNo, m_wStnNo, m_szStnType, m_wStnTypeId,
               QueryGroupName());
  for (int field = 0; field < zel::kSubGroupFields; ++field) {
    std::fprintf(out, "%s,", zel::SubGroupFieldName(m_wSubGroup, field));
  }
  std::fprintf(out, "%s,%s", QueryStnKindName(), QueryRedundancyName());
  WriteUnitElements(out, 0);
  // The reader files the elements of the STN line under the primary HKU. When that HKU is
  // not 0 (GROUP_A) and is absent from m_dwDevMap, no TBC line below carries its elements
  // (station-wide ones read from an STN line leave the DevMap alone), so they go here, where
  // they came from.
  const int primary = QueryPrimaryHkuNo();
  if (primary > 0 && zel::IsHkuNo(primary) && (m_dwDevMap & zel::HkuBit(primary)) == 0) {
    WriteUnitElements(out, primary);
  }
  std::fputs("\n", out);
  for (int hku = 1; hku <= zel::kLastHkuNo; ++hku) {
    if ((m_dwDevMap & zel::HkuBit(hku)) == 0) continue;
    std::fprintf(out, "TBC,%d,%d,%s", m_wDomainNo, m_wStnNo, ZelQueryHkuName(QueryStnKind(), hku));
    WriteUnitElements(out, hku);
    std::fputs("\n", out);
  }
  return 0;
}

int32_t ZelTgtStn::WriteTgtStnSri(FILE* out) const {
  std::fprintf(out, "STNI,%d,%d,%d,%s,%s,%s,%s,%s,%s\n", static_cast<int>(m_lSriSerial),
               m_wDomainNo, m_wStnNo, m_szStnName, m_szStnType, m_szEtherHostName,
               m_szEtherIpAddress, m_szXnetHostName, m_szXnetIpAddress);
  return 0;
}

int32_t ZelTgtStn::WriteUnitElements(FILE* out, int hkuNo) const {
  if (!zel::IsHkuNo(hkuNo)) return 0;
  for (uint32_t e = 0; e <= zel::kLastElement; ++e) {
    // The bit first: it is cheap to read, and only a set bit needs the designation rules.
    if (QueryElementBit(hkuNo, e) && IsValidElement(hkuNo, e)) {
      std::fputc(',', out);
      std::fputs(zel::TokenContextAt(zel::ElementTokenIndex(e))->m_pszName, out);
    }
  }
  return 0;
}
