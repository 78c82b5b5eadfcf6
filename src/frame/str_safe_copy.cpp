// The bounded copy behind every fixed-width text field of the library.
#include <cstring>

#include "platform/platform.h"
#include "zelcfg.h"

char* StrSafeCopy(char* dst, const char* src, uint32_t capacity) {
  // The tests run in this order, so an unreadable source is noticed before the destination
  // is probed; nothing is written unless all pass.
  if (!zel::platform::IsReadableString(src)) return nullptr;
  if (!zel::platform::IsWritable(dst, capacity)) return nullptr;
  if (capacity == 0) return nullptr;
  // strncpy pads the rest of the capacity with zero bytes, so a field never keeps stale
  // bytes after its text; the last byte is forced to a terminator when the source is longer.
  std::strncpy(dst, src, capacity);
  dst[capacity - 1] = '\0';
  return dst;
}
