// Filling a target station configuration from the stations of a monitoring station list.
#include <new>

#include "stnlist/slot_bounds.h"
#include "zelcfg.h"

void ZelTgtStnInfo::Import(const ZelStnSlot* slot) {
  if (slot == nullptr) return;
  const int32_t held = zel::HeldCount(*slot);
  ZelTgtStn* stations = nullptr;
  int32_t count = 0;
  if (held > 0) {
    stations = new (std::nothrow) ZelTgtStn[held];
    if (stations == nullptr) return;  // out of memory: the configuration stays as it was
    for (int32_t i = 0; i < held; ++i) {
      // A packed array has no null entry here; one that was damaged through an entry
      // address loses the hole rather than the configuration.
      if (slot->m_ppStn[i] != nullptr) stations[count++] = slot->m_ppStn[i]->m_TgtStn;
    }
    if (count == 0) {
      delete[] stations;  // no station after all: hold no array, as for an empty list
      stations = nullptr;
    }
  }
  // The configuration allocates its station arrays with new[]; the header is left alone.
  delete[] m_pTgtStns;
  m_pTgtStns = stations;
  m_lNumStn = count;
}

ZelTgtStnInfo& ZelTgtStnInfo::operator=(const ZelStnSlot& slot) {
  Import(&slot);
  return *this;
}
