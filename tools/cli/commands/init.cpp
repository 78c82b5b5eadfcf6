// zelcfg init: a first target station file or station list of a plant from its system
// revision file and station type file (the plant checks' init), written by the library's
// writers into a temporary file and then put in place by the tool's checked replacement, with
// the line ends of the project file of the file written.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <functional>

#include "commands.h"
#include "plant_init.h"
#include "project_config.h"
#include "zelcfg_toolkit/files/config_files.h"
#include "zelcfg_toolkit/files/input_file.h"
#include "zelcfg_toolkit/files/output_file.h"
#include "zelcfg_toolkit/files/temp_file.h"
#include "zelcfg_toolkit/files/tool_error.h"
#include "zelcfg_toolkit/format/line_ends.h"
#include "zelcfg_toolkit/text/text_encoding.h"

namespace zelcfg_tool {

namespace {

// The reason of a failed init, as a message about the file that failed.
ToolError InitError(const zelplant::InitResult& result) {
  const std::string reason = result.result > 0
                                 ? "has " + std::to_string(result.result) + " faults"
                                 : ResultText(result.result);
  return FileError(result.failedPath, reason);
}

void ReportSkipped(const zelplant::InitResult& result) {
  for (const std::string& why : result.skipped) WriteShown(stderr, "zelcfg: init: " + why + "\n");
}

// The line end that the project file of `out` gives the files written ([output] line-ends),
// "" when there is none or it names none: the writers' CR LF stays. Throws ToolError for a
// faulty project file.
std::string ProjectLineEnd(const std::string& out) {
  zelplant::ProjectConfig config;
  std::string error;
  if (!zelplant::FindProjectConfig(out, &config, &error)) throw ToolError(error);
  return config.lineEnds == "lf" ? "\n" : "";
}

}  // namespace

int RunInit(const InitOptions& options) {
  if (options.out.empty() && !options.dryRun) throw ToolError("init: -o OUT or --dry-run");
  if (!options.out.empty()) CheckOutputPath(options.out);
  const std::string lineEnd = options.out.empty() ? "" : ProjectLineEnd(options.out);
  TempFile temp(options.list ? ".stations.cfg" : ".target.cfg");
  zelplant::InitInput input;
  input.sysrev = options.sysrev;
  input.types = options.types;
  input.output = temp.path();
  input.stationList = options.list;
  const zelplant::InitResult result = zelplant::InitPlant(input);
  ReportSkipped(result);
  if (result.result != 0) {
    zelplant::InitResult named = result;
    if (named.failedPath == temp.path()) named.failedPath = "the temporary file";
    throw InitError(named);
  }
  if (options.dryRun) temp.CopyToStdout();
  else if (lineEnd.empty()) ReplaceFileContents(options.out, ReadInputFile(temp.path()));
  else ReplaceFileBytes(options.out, WithLineEnd(ReadInputFile(temp.path()), lineEnd));
  // A file without some of the project's stations is written, but is not what was asked.
  return result.skipped.empty() ? kExitClean : kExitFaults;
}

void AddInit(CLI::App& app, InitOptions& o, std::function<int()>* run) {
  CLI::App* cmd = app.add_subcommand(
      "init", "Write a target station file or station list for the stations of a project");
  cmd->footer(
      "Every station of the system revision file, with the group, sub-groups, kind and "
      "redundancy of its type in the station type file and the library's default elements, "
      "written as the library writes it. Stations that cannot be written are named on "
      "standard error. The file is written with the line ends that the [output] table of the "
      ".zelcfg.toml of its folder (or a folder above it) names. Exit status 0 when written, 1 "
      "when written without the stations named, 2 when a file cannot be used.");
  cmd->add_option("--sysrev", o.sysrev, "The system revision file of the project")->required();
  cmd->add_option("--types", o.types, "The station type file")->required();
  cmd->add_option("-o,--output", o.out, "The file to write (replaced safely)");
  cmd->add_flag("--list", o.list, "Write a station list instead of a target station file");
  cmd->add_flag("--dry-run", o.dryRun, "Print the file on standard output instead");
  cmd->callback([run, &o] { *run = [&o] { return RunInit(o); }; });
}

}  // namespace zelcfg_tool
