// Kept station blocks, as a list threaded through the blocks themselves.
#include "stnlist/stn_memory.h"

#include <cstdint>
#include <new>

namespace zel {
namespace {

constexpr int32_t kKeptMost = 4096;  // more than a station list holds

struct KeptBlock {
  KeptBlock* next;
};
static_assert(sizeof(ZelStn) >= sizeof(KeptBlock), "a kept block holds its link");

struct KeptStations {
  KeptBlock* first = nullptr;
  int32_t count = 0;
  bool ended = false;  // the thread is ending: blocks go back at once
  ~KeptStations() {
    while (first != nullptr) {
      KeptBlock* next = first->next;
      ::operator delete(static_cast<void*>(first));
      first = next;
    }
    count = 0;
    ended = true;
  }
};
thread_local KeptStations t_kept;

}  // namespace

ZelStn* NewListStation() {
  KeptStations& kept = t_kept;
  void* block = nullptr;
  if (kept.first != nullptr) {
    KeptBlock* taken = kept.first;
    kept.first = taken->next;
    --kept.count;
    block = taken;
  } else {
    block = ::operator new(sizeof(ZelStn), std::nothrow);
    if (block == nullptr) return nullptr;
  }
  return new (block) ZelStn();
}

void DestroyListStation(ZelStn* stn) {
  if (stn == nullptr) return;
  KeptStations& kept = t_kept;
  if (kept.ended || kept.count >= kKeptMost) {
    delete stn;
    return;
  }
  stn->~ZelStn();
  KeptBlock* block = reinterpret_cast<KeptBlock*>(stn);
  block->next = kept.first;
  kept.first = block;
  ++kept.count;
}

}  // namespace zel
