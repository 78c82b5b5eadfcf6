// The processor check of the byte masks.
#include "platform/byte_masks.h"

namespace zel {
namespace platform {

#if ZEL_SSE2_MASKS == 2
// Found when the library is loaded, before any load can ask.
const bool kProcessorHasSse2 = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("sse2") != 0;
}();
#endif

}  // namespace platform
}  // namespace zel
