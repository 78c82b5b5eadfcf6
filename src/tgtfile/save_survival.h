// What Save keeps of a station's designations, asked while a file is read so that a check
// can warn about what a save and a load would lose. Follows the writer's own choices (the
// STN line carries the elements of HKU number 0 and, without a TBC line of its own, those
// of the primary unit; every other unit of the DevMap gets a TBC line named by
// ZelQueryHkuName; an element is written where the designation rules admit it).
#ifndef ZELCFG_TGTFILE_SAVE_SURVIVAL_H_
#define ZELCFG_TGTFILE_SAVE_SURVIVAL_H_

#include <cstdint>

#include "zelcfg.h"

namespace zel {

// The unit under which a load files the elements Save writes for unit `hkuNo` of `stn`, or
// -1 when the line Save writes for it does not load as a unit of this station.
int ReadBackUnit(const ZelTgtStn& stn, int hkuNo);

// After the element keyword `at` was accepted for unit `hkuNo` of `stn`: warns when Save
// would not write it back.
void WarnIfElementNotSaved(const ZelTgtStn& stn, int hkuNo, const TokenItem* at);

// Whether a save and a load give `stn` the bit of unit `hkuNo` in its DevMap again: Save
// writes an element of that unit on a line that a load files under the same unit, and the
// element sets the bit there.
bool SaveKeepsUnit(const ZelTgtStn& stn, int hkuNo);

// After a line gave unit `hkuNo` of `stn` its bit of the DevMap: warns (at the field `at`,
// naming the unit `name`) when a save and a load do not keep it.
void WarnIfUnitNotKept(const ZelTgtStn& stn, int hkuNo, const TokenItem* at, const char* name);

}  // namespace zel

#endif  // ZELCFG_TGTFILE_SAVE_SURVIVAL_H_
