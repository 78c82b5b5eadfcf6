// The target station record: life cycle and copying, identity and text accessors, kind and
// redundancy queries, product generations and the set operators.
#include <cstddef>
#include <cstring>

#include "frame/keywords.h"
#include "model/model_numbers.h"
#include "model/station_names.h"
#include "zelcfg.h"
#include "frame/storable_text.h"
#include "platform/platform.h"

// Callers read and copy records directly and the 32-bit DLL and the 64-bit native build must
// agree on them, so the layout is part of the interface: the field order with natural
// alignment and no pointer.
static_assert(offsetof(ZelTgtStn, m_wDomainNo) == 0, "record layout");
static_assert(offsetof(ZelTgtStn, m_wStnNo) == 2, "record layout");
static_assert(offsetof(ZelTgtStn, m_szStnType) == 4, "record layout");
static_assert(offsetof(ZelTgtStn, m_lSriSerial) == 16, "record layout");
static_assert(offsetof(ZelTgtStn, m_szStnName) == 20, "record layout");
static_assert(offsetof(ZelTgtStn, m_szEtherHostName) == 29, "record layout");
static_assert(offsetof(ZelTgtStn, m_szEtherIpAddress) == 45, "record layout");
static_assert(offsetof(ZelTgtStn, m_szXnetHostName) == 61, "record layout");
static_assert(offsetof(ZelTgtStn, m_szXnetIpAddress) == 77, "record layout");
static_assert(offsetof(ZelTgtStn, m_wStnTypeId) == 94, "record layout");
static_assert(offsetof(ZelTgtStn, m_wGroup) == 96, "record layout");
static_assert(offsetof(ZelTgtStn, m_wSubGroup) == 98, "record layout");
static_assert(offsetof(ZelTgtStn, m_dwDevMap) == 100, "record layout");
static_assert(offsetof(ZelTgtStn, m_dwFlags) == 104, "record layout");
static_assert(offsetof(ZelTgtStn, m_wData) == 108, "record layout");
// m_wData takes the last 136 bytes: 17 blocks of four 16-bit words, so 108 + 136 = 244. A change
// to the block count moves this total and must be matched by kDataWords below.
static_assert(sizeof(ZelTgtStn) == 244, "record layout");

static_assert(sizeof(ZELELEMENTSCOUNT) == 32, "counter layout");
static_assert(offsetof(ZELELEMENTSCOUNT, wNestDoorFan) == 14, "counter layout");
static_assert(offsetof(ZELELEMENTSCOUNT, wNotifyEcc) == 20, "counter layout");
static_assert(offsetof(ZELELEMENTSCOUNT, wTotal) == 30, "counter layout");

namespace {

// The entry is read without a null test, so the index has to be one that TokenContextAt can
// resolve.
const char* KeywordName(int32_t index) { return zel::TokenContextAt(index)->m_pszName; }

bool InRange(uint16_t value, uint16_t low, uint16_t high) { return value >= low && value <= high; }

bool IsBusNumber(uint16_t value) { return InRange(value, 1, 64); }

// Lies outside the bus range 1 to 64, so a station can never pass both IsValidBusAddress and
// IsUniqBusAddress.
constexpr uint16_t kOutsideDomains = 255;
// Sets every bit of the word, including those above 0x003F that SetSubGroups refuses.
constexpr uint16_t kAllSubGroups = 0xFFFF;
// Equals kBlockCount * kWordsPerBlock, 17 * 4, so the set operators cover the whole of m_wData.
constexpr int kDataWords = 68;

// Steps shared by &= and |=: the result stands for no particular station and is bound by no
// group or sub-group.
void MakeMask(ZelTgtStn& stn) {
  // Station name, host names and IP addresses are not touched here, so a mask still carries those
  // of its left operand. Device map, flags and data words are left for the calling operator to
  // combine.
  stn.m_wStnTypeId = 0;
  stn.m_wStnNo = 0;
  stn.m_wDomainNo = 0;
  std::memset(stn.m_szStnType, 0, sizeof stn.m_szStnType);
  stn.m_wGroup = zel::kGroupX;
  stn.m_wSubGroup = kAllSubGroups;
}

}  // namespace

ZelTgtStn::ZelTgtStn() { Init0(); }

// Zeroing comes first because Import returns without copying when the source is not readable; the
// new record is then all zero instead of indeterminate.
ZelTgtStn::ZelTgtStn(const ZelTgtStn& other) {
  Init0();
  Import(&other);
}

ZelTgtStn::~ZelTgtStn() { Init0(); }

// When Import refuses the source, the record keeps its former values. Self-assignment also ends in
// Import, without a copy.
ZelTgtStn& ZelTgtStn::operator=(const ZelTgtStn& other) {
  Import(&other);
  return *this;
}

