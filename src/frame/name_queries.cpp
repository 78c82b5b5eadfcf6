// The exported name and kind queries about HKU numbers and element numbers.
#include "frame/keywords.h"
#include "frame/result_codes.h"
#include "platform/platform.h"
#include "zelcfg.h"

namespace {

constexpr int32_t kKindHis = 3;
constexpr uint32_t kKindNoElement = 0x0001;

// Family bit of an element by keyword class, from class 8 (memory) to 17 (notifications).
constexpr uint32_t kElementKindByClass[] = {
    0x0040,  // 8  MEMORY
    0x0020,  // 9  DISKUSED, DISKREAS
    0x0010,  // 10 SMT
    0x0002,  // 11 CPU
    0x0004,  // 12 BUS
    0x0008,  // 13 ECC, ECC_R, ECC_L
    0x0100,  // 14 air, hard disk, battery
    0x0080,  // 15 nest, door, fan
    0x0200,  // 16 power supply
    0x0400,  // 17 notifications
};

// The keyword entry of an element number, or null when the number is no element.
const zel::TokenContext* ElementEntry(uint32_t elementNo) {
  if (elementNo > zel::kMaxElementNo) return nullptr;
  const int32_t index = zel::ElementTokenIndex(elementNo);
  return index == zel::kKwNull ? nullptr : zel::TokenContextAt(index);
}

}  // namespace

const char* ZEL_CDECL ZelQueryHkuName(int32_t kind, int32_t hku) {
  static const char kMain[] = "(Main)";
  // The CPU unit of a HIS station is the station itself.
  if (hku == 0 && kind == kKindHis) return kMain;
  if (hku < 0 || hku > static_cast<int32_t>(zel::kMaxHkuNo)) return kMain;
  return zel::TokenContextAt(zel::kHkuNameIndex[hku])->m_pszName;
}

int32_t ZEL_STDCALL ZelQueryElementName(uint32_t elementNo, char* buffer, uint32_t size) {
  if (buffer == nullptr || !zel::platform::IsWritable(buffer, size))
    return zel::general::kInvalidArgument;
  const zel::TokenContext* entry = ElementEntry(elementNo);
  if (entry == nullptr) return zel::general::kElementInvalid;
  // A size of 0 makes the copy a no-op; that still counts as success.
  StrSafeCopy(buffer, entry->m_pszName, size);
  return 0;
}

const char* ZEL_STDCALL ZelElementName(uint32_t elementNo) {
  const zel::TokenContext* entry = ElementEntry(elementNo);
  return entry == nullptr ? nullptr : entry->m_pszName;
}

uint32_t ZelQueryElementKind(uint32_t elementNo) {
  const zel::TokenContext* entry = ElementEntry(elementNo);
  if (entry == nullptr) return kKindNoElement;
  return kElementKindByClass[entry->m_lClass - zel::kClassPerfMemory];
}
