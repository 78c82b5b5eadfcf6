// The bus-address index of a station list while its file is loaded.
#include "stnlist/list_load_index.h"

#include <algorithm>
#include <new>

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

// 0 for 255, the number itself for 1 to 64; -1 for an address no station of a loaded file has.
int32_t ListLoadIndex::Key(uint16_t domainNo, uint16_t stnNo) {
  auto slot = [](uint16_t n) { return n == 255 ? 0 : (n >= 1 && n <= 64 ? int32_t{n} : -1); };
  const int32_t d = slot(domainNo);
  const int32_t s = slot(stnNo);
  return (d < 0 || s < 0) ? -1 : d * kNumbers + s;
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

ZelTgtStn* FindListStation(void* context, uint16_t domainNo, uint16_t stnNo) {
  ZelStn* stn = ListLoadIndex::FindStation(static_cast<ZelStnInfo*>(context), domainNo, stnNo);
  return stn != nullptr ? &stn->m_TgtStn : nullptr;
}

}  // namespace zel
