// The bounded copy behind every fixed-width text field of the library.
#include <cstring>

#include "frame/field_copy.h"
#include "platform/platform.h"
#include "zelcfg.h"

char* StrSafeCopy(char* dst, const char* src, uint32_t capacity) {
  // The tests run in this order, so an unreadable source is noticed before the destination
  // is probed; nothing is written unless all pass.
  if (!zel::platform::IsReadableString(src)) return nullptr;
  if (!zel::platform::IsWritable(dst, capacity)) return nullptr;
  if (capacity == 0) return nullptr;
  zel::CopyIntoField(dst, src, capacity);
  return dst;
}
