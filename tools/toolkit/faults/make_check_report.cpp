// The format that --format names, among those of report_formats.h.
#include "faults/report_formats.h"
#include "zelcfg_toolkit/faults/check_report.h"
#include "zelcfg_toolkit/files/tool_error.h"

namespace zelcfg_tool {

// The same five words stand in MakeCheckReport's comparisons and in its error message; a new
// format has to be added in all three places.
const char* const kCheckFormats[5] = {"text", "gnu", "msvc", "json", "sarif"};

// An empty format means text. The match is exact, case included, and an unknown word throws
// ToolError instead of returning null.
std::unique_ptr<CheckReport> MakeCheckReport(const std::string& format,
                                             const ReportOptions& options) {
  if (format.empty() || format == "text") return NewTextReport(options);
  if (format == "gnu") return NewGnuReport(options);
  if (format == "msvc") return NewMsvcReport(options);
  if (format == "json") return NewJsonReport(options);
  if (format == "sarif") return NewSarifReport(options);
  throw ToolError("--format: \"" + format + "\" is none of text, gnu, msvc, json, sarif");
}

}  // namespace zelcfg_tool
