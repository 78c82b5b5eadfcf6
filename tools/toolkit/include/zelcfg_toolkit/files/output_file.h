// Files the tool writes itself (a formatted file, a comparison page).
#ifndef ZELCFG_TOOL_OUTPUT_FILE_H_
#define ZELCFG_TOOL_OUTPUT_FILE_H_

#include <string>

namespace zelcfg_tool {

// Makes `bytes` the contents of the file at `path` through the library's safe replacement
// (ZelReplaceFileContents: lines end with CR LF; a failed write leaves the old file as it
// was). Throws ToolError naming the file and the library's reason when that fails.
void ReplaceFileContents(const std::string& path, const std::string& bytes);
// The same with `bytes` written exactly as they are, line ends included (ZelReplaceFileBytes).
void ReplaceFileBytes(const std::string& path, const std::string& bytes);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_OUTPUT_FILE_H_
