// zelcfg compare: the library's comparison report of two target station files.
#include <filesystem>
#include <memory>
#include <system_error>

#include "binary_stdout.h"
#include "commands.h"
#include "compare_views.h"
#include "config_diff.h"
#include "config_files.h"
#include "input_file.h"
#include "output_file.h"
#include "temp_file.h"
#include "tool_error.h"
#include "zelcfg.h"

namespace zelcfg_tool {

// Both files must be target station files that can be read; a faulty one is still compared
// (the report lists its faults).
static void CheckCompareInput(const std::string& path) {
  InputFile file = OpenInput(path, std::string());
  if (file.kind != FileKind::kTarget)
    throw FileError(path, std::string("is a ") + FileKindTitle(file.kind) +
                              ", not a target station file");
}

// The report replaces the file at its path, so it must not be one of the files compared.
static void CheckReportIsNoInput(const std::string& report, const std::string& input) {
  std::error_code ec;
  if (std::filesystem::equivalent(report, input, ec))
    throw FileError(report, "is one of the files compared; the report would replace it");
}

// How many of the views beside the report were asked for (at most one may be).
static int ViewCount(const CompareOptions& o) {
  return (o.brief ? 1 : 0) + (o.json ? 1 : 0) + (o.html.empty() ? 0 : 1);
}

// --brief, --json, --html: the files loaded here; a file with faults is not compared (its
// fault report goes to standard error).
static int RunView(const CompareOptions& o) {
  ZelTgtStnInfo local, remote;
  bool faulty = ReportLoadFailure(InputFile{o.local, FileKind::kTarget}, local.Load(o.local.c_str()));
  faulty = ReportLoadFailure(InputFile{o.remote, FileKind::kTarget},
                             remote.Load(o.remote.c_str())) || faulty;
  if (faulty) return kExitBadCall;
  ConfigCompare c = CompareConfigs(local, remote);
  if (o.brief) WriteStdoutBytes(BriefView(c));
  if (o.json) WriteStdoutBytes(JsonView(c, o.local, o.remote));
  if (!o.html.empty()) ReplaceFileContents(o.html, HtmlView(c, o.local, o.remote));
  return c.Identical() ? kExitClean : kExitFaults;
}

int RunCompare(const CompareOptions& options) {
  CheckCompareInput(options.local);
  CheckCompareInput(options.remote);
  if (ViewCount(options) > 1 || (ViewCount(options) == 1 && !options.report.empty()))
    throw ToolError("compare: --brief, --json, --html and --report exclude each other");
  if (!options.html.empty()) {
    CheckOutputPath(options.html);
    CheckReportIsNoInput(options.html, options.local);
    CheckReportIsNoInput(options.html, options.remote);
  }
  if (ViewCount(options) == 1) return RunView(options);

  std::unique_ptr<TempFile> temp;
  std::string reportPath = options.report;
  if (reportPath.empty()) {
    temp.reset(new TempFile(".txt"));
    reportPath = temp->path();
  } else {
    CheckOutputPath(reportPath);
    CheckReportIsNoInput(reportPath, options.local);
    CheckReportIsNoInput(reportPath, options.remote);
  }

  int32_t verdict = -1;
  int32_t result = ZelCompareTgtStnInfo(reportPath.c_str(), options.local.c_str(),
                                        options.remote.c_str(), &verdict);
  if (result != 0)
    throw FileError(reportPath, "the report cannot be written: " + ResultText(result));
  if (temp) temp->CopyToStdout();

  if (verdict == 1) return kExitClean;
  if (verdict == 0) return kExitFaults;
  return kExitBadCall;
}

}  // namespace zelcfg_tool
