// The memory of the station objects of station lists. A station list of the largest size
// makes four thousand stations per load and destroys them with the list; freed one by one,
// their megabyte goes back to the system at once, and the next load takes it again page by
// page. So the blocks of a destroyed list's stations are kept (for the process, up to the
// size of the largest list) and the next load makes its stations in them. The blocks are
// those of the global operator new, so a station made here may be destroyed by any delete
// expression.
#ifndef ZELCFG_STNLIST_STN_MEMORY_H_
#define ZELCFG_STNLIST_STN_MEMORY_H_

#include "zelcfg.h"

namespace zel {

// A new station (as `new (std::nothrow) ZelStn()`), in a kept block when the thread has one;
// null when memory runs out.
ZelStn* NewListStation();

// Destroys every station of the `count` entries at `stations` that is not null (as `delete
// stn`), keeping their blocks for NewListStation, and sets those entries to null: under one
// hold of the lock of the kept blocks. Returns the number of stations destroyed.
int32_t DestroyListStations(ZelStn** stations, int32_t count);

}  // namespace zel

#endif  // ZELCFG_STNLIST_STN_MEMORY_H_
