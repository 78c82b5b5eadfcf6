// zelcfg audit: the files of a plant held against each other (the plant checks' audit), its
// findings written in the formats of check. The findings' messages are English: the library
// has no Japanese texts for them.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <functional>

#include "audit.h"
#include "audit_records.h"
#include "commands.h"
#include "finding_rules.h"
#include "project_config.h"
#include "project_plant.h"
#include "zelcfg_toolkit/faults/check_report.h"
#include "zelcfg_toolkit/files/tool_error.h"
#include "zelcfg_toolkit/text/text_encoding.h"

namespace zelcfg_tool {

namespace {

bool NoFileGiven(const AuditOptions& o) {
  return o.target.empty() && o.list.empty() && o.sysrev.empty() && o.computer.empty() &&
         o.folder.empty() && o.types.empty();
}

// The plant's files of the project file found from the current folder (none when there is
// no project file or it names none); *project is that file. Throws ToolError for a faulty
// project file.
zelplant::AuditInput ProjectInput(zelplant::ProjectConfig* project) {
  std::string error;
  if (!zelplant::FindProjectConfig(".", project, &error)) throw ToolError(error);
  return zelplant::AuditInputOf(project->plant, ".");
}

// The files named by the options.
zelplant::AuditInput InputOf(const AuditOptions& o) {
  zelplant::AuditInput input;
  input.target = o.target;
  input.list = o.list;
  input.sysrev = o.sysrev;
  input.computer = o.computer;
  input.folder = o.folder;
  input.types = o.types;
  return input;
}

void PrintUnusable(const FileCheck& check) {
  std::fflush(stdout);
  WriteShown(stderr, "zelcfg: " + FailureLine(check.path, check.failure) + "\n");
  std::fflush(stderr);
}

}  // namespace

int RunAudit(const AuditOptions& options) {
  // With no file given, the project file that names them says how the report is written and
  // what its rules are worth; else those of the files.
  zelplant::ProjectConfig project;
  const bool named = NoFileGiven(options);
  const zelplant::AuditInput input = named ? ProjectInput(&project) : InputOf(options);
  std::string error;
  if (!zelplant::CheckAuditInput(input, &error)) throw ToolError(error);
  zelplant::SeverityOptions severities;
  if (!zelplant::ReadSeverityOptions(options.warningsAsErrors, options.enable, options.disable,
                                     &severities, &error))
    throw ToolError(error);
  if (!options.encodingGiven && named) UseProjectEncoding({project.path});
  else if (!options.encodingGiven)
    UseProjectEncoding({input.target, input.list, input.sysrev, input.types});
  zelplant::AuditReport audit = zelplant::Audit(input);
  if (!zelplant::ApplyFindingRules(input, named ? &project : nullptr, severities, &audit, &error))
    throw ToolError(error);
  ReportOptions reportOptions;
  reportOptions.quiet = true;
  reportOptions.colour = ColourOn(stdout);
  std::unique_ptr<CheckReport> report = MakeCheckReport(options.format, reportOptions);
  for (const FileCheck& check : zelplant::AuditChecks(input, audit)) {
    if (!check.failure.empty()) PrintUnusable(check);
    report->Add(check);
  }
  report->Finish();
  return zelplant::AuditExitStatus(audit);
}

void AddAudit(CLI::App& app, AuditOptions& o, std::function<int()>* run) {
  CLI::App* cmd = app.add_subcommand(
      "audit", "Hold the files of a plant against each other and report where they disagree");
  cmd->footer(
      "Give two or more of a target station file, a station list, the control system's "
      "system revision file (a path, or a computer and project folder) and the station type "
      "file. Each finding names its rule (ZC150 and after), the file and line of each side "
      "and, where one is clear, the fix. With no file given, the files that the [plant] "
      "table of the .zelcfg.toml of the current folder (or a folder above it) names are "
      "audited; its [output] encoding sets the report's character set unless --encoding "
      "is given, and its [rules] what each rule is worth (else the .zelcfg.toml of each "
      "file's own folder); a comment line \"# zelcfg: ignore ZC152\" silences a rule on the "
      "next line of its file. Messages are in English. Exit status 0 when the files agree, "
      "1 on findings, 2 when a file cannot be used.");
  cmd->add_option("--target", o.target, "The target station file");
  cmd->add_option("--list", o.list, "The station list");
  cmd->add_option("--sysrev", o.sysrev, "The system revision file of the project");
  cmd->add_option("--computer", o.computer,
                  "The engineering computer whose share holds the system revision file");
  cmd->add_option("--folder", o.folder, "The project folder on that computer");
  cmd->add_option("--types", o.types, "The station type file");
  cmd->add_option("--format", o.format, "text, gnu, msvc, json or sarif, as for check")
      ->check(CLI::IsMember(std::vector<std::string>(std::begin(kCheckFormats),
                                                     std::end(kCheckFormats))));
  cmd->add_flag("--warnings-as-errors", o.warningsAsErrors,
                "Report every finding whose rule is on as an error");
  cmd->add_option("--enable", o.enable, "Turn on a rule that the project file turns off (ZC152)");
  cmd->add_option("--disable", o.disable, "Turn a rule off (ZC152)");
  cmd->callback([run, &o, &app, cmd] {
    *run = [&o, &app, cmd] {
      o.encodingGiven = GlobalOptionGiven(app, *cmd, "--encoding");
      return RunAudit(o);
    };
  });
}

}  // namespace zelcfg_tool
