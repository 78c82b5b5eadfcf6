// The lines that later faults refer to: where each station and each of its units was first
// defined, which STN lines were rejected, and the first value line (LOG, REMOTE) of its kind.
// Kept only for a detailed sink (the text report prints no related line), so a plain load or
// Examine pays one null test per station line.
#ifndef ZELCFG_FRAME_FAULT_LINKS_H_
#define ZELCFG_FRAME_FAULT_LINKS_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "frame/keywords.h"
#include "frame/parse_state.h"
#include "zelcfg.h"

namespace zel {

struct ParseState;

// A detailed check of the largest file notes tens of thousands of lines (a station and each
// of its units), so the lines of one station address are kept together in one record, found
// by a direct index for the addresses a file may give a station. The records are made in
// blocks: few heap calls, and blocks small enough that the allocator keeps their memory for
// the next check instead of mapping fresh pages each time.
class FaultLinks {
 public:
  // What a line of a station address is noted for.
  enum Role { kStationLine, kRejectedLine, kFirstUnitLine };  // then one per HKU number

  // The line noted for `role` (kFirstUnitLine + HKU number for a unit) of the station at
  // this address, or 0.
  int32_t LineOf(uint16_t domainNo, uint16_t stnNo, int role) const;
  // Notes `line` for it unless a line is noted already; roles outside the record are ignored.
  void NoteFirst(uint16_t domainNo, uint16_t stnNo, int role, int32_t line);
  // NoteFirst of a unit line (HKU number `hkuNo`, else ignored). Inline for the station of
  // the line before, which the units' lines of a detailed check mostly give.
  void NoteUnitFirst(uint16_t domainNo, uint16_t stnNo, int hkuNo, int32_t line) {
    if (hkuNo < 0 || hkuNo > static_cast<int>(kMaxHkuNo)) return;
    const uint32_t key = static_cast<uint32_t>(domainNo) << 16 | stnNo;
    Record* record = m_pLast != nullptr && m_lastKey == key ? m_pLast : Find(domainNo, stnNo, true);
    int32_t& noted = record->lines[kFirstUnitLine + hkuNo];
    if (noted == 0) noted = line;
  }

  // The first value line of the line keyword `keyword`, or 0; notes it.
  int32_t ValueLineOf(int32_t keyword) const;
  void NoteValueLine(int32_t keyword, int32_t line);

 private:
  static constexpr int kRoles = kFirstUnitLine + static_cast<int>(kMaxHkuNo) + 1;
  static constexpr size_t kBlockRecords = 128;
  struct Record {
    int32_t lines[kRoles];
  };

  // The record of an address, or null (`add`: made when missing).
  Record* Find(uint16_t domainNo, uint16_t stnNo, bool add);
  const Record* Find(uint16_t domainNo, uint16_t stnNo) const;
  Record* Add();

  std::vector<uint32_t> m_Direct;                // record number + 1 by direct index; 0: none
  std::unordered_map<uint32_t, uint32_t> m_Other;  // record number by other addresses
  std::vector<std::unique_ptr<Record[]>> m_Blocks;
  size_t m_count = 0;                            // records made
  // The record found or made last, and its address: the lines of a station follow each
  // other, so most look-ups are of the station of the line before.
  Record* m_pLast = nullptr;
  uint32_t m_lastKey = 0;
  int32_t m_ValueLines[kKeywordCount] = {};
};

// The current line defines the station with this address.
void NoteStationDefined(ParseState& ps, uint16_t domainNo, uint16_t stnNo);
// The current line, an STN line with the domain number in `domain` (and the station number
// in the field after it; either may be the end marker), was rejected. Nothing is noted when
// the address is not readable or the station is defined already.
void NoteStationRejected(ParseState& ps, const TokenItem* domain);
// The current line gave the station's unit `hkuNo` its first element.
inline void NoteUnitDefined(ParseState& ps, uint16_t domainNo, uint16_t stnNo, int hkuNo) {
  if (ps.m_pLinks != nullptr) ps.m_pLinks->NoteUnitFirst(domainNo, stnNo, hkuNo, ps.m_lLineNo);
}

// Point the next fault of the current line at a related line: the first definition of a
// repeated station or unit; the rejected STN line of a station that is missing.
void RelateToStation(ParseState& ps, uint16_t domainNo, uint16_t stnNo);
void RelateToUnit(ParseState& ps, uint16_t domainNo, uint16_t stnNo, int hkuNo);
void RelateToRejectedStation(ParseState& ps, uint16_t domainNo, uint16_t stnNo);

}  // namespace zel

#endif  // ZELCFG_FRAME_FAULT_LINKS_H_
