// ZelStnSlot: the growable, packed and ordered pointer array of the monitoring station list,
// and its ownership of the stations.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>

#include "frame/result_codes.h"
#include "platform/platform.h"
#include "stnlist/slot_bounds.h"
#include "stnlist/slot_insert.h"
#include "stnlist/stn_memory.h"
#include "stnlist/stn_order.h"
#include "zelcfg.h"

namespace {

constexpr int32_t kGrowStep = 64;

// A zero-filled array of `count` entries, or null when memory runs out.
ZelStn** AllocEntries(int32_t count) {
  return static_cast<ZelStn**>(std::calloc(static_cast<size_t>(count), sizeof(ZelStn*)));
}

// The smallest multiple of the growth step that is greater than `count` (0 gives 64, 64
// gives 128), so an imported array always has a free entry.
int32_t CapacityAbove(int32_t count) { return (count / kGrowStep + 1) * kGrowStep; }

// Whether `stn` is one of the `count` pointers of `sorted` (sorted by std::less); a null
// `sorted` means "search `entries` linearly" (the sorted copy could not be had).
bool HoldsPointer(ZelStn* const* sorted, ZelStn* const* entries, int32_t count, ZelStn* stn) {
  if (sorted != nullptr)
    return std::binary_search(sorted, sorted + count, stn, std::less<ZelStn*>());
  return std::find(entries, entries + count, stn) != entries + count;
}

}  // namespace

// True when the array is packed and its stations stand in the station order, so that a new
// station can be placed by binary search instead of sorting everything again.
static bool IsPackedAndSorted(const ZelStnSlot& slot) {
  if (slot.m_ppStn == nullptr || slot.m_lNumStn < 0 || slot.m_lNumStn > slot.m_dwStnSize)
    return false;
  ZelStn* const* first = slot.m_ppStn;
  ZelStn* const* held = first + slot.m_lNumStn;
  ZelStn* const* end = first + slot.m_dwStnSize;
  if (std::find(first, held, nullptr) != held) return false;
  if (std::find_if(held, end, [](const ZelStn* s) { return s != nullptr; }) != end) return false;
  return std::is_sorted(first, held, zel::StnOrderLess);
}

// Drops this array's stations before it takes a new array: destroys them when it owns them,
// except those that also stand among the `keepCount` entries of `keep`, which the new array
// holds (an owning array importing its own stations back from a copy would otherwise destroy
// what it takes). Every entry becomes null.
static void DropStations(ZelStnSlot& slot, ZelStn* const* keep, int32_t keepCount) {
  if (slot.m_ppStn == nullptr) return;
  if (slot.m_bAutoDelete != 0) {
    ZelStn** sorted = keepCount > 0 ? new (std::nothrow) ZelStn*[keepCount] : nullptr;
    if (sorted != nullptr) {
      std::copy(keep, keep + keepCount, sorted);
      std::sort(sorted, sorted + keepCount, std::less<ZelStn*>());
    }
    for (int32_t i = 0; i < slot.m_dwStnSize; ++i) {
      ZelStn* stn = slot.m_ppStn[i];
      if (stn != nullptr && !HoldsPointer(sorted, keep, keepCount, stn)) delete stn;
    }
    delete[] sorted;
  }
  std::fill(slot.m_ppStn, slot.m_ppStn + slot.m_dwStnSize, nullptr);
  slot.m_lNumStn = 0;
}

// Replaces the array by `fresh` of `capacity` entries holding `count` stations.
static void TakeArray(ZelStnSlot& slot, ZelStn** fresh, int32_t capacity, int32_t count) {
  std::free(slot.m_ppStn);
  slot.m_ppStn = fresh;
  slot.m_dwStnSize = capacity;
  slot.m_lNumStn = count;
}

// The first step of Import and DeepImport: the new array, zero-filled, with room above the
// `*count` stations `src` holds. Null when memory runs out (nothing changed) and when `src`
// has no array; then `slot` has been emptied to match it (no array, capacity 0).
static ZelStn** BeginImport(ZelStnSlot& slot, const ZelStnSlot& src, int32_t* count,
                            int32_t* capacity) {
  if (src.m_ppStn == nullptr) {
    DropStations(slot, nullptr, 0);
    TakeArray(slot, nullptr, 0, 0);
    return nullptr;
  }
  *count = zel::HeldCount(src);
  *capacity = CapacityAbove(*count);
  return AllocEntries(*capacity);
}

// Packs the stations to the front keeping their order (Compress moves stations from the
// back instead); Sort uses it so that stations equal in every key keep their relative order.
static void PackKeepingOrder(ZelStnSlot& slot) {
  int32_t next = 0;
  for (int32_t i = 0; i < slot.m_dwStnSize; ++i) {
    if (slot.m_ppStn[i] == nullptr) continue;
    if (i != next) {
      slot.m_ppStn[next] = slot.m_ppStn[i];
      slot.m_ppStn[i] = nullptr;
    }
    ++next;
  }
}

ZelStnSlot::ZelStnSlot() {
  Init0();
  ExtendArray();
}

ZelStnSlot::ZelStnSlot(const ZelStnSlot& src) {
  Init0();
  Import(&src);
}

