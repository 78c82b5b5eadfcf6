// zelcfg: checks, shows, formats and compares ZelCfg configuration files from the command
// line, using the library's public interface only.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "commands.h"
#include "global_options.h"
#include "zelcfg_toolkit/faults/check_report.h"
#include "zelcfg_toolkit/files/std_output.h"
#include "zelcfg_toolkit/files/tool_error.h"
#include "zelcfg_toolkit/platform.h"
#include "zelcfg_toolkit/text/text_encoding.h"
#include "zelcfg_toolkit/version.h"

namespace zelcfg_tool {

int Main(int argc, char** argv) {
  platform::TreatBrokenPipeAsWriteError();
  platform::BufferStandardOutput();
  CLI::App app{"Check, show, format and compare ZelCfg configuration files.", "zelcfg"};
  app.set_version_flag("--version", std::string("zelcfg ") + ToolVersion());
  app.require_subcommand(1);
  // A path such as /work/x.cfg is a file, not a Windows-style option, on every build.
  app.allow_windows_style_options(false);

  CheckOptions check;
  CompareOptions compare;
  ShowOptions show;
  FmtOptions fmt;
  ElementsOptions elements;
  AuditOptions audit;
  InitOptions init;
  std::string explainCode;
  std::function<int()> run;
  AddCheck(app, check, &run);
  AddCompare(app, compare, &run);
  AddShow(app, show, &run);
  AddFmt(app, fmt, &run);
  AddElements(app, elements, &run);
  AddAudit(app, audit, &run);
  AddInit(app, init, &run);
  AddExplain(app, explainCode, &run);
  AddLsp(app, &run);
  GlobalOptions global;
  AddGlobalOptions(app, global);

  try {
    const std::string unknown = UnknownOptionLine(app, argc, argv);
    if (!unknown.empty()) throw ToolError(unknown + "; see zelcfg --help");
    CheckCommandWord(app, argc, argv);
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return app.exit(e);  // --help, --version
    std::fprintf(stderr, "zelcfg: %s (see zelcfg --help)\n", e.what());
    return kExitBadCall;
  } catch (const ToolError& e) {
    std::fprintf(stderr, "zelcfg: %s\n", e.what());
    return kExitBadCall;
  }
  try {
    ApplyGlobalOptions(global);
    const int status = run();
    FinishStdout();
    return status;
  } catch (const ToolError& e) {
    std::fflush(stdout);
    WriteShown(stderr, std::string("zelcfg: ") + e.what() + "\n");
  } catch (const std::exception& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "zelcfg: unexpected failure: %s\n", e.what());
  }
  return kExitBadCall;
}

}  // namespace zelcfg_tool

int main(int argc, char** argv) {
  // The arguments as the system holds them (on Windows its wide ones, as UTF-8), with
  // wildcards expanded as zelcfg.exe does for the narrow ones too (wildcards_win32.cpp).
  std::vector<std::string> arguments = zelcfg_tool::platform::TakeArguments(argc, argv, true);
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(&argument[0]);
  pointers.push_back(nullptr);
  return zelcfg_tool::Main(static_cast<int>(arguments.size()), pointers.data());
}
