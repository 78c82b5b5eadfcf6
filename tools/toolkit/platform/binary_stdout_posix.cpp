/*
 * Writes the bytes to standard output as they are, then calls FinishStdout.
 */
#include <cstdio>

#include "zelcfg_toolkit/files/binary_stdout.h"
#include "zelcfg_toolkit/files/std_output.h"

namespace zelcfg_tool {

void WriteStdoutBytes(const std::string& bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  FinishStdout();
}

}  // namespace zelcfg_tool
