// Reading the files named on the command line, with one clear reason when that is impossible.
#ifndef ZELCFG_TOOL_INPUT_FILE_H_
#define ZELCFG_TOOL_INPUT_FILE_H_

#include <string>

namespace zelcfg_tool {

// The whole content of the regular file at `path`, read as bytes. Throws ToolError naming the
// file and the reason when it does not exist, is a directory or another non-regular file, or
// cannot be opened or read.
std::string ReadInputFile(const std::string& path);

// Throws ToolError when `path` names an existing directory, where no output file can go.
void CheckOutputPath(const std::string& path);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_INPUT_FILE_H_
