// zelcfg lsp: the language server on standard input and output.
#include <cstdio>

#include "commands.h"
#include "lsp_server.h"
#include "lsp_text_encoding.h"

namespace zelcfg_tool {

int RunLsp() {
  UseBinaryStdio();
  return ServeLsp(stdin, stdout);
}

}  // namespace zelcfg_tool
