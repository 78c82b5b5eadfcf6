// The rules of an audit (ZC150 and after in the tool's numbering): what a plant's files say
// against each other. Their table is the toolkit's, beside the library's code table, so that
// the check formats and the rule pages read one lookup.
#ifndef ZELCFG_PLANT_AUDIT_RULES_H_
#define ZELCFG_PLANT_AUDIT_RULES_H_

#include "zelcfg_toolkit/faults/rule_codes.h"

namespace zelplant {

using namespace zelcfg_tool::audit_code;
using zelcfg_tool::AuditRule;
using zelcfg_tool::AuditRules;

}  // namespace zelplant

#endif  // ZELCFG_PLANT_AUDIT_RULES_H_