ZelStnSlot::~ZelStnSlot() {
  if (m_bAutoDelete != 0) {
    DeleteAll();
  } else {
    RemoveAll();
  }
  std::free(m_ppStn);
  Init0();
}

ZelStnSlot& ZelStnSlot::operator=(const ZelStnSlot& src) {
  Import(&src);
  return *this;
}

void ZelStnSlot::Init0() {
  m_bAutoDelete = 0;
  m_ppStn = nullptr;
  m_lNumStn = 0;
  m_dwStnSize = 0;
}

void ZelStnSlot::SetAutoDelete(int autoDelete) { m_bAutoDelete = autoDelete; }

int32_t zel::GrowSlotArray(ZelStnSlot& slot) {
  if (slot.m_dwStnSize < 0 || slot.m_dwStnSize > INT32_MAX - kGrowStep)
    return zel::general::kNoMemory;
  const int32_t capacity = slot.m_dwStnSize + kGrowStep;
  const int32_t kept = slot.m_ppStn != nullptr ? slot.m_dwStnSize : 0;
  // Grown in place where the allocator can, so that a list loaded station by station does
  // not copy and clear its whole array at every step; only the new entries are cleared.
  ZelStn** fresh = static_cast<ZelStn**>(
      std::realloc(slot.m_ppStn, static_cast<size_t>(capacity) * sizeof(ZelStn*)));
  if (fresh == nullptr) return zel::general::kNoMemory;
  std::fill(fresh + kept, fresh + capacity, nullptr);
  slot.m_ppStn = fresh;
  slot.m_dwStnSize = capacity;
  return capacity;
}

int32_t zel::InsertInOrder(ZelStnSlot& slot, ZelStn* stn) {
  if (slot.m_lNumStn == slot.m_dwStnSize && GrowSlotArray(slot) <= 0)
    return zel::general::kNoMemory;
  ZelStn** first = slot.m_ppStn;
  ZelStn** held = first + slot.m_lNumStn;
  // A file lists its stations in order as a rule: one comparison with the last finds the
  // end, the place the search would give.
  ZelStn** position = first == held || !zel::StnOrderLess(stn, held[-1])
                          ? held
                          : std::upper_bound(first, held, stn, zel::StnOrderLess);
  std::copy_backward(position, held, held + 1);
  *position = stn;
  ++slot.m_lNumStn;
  return 0;
}

int32_t ZelStnSlot::ExtendArray() { return zel::GrowSlotArray(*this); }

void ZelStnSlot::Import(const ZelStnSlot* src) {
  if (src == this || !zel::platform::IsReadableObject(src)) return;
  int32_t count = 0;
  int32_t capacity = 0;
  ZelStn** fresh = BeginImport(*this, *src, &count, &capacity);
  if (fresh == nullptr) return;
  std::copy(src->m_ppStn, src->m_ppStn + count, fresh);
  DropStations(*this, fresh, count);
  TakeArray(*this, fresh, capacity, count);
}

void ZelStnSlot::DeepImport(const ZelStnSlot* src) {
  if (src == this || !zel::platform::IsReadableObject(src)) return;
  int32_t count = 0;
  int32_t capacity = 0;
  ZelStn** fresh = BeginImport(*this, *src, &count, &capacity);
  if (fresh == nullptr) return;
  int32_t stored = 0;
  for (int32_t i = 0; i < count; ++i) {
    const ZelStn* original = src->m_ppStn[i];
    if (original == nullptr) continue;
    ZelStn* copy = new (std::nothrow) ZelStn(*original);
    if (copy != nullptr) fresh[stored++] = copy;
  }
  // The copies are new objects, so nothing of the old contents is kept.
  DropStations(*this, nullptr, 0);
  TakeArray(*this, fresh, capacity, stored);
}

void ZelStnSlot::Export(ZelStnSlot* dst) const {
  if (zel::platform::IsWritableObject(dst)) dst->Import(this);
}

int32_t ZelStnSlot::RemoveAll() {
  if (m_ppStn == nullptr) return 0;
  std::fill(m_ppStn, m_ppStn + m_dwStnSize, nullptr);
  m_lNumStn = 0;
  return 0;
}

int32_t ZelStnSlot::DeleteAll() {
  if (m_ppStn == nullptr) return 0;
  // The blocks stay for the next load.
  m_lNumStn -= zel::DestroyListStations(m_ppStn, m_dwStnSize);
  return 0;
}

ZelStn** ZelStnSlot::FindNullSlot() {
  if (m_ppStn == nullptr || m_lNumStn == m_dwStnSize) return nullptr;
  for (int32_t i = 0; i < m_dwStnSize; ++i) {
    if (m_ppStn[i] == nullptr) return &m_ppStn[i];
  }
  return nullptr;
}

ZelStn** ZelStnSlot::FindStn(uint32_t id) {
  if (m_ppStn == nullptr) return nullptr;
  for (int32_t i = 0; i < m_dwStnSize; ++i) {
    if (m_ppStn[i] != nullptr && m_ppStn[i]->m_dwId == id) return &m_ppStn[i];
  }
  return nullptr;
}

