#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "zelcfg_toolkit/files/binary_stdout.h"

namespace zelcfg_tool {

void WriteStdoutBytes(const std::string& bytes) {
  std::fflush(stdout);
  int previous = _setmode(_fileno(stdout), _O_BINARY);
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
  if (previous != -1) _setmode(_fileno(stdout), previous);
}

}  // namespace zelcfg_tool
