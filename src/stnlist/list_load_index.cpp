// The bus-address index of a station list while its file is loaded.
#include "stnlist/list_load_index.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "platform/inlining.h"
#include "stnlist/slot_bounds.h"
#include "stnlist/slot_insert.h"

namespace zel {

thread_local ListLoadIndex* ListLoadIndex::t_pActive = nullptr;

ListLoadIndex::ListLoadIndex(ZelStnInfo* list) : m_pPrevious(t_pActive), m_pList(list) {
  t_pActive = this;
}

ListLoadIndex::~ListLoadIndex() {
  t_pActive = m_pPrevious;
  delete[] m_ppByAddress;
}

// The number itself for 0 to 64, the last place for 255; -1 for an address no station of a
// loaded file has.
int32_t ListLoadIndex::Key(uint16_t domainNo, uint16_t stnNo) {
  const uint32_t d = domainNo == 255 ? kNumbers - 1 : domainNo;
  const uint32_t s = stnNo == 255 ? kNumbers - 1 : stnNo;
  return (d < kNumbers && s < kNumbers) ? static_cast<int32_t>(d * kNumbers + s) : -1;
}

// At the first line the array must be empty (the load has just discarded it) and have its
// pointer array; the index then serves for the rest of the load. Memory for the index is taken
// once per load; without it the lines take the walks over the array.
bool ListLoadIndex::CheckAtFirstLine() {
  m_bChecked = true;
  const ZelStnSlot& slot = m_pList->m_StnSlot;
  if (slot.m_ppStn == nullptr || slot.m_lNumStn != 0 || slot.m_dwStnSize < 0) return false;
  if (std::find_if(slot.m_ppStn, slot.m_ppStn + slot.m_dwStnSize,
                   [](const ZelStn* s) { return s != nullptr; }) != slot.m_ppStn + slot.m_dwStnSize)
    return false;
  m_ppByAddress = new (std::nothrow) ZelStn*[kNumbers * kNumbers]();
  m_bUsable = m_ppByAddress != nullptr;
  m_lReserved = slot.m_dwStnSize;
  return m_bUsable;
}

bool ListLoadIndex::GrowArray() {
  constexpr int32_t kStep = 64;
  constexpr int32_t kLargestReserve = 1 << 24;
  ZelStnSlot& slot = m_pList->m_StnSlot;
  if (slot.m_dwStnSize + kStep > m_lReserved) {
    if (m_lReserved > kLargestReserve) return false;
    const int32_t reserve = std::max(slot.m_dwStnSize + kStep, 2 * m_lReserved);
    ZelStn** fresh = static_cast<ZelStn**>(
        std::realloc(slot.m_ppStn, static_cast<size_t>(reserve) * sizeof(ZelStn*)));
    if (fresh == nullptr) return false;
    slot.m_ppStn = fresh;
    m_lReserved = reserve;
  }
  std::fill(slot.m_ppStn + slot.m_dwStnSize, slot.m_ppStn + slot.m_dwStnSize + kStep, nullptr);
  slot.m_dwStnSize += kStep;
  return true;
}

ListLoadIndex* ListLoadIndex::ServingFor(const ZelStnInfo* list, ListLoadIndex* held) {
  ListLoadIndex* index = held != nullptr ? held : t_pActive;
  if (index == nullptr || index->m_pList != list || !index->Ready()) return nullptr;
  return index;
}

ZelStn* ListLoadIndex::FindStation(ZelStnInfo* list, uint16_t domainNo, uint16_t stnNo,
                                   ListLoadIndex* held) {
  const ListLoadIndex* index = ServingFor(list, held);
  if (index == nullptr) return list->FindStn(domainNo, stnNo);
  const int32_t key = Key(domainNo, stnNo);
  return key >= 0 ? index->m_ppByAddress[key] : nullptr;
}

ZelStn* ListLoadIndex::NewStation(ZelStnInfo* list, ListLoadIndex* held) {
  ListLoadIndex* index = ServingFor(list, held);
  return index != nullptr ? index->m_Blocks.NewStation() : NewListStation();
}

int32_t ListLoadIndex::InsertStation(ZelStnInfo* list, ZelStn* stn, ListLoadIndex* held) {
  ListLoadIndex* index = ServingFor(list, held);
  if (index == nullptr) return list->m_StnSlot.Insert(stn);
  const int32_t key = Key(stn->m_TgtStn.m_wDomainNo, stn->m_TgtStn.m_wStnNo);
  if (key < 0) {
    // Not expected from the station line parser; the array walks take over from here.
    index->m_bUsable = false;
    return list->m_StnSlot.Insert(stn);
  }
  // Should the memory run out here, InsertInOrder tries the 64 entries itself.
  if (list->m_StnSlot.m_lNumStn == list->m_StnSlot.m_dwStnSize) index->GrowArray();
  const int32_t result = InsertInOrder(list->m_StnSlot, stn);
  if (result != 0) return result;
  if (index->m_ppByAddress[key] == nullptr) index->m_ppByAddress[key] = stn;
  index->LinkMonitor(stn);
  return 0;
}

// Out of line, so that the lookup of every TBC line stays a few instructions.
ZEL_NOINLINE ZelStn* ListLoadIndex::FindWithoutIndex(uint16_t domainNo, uint16_t stnNo) {
  if (!Ready()) return m_pList->FindStn(domainNo, stnNo);
  const int32_t key = Key(domainNo, stnNo);
  return key >= 0 ? m_ppByAddress[key] : nullptr;
}

ZelTgtStn* ListLoadIndex::FindLoadedStation(void* index, uint16_t domainNo, uint16_t stnNo) {
  ListLoadIndex* self = static_cast<ListLoadIndex*>(index);
  if (!self->m_bUsable) {
    ZelStn* stn = self->FindWithoutIndex(domainNo, stnNo);
    return stn != nullptr ? &stn->m_TgtStn : nullptr;
  }
  const int32_t key = Key(domainNo, stnNo);
  ZelStn* stn = key >= 0 ? self->m_ppByAddress[key] : nullptr;
  return stn != nullptr ? &stn->m_TgtStn : nullptr;
}

namespace {

// The station `byAddress` holds at `key`, or null for no key.
const ZelStn* AtKey(ZelStn* const* byAddress, int32_t key) {
  return key >= 0 ? byAddress[key] : nullptr;
}

}  // namespace

void ListLoadIndex::LinkMonitor(ZelStn* stn) {
  const ZelStn* monitor =
      AtKey(m_ppByAddress, Key(stn->m_wMonitorDomainNo, stn->m_wMonitorStnNo));
  if (monitor != nullptr) {
    stn->m_dwMonitorId = monitor->m_dwId;
    return;
  }
  if (m_bLinkAll) return;
  try {
    m_Unlinked.push_back(stn);
  } catch (const std::bad_alloc&) {
    m_bLinkAll = true;
  }
}

// The stations of the array are those the index was given, or none when the driver has
// discarded them since (and no station enters after that).
bool ListLoadIndex::SetMonitorIds() {
  if (!m_bChecked || !m_bUsable) return false;
  const ZelStnSlot& slot = m_pList->m_StnSlot;
  const int32_t held = HeldCount(slot);
  if (held == 0) return true;
  auto link = [this](ZelStn* stn) {
    const ZelStn* monitor =
        AtKey(m_ppByAddress, Key(stn->m_wMonitorDomainNo, stn->m_wMonitorStnNo));
    stn->m_dwMonitorId = monitor != nullptr ? monitor->m_dwId : 0;
  };
  if (!m_bLinkAll) {
    for (ZelStn* stn : m_Unlinked) link(stn);
    return true;
  }
  for (int32_t i = 0; i < held; ++i) {
    if (slot.m_ppStn[i] != nullptr) link(slot.m_ppStn[i]);
  }
  return true;
}

ZelTgtStn* FindListStation(void* context, uint16_t domainNo, uint16_t stnNo) {
  ZelStn* stn = ListLoadIndex::FindStation(static_cast<ZelStnInfo*>(context), domainNo, stnNo);
  return stn != nullptr ? &stn->m_TgtStn : nullptr;
}

}  // namespace zel
