// The project file's say over a document's diagnostics: the rule severities of the
// .zelcfg.toml found upwards from the document's file and the suppression comments of the
// document, as `zelcfg check` applies them.
#ifndef ZELCFG_TOOL_LSP_PROJECT_RULES_H_
#define ZELCFG_TOOL_LSP_PROJECT_RULES_H_

#include <string>
#include <vector>

#include "handlers/diagnostics.h"
#include "project_config.h"
#include "protocol/document.h"

namespace zelcfg_tool {

// The project file found upwards from a document's file, as the server keeps it between
// changes: `error` is "" or, for a project file that cannot be read or is faulty, the reason
// (the config is then empty: the severities are the library's).
struct ProjectLookup {
  zelplant::ProjectConfig config;
  std::string error;
};

// The project of the file at `path`; an empty one for "" (a document of no file, "untitled:").
ProjectLookup LookUpProject(const std::string& path);

// Drops the warnings that `config` turns off or a comment of the document silences, and
// raises those the project makes errors. Faults stay as they are.
void ApplyProjectRules(const Document& doc, const zelplant::ProjectConfig& config,
                       std::vector<Fault>* faults);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_LSP_PROJECT_RULES_H_
