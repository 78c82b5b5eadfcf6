// Replacements of the C allocation functions on glibc: they forward to the allocator's own
// entry points and keep the live byte count by the usable size of each block, so blocks
// freed by the library, the runtime or the benchmark framework are all accounted. The
// replaceable operator new of libstdc++ calls malloc, so C++ allocations are counted too.
#include "heap_counter.h"

#include <malloc.h>

#include <atomic>
#include <cstddef>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* block);
}

namespace {

std::atomic<int64_t> g_liveBytes{0};
std::atomic<int64_t> g_peakBytes{0};
std::atomic<int64_t> g_allocations{0};
std::atomic<int64_t> g_level{0};

void Counted(void* block) {
  if (block == nullptr) return;
  const int64_t live = g_liveBytes.fetch_add(static_cast<int64_t>(malloc_usable_size(block))) +
                       static_cast<int64_t>(malloc_usable_size(block));
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  int64_t peak = g_peakBytes.load(std::memory_order_relaxed);
  while (live > peak && !g_peakBytes.compare_exchange_weak(peak, live)) {
  }
}

void Uncounted(void* block) {
  if (block != nullptr) g_liveBytes.fetch_sub(static_cast<int64_t>(malloc_usable_size(block)));
}

}  // namespace

extern "C" {

void* malloc(size_t size) {
  void* block = __libc_malloc(size);
  Counted(block);
  return block;
}

void* calloc(size_t count, size_t size) {
  void* block = __libc_calloc(count, size);
  Counted(block);
  return block;
}

void* realloc(void* block, size_t size) {
  if (block == nullptr) return malloc(size);
  const int64_t before = static_cast<int64_t>(malloc_usable_size(block));
  void* moved = __libc_realloc(block, size);
  // A null result keeps the block, except for size 0, where glibc frees it.
  if (moved == nullptr && size != 0) return nullptr;
  g_liveBytes.fetch_sub(before);
  Counted(moved);
  return moved;
}

void* memalign(size_t alignment, size_t size) {
  void* block = __libc_memalign(alignment, size);
  Counted(block);
  return block;
}

void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }

int posix_memalign(void** out, size_t alignment, size_t size) {
  void* block = memalign(alignment, size);
  if (block == nullptr) return 12;  // ENOMEM
  *out = block;
  return 0;
}

void free(void* block) {
  Uncounted(block);
  __libc_free(block);
}

}  // extern "C"

namespace zelbench {

void StartHeapMeasurement() {
  const int64_t live = g_liveBytes.load();
  g_level.store(live);
  g_peakBytes.store(live);
  g_allocations.store(0);
}

HeapFigures StopHeapMeasurement() {
  const int64_t level = g_level.load();
  return HeapFigures{g_allocations.load(), g_peakBytes.load() - level, g_liveBytes.load() - level};
}

}  // namespace zelbench
