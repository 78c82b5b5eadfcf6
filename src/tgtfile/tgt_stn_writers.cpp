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

// The most bytes of "%d" of a 32-bit number: a sign and ten digits.
constexpr size_t kMostIntBytes = 11;

// "%d" of `value` at `at`, in 32-bit steps; the end of its characters.
char* PutInt(char* at, int32_t value) {
  uint32_t magnitude = static_cast<uint32_t>(value);
  if (value < 0) {
    *at++ = '-';
    magnitude = 0u - magnitude;
  }
  char digits[10];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  while (n > 0) *at++ = digits[--n];
  return at;
}

// "%s" of a text field of N bytes, which ends at its first NUL or after N bytes, at `at`,
// where N bytes may be written; the end of its characters.
template <size_t N>
char* PutField(char* at, const char (&text)[N]) {
  std::memcpy(at, text, N);
  size_t length = 0;
  while (length < N && text[length] != '\0') ++length;
  return at + length;
}

int SubGroupNameIndex(uint16_t subGroups, int field) {
  return (subGroups >> field) & 1u ? kSubGroupNameIndex[field + 1] : kSubGroupNameIndex[0];
}

// "GROUP,SG,SG,SG,SG,SG,SG,KIND,REDUNDANCY" of the STN line at `at`, where
// kMostStationKeywordBytes may be written; the end of its characters.
char* PutStationKeywords(const ZelTgtStn& stn, char* at) {
  at = PutName(at, PaddedNameAt(GroupNameIndex(stn)));
  *at++ = ',';
  for (int field = 0; field < kSubGroupFields; ++field) {
    at = PutName(at, PaddedNameAt(SubGroupNameIndex(stn.m_wSubGroup, field)));
    *at++ = ',';
  }
  at = PutName(at, PaddedNameAt(StnKindNameIndex(stn)));
  *at++ = ',';
  return PutName(at, PaddedNameAt(RedundancyNameIndex(stn)));
}

// The most that the STN line takes before its elements: "STN,", the numbers and the type
// name, each with its comma, and the keyword fields.
constexpr size_t kMostStationStartBytes =
    4 + 3 * (5 + 1) + sizeof(ZelTgtStn::m_szStnType) + 1 + kMostStationKeywordBytes;

// "domain,station,type,type id,GROUP,...,REDUNDANCY" of the STN line.
void PutStationStart(const ZelTgtStn& stn, const char* prefix, size_t prefixLength,
                     TextBuffer& line) {
  char* at = line.Reserve(kMostStationStartBytes);
  std::memcpy(at, prefix, prefixLength);
  at = PutShortNumber(at + prefixLength, stn.m_wDomainNo);
  *at++ = ',';
  at = PutShortNumber(at, stn.m_wStnNo);
  *at++ = ',';
  at = PutField(at, stn.m_szStnType);
  *at++ = ',';
  at = PutShortNumber(at, stn.m_wStnTypeId);
  *at++ = ',';
  line.Commit(PutStationKeywords(stn, at));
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

// The STN line (after `prefix`, "STN," or nothing), and the TBC lines after it.
void PutStationLines(const ZelTgtStn& stn, const char* prefix, size_t prefixLength,
                     TextBuffer& line, UnitElementWriter& elements, ValidSets& sets) {
  const StationValidSets valid(stn, sets);
  PutStationStart(stn, prefix, prefixLength, line);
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

// The most that the STNI line takes: "STNI,", the serial, the two numbers and the text
// fields, each but the last with its comma.
constexpr size_t kMostSriLineBytes =
    5 + (kMostIntBytes + 1) + 2 * (5 + 1) + sizeof(ZelTgtStn::m_szStnName) + 1 +
    sizeof(ZelTgtStn::m_szStnType) + 1 + sizeof(ZelTgtStn::m_szEtherHostName) + 1 +
    sizeof(ZelTgtStn::m_szEtherIpAddress) + 1 + sizeof(ZelTgtStn::m_szXnetHostName) + 1 +
    sizeof(ZelTgtStn::m_szXnetIpAddress);

}  // namespace

TgtStnLineWriter::TgtStnLineWriter(TextBuffer& line)
    : m_line(line), m_elements(line), m_sets(CallingThreadValidSets()) {}

void TgtStnLineWriter::PutLines(const ZelTgtStn& stn) {
  PutStationLines(stn, "STN,", 4, m_line, m_elements, m_sets);
}

void TgtStnLineWriter::PutSriLine(const ZelTgtStn& stn) {
  char* at = m_line.Reserve(kMostSriLineBytes);
  std::memcpy(at, "STNI,", 5);
  at = PutInt(at + 5, stn.m_lSriSerial);
  *at++ = ',';
  at = PutShortNumber(at, stn.m_wDomainNo);
  *at++ = ',';
  at = PutShortNumber(at, stn.m_wStnNo);
  *at++ = ',';
  at = PutField(at, stn.m_szStnName);
  *at++ = ',';
  at = PutField(at, stn.m_szStnType);
  *at++ = ',';
  at = PutField(at, stn.m_szEtherHostName);
  *at++ = ',';
  at = PutField(at, stn.m_szEtherIpAddress);
  *at++ = ',';
  at = PutField(at, stn.m_szXnetHostName);
  *at++ = ',';
  at = PutField(at, stn.m_szXnetIpAddress);
  m_line.Commit(at);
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
  zel::PutStationLines(*this, "", 0, line, elements, zel::CallingThreadValidSets());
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