// A zeroed record has empty texts, no units and group 0, which is GROUP_Z and not GROUP_X.
// Clearing raw bytes works only while the record has no virtual functions and no members that
// manage resources.
void ZelTgtStn::Init0() { std::memset(static_cast<void*>(this), 0, sizeof *this); }

void ZelTgtStn::Import(const ZelTgtStn* src) {
  // The test for the same object also keeps memcpy from being given overlapping ranges, which it
  // does not allow.
  if (src == this || !zel::platform::IsReadableObject(src)) return;
  std::memcpy(static_cast<void*>(this), static_cast<const void*>(src), sizeof *this);
}

void ZelTgtStn::Export(ZelTgtStn* dst) const {
  if (!zel::platform::IsWritableObject(dst)) return;
  dst->Import(this);
}

uint16_t ZelTgtStn::DomainNo() const { return m_wDomainNo; }
void ZelTgtStn::SetDomainNo(uint16_t domainNo) { m_wDomainNo = domainNo; }
uint16_t ZelTgtStn::StnNo() const { return m_wStnNo; }
void ZelTgtStn::SetStnNo(uint16_t stnNo) { m_wStnNo = stnNo; }
uint16_t ZelTgtStn::StnTypeId() const { return m_wStnTypeId; }
void ZelTgtStn::SetStnTypeId(uint16_t stnTypeId) { m_wStnTypeId = stnTypeId; }
uint16_t ZelTgtStn::Group() const { return m_wGroup; }
// Stores the number as given. Unlike SetStnKind and SetSubGroups, it neither tests the value nor
// drops elements, so sub-groups, device map and element bits still reflect the former group
// afterwards.
void ZelTgtStn::SetGroup(uint16_t group) { m_wGroup = group; }
int32_t ZelTgtStn::SriSerial() const { return m_lSriSerial; }
void ZelTgtStn::SetSriSerial(int32_t sriSerial) { m_lSriSerial = sriSerial; }

namespace {

// Copies a caller's text into a text field of this record, cut to the field; a text that is
// null, unreadable or would not read back from its field of the file (zel::StoreFieldText)
// leaves the field as it was.
template <size_t N>
void SetTextField(char (&field)[N], const char* text) {
  zel::StoreFieldText(field, text, zel::TextPlace::kField);
}

}  // namespace

// The pointer leads into the record itself: its text changes with the next CopyStnType or
// assignment, and it must not be used after the record is gone. The other text accessors work the
// same way.
const char* ZelTgtStn::StnType() const { return m_szStnType; }
void ZelTgtStn::CopyStnType(const char* stnType) {
  SetTextField(m_szStnType, stnType);
}
const char* ZelTgtStn::StnName() const { return m_szStnName; }
void ZelTgtStn::SetStnName(const char* stnName) {
  SetTextField(m_szStnName, stnName);
}
const char* ZelTgtStn::EtherHostName() const { return m_szEtherHostName; }
void ZelTgtStn::SetEtherHostName(const char* hostName) {
  SetTextField(m_szEtherHostName, hostName);
}
const char* ZelTgtStn::EtherIpAddress() const { return m_szEtherIpAddress; }
void ZelTgtStn::SetEtherIpAddress(const char* ipAddress) {
  SetTextField(m_szEtherIpAddress, ipAddress);
}
const char* ZelTgtStn::XnetHostName() const { return m_szXnetHostName; }
void ZelTgtStn::SetXnetHostName(const char* hostName) {
  SetTextField(m_szXnetHostName, hostName);
}
const char* ZelTgtStn::XnetIpAddress() const { return m_szXnetIpAddress; }
void ZelTgtStn::SetXnetIpAddress(const char* ipAddress) {
  SetTextField(m_szXnetIpAddress, ipAddress);
}

int ZelTgtStn::IsValidBusAddress() const {
  return (IsBusNumber(m_wDomainNo) && IsBusNumber(m_wStnNo)) ? 1 : 0;
}

int ZelTgtStn::IsUniqBusAddress() const {
  return (m_wDomainNo == kOutsideDomains && m_wStnNo == kOutsideDomains) ? 1 : 0;
}

// The kind tests return 1 or 0 rather than the masked bit, which for ICS is the top bit of the
// word and would not fit a positive int.
int ZelTgtStn::IsIcs() const { return (m_dwFlags & zel::kFlagIcs) ? 1 : 0; }
int ZelTgtStn::IsFcs() const { return (m_dwFlags & zel::kFlagFcs) ? 1 : 0; }
int ZelTgtStn::IsBcv() const { return (m_dwFlags & zel::kFlagBcv) ? 1 : 0; }
int ZelTgtStn::IsHis() const { return (m_dwFlags & zel::kFlagHis) ? 1 : 0; }
int ZelTgtStn::IsDual() const { return (m_dwFlags & zel::kFlagDual) ? 1 : 0; }

