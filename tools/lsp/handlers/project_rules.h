// The project file's say over a document's diagnostics: the rule severities of the
// .zelcfg.toml found upwards from the document's file and the suppression comments of the
// document, as `zelcfg check` applies them.
#ifndef ZELCFG_TOOL_LSP_PROJECT_RULES_H_
#define ZELCFG_TOOL_LSP_PROJECT_RULES_H_

#include <string>
#include <vector>

#include "handlers/diagnostics.h"
#include "protocol/document.h"

namespace zelcfg_tool {

// The local path of a file: URI; "" for a URI of another scheme (an unsaved document).
std::string PathOfFileUri(const std::string& uri);

// Drops the warnings that the project turns off or a comment silences, and raises those the
// project makes errors (a document of no file, "untitled:", has only its comments). Faults stay as they are. Returns "" or, for a project file that
// cannot be read or is faulty, the reason (the severities are then the library's; the
// comments still silence).
std::string ApplyProjectRules(const Document& doc, std::vector<Fault>* faults);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_LSP_PROJECT_RULES_H_
