// Atomic increment of a plain 32-bit counter shared by all threads.
#ifndef ZELCFG_STNLIST_ATOMIC_COUNTER_H_
#define ZELCFG_STNLIST_ATOMIC_COUNTER_H_

#include <cstdint>

namespace zel {

// Adds 1 to `*counter` as one indivisible step and returns the new value; wraps from
// 4294967295 to 0. The station id counter is an exported plain uint32_t that callers read
// directly, so it cannot become a std::atomic (that would change its type for callers) and
// std::atomic_ref needs C++20; the compiler's atomic builtin works on the plain object and
// gives a locked add on every target we build for (x86-64, i686).
inline uint32_t AtomicIncrement(uint32_t* counter) {
  return __atomic_add_fetch(counter, 1u, __ATOMIC_SEQ_CST);
}

}  // namespace zel

#endif  // ZELCFG_STNLIST_ATOMIC_COUNTER_H_
