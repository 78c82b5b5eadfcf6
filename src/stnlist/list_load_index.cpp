// The bus-address index of a station list while its file is loaded.
#include "stnlist/list_load_index.h"

#include <algorithm>
#include <new>

#include "platform/inlining.h"
#include "stnlist/heap_text.h"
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
  return m_bUsable;
}

ListLoadIndex* ListLoadIndex::ServingFor(const ZelStnInfo* list) {
  ListLoadIndex* index = t_pActive;
  if (index == nullptr || index->m_pList != list || !index->Ready()) return nullptr;
  return index;
}

ZelStn* ListLoadIndex::FindStation(ZelStnInfo* list, uint16_t domainNo, uint16_t stnNo) {
  const ListLoadIndex* index = ServingFor(list);
  if (index == nullptr) return list->FindStn(domainNo, stnNo);
  const int32_t key = Key(domainNo, stnNo);
  return key >= 0 ? index->m_ppByAddress[key] : nullptr;
}

ZelStn* ListLoadIndex::NewStation(ZelStnInfo* list) {
  ListLoadIndex* index = ServingFor(list);
  return index != nullptr ? index->m_Blocks.NewStation() : NewListStation();
}

char* ListLoadIndex::StoreLogPath(ZelStnInfo* list, const char* text) {
  ListLoadIndex* index = t_pActive;
  if (index == nullptr || index->m_pList != list) {
    char* copy = nullptr;
    return ReplaceTrimmedText(&copy, text) == 0 ? copy : nullptr;
  }
  return index->m_Texts.StoreTrimmed(text);
}

int32_t ListLoadIndex::InsertStation(ZelStnInfo* list, ZelStn* stn) {
  ListLoadIndex* index = ServingFor(list);
  if (index == nullptr) return list->m_StnSlot.Insert(stn);
  const int32_t key = Key(stn->m_TgtStn.m_wDomainNo, stn->m_TgtStn.m_wStnNo);
  if (key < 0) {
    // Not expected from the station line parser; the array walks take over from here.
    index->m_bUsable = false;
    return list->m_StnSlot.Insert(stn);
  }
  const int32_t result = InsertInOrder(list->m_StnSlot, stn);
  if (result == 0 && index->m_ppByAddress[key] == nullptr) index->m_ppByAddress[key] = stn;
  return result;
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

// The stations of the array are those the index was given, or none when the driver has
// discarded them since; a monitor is looked up by its numbers like any station.
bool ListLoadIndex::SetMonitorIds() {
  if (!m_bChecked || !m_bUsable) return false;
  const ZelStnSlot& slot = m_pList->m_StnSlot;
  const int32_t held = HeldCount(slot);
  for (int32_t i = 0; i < held; ++i) {
    ZelStn* stn = slot.m_ppStn[i];
    if (stn == nullptr) continue;
    const int32_t key = Key(stn->m_wMonitorDomainNo, stn->m_wMonitorStnNo);
    const ZelStn* monitor = key >= 0 ? m_ppByAddress[key] : nullptr;
    stn->m_dwMonitorId = monitor != nullptr ? monitor->m_dwId : 0;
  }
  return true;
}

ZelTgtStn* FindListStation(void* context, uint16_t domainNo, uint16_t stnNo) {
  ZelStn* stn = ListLoadIndex::FindStation(static_cast<ZelStnInfo*>(context), domainNo, stnNo);
  return stn != nullptr ? &stn->m_TgtStn : nullptr;
}

}  // namespace zel
