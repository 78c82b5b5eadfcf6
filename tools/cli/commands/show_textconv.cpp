// zelcfg show --textconv: what git's textconv driver prints for one version of a file, so
// that `git diff` and `git log -p` always have something to compare and never stop. A clean
// file prints as `show` prints it, followed by its comment lines; a version with faults, or
// a file that is no configuration file of a known kind, prints a first line saying so and
// then its own lines, so that its changes still read as changed lines.
#include <cstdio>
#include <string>
#include <vector>

#include "commands.h"
#include "zelcfg_toolkit/faults/fault_records.h"
#include "zelcfg_toolkit/files/binary_stdout.h"
#include "zelcfg_toolkit/files/config_files.h"
#include "zelcfg_toolkit/files/input_file.h"
#include "zelcfg_toolkit/files/tool_error.h"
#include "zelcfg_toolkit/format/source_lines.h"
#include "zelcfg_toolkit/text/text_encoding.h"

namespace zelcfg_tool {

namespace {

// The reason of a ToolError about `path` without the path, which git makes up anew for
// every run (a temporary file).
std::string ReasonWithoutPath(const std::string& message, const std::string& path) {
  const std::string prefix = FilePrefix(path);
  return message.compare(0, prefix.size(), prefix) == 0 ? message.substr(prefix.size()) : message;
}

// "(REASON: its own lines follow)" and the file's lines: those of a configuration file, whose
// texts are Shift-JIS, in the output's character set as `show` prints them; those of a file of
// another kind as they are.
void PrintOwnLines(const std::string& reason, const std::string& bytes, bool configuration) {
  std::fflush(stdout);
  WriteShown(stdout, "(" + reason + ": its own lines follow)\n");
  std::fflush(stdout);
  const std::string ended = !bytes.empty() && bytes.back() != '\n' ? bytes + "\n" : bytes;
  if (configuration) {
    WriteShown(stdout, Shown(stdout, ended));
    std::fflush(stdout);
  } else {
    WriteStdoutBytes(ended);
  }
}

// The lines that start with "#", in file order, after the listing: comments have no place
// in `show`, but a change of them is a change of the file.
void PrintComments(const std::string& bytes) {
  std::string text;
  for (const std::string& line : SplitLines(bytes)) {
    const size_t first = line.find_first_not_of(" \t");
    if (first != std::string::npos && line[first] == '#') text += "  " + Shown(stdout, line) + "\n";
  }
  if (text.empty()) return;
  std::fflush(stdout);
  WriteShown(stdout, "\ncomments:\n" + text);
}

std::string FaultsReason(const FileCheck& check) {
  return std::string(FileKindTitle(check.kind)) + " with " + std::to_string(check.faults) +
         (check.faults == 1 ? " fault" : " faults");
}

}  // namespace

int RunShowTextconv(const ShowOptions& options) {
  std::string bytes;
  try {
    bytes = ReadInputFile(options.file);
  } catch (const ToolError& e) {
    // Nothing to show but why: git still gets a version to compare.
    std::printf("(%s)\n", ReasonWithoutPath(e.what(), options.file).c_str());
    return kExitClean;
  }
  InputFile file;
  try {
    file = OpenInput(options.file, options.kind);
  } catch (const ToolError& e) {
    PrintOwnLines(ReasonWithoutPath(e.what(), options.file), bytes, false);
    return kExitClean;
  }
  const FileCheck check = CheckFile(file);
  if (!check.failure.empty()) {
    PrintOwnLines(ShownUtf8(stdout, check.failure), bytes, false);
  } else if (check.faults > 0) {
    PrintOwnLines(FaultsReason(check), bytes, true);
  } else {
    ShowOptions plain = options;
    plain.textconv = false;
    RunShow(plain);
    PrintComments(bytes);
  }
  return kExitClean;
}

}  // namespace zelcfg_tool
