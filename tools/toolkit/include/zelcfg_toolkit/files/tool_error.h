// Failures of a call that end the tool with exit status 2: a file that cannot be read or
// written, a file of a kind the command cannot take, a wrong argument.
#ifndef ZELCFG_TOOL_TOOL_ERROR_H_
#define ZELCFG_TOOL_TOOL_ERROR_H_

#include <cstdio>
#include <stdexcept>
#include <string>

#include "zelcfg_toolkit/text/text_encoding.h"

namespace zelcfg_tool {

// Exit statuses shared by every command.
constexpr int kExitClean = 0;     // clean file, identical files, command done
constexpr int kExitFaults = 1;    // faults found, files different
constexpr int kExitBadCall = 2;   // unreadable input, wrong call, not compared

// Carries the one line printed on standard error ("zelcfg: " is put in front of it).
class ToolError : public std::runtime_error {
 public:
  explicit ToolError(const std::string& line) : std::runtime_error(line) {}
};

// "PATH: ", how every message about one file begins: the path (a text of the command line)
// as standard error shows it, where the message goes.
inline std::string FilePrefix(const std::string& path) {
  return ShownUserText(stderr, path) + ": ";
}

// "PATH: REASON", the form of every message about one file.
inline ToolError FileError(const std::string& path, const std::string& reason) {
  return ToolError(FilePrefix(path) + reason);
}

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_TOOL_ERROR_H_
