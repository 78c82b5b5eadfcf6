// Severity of a record.
#include "severity.h"

namespace zelplant {

RuleSeverity EffectiveSeverity(int32_t code, bool isError, const ProjectConfig& config,
                               const SeverityOptions& options) {
  if (isError) return RuleSeverity::kError;
  RuleSeverity severity = RuleSeverity::kWarning;
  auto configured = config.rules.find(code);
  if (configured != config.rules.end()) severity = configured->second;
  // --enable turns a rule that is off back on; one the project raised to an error stays so.
  if (options.enable.count(code) != 0 && severity == RuleSeverity::kOff)
    severity = RuleSeverity::kWarning;
  if (options.disable.count(code) != 0) severity = RuleSeverity::kOff;
  if (options.warningsAsErrors && severity == RuleSeverity::kWarning) severity = RuleSeverity::kError;
  return severity;
}

}  // namespace zelplant
