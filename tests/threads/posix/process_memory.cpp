// The allocated bytes of every heap arena.
#include "threads/process_memory.h"

#include <malloc.h>

namespace threads_test {

size_t ProcessMemoryBytes() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

}  // namespace threads_test
