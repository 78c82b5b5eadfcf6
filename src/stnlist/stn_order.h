// The station order of the monitoring station list.
#ifndef ZELCFG_STNLIST_STN_ORDER_H_
#define ZELCFG_STNLIST_STN_ORDER_H_

#include "zelcfg.h"

namespace zel {

// Negative, 0 or positive as `a` sorts before, with or after `b`: domain number, then
// station number, each by its low 8 bits read as a signed byte (so 255 sorts first), then the
// Disable, Baby and Ghost flags, 0 before 1. A null station sorts after every station.
int CompareStnOrder(const ZelStn* a, const ZelStn* b);

// True when `a` sorts strictly before `b`.
inline bool StnOrderLess(const ZelStn* a, const ZelStn* b) { return CompareStnOrder(a, b) < 0; }

}  // namespace zel

#endif  // ZELCFG_STNLIST_STN_ORDER_H_
