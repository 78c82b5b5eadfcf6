// The rows of every code the tool reports, in the shape of the library's code table
// (ZELCODEINFO): the library's own codes (ZelCodeInfo) and, beside them, the rules of an
// audit of a plant's files (ZC150 and after), which records carry as warnings 50 and after.
#ifndef ZELCFG_TOOL_RULE_CODES_H_
#define ZELCFG_TOOL_RULE_CODES_H_

#include <cstdint>

#include "zelcfg.h"

namespace zelcfg_tool {

namespace audit_code {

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

}  // namespace audit_code

// The audit rule of warning code `code`, or null.
const ZELCODEINFO* AuditRule(int32_t code);
// The audit rules in code order: `*count` receives how many.
const ZELCODEINFO* AuditRules(int32_t* count);

// The row of a record's code, the library's or an audit rule's; null for a code without one.
const ZELCODEINFO* RuleInfo(int32_t severity, int32_t code);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_RULE_CODES_H_
