// Steps of ZelStnSlot shared by its own operations and the station list loader.
#ifndef ZELCFG_STNLIST_SLOT_INSERT_H_
#define ZELCFG_STNLIST_SLOT_INSERT_H_

#include <cstdint>

#include "zelcfg.h"

namespace zel {

// Grows the array by 64 null entries (ZelStnSlot::ExtendArray): the new capacity, or -1
// when memory runs out (nothing changes then).
int32_t GrowSlotArray(ZelStnSlot& slot);

// Puts `stn` into an array that is packed and in the station order, after the stations it
// equals, growing the array when it is full: the place a stable sort of the array with `stn`
// appended gives it. 0, or -1 when the array cannot grow. The caller vouches for the order.
int32_t InsertInOrder(ZelStnSlot& slot, ZelStn* stn);

}  // namespace zel

#endif  // ZELCFG_STNLIST_SLOT_INSERT_H_
