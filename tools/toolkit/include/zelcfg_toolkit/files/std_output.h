// Standard output, whose failures (a full disk, a closed pipe) end the tool with a message
// instead of a result silently lost.
#ifndef ZELCFG_TOOL_STD_OUTPUT_H_
#define ZELCFG_TOOL_STD_OUTPUT_H_

namespace zelcfg_tool {

// Flushes standard output; throws ToolError "cannot write standard output: <reason>" when
// this or any earlier write to it failed.
void FinishStdout();

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_STD_OUTPUT_H_
