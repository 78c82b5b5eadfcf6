// Clearing the elements a station's values no longer admit, after a change of its group,
// sub-groups, kind or redundancy.
#ifndef ZELCFG_MODEL_KEEP_DESIGNATABLE_H_
#define ZELCFG_MODEL_KEEP_DESIGNATABLE_H_

#include "zelcfg.h"

namespace zel {

// Clears every element bit that the station's current values do not admit; bits that are
// still designatable stay as they were.
void DropUndesignatable(ZelTgtStn* stn);

}  // namespace zel

#endif  // ZELCFG_MODEL_KEEP_DESIGNATABLE_H_
