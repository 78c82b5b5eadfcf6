// The parsers of the STN, TBC and STNI lines, shared by the target station file and the
// station list file. They fill and change ZelTgtStn records, check every designation with the
// station model's rules, and move the parse state's current token to each field before
// testing it, so that a returned or reported fault points at the field that caused it.
#ifndef ZELCFG_TGTFILE_STATION_PARSERS_H_
#define ZELCFG_TGTFILE_STATION_PARSERS_H_

#include <cstdint>

#include "zelcfg.h"

namespace zel {

struct ParseState;

// Finds the station already read with exactly these numbers, or null. `context` is the
// caller's collection (the temporary table of the target station file, the station list).
typedef ZelTgtStn* (*StationLookupFn)(void* context, uint16_t domainNo, uint16_t stnNo);

// Fills `stn` from the fields of an STN line from the domain number on. `beforeDomain` is the
// token before the domain number (the keyword STN in the target station file, the monitoring
// station number in the station list). Returns 0 when the station is accepted, otherwise the
// parse code that rejects the line (the caller discards the record). Faults of the element
// list are reported one by one through ReportParseError and do not reject the line.
int32_t ParseStnTokens(ZelTgtStn* stn, TokenItem* beforeDomain, StationLookupFn lookup,
                       void* context);
// ParseStnTokens with `ps`, the calling thread's parse state, that the caller holds already.
int32_t ParseStnTokens(ParseState& ps, ZelTgtStn* stn, TokenItem* beforeDomain,
                       StationLookupFn lookup, void* context);

// Adds the elements of one further HKU to the station that a TBC line names. `tokens` is the
// whole token list (entry 0 is the keyword TBC). A returned code leaves the station unchanged;
// element faults are reported one by one and the accepted elements stay set.
int32_t ParseTbcTokens(TokenItem* tokens, StationLookupFn lookup, void* context);
// ParseTbcTokens with `ps`, the calling thread's parse state, that the caller holds already:
// TBC lines are the bulk of a file.
int32_t ParseTbcTokens(ParseState& ps, TokenItem* tokens, StationLookupFn lookup,
                       void* context);

// Sets the serial number, names and addresses of the station that an STNI line names
// (`tokens` from the keyword STNI on). Changes nothing when it returns a code.
int32_t ParseStniTokens(TokenItem* tokens, StationLookupFn lookup, void* context);
// ParseStniTokens with `ps`, the calling thread's parse state, that the caller holds already.
int32_t ParseStniTokens(ParseState& ps, TokenItem* tokens, StationLookupFn lookup,
                        void* context);

}  // namespace zel

#endif  // ZELCFG_TGTFILE_STATION_PARSERS_H_
