// The station lines of a station list load whose client holds the calling thread's parse
// state and the load's index: ZelStnInfo::ParseTokenBufStn and ParseTokenBufLog without the
// thread-local look-ups of either (on Windows each takes a lock). `held` may be null.
#ifndef ZELCFG_STNLIST_LOADED_STATION_LINES_H_
#define ZELCFG_STNLIST_LOADED_STATION_LINES_H_

#include <cstdint>

#include "zelcfg.h"

namespace zel {

struct ParseState;
class ListLoadIndex;

int32_t ParseLoadedStnLine(ZelStnInfo* list, ParseState& ps, ListLoadIndex* held,
                           TokenItem* tokens);
int32_t ParseLoadedLogLine(ZelStnInfo* list, ParseState& ps, ListLoadIndex* held,
                           TokenItem* tokens);

}  // namespace zel

#endif  // ZELCFG_STNLIST_LOADED_STATION_LINES_H_
