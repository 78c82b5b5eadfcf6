// Severity of a record.
#include "severity.h"

namespace zelplant {
namespace {

// The codes of the words of `option`. False with `*error` for a word that is no code.
bool ReadCodes(const char* option, const std::vector<std::string>& words,
               std::set<int32_t>* codes, std::string* error) {
  for (const std::string& word : words) {
    const int32_t code = ParseRuleCode(word);
    if (code == 0) {
      *error = std::string(option) + ": \"" + word + "\" is no rule code (ZC123)";
      return false;
    }
    codes->insert(code);
  }
  return true;
}

}  // namespace

bool ReadSeverityOptions(bool warningsAsErrors, const std::vector<std::string>& enable,
                         const std::vector<std::string>& disable, SeverityOptions* out,
                         std::string* error) {
  out->warningsAsErrors = warningsAsErrors;
  return ReadCodes("--enable", enable, &out->enable, error) &&
         ReadCodes("--disable", disable, &out->disable, error);
}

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
