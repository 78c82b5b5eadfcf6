// What the project file, the call's severity options and the suppression comments make of an
// audit's findings, as they do of a check's warnings: the findings of a rule turned off and
// those a comment silences go, those raised to errors are marked so.
#ifndef ZELCFG_PLANT_FINDING_RULES_H_
#define ZELCFG_PLANT_FINDING_RULES_H_

#include <string>

#include "audit.h"
#include "project_config.h"
#include "severity.h"

namespace zelplant {

// Applies the rules to the findings of `report`, the audit of `input`. The [rules] are those
// of `named`, the project file that named the plant's files, or (null) those of each file's
// own project file; a finding is silenced by the comments of the file it lies in (a local
// file of `input`: the system revision file of a computer's share is not read again). False
// with `*error`, the report unchanged, for a faulty project file or a file whose comments
// cannot be read.
bool ApplyFindingRules(const AuditInput& input, const ProjectConfig* named,
                       const SeverityOptions& options, AuditReport* report, std::string* error);

}  // namespace zelplant

#endif  // ZELCFG_PLANT_FINDING_RULES_H_
