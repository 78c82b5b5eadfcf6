// The memory of the station objects of station lists. A station list of the largest size
// makes four thousand stations per load and destroys them with the list; freed one by one,
// their megabyte goes back to the system at once, and the next load takes it again page by
// page. So the blocks of a list's stations stay with the thread that destroyed the list, and
// the next load of that thread makes its stations in them. The blocks are those of the global
// operator new, so a station made here may be destroyed by any delete expression; a thread's
// kept blocks are released when it ends.
#ifndef ZELCFG_STNLIST_STN_MEMORY_H_
#define ZELCFG_STNLIST_STN_MEMORY_H_

#include "zelcfg.h"

namespace zel {

// A new station (as `new (std::nothrow) ZelStn()`), in a kept block when the thread has one;
// null when memory runs out.
ZelStn* NewListStation();

// Destroys a station (as `delete stn`), keeping its block for NewListStation.
void DestroyListStation(ZelStn* stn);

}  // namespace zel

#endif  // ZELCFG_STNLIST_STN_MEMORY_H_
