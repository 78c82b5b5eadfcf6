// The lines that later faults refer to: where each station and each of its units was first
// defined, and which STN lines were rejected. Kept only for a detailed sink (the text report
// prints no related line), so a plain load or Examine pays one null test per station line.
#ifndef ZELCFG_FRAME_FAULT_LINKS_H_
#define ZELCFG_FRAME_FAULT_LINKS_H_

#include <cstdint>
#include <cstddef>
#include <vector>

#include "zelcfg.h"

namespace zel {

struct ParseState;

// The table is open addressing in one array (a key never is 0, which marks a free slot):
// a detailed check of the largest file notes tens of thousands of lines, and one allocation
// per line would cost more than the notes are worth.
class FaultLinks {
 public:
  // The line of the first definition of what `key` names, or 0.
  int32_t LineOf(uint64_t key) const {
    if (m_Slots.empty()) return 0;
    const Slot& slot = m_Slots[Find(key)];
    return slot.key == key ? slot.line : 0;
  }
  // Notes `line` for `key` unless a line is noted already.
  void NoteFirst(uint64_t key, int32_t line);

 private:
  struct Slot {
    uint64_t key;  // 0: free
    int32_t line;
  };
  // The slot of `key`, or the free slot where it would go.
  size_t Find(uint64_t key) const;
  // Doubles the table, placing every noted key anew.
  void Grow();

  std::vector<Slot> m_Slots;  // a power of two in size, at most half full
  size_t m_count = 0;
};

// Keys of FaultLinks: a station by its address, a unit of a station, a station whose STN line
// was rejected, a value line (LOG, REMOTE) of the file.
uint64_t StationKey(uint16_t domainNo, uint16_t stnNo);
uint64_t UnitKey(uint16_t domainNo, uint16_t stnNo, int hkuNo);
uint64_t RejectedStationKey(uint16_t domainNo, uint16_t stnNo);
uint64_t ValueLineKey(int32_t keyword);

// The current line defines the station with this address.
void NoteStationDefined(ParseState& ps, uint16_t domainNo, uint16_t stnNo);
// The current line, an STN line with the domain number in `domain` (and the station number
// in the field after it; either may be the end marker), was rejected. Nothing is noted when
// the address is not readable or the station is defined already.
void NoteStationRejected(ParseState& ps, const TokenItem* domain);
// The current line gave the station's unit `hkuNo` its first element.
void NoteUnitDefined(ParseState& ps, uint16_t domainNo, uint16_t stnNo, int hkuNo);

// Point the next fault of the current line at a related line: the first definition of a
// repeated station or unit; the rejected STN line of a station that is missing.
void RelateToStation(ParseState& ps, uint16_t domainNo, uint16_t stnNo);
void RelateToUnit(ParseState& ps, uint16_t domainNo, uint16_t stnNo, int hkuNo);
void RelateToRejectedStation(ParseState& ps, uint16_t domainNo, uint16_t stnNo);

}  // namespace zel

#endif  // ZELCFG_FRAME_FAULT_LINKS_H_
