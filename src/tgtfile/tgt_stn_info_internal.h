// Steps of ZelTgtStnInfo shared by its container, loader and writer files.
#ifndef ZELCFG_TGTFILE_TGT_STN_INFO_INTERNAL_H_
#define ZELCFG_TGTFILE_TGT_STN_INFO_INTERNAL_H_

#include "zelcfg.h"

namespace zel {

// Releases the station array and empties the configuration (header included).
void DiscardTgtStnInfo(ZelTgtStnInfo* info);

// The station lookup of the target station file: the first station of the temporary table
// (`context`, ended by a null entry) with exactly these numbers, or null.
ZelTgtStn* FindInTempTable(void* context, uint16_t domainNo, uint16_t stnNo);

}  // namespace zel

#endif  // ZELCFG_TGTFILE_TGT_STN_INFO_INTERNAL_H_
