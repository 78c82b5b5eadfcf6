// zelcfg check: every file examined by the library, its records written in the chosen
// format, a summary line for each file (unless quiet). A file that cannot be read or told is
// reported on standard error and the others are still checked.
#include <CLI/CLI.hpp>
#include <functional>
#include <cstdio>

#include "check_rules.h"
#include "commands.h"
#include "folder_walk.h"
#include "project_config.h"
#include "project_output.h"
#include "suppressions.h"
#include "zelcfg_toolkit/faults/check_report.h"
#include "zelcfg_toolkit/faults/fault_records.h"
#include "zelcfg_toolkit/files/config_files.h"
#include "zelcfg_toolkit/files/input_file.h"
#include "zelcfg_toolkit/files/tool_error.h"
#include "zelcfg_toolkit/text/text_encoding.h"

namespace zelcfg_tool {

static void PrintFailure(const FileCheck& check) {
  std::fflush(stdout);
  WriteShown(stderr, "zelcfg: " + FailureLine(check.path, check.failure) + "\n");
  std::fflush(stderr);
}

// The name of a file checked in the records: as named, <stdin> for "-".
static std::string CheckedPath(const std::string& path) {
  return path == kStdinPath ? std::string(kStdinName) : path;
}

// Why `path` could not be checked, as UTF-8, from a line for standard error about it or
// about something else (another file, a project file's setting): the line without the file's
// name in front.
static std::string ReasonAbout(const std::string& path, const ToolError& e) {
  std::string line = e.what();
  const std::string prefix = FilePrefix(path);
  if (line.compare(0, prefix.size(), prefix) == 0) line = line.substr(prefix.size());
  return Utf8FromShown(stderr, line);
}

// The project file of a named file (none for standard input). Throws ToolError when the one
// found is faulty.
static zelplant::ProjectConfig ProjectOf(const std::string& path) {
  zelplant::ProjectConfig config;
  std::string error;
  if (path != kStdinPath && !zelplant::FindProjectConfig(path, &config, &error))
    throw ToolError(error);
  return config;
}

// The check of `file` with the rules applied: to each record as it comes, before it goes on
// to `sink`; without a sink, to the records kept.
static FileCheck CheckWithRules(const InputFile& file, const zelplant::ProjectConfig& config,
                                const zelplant::SeverityOptions& severities,
                                const zelplant::Suppressions& suppressions,
                                const RecordSink& sink) {
  if (!sink) {
    FileCheck check = CheckFile(file);
    zelplant::ApplyCheckRules(config, severities, suppressions, &check);
    return check;
  }
  int32_t warnings = 0;
  int32_t raised = 0;
  FileCheck check = CheckFile(file, [&](FaultRecord& r) {
    if (!zelplant::ApplyCheckRule(config, severities, suppressions, &r)) return;
    warnings += r.warning ? 1 : 0;
    raised += r.warning && r.raised ? 1 : 0;
    sink(r);
  });
  check.handedWarnings = warnings;
  check.handedRaised = raised;
  return check;
}

// The file checked with the rules of its project applied, or the reason it could not be,
// which goes to standard error at once.
static FileCheck CheckOne(const std::string& path, const CheckOptions& options,
                          const zelplant::SeverityOptions& severities, const RecordSink& sink) {
  FileCheck check;
  try {
    const zelplant::ProjectConfig config = ProjectOf(path);
    const std::string kind =
        options.kind.empty() ? zelplant::KindOfFile(config, path) : options.kind;
    const InputFile file = OpenInput(path, kind);
    const zelplant::Suppressions suppressions = file.fromStdin
        ? zelplant::ReadSuppressions(file.content) : zelplant::ReadFileSuppressions(path);
    check = CheckWithRules(file, config, severities, suppressions, sink);
  } catch (const FileError& e) {
    check.path = CheckedPath(path);
    check.failure = e.path() == check.path ? Utf8FromLibrary(e.reason())
                                           : ReasonAbout(check.path, e);
  } catch (const ToolError& e) {
    check.path = CheckedPath(path);
    check.failure = ReasonAbout(check.path, e);
  }
  if (!check.failure.empty()) PrintFailure(check);
  return check;
}

bool GlobalOptionGiven(const CLI::App& app, const CLI::App& cmd, const char* name) {
  return app.count(name) + cmd.count(name) > 0;
}

std::string UseProjectEncoding(const std::vector<std::string>& files) {
  std::string option, error;
  if (!zelplant::CommonReportEncoding(files, &option, &error)) throw ToolError(error);
  if (!option.empty()) ChooseOutputCharset(option);
  return option;
}

int RunCheck(const CheckOptions& options) {
  zelplant::SeverityOptions severities;
  std::string error;
  if (!zelplant::ReadSeverityOptions(options.warningsAsErrors, options.enable, options.disable,
                                     &severities, &error))
    throw ToolError(error);
  std::vector<std::string> files;
  if (!zelplant::ExpandFolders(options.files, &files, &error)) throw ToolError(error);
  if (!options.encodingGiven) UseProjectEncoding(files);

  ReportOptions reportOptions;
  reportOptions.quiet = options.quiet;
  reportOptions.colour = ColourOn(stdout);
  std::unique_ptr<CheckReport> report = MakeCheckReport(options.format, reportOptions);

  bool unreadable = false;
  bool faults = false;
  for (const std::string& path : files) {
    FileCheck check = CheckOne(path, options, severities, report->Sink());
    unreadable = unreadable || !check.failure.empty();
    faults = faults || check.faults > 0 || check.raisedWarnings() > 0;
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
      "a file cannot be read or its kind cannot be told (the other files are checked). "
      "A .zelcfg.toml in the file's folder or above sets rule severities, file kinds and "
      "which files of a folder are checked; a comment line \"# zelcfg: ignore ZC123\" "
      "silences a rule on the next line, \"# zelcfg: ignore-file ZC123\" in the file.");
  cmd->add_option("FILE", o.files,
                  "Configuration files or folders to examine (- for standard input)")
      ->required();
  cmd->add_option("--kind", o.kind, kKindHelp)->check(CLI::IsMember(kKindWords));
  cmd->add_option("--format", o.format,
                  "text (the library's report, the default), gnu (FILE:LINE:COL: error: ...), "
                  "msvc (FILE(LINE,COL): error ZC...: ...), json or sarif")
      ->check(CLI::IsMember(std::vector<std::string>(std::begin(kCheckFormats),
                                                     std::end(kCheckFormats))));
  cmd->add_flag("-q,--quiet", o.quiet, "Print the faults only, no summary line per file");
  cmd->add_flag("--warnings-as-errors", o.warningsAsErrors,
                "Report every warning that is on as an error (exit status 1)");
  cmd->add_option("--enable", o.enable, "Turn on a rule that the project file turns off (ZC123)");
  cmd->add_option("--disable", o.disable, "Turn a rule off (ZC123)");
  cmd->callback([run, &o, &app, cmd] {
    *run = [&o, &app, cmd] {
      o.encodingGiven = GlobalOptionGiven(app, *cmd, "--encoding");
      return RunCheck(o);
    };
  });
}

}  // namespace zelcfg_tool
