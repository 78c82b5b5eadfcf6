// zelcfg check: the library's fault report of every file and a summary line for each.
#include <cstdio>
#include <vector>

#include "commands.h"
#include "config_files.h"
#include "tool_error.h"

namespace zelcfg_tool {

int RunCheck(const CheckOptions& options) {
  // Every file is read and recognised before any is examined, so that a wrong call writes
  // nothing but its one error line.
  std::vector<InputFile> files;
  for (const std::string& path : options.files) files.push_back(OpenInput(path, options.kind));

  int status = kExitClean;
  for (const InputFile& file : files) {
    int32_t result = ExamineFile(file, stdout);
    std::fflush(stdout);
    if (result < 0) throw FileError(file.path, "cannot be examined: " + ResultText(result));
    if (result == 0) {
      std::printf("%s: %s, no faults\n", file.path.c_str(), FileKindTitle(file.kind));
    } else {
      std::printf("%s: %s, %d fault%s\n", file.path.c_str(), FileKindTitle(file.kind),
                  static_cast<int>(result), result == 1 ? "" : "s");
      status = kExitFaults;
    }
  }
  return status;
}

}  // namespace zelcfg_tool
