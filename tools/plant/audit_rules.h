// The rules of an audit (ZC150 and after in the tool's numbering): what a plant's files say
// against each other. The same shape as the rows of the library's code table (ZELCODEINFO), so
// that one generator documents both.
#ifndef ZELCFG_PLANT_AUDIT_RULES_H_
#define ZELCFG_PLANT_AUDIT_RULES_H_

#include <cstdint>

#include "zelcfg.h"

namespace zelplant {

// Codes as records carry them: the tool prints ZC1nn for code nn, as for the library's
// warnings.
enum AuditCode : int32_t {
  kNotMonitored = 50,        // a station of the project that no monitoring file has
  kNotInProject = 51,        // a monitored station the project does not have
  kNameDiffers = 52,
  kTypeDiffers = 53,
  kHostNameDiffers = 54,
  kAddressDiffers = 55,
  kTypeUnknown = 56,         // a station type the type file does not define
  kHeaderDiffersFromType = 57,
  kOnlyInOneFile = 58,       // a station of the target file missing from the list, or back
  kHeaderDiffers = 59,       // target file and list: group, sub-groups, kind, redundancy, id
  kElementsDiffer = 60,      // target file and list: the elements of a unit
};

// The rule of `code`, or null.
const ZELCODEINFO* AuditRule(int32_t code);
// The rules in code order: `*count` receives how many.
const ZELCODEINFO* AuditRules(int32_t* count);

}  // namespace zelplant

#endif  // ZELCFG_PLANT_AUDIT_RULES_H_
