// Filling a target station configuration from the stations of a monitoring station list.
#include <new>

#include "stnlist/slot_bounds.h"
#include "tgtfile/tgt_stn_info_internal.h"
#include "zelcfg.h"
#include "platform/platform.h"

void ZelTgtStnInfo::Import(const ZelStnSlot* slot) {
  if (!zel::platform::IsReadableObject(slot)) return;
  const int32_t held = zel::HeldCount(*slot);
  ZelTgtStn* stations = nullptr;
  int32_t count = 0;
  if (held > 0) {
    stations = zel::NewTgtStnArray(held);
    if (stations == nullptr) return;  // out of memory: the configuration stays as it was
    for (int32_t i = 0; i < held; ++i) {
      // A packed array has no null entry here; one that was damaged through an entry
      // address loses the hole rather than the configuration.
      if (slot->m_ppStn[i] != nullptr) stations[count++] = slot->m_ppStn[i]->m_TgtStn;
    }
    if (count == 0) {
      // No station after all: hold no array, as for an empty list.
      zel::DeleteTgtStnArray(stations);
      stations = nullptr;
    }
  }
  // The header is left alone.
  zel::DeleteTgtStnArray(m_pTgtStns);
  m_pTgtStns = stations;
  m_lNumStn = count;
}

ZelTgtStnInfo& ZelTgtStnInfo::operator=(const ZelStnSlot& slot) {
  Import(&slot);
  return *this;
}
