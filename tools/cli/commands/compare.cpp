// zelcfg compare: the library's comparison report of two target station files, in the
// character set that the project file of the files names (the library's own, Shift-JIS,
// unless it says UTF-8).
#include <CLI/CLI.hpp>
#include <functional>
#include <filesystem>
#include <memory>
#include <system_error>

#include "commands.h"
#include "project_config.h"
#include "zelcfg.h"
#include "zelcfg_toolkit/compare/compare_views.h"
#include "zelcfg_toolkit/compare/config_diff.h"
#include "zelcfg_toolkit/faults/load_failure.h"
#include "zelcfg_toolkit/files/binary_stdout.h"
#include "zelcfg_toolkit/files/config_files.h"
#include "zelcfg_toolkit/files/input_file.h"
#include "zelcfg_toolkit/files/output_file.h"
#include "zelcfg_toolkit/files/temp_file.h"
#include "zelcfg_toolkit/files/std_output.h"
#include "zelcfg_toolkit/files/tool_error.h"
#include "zelcfg_toolkit/platform.h"
#include "zelcfg_toolkit/text/text_encoding.h"

namespace zelcfg_tool {

// A file to compare as the library reads it: at its own path or, for standard input, from a
// temporary copy, whose name the report then shows as kStdinName.
struct CompareInput {
  InputFile file;   // as opened (kStdinName and its content for standard input)
  std::string path;
  std::unique_ptr<TempFile> copy;
};

// Both files must be target station files that can be read; a faulty one is still compared
// (the report lists its faults).
static CompareInput CheckCompareInput(const std::string& path) {
  InputFile file = OpenTargetInput(path);
  CompareInput input;
  input.file = file;
  input.path = path;
  if (file.fromStdin) {
    input.copy.reset(new TempFile(".cfg"));
    input.path = input.copy->path();
    WriteWholeFile(input.path, file.content);
  }
  return input;
}

// The report with the temporary copy's name replaced by "<stdin>".
static std::string NameStdin(std::string report, const CompareInput& input) {
  if (!input.copy) return report;
  const std::string quoted = "\"" + input.path + "\"";
  for (size_t at = report.find(quoted); at != std::string::npos; at = report.find(quoted, at))
    report.replace(at, quoted.size(), std::string("\"") + kStdinName + "\"");
  return report;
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

// A view to standard output: to a console as its text (`shown` in the output's character
// set, or a UTF-8 document), else as the bytes.
static void WriteView(const std::string& text, bool utf8Document) {
  if (platform::IsTerminal(stdout)) {
    if (utf8Document) WriteUtf8Document(stdout, text); else WriteShown(stdout, text);
    FinishStdout();
  } else {
    WriteStdoutBytes(text);
  }
}

// Throws ToolError when the project file of a file compared is faulty: its settings would be
// passed over unsaid.
static void CheckProjectFiles(const CompareOptions& o) {
  for (const std::string* path : {&o.local, &o.remote}) {
    zelplant::ProjectConfig config;
    std::string error;
    if (*path != kStdinPath && !zelplant::FindProjectConfig(*path, &config, &error))
      throw ToolError(error);
  }
}

// The character set of the report and of the text printed, as the project files of the files
// compared name it ([output] encoding) unless --encoding is given: true when the report is
// to be UTF-8.
static bool ReportIsUtf8(const CompareOptions& o) {
  return !o.encodingGiven && UseProjectEncoding({o.local, o.remote}) == "utf-8";
}

// --brief, --json, --html: the files loaded here; a file with faults is not compared (its
// fault report goes to standard error).
static int RunView(const CompareOptions& o, const CompareInput& l, const CompareInput& r) {
  ZelTgtStnInfo local, remote;
  bool faulty = ReportLoadFailure(l.file, LoadInput(local, l.file));
  faulty = ReportLoadFailure(r.file, LoadInput(remote, r.file)) || faulty;
  if (faulty) return kExitBadCall;
  ConfigCompare c = CompareConfigs(local, remote);
  if (o.brief) WriteView(ShownUtf8(stdout, BriefView(c)), false);
  if (o.json) WriteView(JsonView(c, l.file.path, r.file.path), true);
  if (!o.html.empty()) ReplaceFileContents(o.html, HtmlView(c, l.file.path, r.file.path));
  return c.Identical() ? kExitClean : kExitFaults;
}

int RunCompare(const CompareOptions& options) {
  CheckProjectFiles(options);
  const bool utf8Report = ReportIsUtf8(options);
  CompareInput local = CheckCompareInput(options.local);
  CompareInput remote = CheckCompareInput(options.remote);
  const bool fromStdin = local.copy || remote.copy;
  if (ViewCount(options) > 1 || (ViewCount(options) == 1 && !options.report.empty()))
    throw ToolError("compare: --brief, --json, --html and --report exclude each other");
  if (!options.html.empty()) {
    CheckOutputPath(options.html);
    CheckReportIsNoInput(options.html, options.local);
    CheckReportIsNoInput(options.html, options.remote);
  }
  if (ViewCount(options) == 1) return RunView(options, local, remote);

  if (!options.report.empty()) {
    CheckOutputPath(options.report);
    CheckReportIsNoInput(options.report, options.local);
    CheckReportIsNoInput(options.report, options.remote);
  }
  // The library writes the report; to standard output, with the name of standard input put
  // in, or as UTF-8, it goes through a temporary file.
  const bool rewritten = fromStdin || utf8Report;
  std::unique_ptr<TempFile> temp;
  std::string reportPath = options.report;
  if (reportPath.empty() || rewritten) {
    temp.reset(new TempFile(".txt"));
    reportPath = temp->path();
  }

  int32_t verdict = -1;
  int32_t result = ZelCompareTgtStnInfo(reportPath.c_str(), local.path.c_str(),
                                        remote.path.c_str(), &verdict);
  if (result != 0)
    throw FileError(reportPath, ResultText(result));
  if (fromStdin && options.report.empty()) {
    WriteWholeFile(reportPath, NameStdin(NameStdin(ReadInputFile(reportPath), local), remote));
  } else if (rewritten && !options.report.empty()) {
    std::string report = NameStdin(NameStdin(ReadInputFile(reportPath), local), remote);
    ReplaceFileContents(options.report, utf8Report ? Utf8FromLibrary(report) : report);
    temp.reset();
  }
  if (temp) temp->CopyToStdout(true);

  if (verdict == 1) return kExitClean;
  if (verdict == 0) return kExitFaults;
  return kExitBadCall;
}

void AddCompare(CLI::App& app, CompareOptions& o, std::function<int()>* run) {
  CLI::App* cmd = app.add_subcommand(
      "compare", "Write the comparison report of two target station files");
  cmd->footer(
      "Exit status 0 when they seem identical, 1 when they differ, 2 when they could not be "
      "compared (a file with faults: the report lists them) or cannot be read.");
  cmd->add_option("LOCAL", o.local, "The local target station file")->required();
  cmd->add_option("REMOTE", o.remote, "The remote target station file")->required();
  cmd->add_option("--report", o.report,
                  "Write the report to this file (replaced) instead of standard output");
  cmd->add_flag("--brief", o.brief,
                "Instead of the report: one line per differing header item, station or unit, "
                "or \"identical\"");
  cmd->add_flag("--json", o.json,
                "Instead of the report: every difference as JSON (docs/compare-json.md)");
  cmd->add_option("--html", o.html,
                  "Instead of the report: write a page of the differences to this file");
  cmd->callback([run, &o, &app, cmd] {
    *run = [&o, &app, cmd] {
      o.encodingGiven = GlobalOptionGiven(app, *cmd, "--encoding");
      return RunCompare(o);
    };
  });
}

}  // namespace zelcfg_tool
