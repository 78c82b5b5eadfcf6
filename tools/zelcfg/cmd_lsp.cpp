// zelcfg lsp: the language server on standard input and output.
#include <cstdio>

#include "commands.h"
#include "lsp_server.h"
#include "platform/tool_platform.h"

namespace zelcfg_tool {

int RunLsp() {
  // The byte counts of the protocol's headers hold only without line-end translation.
  platform::SetStdinBinary();
  platform::SetStdoutBinary();
  return ServeLsp(stdin, stdout);
}

}  // namespace zelcfg_tool
