// The severity a record of a check ends with: the library's (fault or warning), changed by the
// project file's [rules], --enable/--disable and --warnings-as-errors, in that order. Faults
// stay errors whatever is asked: a file with faults does not load.
#ifndef ZELCFG_PLANT_SEVERITY_H_
#define ZELCFG_PLANT_SEVERITY_H_

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "project_config.h"

namespace zelplant {

struct SeverityOptions {
  bool warningsAsErrors = false;
  std::set<int32_t> enable;   // the tool's codes: on again when [rules] turns them off
  std::set<int32_t> disable;  // off
};

// The severity options of a call from --warnings-as-errors and the words of --enable and
// --disable. False with `*error` (`--enable: "ZC12" is no rule code (ZC123)`) for a word that
// is no rule code.
bool ReadSeverityOptions(bool warningsAsErrors, const std::vector<std::string>& enable,
                         const std::vector<std::string>& disable, SeverityOptions* out,
                         std::string* error);

// For the tool's code `code` of a record that the library gave as an error (`isError`) or a
// warning: kOff, kWarning or kError.
RuleSeverity EffectiveSeverity(int32_t code, bool isError, const ProjectConfig& config,
                               const SeverityOptions& options);

}  // namespace zelplant

#endif  // ZELCFG_PLANT_SEVERITY_H_