// Bit 26 is kFlagLeft and bit 27 kFlagDual, so left alone gives 1, dual alone 2 and both 3.
// SetRedundancy shifts the same numbers back into place.
int ZelTgtStn::GetRedundancy() const { return static_cast<int>((m_dwFlags >> 26) & 3u); }

// The order decides when a combined mask holds several kind bits: ICS wins over BCV, and BCV over
// HIS. FCS is also the answer when no kind bit is set, as in a zeroed record.
int ZelTgtStn::QueryStnKind() const {
  if (IsIcs()) return 0;
  if (IsBcv()) return 2;
  if (IsHis()) return 3;
  return 1;
}

const char* ZelTgtStn::QueryStnKindName() const {
  return KeywordName(zel::StnKindNameIndex(*this));
}

const char* ZelTgtStn::QueryRedundancyName() const {
  return KeywordName(zel::RedundancyNameIndex(*this));
}

const char* ZelTgtStn::QueryGroupName() const { return KeywordName(zel::GroupNameIndex(*this)); }

namespace zel {

int32_t StnKindNameIndex(const ZelTgtStn& stn) { return kStnKindNameIndex[stn.QueryStnKind()]; }

int32_t RedundancyNameIndex(const ZelTgtStn& stn) {
  constexpr int kSingleName = 4;  // the entry "SINGLE" of the redundancy name table
  const int redundancy = stn.GetRedundancy();
  // Redundancy 0 has two names: ICS and HIS stations take entry 4, the others entry 0 of the
  // table.
  if ((stn.IsHis() || stn.IsIcs()) && redundancy == 0) return kRedundancyNameIndex[kSingleName];
  return kRedundancyNameIndex[redundancy];
}

int32_t GroupNameIndex(const ZelTgtStn& stn) {
  uint16_t group = stn.m_wGroup;
  if (group != kGroupX && group > kLastGroup) group = kGroupZ;
  // The cast wraps GROUP_X to row 0: 0xFFFF + 1 is 65536 as an int, but 0 in 16 bits. A number
  // such as 20 has become GROUP_Z above and reads row 1.
  return kGroupNameIndex[static_cast<uint16_t>(group + 1)];
}

}  // namespace zel

int ZelTgtStn::IsGenA() const { return InRange(m_wStnTypeId, 25, 39) ? 1 : 0; }
int ZelTgtStn::IsGenB() const { return InRange(m_wStnTypeId, 40, 63) ? 1 : 0; }
int ZelTgtStn::IsGenC() const { return InRange(m_wStnTypeId, 15, 24) ? 1 : 0; }
int ZelTgtStn::IsGenD() const { return InRange(m_wStnTypeId, 81, 88) ? 1 : 0; }
int ZelTgtStn::IsGenE() const {
  // Covers type ids 15 to 24, 66 and 81 to 88, so it overlaps IsGenC and IsGenD by design of the
  // test.
  return (IsGenC() || m_wStnTypeId == 66 || IsGenD()) ? 1 : 0;
}

ZelTgtStn& ZelTgtStn::operator&=(const ZelTgtStn& other) {
  MakeMask(*this);
  m_dwDevMap &= other.m_dwDevMap;
  // The flags word holds kind and redundancy as well as station-wide elements. An FCS and an ICS
  // station have no kind bit in common, so their intersection has none and QueryStnKind reports 1.
  m_dwFlags &= other.m_dwFlags;
  for (int i = 0; i < kDataWords; ++i) {
    m_wData[i] = static_cast<uint16_t>(m_wData[i] & other.m_wData[i]);
  }
  return *this;
}

ZelTgtStn& ZelTgtStn::operator|=(const ZelTgtStn& other) {
  MakeMask(*this);
  m_dwDevMap |= other.m_dwDevMap;
  // The union can hold several kinds: FCS with ICS gives 0xC0000000 in the top bits, which
  // QueryStnKind reports as 0. No designation rule is applied to the combined bits.
  m_dwFlags |= other.m_dwFlags;
  for (int i = 0; i < kDataWords; ++i) {
    m_wData[i] = static_cast<uint16_t>(m_wData[i] | other.m_wData[i]);
  }
  return *this;
}

ZelTgtStn ZelTgtStn::operator&(const ZelTgtStn& other) const {
  // Working on a copy leaves both operands unchanged. The names and addresses come from the left
  // one, so swapping the operands can change those texts though the combined bits are the same.
  ZelTgtStn result(*this);
  result &= other;
  return result;
}

ZelTgtStn ZelTgtStn::operator|(const ZelTgtStn& other) const {
  ZelTgtStn result(*this);
  result |= other;
  return result;
}
