// Rules applied to a check.
#include "check_rules.h"

#include <vector>

namespace zelplant {

// Drops or marks a check's warnings one record at a time, looking up severities and suppressions
// by ToolCode's number, in which warning 23 is 123 and fault -12 is 12.
int32_t ToolCode(const zelcfg_tool::FaultRecord& record) {
  return record.warning ? 100 + record.code : -record.code;
}

bool ApplyCheckRule(const ProjectConfig& config, const SeverityOptions& options,
                    const Suppressions& suppressions, zelcfg_tool::FaultRecord* record) {
  if (!record->warning) return true;
  const int32_t code = ToolCode(*record);
  const RuleSeverity severity = EffectiveSeverity(code, false, config, options);
  if (severity == RuleSeverity::kOff || IsSuppressed(suppressions, code, record->line))
    return false;
  // Written in both cases, so an earlier mark does not survive.
  record->raised = severity == RuleSeverity::kError;
  return true;
}

void ApplyCheckRules(const ProjectConfig& config, const SeverityOptions& options,
                     const Suppressions& suppressions, zelcfg_tool::FileCheck* check) {
  std::vector<zelcfg_tool::FaultRecord> kept;
  // The record is marked in place before it is copied, so the kept one carries the mark.
  for (zelcfg_tool::FaultRecord& r : check->records)
    if (ApplyCheckRule(config, options, suppressions, &r)) kept.push_back(r);
  check->records = kept;
}

}  // namespace zelplant
