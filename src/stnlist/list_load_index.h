// The bus-address index of a station list while its file is loaded.
#ifndef ZELCFG_STNLIST_LIST_LOAD_INDEX_H_
#define ZELCFG_STNLIST_LIST_LOAD_INDEX_H_

#include <cstdint>
#include <vector>

#include "stnlist/stn_memory.h"
#include "zelcfg.h"

namespace zel {

// Every STN, TBC, STNI, LOG and REMOTE line looks its station up by bus address, and every
// STN line inserts a station in the station order. Done on the slot array itself, each is a
// walk over the whole array, so a file of n stations cost n squared. While a load of `list`
// runs in this thread, its lines go through this index instead, with the same results:
//  - The load starts from an empty array (checked at the first line, else the index stays
//    out of the way), and every station enters it through InsertStation after the duplicate
//    test, so each address is held once and the index gives what FindStn gives.
//  - Only the loader changes the array during the load, and it keeps it packed and in the
//    station order, so a new station goes straight to its place (ZelStnSlot::Insert would
//    first walk the array to check the order).
//  - The array grows by 64 entries as ZelStnSlot::ExtendArray grows it, but its memory by
//    doubling: the entries beyond its capacity wait unused for the next steps, so that the
//    array of thousands of stations is not moved dozens of times.
class ListLoadIndex {
 public:
  // Registers the index for the calling thread while it lives.
  explicit ListLoadIndex(ZelStnInfo* list);
  ~ListLoadIndex();
  ListLoadIndex(const ListLoadIndex&) = delete;
  ListLoadIndex& operator=(const ListLoadIndex&) = delete;

  // ZelStnInfo::FindStn of `list`. `held` is the index of the load that the caller holds
  // (sparing the thread-local look-up of it), or null; likewise below.
  static ZelStn* FindStation(ZelStnInfo* list, uint16_t domainNo, uint16_t stnNo,
                             ListLoadIndex* held = nullptr);
  // NewListStation for a station line of `list`.
  static ZelStn* NewStation(ZelStnInfo* list, ListLoadIndex* held = nullptr);
  // ZelStnSlot::Insert of `stn` into the slot array of `list`.
  static int32_t InsertStation(ZelStnInfo* list, ZelStn* stn, ListLoadIndex* held = nullptr);
  // The station lookup of the shared station line parsers for the loader that holds the
  // index (the context): FindListStation without the thread's look-up of its index.
  static ZelTgtStn* FindLoadedStation(void* index, uint16_t domainNo, uint16_t stnNo);

  // ZelStnSlot::UpdateMonitorId of the loaded list; false (nothing done) when the index does
  // not serve the load. A station whose monitor is in the index when it enters it has its
  // monitor id from then on (the index keeps every station it is given); the others are
  // looked up here.
  bool SetMonitorIds();

 private:
  static constexpr int32_t kNumbers = 66;  // 0 to 64, then 255

  // The index of the load of `list` running in this thread (`held`, or the one registered for
  // the thread when it is null), when it can serve.
  static ListLoadIndex* ServingFor(const ZelStnInfo* list, ListLoadIndex* held);
  static int32_t Key(uint16_t domainNo, uint16_t stnNo);
  // FindLoadedStation before the first line's check, or where the index does not serve.
  ZelStn* FindWithoutIndex(uint16_t domainNo, uint16_t stnNo);
  // Whether the index serves the load: decided at its first line, then only read.
  bool Ready() { return m_bChecked ? m_bUsable : CheckAtFirstLine(); }
  bool CheckAtFirstLine();
  // Adds 64 entries to the full slot array; false when memory runs out.
  bool GrowArray();
  // Sets the monitor id of `stn`, just indexed, or leaves it to SetMonitorIds.
  void LinkMonitor(ZelStn* stn);

  static thread_local ListLoadIndex* t_pActive;
  ListLoadIndex* m_pPrevious;
  ZelStnInfo* m_pList;
  ZelStn** m_ppByAddress = nullptr;  // kNumbers * kNumbers entries, null for no station
  bool m_bChecked = false;           // the first line has checked the array
  bool m_bUsable = false;
  int32_t m_lReserved = 0;           // entries the slot array's memory holds
  std::vector<ZelStn*> m_Unlinked;   // stations whose monitor was not indexed before them
  bool m_bLinkAll = false;           // m_Unlinked could not take a station
  LoadStationBlocks m_Blocks;
};

// The station lookup of the shared station line parsers for a station list: the list
// (a ZelStnInfo) is the context.
ZelTgtStn* FindListStation(void* context, uint16_t domainNo, uint16_t stnNo);

}  // namespace zel

#endif  // ZELCFG_STNLIST_LIST_LOAD_INDEX_H_
