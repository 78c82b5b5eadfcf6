// The rules a station's kind and redundancy obey, as numbers of m_dwFlags rather than as the
// keywords of an STN line: shared by the record's setters and by the checks that take a
// finished record into a configuration.
#ifndef ZELCFG_MODEL_STATION_HEADER_RULES_H_
#define ZELCFG_MODEL_STATION_HEADER_RULES_H_

#include <cstdint>

namespace zel {

// The kind bit of kind number 0 (ICS) to 3 (HIS), or 0 for any other number.
uint32_t KindFlagOf(int kind);

// -10 unless `flags` holds exactly one kind bit, else the kind test of the group (0, or -12
// to -15).
int32_t CheckKindOfFlags(uint16_t group, uint32_t flags);

// The redundancy bits against the kind, as the STN line admits them: an ICS or HIS station
// is SINGLE (no bit) or dual, never SINGLE_L (-17); a HIS station is never dual (-16).
// GROUP_X admits everything.
int32_t CheckRedundancyOfFlags(uint16_t group, uint32_t flags);

}  // namespace zel

#endif  // ZELCFG_MODEL_STATION_HEADER_RULES_H_
