#include "handlers/project_rules.h"

#include "project_config.h"
#include "severity.h"
#include "suppressions.h"
#include "zelcfg.h"

namespace zelcfg_tool {

namespace {

// The tool's code of a record (123 for ZC123), from the library's code table.
int32_t ToolCode(const Fault& f) {
  const ZELCODEINFO* row = ZelCodeInfo(f.severity, f.code);
  return row != nullptr ? zelplant::ParseRuleCode(row->pszId) : 0;
}

}  // namespace

ProjectLookup LookUpProject(const std::string& path) {
  ProjectLookup found;
  // A faulty project file is reported and passed over.
  if (!path.empty() && !zelplant::FindProjectConfig(path, &found.config, &found.error))
    found.config = zelplant::ProjectConfig{};
  return found;
}

void ApplyProjectRules(const Document& doc, const zelplant::ProjectConfig& config,
                       std::vector<Fault>* faults) {
  // The comments count whether or not a project file is found.
  const zelplant::Suppressions silenced = zelplant::ReadSuppressions(doc.libraryBytes());
  std::vector<Fault> kept;
  for (Fault& f : *faults) {
    if (f.severity == ZEL_SEVERITY_WARNING) {
      const int32_t code = ToolCode(f);
      zelplant::RuleSeverity s = zelplant::EffectiveSeverity(code, false, config, {});
      if (s == zelplant::RuleSeverity::kOff || zelplant::IsSuppressed(silenced, code, f.line))
        continue;
      if (s == zelplant::RuleSeverity::kError) f.raised = true;
    }
    kept.push_back(std::move(f));
  }
  faults->swap(kept);
}

}  // namespace zelcfg_tool
