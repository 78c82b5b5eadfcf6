// Bounds of the loops over the stations of a slot array.
#ifndef ZELCFG_STNLIST_SLOT_BOUNDS_H_
#define ZELCFG_STNLIST_SLOT_BOUNDS_H_

#include <algorithm>
#include <cstdint>

#include "zelcfg.h"

namespace zel {

// How many leading entries a loop over "the first m_lNumStn stations" may read: 0 without an
// array, and never more than the capacity, so that a count set by hand cannot make a loop
// read past the array. Entries within this bound can still be null in a damaged array.
inline int32_t HeldCount(const ZelStnSlot& slot) {
  if (slot.m_ppStn == nullptr || slot.m_lNumStn <= 0) return 0;
  return std::min(slot.m_lNumStn, slot.m_dwStnSize);
}

}  // namespace zel

#endif  // ZELCFG_STNLIST_SLOT_BOUNDS_H_
