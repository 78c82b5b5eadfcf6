// The keywords that name a target station's group, kind and redundancy, as keyword indexes:
// the names of QueryGroupName, QueryStnKindName and QueryRedundancyName, for writers that
// copy them from the padded keyword names.
#ifndef ZELCFG_MODEL_STATION_NAMES_H_
#define ZELCFG_MODEL_STATION_NAMES_H_

#include <cstdint>

#include "zelcfg.h"

namespace zel {

int32_t GroupNameIndex(const ZelTgtStn& stn);
int32_t StnKindNameIndex(const ZelTgtStn& stn);
int32_t RedundancyNameIndex(const ZelTgtStn& stn);

}  // namespace zel

#endif  // ZELCFG_MODEL_STATION_NAMES_H_
