// The findings of an audit of the plant that a project file names (its [plant] table) as
// diagnostics of each of the plant's files: the language server's workspace diagnostics.
// The plant's open documents are audited as the editor holds them, the other files as
// stored.
#ifndef ZELCFG_TOOL_LSP_PLANT_AUDIT_H_
#define ZELCFG_TOOL_LSP_PLANT_AUDIT_H_

#include <map>
#include <string>
#include <vector>

#include "project_config.h"
#include "protocol/document.h"

namespace zelcfg_tool {

// By URI (that of the document open on a file, else the file's own), the diagnostics of the
// findings on each file of the plant, as the items of a JSON array ("" for a file without
// findings: every plant file has its entry). Empty when the project names fewer than two
// files. The project's [rules] and the suppression comments of the files (of an open one, the
// editor's text) apply as for `zelcfg audit`: a finding turned off or silenced is left out,
// one raised to an error is an error. A finding lies on its line and names the other side's
// line as related information; `ruleDocs` as for DiagnosticsText.
std::map<std::string, std::string> PlantAuditDiagnostics(
    const zelplant::ProjectConfig& config, const std::vector<const Document*>& open,
    const std::string& ruleDocs);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_LSP_PLANT_AUDIT_H_
