// Kept station blocks, as a list threaded through the blocks themselves and shared by the
// threads of the process behind one lock (a thread's own list would be released by a
// destructor at thread exit, whose order against the release of the thread's storage the
// Windows runtime does not fix).
#include "stnlist/stn_memory.h"

#include <cstdint>
#include <mutex>
#include <new>

namespace zel {

struct KeptBlock {
  KeptBlock* next;
};

namespace {

constexpr int32_t kKeptMost = 4096;  // more than a station list holds

static_assert(sizeof(ZelStn) >= sizeof(KeptBlock), "a kept block holds its link");

struct KeptStations {
  std::mutex lock;
  KeptBlock* first = nullptr;
  int32_t count = 0;
};

// Made once and never destroyed, so that stations destroyed while the process ends (by
// static objects of a caller) still find it; the blocks it keeps stay reachable from it.
KeptStations& Kept() {
  static KeptStations* const kept = new KeptStations();
  return *kept;
}

// Asks for the lines of the kept block that the next station of a load will be made in,
// to be written: a load makes one station per STN line, and the station's first writes would
// otherwise wait for its block to come from memory, and the locked add of its id for them.
void PrefetchForWrite(const KeptBlock* block) {
  const char* bytes = reinterpret_cast<const char*>(block);
  for (size_t at = 0; at < sizeof(ZelStn); at += 64) __builtin_prefetch(bytes + at, 1);
}

// Keeps `block` while the list has room (its lock held); false when the block is to go back
// to operator delete.
bool KeepBlock(KeptStations& kept, KeptBlock* block) {
  if (kept.count >= kKeptMost) return false;
  block->next = kept.first;
  kept.first = block;
  ++kept.count;
  return true;
}

// The first block of `*first`, taken off the list (null for an empty list).
void* TakeFirst(KeptBlock** first, int32_t* count) {
  KeptBlock* block = *first;
  if (block == nullptr) return nullptr;
  *first = block->next;
  --*count;
  if (*first != nullptr) PrefetchForWrite(*first);
  return block;
}

// A station made in `block`, or in a new block when it is null.
ZelStn* MakeStation(void* block) {
  if (block == nullptr) block = ::operator new(sizeof(ZelStn), std::nothrow);
  return block != nullptr ? new (block) ZelStn() : nullptr;
}

}  // namespace

ZelStn* NewListStation() {
  KeptStations& kept = Kept();
  void* block = nullptr;
  {
    std::lock_guard<std::mutex> hold(kept.lock);
    block = TakeFirst(&kept.first, &kept.count);
  }
  return MakeStation(block);
}

ZelStn* LoadStationBlocks::NewStation() {
  if (!m_bTaken) {
    m_bTaken = true;
    KeptStations& kept = Kept();
    std::lock_guard<std::mutex> hold(kept.lock);
    m_pFirst = kept.first;
    m_lCount = kept.count;
    kept.first = nullptr;
    kept.count = 0;
  }
  return MakeStation(TakeFirst(&m_pFirst, &m_lCount));
}

LoadStationBlocks::~LoadStationBlocks() {
  if (m_pFirst == nullptr) return;
  KeptStations& kept = Kept();
  std::lock_guard<std::mutex> hold(kept.lock);
  while (m_pFirst != nullptr) {
    KeptBlock* block = m_pFirst;
    m_pFirst = block->next;
    if (!KeepBlock(kept, block)) ::operator delete(static_cast<void*>(block));
  }
}

int32_t DestroyListStations(ZelStn** stations, int32_t count) {
  KeptStations& kept = Kept();
  int32_t destroyed = 0;
  std::lock_guard<std::mutex> hold(kept.lock);
  // Last to first: the kept list hands the blocks out again in the order of the array, and
  // the next load of the list walks its memory forward.
  for (int32_t i = count - 1; i >= 0; --i) {
    ZelStn* stn = stations[i];
    if (stn == nullptr) continue;
    stations[i] = nullptr;
    ++destroyed;
    stn->~ZelStn();
    KeptBlock* block = reinterpret_cast<KeptBlock*>(stn);
    if (!KeepBlock(kept, block)) ::operator delete(static_cast<void*>(block));
  }
  return destroyed;
}

}  // namespace zel
