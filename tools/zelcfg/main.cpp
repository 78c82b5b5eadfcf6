// zelcfg: checks, shows, formats and compares ZelCfg configuration files from the command
// line, using the library's public interface only.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <functional>

#include "commands.h"
#include "std_output.h"
#include "tool_error.h"

#ifndef ZELCFG_VERSION
// The fallback has to be a string literal, as any value given by the build must be, because Main
// joins it to "zelcfg " by literal concatenation.
#define ZELCFG_VERSION "unknown"
#endif

namespace zelcfg_tool {

namespace {

const char kKindHelp[] =
    "Kind of the file instead of recognising it from its content: target (target station "
    "file), stations (station list file) or types (station type file)";

// Values that check and show accept for --kind; fmt has a shorter list of its own.
const std::vector<std::string> kKindWords = {"target", "stations", "types"};

// Registers the subcommand and binds its options to `o`. Nothing is executed here: parsing fills
// `o` and leaves the command to run in `*run`. The callback keeps a reference to `o` and the
// pointer `run`, so both must outlive the parse, and `o` also the later call. The other Add
// functions follow the same pattern.
void AddCheck(CLI::App& app, CheckOptions& o, std::function<int()>* run) {
  CLI::App* cmd = app.add_subcommand(
      "check", "Print the library's fault report of each file and a summary line per file");
  cmd->footer(
      "Each fault: the file name, line number, message, the line and a caret under the "
      "faulty field. Exit status 0 when every file is clean, 1 when any has faults, 2 when "
      "a file cannot be read or its kind cannot be told.");
  cmd->add_option("FILE", o.files, "Configuration files to examine")->required();
  cmd->add_option("--kind", o.kind, kKindHelp)->check(CLI::IsMember(kKindWords));
  // CLI11 calls the outer lambda during parsing, and that call only stores the inner one. The work
  // therefore starts after parsing has succeeded, and whatever RunCheck throws reaches the
  // handlers around run() in Main rather than those around the parse.
  cmd->callback([run, &o] { *run = [&o] { return RunCheck(o); }; });
}

// No option is declared here as excluding another, so a combination such as --brief with --json
// passes the parser and reaches RunCompare as given.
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
  cmd->callback([run, &o] { *run = [&o] { return RunCompare(o); }; });
}

// Shares the kind words with check, so a word outside that list is refused by the parser before
// RunShow is called.
void AddShow(CLI::App& app, ShowOptions& o, std::function<int()>* run) {
  CLI::App* cmd = app.add_subcommand(
      "show", "Print every stored field of a file, one per line, or as JSON");
  cmd->footer(
      "The file header, then per station its names, type, group, sub-groups, kind, "
      "redundancy, host names and IP texts, the monitoring attributes of a station list and, "
      "per unit, the designated elements (a table of the station types of a station type "
      "file). No file name and nothing that changes between runs: usable as git's textconv "
      "driver (docs/git-diff.md). A file with faults prints its fault report on standard "
      "error, exit status 1.");
  cmd->add_option("FILE", o.file, "The configuration file")->required();
  cmd->add_flag("--json", o.json, "Print JSON instead of a table");
  cmd->add_option("--kind", o.kind, kKindHelp)->check(CLI::IsMember(kKindWords));
  cmd->callback([run, &o] { *run = [&o] { return RunShow(o); }; });
}

// As in compare, the parser puts no limits on combining the output options; RunFmt receives them
// as they were typed.
void AddFmt(CLI::App& app, FmtOptions& o, std::function<int()>* run) {
  CLI::App* cmd = app.add_subcommand(
      "fmt", "Write files in the canonical form of the library's writers, comments kept");
  cmd->footer(
      "For target station files and station lists. The records are written as the library "
      "writes them (the INFO line keeps the file's own times), comment lines stay before the "
      "record they preceded, and every line ends with CR LF, on standard output as in files. "
      "A file with faults, or one that formatting would lose parts of (texts cut to their "
      "fields, designations the writer drops, ignored fields, replaced values: the library's "
      "warnings, each named), is refused: exit status 1 and nothing written.");
  cmd->add_option("FILE", o.files, "The configuration files")->required();
  cmd->add_option("-o,--output", o.out,
                  "Write to this file (replaced) instead of standard output");
  cmd->add_flag("-i,--in-place", o.inPlace,
                "Replace each file that is not in canonical form (safely: a failed write "
                "leaves it as it was)");
  cmd->add_flag("--check", o.check,
                "Write nothing; print the names of the files that are not in canonical form, "
                "exit status 1 when there is any");
  cmd->add_flag("--diff", o.diff,
                "Write nothing; print a unified diff of what formatting would change");
  cmd->add_flag("--allow-loss", o.allowLoss,
                "Format also what the library's warnings say formatting would lose");
  // The list leaves out "types", so "fmt --kind types" ends as a parse error with kExitBadCall and
  // RunFmt is never entered.
  cmd->add_option("--kind", o.kind, kKindHelp)->check(CLI::IsMember(std::vector<std::string>{"target", "stations"}));
  cmd->callback([run, &o] { *run = [&o] { return RunFmt(o); }; });
}

// Here --kind is the kind of station, not of file, so kKindWords does not apply. Group, kind and
// redundancy carry no membership check, which means the parser passes any text on to RunElements.
void AddElements(CLI::App& app, ElementsOptions& o, std::function<int()>* run) {
  CLI::App* cmd = app.add_subcommand(
      "elements", "List the elements that may be designated on each unit of a station");
  cmd->footer(
      "For a station of the given group, kind, redundancy and sub-groups, by the library's "
      "designation rules.");
  cmd->add_option("--group", o.group, "GROUP_X, GROUP_Z or GROUP_A to GROUP_P")->required();
  cmd->add_option("--kind", o.kind, "ICS, FCS, BCV or HIS")->required();
  cmd->add_option("--redundancy", o.redundancy,
                  "SINGLE_R, SINGLE_L, DUAL_R, DUAL_L or SINGLE (default: SINGLE for ICS "
                  "and HIS, SINGLE_R otherwise)");
  // The delimiter splits each value at its commas, so "--subgroups ECC,BUS CPU" gives the three
  // entries ECC, BUS and CPU.
  cmd->add_option("--subgroups", o.subGroups,
                  "Enabled sub-groups: ECC, BUS, CPU, SMT, DSK, MEM (SG_ prefix allowed; "
                  "several values or a comma-separated list)")
      ->delimiter(',');
  cmd->add_flag("--json", o.json, "Print JSON instead of a table");
  cmd->callback([run, &o] { *run = [&o] { return RunElements(o); }; });
}

// This command has no options, so unlike the others it needs no options object and its stored
// function captures nothing.
void AddLsp(CLI::App& app, std::function<int()>* run) {
  CLI::App* cmd = app.add_subcommand(
      "lsp", "Serve the language server protocol on standard input and output");
  cmd->footer(
      "For editors: diagnostics, hover, completion, formatting, outline and quick fixes for "
      "the three kinds of configuration file. Ends on the client's exit notification or at "
      "the end of input.");
  cmd->callback([run] { *run = [] { return RunLsp(); }; });
}

}  // namespace

