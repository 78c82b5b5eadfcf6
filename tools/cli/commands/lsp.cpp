// zelcfg lsp: the language server on standard input and output.
#include <CLI/CLI.hpp>
#include <functional>
#include <cstdio>

#include "commands.h"
#include "zelcfg_lsp/serve.h"
#include "zelcfg_toolkit/platform.h"

namespace zelcfg_tool {

int RunLsp() {
  // The byte counts of the protocol's headers hold only without line-end translation.
  platform::SetStdinBinary();
  platform::SetStdoutBinary();
  return ServeLsp(stdin, stdout);
}

void AddLsp(CLI::App& app, std::function<int()>* run) {
  CLI::App* cmd = app.add_subcommand(
      "lsp", "Serve the language server protocol on standard input and output");
  cmd->footer(
      "For editors: diagnostics, hover, completion, formatting, outline and quick fixes for "
      "the three kinds of configuration file. Ends on the client's exit notification or at "
      "the end of input.");
  cmd->callback([run] { *run = [] { return RunLsp(); }; });
}

}  // namespace zelcfg_tool
