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

struct KeptBlock;

// The kept blocks one load makes its stations in: taken from the process's kept blocks under
// one hold of their lock at the first station (the load may first have destroyed the
// stations of its list, so not before), and what is left given back at the end of the load.
class LoadStationBlocks {
 public:
  LoadStationBlocks() = default;
  ~LoadStationBlocks();
  LoadStationBlocks(const LoadStationBlocks&) = delete;
  LoadStationBlocks& operator=(const LoadStationBlocks&) = delete;

  // NewListStation, in a block of this load when one is left.
  ZelStn* NewStation();

 private:
  KeptBlock* m_pFirst = nullptr;
  int32_t m_lCount = 0;
  bool m_bTaken = false;
};

// Destroys every station of the `count` entries at `stations` that is not null (as `delete
// stn`), keeping their blocks for NewListStation, and sets those entries to null: under one
// hold of the lock of the kept blocks. Returns the number of stations destroyed.
int32_t DestroyListStations(ZelStn** stations, int32_t count);

}  // namespace zel

#endif  // ZELCFG_STNLIST_STN_MEMORY_H_
