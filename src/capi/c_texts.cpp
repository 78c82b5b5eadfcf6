// Texts and times across the C interface.
#include "capi/c_texts.h"

#include <cstring>

#include "frame/result_codes.h"
#include "platform/platform.h"

namespace zel {
namespace capi {

int32_t CopyOut(const char* text, char* buffer, uint32_t size) {
  // A size of 0 is refused because not even the terminator would fit.
  if (size == 0 || !platform::IsWritable(buffer, size)) return general::kInvalidArgument;
  if (text == nullptr) text = "";
  StrSafeCopy(buffer, text, size);
  // The terminator needs a byte of its own: 8 characters in a buffer of 8 count as cut, in one of
  // 9 they fit.
  return std::strlen(text) < size ? general::kOk : general::kBufferTooSmall;
}

bool IsInText(const char* text) { return platform::IsReadableString(text); }

void CopyTime(const SYSTEMTIME& time, ZELC_TIME* out) {
  // The raw memcpy below depends on both records having the same size.
  static_assert(sizeof(ZELC_TIME) == sizeof(SYSTEMTIME), "the same eight fields");
  std::memcpy(out, &time, sizeof *out);
}

}  // namespace capi
}  // namespace zel
