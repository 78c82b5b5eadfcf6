#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "zelcfg_toolkit/files/binary_stdout.h"
#include "zelcfg_toolkit/files/std_output.h"

namespace zelcfg_tool {

void WriteStdoutBytes(const std::string& bytes) {
  std::fflush(stdout);
  int previous = _setmode(_fileno(stdout), _O_BINARY);
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);  // a failure stays noted on the stream for FinishStdout
  if (previous != -1) _setmode(_fileno(stdout), previous);
  FinishStdout();
}

}  // namespace zelcfg_tool
