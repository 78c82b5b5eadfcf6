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

// "PATH: REASON", the form of every message about one file. The reason is the library's
// bytes (Shift-JIS: its message for a result code, or the tool's own words in ASCII) and the
// path a text of the command line; each writer converts them once for its output: the line
// that what() gives is for standard error.
class FileError : public ToolError {
 public:
  FileError(const std::string& path, const std::string& reason)
      : ToolError(FilePrefix(path) + Shown(stderr, reason)), path_(path), reason_(reason) {}

  const std::string& path() const { return path_; }
  const std::string& reason() const { return reason_; }
  // "PATH: REASON" as UTF-8 (for JSON, the language server, the C interface).
  std::string Utf8Line() const { return Utf8FromUser(path_) + ": " + Utf8FromLibrary(reason_); }

 private:
  std::string path_;
  std::string reason_;
};

// "PATH: REASON" for standard error, of a reason kept as UTF-8 (FileCheck::failure).
inline std::string FailureLine(const std::string& path, const std::string& utf8Reason) {
  return FilePrefix(path) + ShownUtf8(stderr, utf8Reason);
}

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_TOOL_ERROR_H_
