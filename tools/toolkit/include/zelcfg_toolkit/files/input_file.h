// Reading the files named on the command line, with one clear reason when that is impossible.
#ifndef ZELCFG_TOOL_INPUT_FILE_H_
#define ZELCFG_TOOL_INPUT_FILE_H_

#include <cstddef>
#include <functional>
#include <string>

namespace zelcfg_tool {

// The whole content of the regular file at `path`, read as bytes. Throws ToolError naming the
// file and the reason when it does not exist, is a directory or another non-regular file, or
// cannot be opened or read.
std::string ReadInputFile(const std::string& path);

// Hands the file's content to `take` block by block (of at most 64 KiB), until the end or
// until `take` returns false; throws as ReadInputFile.
void ReadInputBlocks(const std::string& path,
                     const std::function<bool(const char*, size_t)>& take);

// The most of standard input the tool keeps. Standard input is held in memory (a file is
// read by the library from its path, a block at a time), so it is bounded: far above the
// largest configuration file the library's tables hold (4,095 stations), far below what
// would press on the machine's memory.
constexpr size_t kStdinLimit = 32u * 1024 * 1024;

// Hands standard input, read as bytes, to `take` block by block (of at most 64 KiB), until
// its end or until `take` returns false. Throws ToolError when it cannot be read, or when
// it goes on past kStdinLimit bytes (an endless or huge stream such as /dev/zero).
void ReadStandardInputBlocks(const std::function<bool(const char*, size_t)>& take);

// Writes `content` as the whole file at `path` (replaced). Throws ToolError when it cannot.
void WriteWholeFile(const std::string& path, const std::string& content);

// Throws ToolError when `path` names an existing directory, where no output file can go.
void CheckOutputPath(const std::string& path);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_INPUT_FILE_H_