// Works in two stages, each with its own error handling: the parse picks one command and stores it
// in `run`, then that command is executed and its result becomes the exit status. Bad calls and
// exceptions caught in the second stage both end in kExitBadCall.
int Main(int argc, char** argv) {
  CLI::App app{"Check, show, format and compare ZelCfg configuration files.", "zelcfg"};
  app.set_version_flag("--version", "zelcfg " ZELCFG_VERSION);
  // Exactly one subcommand must be given. This guarantees that a callback has set `run` once the
  // parse returns; calling an empty std::function would throw std::bad_function_call.
  app.require_subcommand(1);
  // A path such as /work/x.cfg is a file, not a Windows-style option, on every build.
  app.allow_windows_style_options(false);

  // These objects live until Main returns because the parser writes into them and the stored
  // command reads them afterwards through a reference.
  CheckOptions check;
  CompareOptions compare;
  ShowOptions show;
  FmtOptions fmt;
  ElementsOptions elements;
  std::function<int()> run;
  AddCheck(app, check, &run);
  AddCompare(app, compare, &run);
  AddShow(app, show, &run);
  AddFmt(app, fmt, &run);
  AddElements(app, elements, &run);
  AddLsp(app, &run);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 reports help and version requests as exceptions with exit code 0, and app.exit prints
    // their text. Real parse errors skip app.exit, whose codes start at 100, so that they give the
    // tool's own status instead.
    if (e.get_exit_code() == 0) return app.exit(e);  // --help, --version
    std::fprintf(stderr, "zelcfg: %s (see zelcfg --help)\n", e.what());
    return kExitBadCall;
  }
  try {
    // The status is held back until standard output has been finished, so an exception from
    // FinishStdout replaces even a status of 0 with kExitBadCall.
    const int status = run();
    FinishStdout();
    return status;
  } catch (const ToolError& e) {
    // Output already produced is pushed out first, so that it comes before the error message when
    // both streams go to the same place.
    std::fflush(stdout);
    std::fprintf(stderr, "zelcfg: %s\n", e.what());
  } catch (const std::exception& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "zelcfg: unexpected failure: %s\n", e.what());
  }
  // Reached only from the two handlers above, since the try block returns on success.
  return kExitBadCall;
}

}  // namespace zelcfg_tool

int main(int argc, char** argv) { return zelcfg_tool::Main(argc, argv); }
