// zelcfg check: every file examined by the library, its records written in the chosen
// format, a summary line for each file (unless quiet). A file that cannot be read or told is
// reported on standard error and the others are still checked.
#include <CLI/CLI.hpp>
#include <functional>
#include <cstdio>

#include "commands.h"
#include "zelcfg_toolkit/faults/check_report.h"
#include "zelcfg_toolkit/faults/fault_records.h"
#include "zelcfg_toolkit/files/config_files.h"
#include "zelcfg_toolkit/files/tool_error.h"
#include "zelcfg_toolkit/text/text_encoding.h"

namespace zelcfg_tool {

static void PrintFailure(const FileCheck& check) {
  std::fflush(stdout);
  WriteShown(stderr, std::string("zelcfg: ") + FileError(check.path, check.failure).what() + "\n");
  std::fflush(stderr);
}

// The file checked, or the reason it could not be, which goes to standard error at once.
static FileCheck CheckOne(const std::string& path, const std::string& kind,
                          const RecordSink& sink) {
  FileCheck check;
  try {
    check = CheckFile(OpenInput(path, kind), sink);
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
    FileCheck check = CheckOne(path, options.kind, report->Sink());
    unreadable = unreadable || !check.failure.empty();
    faults = faults || check.faults > 0;
    report->Add(check);
  }
  report->Finish();
  if (unreadable) return kExitBadCall;
  return faults ? kExitFaults : kExitClean;
}

void AddCheck(CLI::App& app, CheckOptions& o, std::function<int()>* run) {
  CLI::App* cmd = app.add_subcommand(
      "check", "Print the library's fault report of each file and a summary line per file");
  cmd->footer(
      "Each fault: the file name, line number, message, the line and a caret under the "
      "faulty field. Exit status 0 when every file is clean, 1 when any has faults, 2 when "
      "a file cannot be read or its kind cannot be told (the other files are checked).");
  cmd->add_option("FILE", o.files, "Configuration files to examine (- for standard input)")
      ->required();
  cmd->add_option("--kind", o.kind, kKindHelp)->check(CLI::IsMember(kKindWords));
  cmd->add_option("--format", o.format,
                  "text (the library's report, the default), gnu (FILE:LINE:COL: error: ...), "
                  "msvc (FILE(LINE,COL): error ZC...: ...), json or sarif")
      ->check(CLI::IsMember(std::vector<std::string>(std::begin(kCheckFormats),
                                                     std::end(kCheckFormats))));
  cmd->add_flag("-q,--quiet", o.quiet, "Print the faults only, no summary line per file");
  cmd->callback([run, &o] { *run = [&o] { return RunCheck(o); }; });
}

}  // namespace zelcfg_tool