ZelStn** ZelStnSlot::FindStn(const char* stnName) {
  if (m_ppStn == nullptr || !zel::platform::IsReadableString(stnName)) return nullptr;
  for (int32_t i = 0; i < m_dwStnSize; ++i) {
    if (m_ppStn[i] != nullptr && std::strcmp(m_ppStn[i]->m_TgtStn.m_szStnName, stnName) == 0)
      return &m_ppStn[i];
  }
  return nullptr;
}

ZelStn** ZelStnSlot::FindStn(uint16_t domainNo, uint16_t stnNo) {
  if (m_ppStn == nullptr) return nullptr;
  for (int32_t i = 0; i < m_dwStnSize; ++i) {
    const ZelStn* stn = m_ppStn[i];
    if (stn != nullptr && stn->m_TgtStn.m_wDomainNo == domainNo && stn->m_TgtStn.m_wStnNo == stnNo)
      return &m_ppStn[i];
  }
  return nullptr;
}

int32_t ZelStnSlot::Compress() {
  if (m_ppStn == nullptr || m_lNumStn == m_dwStnSize) return 0;
  const int32_t holesWanted = m_dwStnSize - m_lNumStn;
  int32_t front = 0;
  int32_t back = m_dwStnSize - 1;
  int32_t stationsPassed = 0;
  int32_t holesPassed = 0;
  while (front < back) {
    while (front < back && m_ppStn[front] != nullptr) {
      ++front;
      if (++stationsPassed >= m_lNumStn) return 0;
    }
    while (back > front && m_ppStn[back] == nullptr) {
      --back;
      if (++holesPassed >= holesWanted) return 0;
    }
    if (front >= back) break;
    m_ppStn[front++] = m_ppStn[back];
    m_ppStn[back--] = nullptr;
    ++stationsPassed;
    ++holesPassed;
  }
  return 0;
}

int32_t ZelStnSlot::RawSort() {
  ZelStn** first = m_ppStn;
  ZelStn** held = first + zel::HeldCount(*this);
  // The loader and every Insert keep the array ordered, so most calls find nothing to do.
  if (first == nullptr || std::is_sorted(first, held, zel::StnOrderLess)) return 0;
  std::stable_sort(first, held, zel::StnOrderLess);
  return 0;
}

int32_t ZelStnSlot::Sort() {
  if (m_ppStn == nullptr) return 0;
  PackKeepingOrder(*this);
  return RawSort();
}

int32_t ZelStnSlot::Append(ZelStn* stn) {
  if (!zel::platform::IsWritableObject(stn)) return zel::general::kInvalidArgument;
  ZelStn** entry = FindNullSlot();
  if (entry == nullptr) {
    if (ExtendArray() <= 0) return zel::general::kNoMemory;
    entry = FindNullSlot();
    if (entry == nullptr) return zel::general::kUnspecifiedError;
  }
  *entry = stn;
  ++m_lNumStn;
  return 0;
}

int32_t ZelStnSlot::Insert(ZelStn* stn) {
  if (!zel::platform::IsWritableObject(stn)) return zel::general::kInvalidArgument;
  if (!IsPackedAndSorted(*this)) {
    const int32_t result = Append(stn);
    return result != 0 ? result : Sort();
  }
  return zel::InsertInOrder(*this, stn);
}

int32_t ZelStnSlot::RawRemoveStn(uint32_t id) {
  ZelStn** entry = FindStn(id);
  if (entry == nullptr) return zel::general::kTargetNotFound;
  *entry = nullptr;
  --m_lNumStn;
  return 0;
}

int32_t ZelStnSlot::RawDeleteStn(uint32_t id) {
  ZelStn** entry = FindStn(id);
  if (entry == nullptr) return zel::general::kTargetNotFound;
  delete *entry;
  *entry = nullptr;
  --m_lNumStn;
  return 0;
}

int32_t ZelStnSlot::RemoveStn(uint32_t id) {
  const int32_t result = RawRemoveStn(id);
  return result != 0 ? result : Sort();
}

int32_t ZelStnSlot::DeleteStn(uint32_t id) {
  const int32_t result = RawDeleteStn(id);
  return result != 0 ? result : Sort();
}

int ZelStnSlot::IsValid() const {
  if (m_ppStn == nullptr || m_dwStnSize <= 0) return 0;
  const size_t bytes = static_cast<size_t>(m_dwStnSize) * sizeof(ZelStn*);
  if (!zel::platform::IsReadable(m_ppStn, bytes) || !zel::platform::IsWritable(m_ppStn, bytes))
    return 0;
  if (m_lNumStn < 0 || m_lNumStn > m_dwStnSize) return 0;
  for (int32_t i = 0; i < m_lNumStn; ++i) {
    ZelStn* stn = m_ppStn[i];
    if (stn == nullptr || !zel::platform::IsReadable(stn, sizeof *stn) ||
        !zel::platform::IsWritable(stn, sizeof *stn))
      return 0;
  }
  for (int32_t i = m_lNumStn; i < m_dwStnSize; ++i) {
    if (m_ppStn[i] != nullptr) return 0;
  }
  return 1;
}
