// Rules applied to an audit.
#include "finding_rules.h"

#include <map>
#include <utility>
#include <vector>

#include "suppressions.h"
#include "zelcfg_toolkit/files/tool_error.h"

namespace zelplant {
namespace {

// The tool's code of a finding: 152 for ZC152, as for a check's warning.
constexpr int32_t kWarningCodeBase = 100;

// What holds for the findings of one file.
struct FileRules {
  ProjectConfig config;
  bool commented = false;      // a local file, whose comments are read
  bool commentsRead = false;
  Suppressions suppressions;
};

// The rules of each local file of `input`, by the path the findings name it with.
bool RulesOfFiles(const AuditInput& input, const ProjectConfig* named,
                  std::map<std::string, FileRules>* out, std::string* error) {
  for (const std::string* file : {&input.target, &input.list, &input.sysrev, &input.types}) {
    if (file->empty()) continue;
    FileRules rules;
    rules.commented = true;
    if (named != nullptr) rules.config = *named;
    else if (!FindProjectConfig(*file, &rules.config, error)) return false;
    out->emplace(*file, std::move(rules));
  }
  return true;
}

// The comments of the file, read once. False with `*error` when it cannot be read.
bool ReadComments(const std::string& file, FileRules* rules, std::string* error) {
  if (!rules->commented || rules->commentsRead) return true;
  try {
    rules->suppressions = ReadFileSuppressions(file);
  } catch (const zelcfg_tool::ToolError& e) {
    *error = e.what();
    return false;
  }
  rules->commentsRead = true;
  return true;
}

}  // namespace

bool ApplyFindingRules(const AuditInput& input, const ProjectConfig* named,
                       const SeverityOptions& options, AuditReport* report, std::string* error) {
  std::map<std::string, FileRules> byFile;
  if (!RulesOfFiles(input, named, &byFile, error)) return false;
  std::vector<Finding> kept;
  for (const Finding& finding : report->findings) {
    // A file not given (the share's system revision file): the named project's rules, no comments.
    FileRules& rules = byFile[finding.at.file];
    if (!rules.commented && named != nullptr) rules.config = *named;
    if (!ReadComments(finding.at.file, &rules, error)) return false;
    const int32_t code = kWarningCodeBase + finding.code;
    const RuleSeverity severity = EffectiveSeverity(code, false, rules.config, options);
    if (severity == RuleSeverity::kOff || IsSuppressed(rules.suppressions, code, finding.at.line))
      continue;
    kept.push_back(finding);
    kept.back().raised = severity == RuleSeverity::kError;
  }
  report->findings.swap(kept);
  return true;
}

}  // namespace zelplant
