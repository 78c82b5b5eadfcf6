// The line writers of ZelTgtStn: its STN, TBC and STNI lines, shared by the target station
// file and the station list. Each line is put together in memory and reaches the stream in
// one piece; the elements of a unit are found from its bits in whole words.
#include <cstdio>

#include "frame/keywords.h"
#include "frame/text_buffer.h"
#include "tgtfile/tgt_stn_info_internal.h"
#include "model/element_bits.h"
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

// ",NAME" for every element of HKU `hkuNo` whose bit is set and that may be designated
// there, in ascending element number.
void PutUnitElements(const ZelTgtStn& stn, int hkuNo, TextBuffer& line) {
  const ElementBits set = UnitElementBits(stn, hkuNo);
  if (set.Empty()) return;
  const ElementName* const names = ElementNameTable();
  ForEachElement(set & ValidElementBits(stn, hkuNo), [&](uint32_t element) {
    const ElementName& name = names[element];
    if (name.length != 0) {
      line.Padded(name.text, name.length);
    } else {
      line.Char(',').Text(name.keyword);
    }
  });
}

// The STN line from the domain number on, and the TBC lines after it.
void PutStationLines(const ZelTgtStn& stn, TextBuffer& line) {
  line.Int(stn.m_wDomainNo).Char(',').Int(stn.m_wStnNo).Char(',').Text(stn.m_szStnType);
  line.Char(',').Int(stn.m_wStnTypeId).Char(',').Text(stn.QueryGroupName()).Char(',');
  for (int field = 0; field < kSubGroupFields; ++field) {
    line.Text(SubGroupFieldName(stn.m_wSubGroup, field)).Char(',');
  }
  line.Text(stn.QueryStnKindName()).Char(',').Text(stn.QueryRedundancyName());
  PutUnitElements(stn, 0, line);
  // The reader files the elements of the STN line under the primary HKU. When that HKU is
  // not 0 (GROUP_A) and is absent from m_dwDevMap, no TBC line below carries its elements
  // (station-wide ones read from an STN line leave the DevMap alone), so they go here, where
  // they came from.
  const int primary = stn.QueryPrimaryHkuNo();
  if (primary > 0 && IsHkuNo(primary) && (stn.m_dwDevMap & HkuBit(primary)) == 0) {
    PutUnitElements(stn, primary, line);
  }
  line.Char('\n');
  for (int hku = 1; hku <= kLastHkuNo; ++hku) {
    if ((stn.m_dwDevMap & HkuBit(hku)) == 0) continue;
    line.Text("TBC,").Int(stn.m_wDomainNo).Char(',').Int(stn.m_wStnNo).Char(',');
    line.Text(ZelQueryHkuName(stn.QueryStnKind(), hku));
    PutUnitElements(stn, hku, line);
    line.Char('\n');
  }
}

}  // namespace

void PutTgtStnLines(const ZelTgtStn& stn, TextBuffer& line) {
  line.Text("STN,");
  PutStationLines(stn, line);
}

void PutTgtStnSriLine(const ZelTgtStn& stn, TextBuffer& line) {
  line.Text("STNI,").Int(stn.m_lSriSerial).Char(',').Int(stn.m_wDomainNo).Char(',');
  line.Int(stn.m_wStnNo);
  const char* const texts[] = {stn.m_szStnName,       stn.m_szStnType,
                               stn.m_szEtherHostName, stn.m_szEtherIpAddress,
                               stn.m_szXnetHostName,  stn.m_szXnetIpAddress};
  for (const char* text : texts) line.Char(',').Text(text);
  line.Char('\n');
}

}  // namespace zel

int32_t ZelTgtStn::WriteTgtStn(FILE* out) const {
  zel::TextBuffer line(out);
  zel::PutTgtStnLines(*this, line);
  return 0;
}

int32_t ZelTgtStn::RawWriteTgtStn(FILE* out) const {
  zel::TextBuffer line(out);
  zel::PutStationLines(*this, line);
  return 0;
}

int32_t ZelTgtStn::WriteTgtStnSri(FILE* out) const {
  zel::TextBuffer line(out);
  zel::PutTgtStnSriLine(*this, line);
  return 0;
}

int32_t ZelTgtStn::WriteUnitElements(FILE* out, int hkuNo) const {
  zel::TextBuffer line(out);
  zel::PutUnitElements(*this, hkuNo, line);
  return 0;
}
