// What the project file, the call's severity options and the suppression comments make of
// the records of one file's check: rules turned off and silenced warnings go, warnings
// raised to errors are marked so. Faults stay as the library found them.
#ifndef ZELCFG_PLANT_CHECK_RULES_H_
#define ZELCFG_PLANT_CHECK_RULES_H_

#include <cstdint>

#include "project_config.h"
#include "severity.h"
#include "suppressions.h"
#include "zelcfg_toolkit/faults/fault_records.h"

namespace zelplant {

// The tool's code of a record: 123 for ZC123.
int32_t ToolCode(const zelcfg_tool::FaultRecord& record);

// The rules applied to one record: false when it goes (a rule turned off, a silenced
// warning), else true, a warning raised to an error marked so.
bool ApplyCheckRule(const ProjectConfig& config, const SeverityOptions& options,
                    const Suppressions& suppressions, zelcfg_tool::FaultRecord* record);

void ApplyCheckRules(const ProjectConfig& config, const SeverityOptions& options,
                     const Suppressions& suppressions, zelcfg_tool::FileCheck* check);

}  // namespace zelplant

#endif  // ZELCFG_PLANT_CHECK_RULES_H_
