// The memory the test process holds, as the platform counts it.
#ifndef ZELCFG_TESTS_THREADS_PROCESS_MEMORY_H_
#define ZELCFG_TESTS_THREADS_PROCESS_MEMORY_H_

#include <cstddef>

namespace threads_test {

// Bytes in use: the heap's allocated bytes natively (every arena), the private committed
// bytes on Windows. 0 when the platform gives no figure (under a sanitizer's allocator).
size_t ProcessMemoryBytes();

}  // namespace threads_test

#endif  // ZELCFG_TESTS_THREADS_PROCESS_MEMORY_H_
