#include "zelcfg_toolkit/files/std_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "zelcfg_toolkit/files/tool_error.h"

namespace zelcfg_tool {

// The reason is the last system error: that of the failed flush, or of the failed write
// before it when the flush had nothing left to write.
void FinishStdout() {
  const bool flushed = std::fflush(stdout) == 0;
  if (flushed && std::ferror(stdout) == 0) return;
  const int error = errno;
  std::clearerr(stdout);
  throw ToolError(std::string("cannot write standard output: ") +
                  (error != 0 ? std::strerror(error) : "write failed"));
}

}  // namespace zelcfg_tool
