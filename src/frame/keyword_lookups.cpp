// The exported lookups between the keywords of the station header and unit fields and the
// numbers a record stores for them, in both directions. Every answer comes from the keyword
// table, so a caller (the zelcfg tool among them) never carries a copy of it.
#include "frame/keywords.h"
#include "frame/result_codes.h"
#include "platform/platform.h"
#include "zelcfg.h"

namespace {

constexpr uint16_t kGroupXNumber = 0xFFFF;
constexpr int kSubGroupShift = 26;        // the sub-group keywords' values hold bit << 26
constexpr uint32_t kRedundancyMask = 0x0C000000u;

// The keyword index of `name` when it is a keyword of class `keywordClass`, else -1.
int32_t KeywordOfClass(const char* name, int32_t keywordClass) {
  if (!zel::platform::IsReadableString(name)) return zel::kNoKeyword;
  const int32_t index = zel::FindKeyword(name);
  if (index == zel::kNoKeyword || zel::TokenContextAt(index)->m_lClass != keywordClass)
    return zel::kNoKeyword;
  return index;
}

// The value of `name`'s entry among keywords of class `keywordClass`, through `out`.
template <typename T>
int32_t ValueOfClass(const char* name, int32_t keywordClass, T* out) {
  if (out == nullptr || !zel::platform::IsWritable(out, sizeof *out))
    return zel::general::kInvalidArgument;
  if (!zel::platform::IsReadableString(name)) return zel::general::kInvalidArgument;
  const int32_t index = KeywordOfClass(name, keywordClass);
  if (index == zel::kNoKeyword) return zel::general::kTargetNotFound;
  *out = static_cast<T>(zel::TokenContextAt(index)->m_dwValue);
  return zel::general::kOk;
}

// The first entry of `indexes` (`count` keyword indexes) whose keyword value is `value`.
const char* NameOfValue(const int32_t* indexes, int count, uint32_t value) {
  for (int i = 0; i < count; ++i) {
    const zel::TokenContext* entry = zel::TokenContextAt(indexes[i]);
    if (entry->m_dwValue == value) return entry->m_pszName;
  }
  return nullptr;
}

template <int N>
constexpr int CountOf(const int32_t (&)[N]) {
  return N;
}

}  // namespace

int32_t ZEL_STDCALL ZelElementFromName(const char* name, uint32_t* elementNo) {
  if (elementNo == nullptr || !zel::platform::IsWritable(elementNo, sizeof *elementNo) ||
      !zel::platform::IsReadableString(name))
    return zel::general::kInvalidArgument;
  const int32_t no = zel::ElementNoOfKeyword(zel::FindKeyword(name));
  if (no < 0) return zel::general::kTargetNotFound;
  *elementNo = static_cast<uint32_t>(no);
  return zel::general::kOk;
}

int32_t ZEL_STDCALL ZelHkuFromName(const char* name, int32_t* hku) {
  if (hku == nullptr || !zel::platform::IsWritable(hku, sizeof *hku) ||
      !zel::platform::IsReadableString(name))
    return zel::general::kInvalidArgument;
  const int32_t index = zel::FindKeyword(name);
  for (int32_t no = 0; no <= static_cast<int32_t>(zel::kMaxHkuNo); ++no) {
    if (index != zel::kNoKeyword && zel::kHkuNameIndex[no] == index) {
      *hku = no;
      return zel::general::kOk;
    }
  }
  return zel::general::kTargetNotFound;
}

int32_t ZEL_STDCALL ZelGroupFromName(const char* name, uint16_t* group) {
  return ValueOfClass(name, zel::kClassGroup, group);
}

const char* ZEL_STDCALL ZelGroupName(uint16_t group) {
  const uint32_t value = group == kGroupXNumber ? 0xFFFFFFFFu : group;
  return NameOfValue(zel::kGroupNameIndex, CountOf(zel::kGroupNameIndex), value);
}

int32_t ZEL_STDCALL ZelSubGroupFromName(const char* name, uint16_t* bit) {
  if (bit == nullptr || !zel::platform::IsWritable(bit, sizeof *bit))
    return zel::general::kInvalidArgument;
  uint32_t value = 0;
  const int32_t result = ValueOfClass(name, zel::kClassSubGroup, &value);
  if (result == zel::general::kOk) *bit = static_cast<uint16_t>(value >> kSubGroupShift);
  return result;
}

const char* ZEL_STDCALL ZelSubGroupName(uint16_t bit) {
  const uint32_t value = static_cast<uint32_t>(bit) << kSubGroupShift;
  if ((value >> kSubGroupShift) != bit) return nullptr;  // a bit no keyword holds
  return NameOfValue(zel::kSubGroupNameIndex, CountOf(zel::kSubGroupNameIndex), value);
}

int32_t ZEL_STDCALL ZelStnKindFromName(const char* name, uint32_t* kindBit) {
  return ValueOfClass(name, zel::kClassStnKind, kindBit);
}

const char* ZEL_STDCALL ZelStnKindName(uint32_t kindBit) {
  if (kindBit == 0) return nullptr;
  return NameOfValue(zel::kStnKindNameIndex, CountOf(zel::kStnKindNameIndex), kindBit);
}

int32_t ZEL_STDCALL ZelRedundancyFromName(const char* name, uint32_t* redundancyBits) {
  return ValueOfClass(name, zel::kClassRedundancy, redundancyBits);
}

const char* ZEL_STDCALL ZelRedundancyName(uint32_t redundancyBits) {
  if ((redundancyBits & ~kRedundancyMask) != 0) return nullptr;
  return NameOfValue(zel::kRedundancyNameIndex, CountOf(zel::kRedundancyNameIndex),
                     redundancyBits);
}
