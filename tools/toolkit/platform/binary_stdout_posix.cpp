#include <cstdio>

#include "zelcfg_toolkit/files/binary_stdout.h"

namespace zelcfg_tool {

void WriteStdoutBytes(const std::string& bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

}  // namespace zelcfg_tool
