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
#include "tgtfile/unit_element_writer.h"
#include "model/element_bits.h"
#include "model/model_numbers.h"
#include "model/station_names.h"
#include "zelcfg.h"

namespace zel {
namespace {

// The sub-group bits in the order of the six sub-group fields.
constexpr int kSubGroupFields = 6;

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

// "%u" of a number below 100000 (a 16-bit field) at `at`; the end of its digits.
char* PutShortNumber(char* at, uint32_t value) {
  const int digits = value < 10 ? 1 : value < 100 ? 2 : value < 1000 ? 3 : value < 10000 ? 4 : 5;
  for (int i = digits - 1; i >= 0; --i, value /= 10) at[i] = static_cast<char>('0' + value % 10);
  return at + digits;
}

int SubGroupNameIndex(uint16_t subGroups, int field) {
  return (subGroups >> field) & 1u ? kSubGroupNameIndex[field + 1] : kSubGroupNameIndex[0];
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

// "TBC,domain,station," of every TBC line of a station, as a copy of a fixed size.
struct UnitLineStart {
  static constexpr size_t kSize = 16;  // "TBC," and two numbers of up to five digits
  char text[kSize];
  size_t length;

  explicit UnitLineStart(const ZelTgtStn& stn) : text{} {
    char* at = text;
    std::memcpy(at, "TBC,", 4);
    at = PutShortNumber(at + 4, stn.m_wDomainNo);
    *at++ = ',';
    at = PutShortNumber(at, stn.m_wStnNo);
    *at++ = ',';
    length = static_cast<size_t>(at - text);
  }
};

// The STN line from the domain number on, and the TBC lines after it.
void PutStationLines(const ZelTgtStn& stn, TextBuffer& line, UnitElementWriter& elements) {
  StationValidSets valid(stn);
  line.Int(stn.m_wDomainNo).Char(',').Int(stn.m_wStnNo).Char(',').Field(stn.m_szStnType);
  line.Char(',').Int(stn.m_wStnTypeId).Char(',');
  PutStationKeywords(stn, line);
  elements.Put(stn, valid, 0);
  // The reader files the elements of the STN line under the primary HKU. When that HKU is
  // not 0 (GROUP_A) and is absent from m_dwDevMap, no TBC line below carries its elements
  // (station-wide ones read from an STN line leave the DevMap alone), so they go here, where
  // they came from.
  const int primary = stn.QueryPrimaryHkuNo();
  if (primary > 0 && IsHkuNo(primary) && (stn.m_dwDevMap & HkuBit(primary)) == 0) {
    elements.Put(stn, valid, primary);
  }
  line.LineEnd();
  const UnitLineStart start(stn);
  for (uint32_t units = stn.m_dwDevMap & ~HkuBit(0) & (HkuBit(kLastHkuNo) * 2 - 1); units != 0;
       units &= units - 1) {
    const int hku = __builtin_ctz(units);
    char* at = line.Reserve(UnitLineStart::kSize + kPaddedNameSize);
    std::memcpy(at, start.text, UnitLineStart::kSize);
    line.Commit(PutName(at + start.length, PaddedNameAt(kHkuNameIndex[hku])));
    elements.Put(stn, valid, hku);
    line.LineEnd();
  }
}

}  // namespace

TgtStnLineWriter::TgtStnLineWriter(TextBuffer& line) : m_line(line), m_elements(line) {}

void TgtStnLineWriter::PutLines(const ZelTgtStn& stn) {
  m_line.Text("STN,");
  PutStationLines(stn, m_line, m_elements);
}

void TgtStnLineWriter::PutSriLine(const ZelTgtStn& stn) {
  m_line.Text("STNI,").Int(stn.m_lSriSerial).Char(',').Int(stn.m_wDomainNo).Char(',');
  m_line.Int(stn.m_wStnNo).Char(',').Field(stn.m_szStnName).Char(',').Field(stn.m_szStnType);
  m_line.Char(',').Field(stn.m_szEtherHostName).Char(',').Field(stn.m_szEtherIpAddress);
  m_line.Char(',').Field(stn.m_szXnetHostName).Char(',').Field(stn.m_szXnetIpAddress);
  m_line.LineEnd();
}

}  // namespace zel

int32_t ZelTgtStn::WriteTgtStn(FILE* out) const {
  zel::TextBuffer line(out);
  zel::TgtStnLineWriter(line).PutLines(*this);
  return 0;
}

int32_t ZelTgtStn::RawWriteTgtStn(FILE* out) const {
  zel::TextBuffer line(out);
  zel::UnitElementWriter elements(line);
  zel::PutStationLines(*this, line, elements);
  return 0;
}

int32_t ZelTgtStn::WriteTgtStnSri(FILE* out) const {
  zel::TextBuffer line(out);
  zel::TgtStnLineWriter(line).PutSriLine(*this);
  return 0;
}

int32_t ZelTgtStn::WriteUnitElements(FILE* out, int hkuNo) const {
  zel::TextBuffer line(out);
  zel::UnitElementWriter elements(line);
  zel::StationValidSets valid(*this);
  elements.Put(*this, valid, hkuNo);
  return 0;
}
