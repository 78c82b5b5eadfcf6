// The line writers of ZelTgtStn: its STN, TBC and STNI lines, shared by the target station
// file and the station list. Each line is put together in memory and reaches the stream in
// one piece; the elements of a unit are found from its bits in whole words. The keyword
// fields, whose longest forms are known, are copied straight into room reserved in the
// buffer, each name as a copy of a fixed size.
#include <cstdio>
#include <cstring>

#include "frame/keywords.h"
#include "frame/text_buffer.h"
#include "tgtfile/tgt_stn_info_internal.h"
#include "model/element_bits.h"
#include "model/model_numbers.h"
#include "model/station_names.h"
#include "zelcfg.h"

namespace zel {
namespace {

// The sub-group bits in the order of the six sub-group fields.
constexpr int kSubGroupFields = 6;

// The most that the element fields of one unit take: every element as its padded copy.
constexpr size_t kMostUnitBytes = (kLastElement + 1) * sizeof(ElementName::text);
static_assert(kMostUnitBytes <= TextBuffer::kMaxReserve, "a unit's elements fit one reserve");

// The most that the keyword fields of an STN line take: group, sub-groups, kind and
// redundancy, each a padded name and a comma.
constexpr size_t kMostStationKeywordBytes = (kSubGroupFields + 3) * (kPaddedNameSize + 1);

// The TBC lines of an HKU name the HKU by its keyword; none of them is HKU 0, the one unit
// whose name depends on the station's kind.
static_assert(kLastHkuNo <= static_cast<int>(kMaxHkuNo), "every HKU has a name keyword");

// Copies `name` to `at`; the end of its characters.
char* PutName(char* at, const PaddedName& name) {
  std::memcpy(at, name.text, kPaddedNameSize);
  return at + name.length;
}

int SubGroupNameIndex(uint16_t subGroups, int field) {
  return (subGroups >> field) & 1u ? kSubGroupNameIndex[field + 1] : kSubGroupNameIndex[0];
}

// ",NAME" for every element of `elements`, in ascending element number.
void PutElements(ElementBits elements, TextBuffer& line) {
  const ElementName* const names = ElementNameTable();
  char* at = line.Reserve(kMostUnitBytes);
  ForEachElement(elements, [&](uint32_t element) {
    const ElementName& name = names[element];
    const size_t length = name.length;
    if (length != 0) {
      std::memcpy(at, name.text, sizeof name.text);
      at += length;
    } else {
      // A name too long for its padded copy: written as text.
      line.Commit(at);
      line.Char(',').Text(name.keyword);
      at = line.Reserve(kMostUnitBytes);
    }
  });
  line.Commit(at);
}

// ",NAME" for every element of HKU `hkuNo` whose bit is set and that may be designated
// there, in ascending element number.
void PutUnitElements(const ZelTgtStn& stn, int hkuNo, TextBuffer& line) {
  const ElementBits set = UnitElementBits(stn, hkuNo);
  if (set.Empty()) return;
  PutElements(set & ValidElementBits(stn, hkuNo), line);
}

// "GROUP,SG,SG,SG,SG,SG,SG,KIND,REDUNDANCY" of the STN line.
void PutStationKeywords(const ZelTgtStn& stn, TextBuffer& line) {
  char* at = line.Reserve(kMostStationKeywordBytes);
  at = PutName(at, PaddedNameAt(GroupNameIndex(stn)));
  *at++ = ',';
  for (int field = 0; field < kSubGroupFields; ++field) {
    at = PutName(at, PaddedNameAt(SubGroupNameIndex(stn.m_wSubGroup, field)));
    *at++ = ',';
  }
  at = PutName(at, PaddedNameAt(StnKindNameIndex(stn)));
  *at++ = ',';
  at = PutName(at, PaddedNameAt(RedundancyNameIndex(stn)));
  line.Commit(at);
}

// The TBC line of HKU `hku`: "TBC,domain,station,HKU" and its elements.
void PutUnitLine(const ZelTgtStn& stn, int hku, TextBuffer& line) {
  line.Text("TBC,").Int(stn.m_wDomainNo).Char(',').Int(stn.m_wStnNo).Char(',');
  char* at = line.Reserve(kPaddedNameSize);
  line.Commit(PutName(at, PaddedNameAt(kHkuNameIndex[hku])));
  PutUnitElements(stn, hku, line);
  line.LineEnd();
}

// The STN line from the domain number on, and the TBC lines after it.
void PutStationLines(const ZelTgtStn& stn, TextBuffer& line) {
  line.Int(stn.m_wDomainNo).Char(',').Int(stn.m_wStnNo).Char(',').Text(stn.m_szStnType);
  line.Char(',').Int(stn.m_wStnTypeId).Char(',');
  PutStationKeywords(stn, line);
  PutUnitElements(stn, 0, line);
  // The reader files the elements of the STN line under the primary HKU. When that HKU is
  // not 0 (GROUP_A) and is absent from m_dwDevMap, no TBC line below carries its elements
  // (station-wide ones read from an STN line leave the DevMap alone), so they go here, where
  // they came from.
  const int primary = stn.QueryPrimaryHkuNo();
  if (primary > 0 && IsHkuNo(primary) && (stn.m_dwDevMap & HkuBit(primary)) == 0) {
    PutUnitElements(stn, primary, line);
  }
  line.LineEnd();
  for (uint32_t units = stn.m_dwDevMap & ~HkuBit(0) & (HkuBit(kLastHkuNo) * 2 - 1); units != 0;
       units &= units - 1) {
    PutUnitLine(stn, __builtin_ctz(units), line);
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
  line.LineEnd();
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
