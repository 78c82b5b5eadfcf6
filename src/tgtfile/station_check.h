// The tests a finished station record must pass to be taken into a configuration by a call
// rather than by a load: the same tests, in the same order, that the STN and TBC lines the
// writer makes of the record would meet when the file is loaded again.
#ifndef ZELCFG_TGTFILE_STATION_CHECK_H_
#define ZELCFG_TGTFILE_STATION_CHECK_H_

#include <cstdint>

#include "zelcfg.h"

namespace zel {

// 0, or the parse code that a load of the record's lines would reject the station with: -6 /
// -7 a domain or station number outside 1 to 64 and 255 (-6 also off the bus with a type id
// other than 79), -8 a group number that no keyword names, -9 sub-group bits that no
// keywords give, -10 not exactly one kind bit, -12 to -17 a kind or redundancy the group does
// not admit, -29 a group without a primary HKU (GROUP_Z) or a unit bit above HKU 20, -6 / -7
// a unit besides HKU 0 on a station off the bus (TBC lines address bus stations only), -28
// a unit the group does not admit, -4 a negative serial number (written with a sign, read as
// digits only), and the general -2 for a text that would not read back from its field (a
// line feed, a CR, a comma, a blank at either end, or no terminator within the field).
// Element bits are not tested: the writer writes the designatable ones only.
int32_t CheckStationRecord(const ZelTgtStn& stn);

// Whether a unit of the record is in use without holding any element bit: the writer would
// give it a TBC line (or, for HKU 0, the STN line) with no element, which a load reads as
// the unit not in use. Only an edit makes one (ZelTgtStn::AddUnit); a load never does.
bool HoldsEmptyUnit(const ZelTgtStn& stn);

}  // namespace zel

#endif  // ZELCFG_TGTFILE_STATION_CHECK_H_
