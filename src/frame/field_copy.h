// The copy into a fixed-width text field, for texts the library holds itself (the tokens of a
// line): StrSafeCopy without its pointer probes, which on Windows cost a system call each.
#ifndef ZELCFG_FRAME_FIELD_COPY_H_
#define ZELCFG_FRAME_FIELD_COPY_H_

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/platform.h"

namespace zel {

// The most bytes a field may have to be copied byte by byte: the names and addresses of a
// station are 9 to 16 bytes, for which the three library calls below cost more than the
// copy itself.
constexpr uint32_t kSmallFieldSize = 16;

// Copies `src` into `dst` of `capacity` bytes (not 0) as strncpy does, then forces the last
// byte to a terminator: the rest of the field is zero, so it keeps no stale bytes.
inline void CopyIntoField(char* dst, const char* src, uint32_t capacity) {
  if (capacity <= kSmallFieldSize) {
    uint32_t i = 0;
    for (; i < capacity && src[i] != '\0'; ++i) dst[i] = src[i];
    for (; i < capacity; ++i) dst[i] = '\0';
    dst[capacity - 1] = '\0';
    return;
  }
  const char* end = platform::FindByte(src, '\0', capacity);
  const size_t length = end != nullptr ? static_cast<size_t>(end - src) : capacity;
  std::memcpy(dst, src, length);
  if (length < capacity) std::memset(dst + length, 0, capacity - length);
  dst[capacity - 1] = '\0';
}

// CopyIntoField into a field of the record, of the field's own size.
template <size_t N>
void CopyIntoField(char (&field)[N], const char* src) {
  static_assert(N > 0 && N <= UINT32_MAX, "a field of some bytes");
  CopyIntoField(field, src, static_cast<uint32_t>(N));
}

}  // namespace zel

#endif  // ZELCFG_FRAME_FIELD_COPY_H_
