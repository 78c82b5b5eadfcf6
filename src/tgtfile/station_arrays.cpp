// The blocks that hold the station arrays of target station configurations. Each block
// starts with a small head that records how many records it has room for, so that a block
// can be grown in place and reused whole.
//
// A thread keeps the largest block it released as a spare, and the next load of that thread
// collects its records in it. A configuration of the largest size takes about 1 MB, more than
// the C library's allocator hands out from its heap at first: without the spare every load
// would map a fresh block from the system (a page fault per page as the records are written)
// and give it back when the configuration goes. The spare is released when the thread ends.
#include <cstdlib>
#include <new>

#include "platform/platform.h"
#include "tgtfile/tgt_stn_info_internal.h"
#include "zelcfg.h"

namespace zel {
namespace {

// Ahead of the records; its size keeps them aligned as the block itself is.
struct alignas(16) BlockHead {
  size_t capacity;  // records the block has room for
};

BlockHead* HeadOf(ZelTgtStn* stations) {
  return reinterpret_cast<BlockHead*>(reinterpret_cast<char*>(stations) - sizeof(BlockHead));
}

ZelTgtStn* RecordsOf(BlockHead* head) {
  return reinterpret_cast<ZelTgtStn*>(reinterpret_cast<char*>(head) + sizeof(BlockHead));
}

// The spare block of the calling thread, released with the thread by the platform layer (a
// thread-local destructor does not run at thread end in the Windows DLL). Without a
// destructor of its own, so that nothing touches it while the thread's storage goes.
struct SpareBlock {
  ZelTgtStn* stations;
};
thread_local SpareBlock t_spare;

// Makes `stations` (or none) the spare that goes with the thread.
void KeepAsSpare(ZelTgtStn* stations) {
  t_spare.stations = stations;
  platform::FreeAtThreadEnd(platform::kSpareStationBlock,
                            stations != nullptr ? HeadOf(stations) : nullptr);
}

}  // namespace

ZelTgtStn* NewTgtStnArray(int32_t count) {
  const size_t n = count > 0 ? static_cast<size_t>(count) : 0;
  ZelTgtStn* stations = ResizeTgtStnArray(nullptr, static_cast<int32_t>(n));
  if (stations == nullptr) return nullptr;
  for (size_t i = 0; i < n; ++i) new (&stations[i]) ZelTgtStn();
  return stations;
}

void DeleteTgtStnArray(ZelTgtStn* stations) {
  if (stations == nullptr) return;
  ZelTgtStn*& spare = t_spare.stations;
  if (platform::IsThreadEnding() || (spare != nullptr && TgtStnArrayCapacity(spare) >= TgtStnArrayCapacity(stations))) {
    std::free(HeadOf(stations));
    return;
  }
  if (spare != nullptr) std::free(HeadOf(spare));
  KeepAsSpare(stations);
}

int32_t TgtStnArrayCapacity(ZelTgtStn* stations) {
  return static_cast<int32_t>(HeadOf(stations)->capacity);
}

ZelTgtStn* ResizeTgtStnArray(ZelTgtStn* stations, int32_t capacity) {
  const size_t n = capacity > 0 ? static_cast<size_t>(capacity) : 0;
  void* old = stations != nullptr ? HeadOf(stations) : nullptr;
  // The records are plain values and move with their bytes.
  void* block = std::realloc(old, sizeof(BlockHead) + n * sizeof(ZelTgtStn));
  if (block == nullptr) return nullptr;
  BlockHead* head = static_cast<BlockHead*>(block);
  head->capacity = n;
  return RecordsOf(head);
}

ZelTgtStn* TakeSpareTgtStnArray() {
  ZelTgtStn* spare = t_spare.stations;
  KeepAsSpare(nullptr);
  return spare;
}

}  // namespace zel
