// The station field tables of the C interface.
#include "capi/station_fields.h"

#include "capi/c_texts.h"
#include "frame/result_codes.h"
#include "frame/storable_text.h"
#include "model/keep_designatable.h"
#include "model/model_numbers.h"
#include "platform/platform.h"
#include "zelcfg_c.h"

namespace zel {
namespace capi {
namespace {

// Maps the field numbers of the C interface to the accessors of a station record through two
// tables, one for numbers and one for texts. The get and set functions look up a row, refuse an
// unknown field, and call the accessor the row holds. Setters change the record they are given and
// commit nothing, so a caller that wants the whole station checked passes a copy and puts it back
// afterwards. Elements and units bypass the tables and go to the record directly.
constexpr uint16_t kAllSubGroups = 0xFFFF;

struct NumberField {
  int32_t field;
  int32_t (*get)(const ZelTgtStn& stn);
  int32_t (*set)(ZelTgtStn* stn, int32_t value);   // null: read only
};

// Guards the casts to uint16_t in the setters, which would otherwise wrap: 65537 would be stored
// as 1.
bool Fits16(int32_t value) { return value >= 0 && value <= 0xFFFF; }

int32_t SetDomain(ZelTgtStn* s, int32_t v) {
  if (!Fits16(v)) return general::kInvalidArgument;
  s->SetDomainNo(static_cast<uint16_t>(v));
  return general::kOk;
}
int32_t SetStnNo(ZelTgtStn* s, int32_t v) {
  if (!Fits16(v)) return general::kInvalidArgument;
  s->SetStnNo(static_cast<uint16_t>(v));
  return general::kOk;
}
int32_t SetTypeId(ZelTgtStn* s, int32_t v) {
  if (!Fits16(v)) return general::kInvalidArgument;
  s->SetStnTypeId(static_cast<uint16_t>(v));
  return general::kOk;
}
// A GROUP_X station has every sub-group; leaving GROUP_X leaves none. The elements the new
// group does not admit go; whether it admits the kind and the units is the load's test.
int32_t SetGroup(ZelTgtStn* s, int32_t v) {
  if (!Fits16(v)) return general::kInvalidArgument;
  const uint16_t group = static_cast<uint16_t>(v);
  if (group == kGroupX) {
    s->m_wSubGroup = kAllSubGroups;
  } else if (s->m_wGroup == kGroupX) {
    // Only a station that leaves GROUP_X loses its sub-groups; a move between two other groups
    // keeps them.
    s->m_wSubGroup = 0;
  }
  // Must follow the test above, which reads the old group, and precede DropUndesignatable, which
  // goes by the new one.
  s->SetGroup(group);
  DropUndesignatable(s);
  return general::kOk;
}
int32_t SetSubGroups(ZelTgtStn* s, int32_t v) {
  if (!Fits16(v)) return general::kInvalidArgument;
  // The range test only makes the cast exact; SetSubGroups can still refuse the value with its own
  // code.
  return s->SetSubGroups(static_cast<uint16_t>(v));
}
int32_t SetKind(ZelTgtStn* s, int32_t v) { return s->SetStnKind(v); }
int32_t SetRedundancy(ZelTgtStn* s, int32_t v) { return s->SetRedundancy(v); }
int32_t SetSerial(ZelTgtStn* s, int32_t v) {
  s->SetSriSerial(v);
  return general::kOk;
}

// A null setter makes a row read only. The device map and the flags are cast to the signed
// interface type, so a value with bit 31 set reads as negative.
const NumberField kNumberFields[] = {
    {ZELC_FIELD_DOMAIN_NO, [](const ZelTgtStn& s) -> int32_t { return s.DomainNo(); }, SetDomain},
    {ZELC_FIELD_STN_NO, [](const ZelTgtStn& s) -> int32_t { return s.StnNo(); }, SetStnNo},
    {ZELC_FIELD_STN_TYPE_ID, [](const ZelTgtStn& s) -> int32_t { return s.StnTypeId(); },
     SetTypeId},
    {ZELC_FIELD_GROUP, [](const ZelTgtStn& s) -> int32_t { return s.Group(); }, SetGroup},
    {ZELC_FIELD_SUB_GROUPS, [](const ZelTgtStn& s) -> int32_t { return s.m_wSubGroup; },
     SetSubGroups},
    {ZELC_FIELD_KIND, [](const ZelTgtStn& s) -> int32_t { return s.QueryStnKind(); }, SetKind},
    {ZELC_FIELD_REDUNDANCY, [](const ZelTgtStn& s) -> int32_t { return s.GetRedundancy(); },
     SetRedundancy},
    {ZELC_FIELD_SRI_SERIAL, [](const ZelTgtStn& s) -> int32_t { return s.SriSerial(); },
     SetSerial},
    {ZELC_FIELD_DEVMAP,
     [](const ZelTgtStn& s) -> int32_t { return static_cast<int32_t>(s.m_dwDevMap); }, nullptr},
    {ZELC_FIELD_FLAGS,
     [](const ZelTgtStn& s) -> int32_t { return static_cast<int32_t>(s.m_dwFlags); }, nullptr},
};

// A text field of the record: its getter and the place of its bytes, which the setter stores
// into with the test of the C++ setters (zel::StoreFieldText), so that a text they would
// leave unstored is refused here.
struct TextField {
  int32_t field;
  const char* (ZelTgtStn::*get)() const;
  int32_t (*set)(ZelTgtStn* stn, const char* text);
};

template <size_t N>
int32_t StoreInto(char (&field)[N], const char* text) {
  return StoreFieldText(field, text, TextPlace::kField);
}

const TextField kTextFields[] = {
    {ZELC_FIELD_STN_TYPE, &ZelTgtStn::StnType,
     [](ZelTgtStn* s, const char* t) { return StoreInto(s->m_szStnType, t); }},
    {ZELC_FIELD_STN_NAME, &ZelTgtStn::StnName,
     [](ZelTgtStn* s, const char* t) { return StoreInto(s->m_szStnName, t); }},
    {ZELC_FIELD_ETHER_HOST, &ZelTgtStn::EtherHostName,
     [](ZelTgtStn* s, const char* t) { return StoreInto(s->m_szEtherHostName, t); }},
    {ZELC_FIELD_ETHER_IP, &ZelTgtStn::EtherIpAddress,
     [](ZelTgtStn* s, const char* t) { return StoreInto(s->m_szEtherIpAddress, t); }},
    {ZELC_FIELD_XNET_HOST, &ZelTgtStn::XnetHostName,
     [](ZelTgtStn* s, const char* t) { return StoreInto(s->m_szXnetHostName, t); }},
    {ZELC_FIELD_XNET_IP, &ZelTgtStn::XnetIpAddress,
     [](ZelTgtStn* s, const char* t) { return StoreInto(s->m_szXnetIpAddress, t); }},
};

// The array reference lets the compiler supply the row count, so a new row needs no other change.
// Null also covers a field that belongs to the other table.
template <typename Row, size_t N>
const Row* FindRow(const Row (&table)[N], int32_t field) {
  for (const Row& row : table) {
    if (row.field == field) return &row;
  }
  return nullptr;
}

}  // namespace

int32_t GetRecordNumber(const ZelTgtStn& stn, int32_t field, int32_t* value) {
  const NumberField* row = FindRow(kNumberFields, field);
  if (row == nullptr || !platform::IsWritable(value, sizeof *value))
    return general::kInvalidArgument;
  *value = row->get(stn);
  return general::kOk;
}

int32_t GetRecordText(const ZelTgtStn& stn, int32_t field, char* buffer, uint32_t size) {
  const TextField* row = FindRow(kTextFields, field);
  if (row == nullptr) return general::kInvalidArgument;
  return CopyOut((stn.*row->get)(), buffer, size);
}

int32_t SetRecordNumber(ZelTgtStn* stn, int32_t field, int32_t value) {
  const NumberField* row = FindRow(kNumberFields, field);
  // The null setter is tested here because calling through it would crash.
  if (row == nullptr || row->set == nullptr) return general::kInvalidArgument;
  return row->set(stn, value);
}

int32_t SetRecordText(ZelTgtStn* stn, int32_t field, const char* text) {
  const TextField* row = FindRow(kTextFields, field);
  if (row == nullptr || !IsInText(text)) return general::kInvalidArgument;
  return row->set(stn, text);
}

int32_t GetRecordElement(const ZelTgtStn& stn, int32_t hkuNo, uint32_t elementNo,
                         int32_t* value) {
  if (!platform::IsWritable(value, sizeof *value)) return general::kInvalidArgument;
  // The bit goes through a local so that `*value` is written only when the query succeeds.
  int bit = 0;
  const int code = stn.QueryElement(hkuNo, elementNo, &bit);
  if (code == general::kOk) *value = bit;
  return code;
}

int32_t SetRecordElement(ZelTgtStn* stn, int32_t hkuNo, uint32_t elementNo, int32_t value) {
  const int32_t code = stn->SetElement(hkuNo, elementNo, value);
  if (code == general::kOk && value != 0 && elementNo >= kFirstUnitElement && IsHkuNo(hkuNo))
    stn->m_dwDevMap |= HkuBit(hkuNo);
  return code;
}

int32_t NextRecordUnit(const ZelTgtStn& stn, int32_t* hkuNo) {
  if (!platform::IsReadable(hkuNo, sizeof *hkuNo) || !platform::IsWritable(hkuNo, sizeof *hkuNo))
    return general::kInvalidArgument;
  // A cursor at or past the last unit has no unit after it (and INT_MAX + 1 is never formed).
  if (*hkuNo >= kLastHkuNo) return general::kNoMoreData;
  const int32_t start = *hkuNo < kFirstHkuNo - 1 ? kFirstHkuNo - 1 : *hkuNo;
  for (int32_t hku = start + 1; hku <= kLastHkuNo; ++hku) {
    if (stn.m_dwDevMap & HkuBit(hku)) {
      *hkuNo = hku;
      return general::kOk;
    }
  }
  return general::kNoMoreData;
}

int32_t NextRecordElement(const ZelTgtStn& stn, int32_t* hkuNo, uint32_t* elementNo) {
  // The cast below lets the record write through the caller's pointer as an int, which needs equal
  // sizes.
  static_assert(sizeof(int32_t) == sizeof(int), "the cursor is the record's own");
  return stn.FindNextElement(reinterpret_cast<int*>(hkuNo), elementNo);
}

}  // namespace capi
}  // namespace zel
