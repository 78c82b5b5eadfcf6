// The language server's one entry: what `zelcfg lsp` runs on standard input and output.
#ifndef ZELCFG_LSP_SERVE_H_
#define ZELCFG_LSP_SERVE_H_

#include <cstdio>

namespace zelcfg_tool {

// Serves the protocol on `in` and `out` until the exit notification or the end of input.
// Returns the exit status: 0 after an orderly shutdown, 1 otherwise.
int ServeLsp(FILE* in, FILE* out);

}  // namespace zelcfg_tool

#endif  // ZELCFG_LSP_SERVE_H_
