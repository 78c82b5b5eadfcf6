// Standard output that passes bytes on unchanged, so that a file written there has the same
// line ends as the same file written to disk.
#ifndef ZELCFG_TOOL_BINARY_STDOUT_H_
#define ZELCFG_TOOL_BINARY_STDOUT_H_

#include <string>

namespace zelcfg_tool {

// Writes `bytes` to standard output exactly as they are (on Windows the text mode of
// standard output would turn each LF into CR LF) and flushes it. Throws ToolError as
// FinishStdout when the bytes did not all reach it.
void WriteStdoutBytes(const std::string& bytes);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_BINARY_STDOUT_H_
