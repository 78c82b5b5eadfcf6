// zelcfg check: every file examined by the library, its records written in the chosen
// format, a summary line for each file (unless quiet). A file that cannot be read or told is
// reported on standard error and the others are still checked.
#include <cstdio>

#include "check_report.h"
#include "commands.h"
#include "config_files.h"
#include "fault_records.h"
#include "text_encoding.h"
#include "tool_error.h"

namespace zelcfg_tool {

static void PrintFailure(const FileCheck& check) {
  std::fflush(stdout);
  WriteShown(stderr, std::string("zelcfg: ") + FileError(check.path, check.failure).what() + "\n");
  std::fflush(stderr);
}

// The file checked, or the reason it could not be, which goes to standard error at once.
static FileCheck CheckOne(const std::string& path, const std::string& kind) {
  FileCheck check;
  try {
    check = CheckFile(OpenInput(path, kind));
  } catch (const ToolError& e) {
    check.path = path == kStdinPath ? std::string(kStdinName) : path;
    check.failure = e.what();
    const std::string prefix = check.path + ": ";
    if (check.failure.compare(0, prefix.size(), prefix) == 0)
      check.failure = check.failure.substr(prefix.size());
  }
  if (!check.failure.empty()) PrintFailure(check);
  return check;
}

int RunCheck(const CheckOptions& options) {
  ReportOptions reportOptions;
  reportOptions.quiet = options.quiet;
  reportOptions.colour = ColourOn(stdout);
  std::unique_ptr<CheckReport> report = MakeCheckReport(options.format, reportOptions);

  bool unreadable = false;
  bool faults = false;
  for (const std::string& path : options.files) {
    FileCheck check = CheckOne(path, options.kind);
    unreadable = unreadable || !check.failure.empty();
    faults = faults || check.faults > 0;
    report->Add(check);
  }
  report->Finish();
  if (unreadable) return kExitBadCall;
  return faults ? kExitFaults : kExitClean;
}

}  // namespace zelcfg_tool
