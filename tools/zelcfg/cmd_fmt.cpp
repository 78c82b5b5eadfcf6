// zelcfg fmt: a file loaded and saved again, in the form the library's writer gives it.
#include <memory>

#include "commands.h"
#include "config_files.h"
#include "input_file.h"
#include "temp_file.h"
#include "tool_error.h"
#include "zelcfg.h"

namespace zelcfg_tool {

// Loads the file into the object of its class and saves it at `outPath`. 0 when saved, 1 when
// the file has faults (their report is on standard error).
static int LoadAndSave(const InputFile& file, const std::string& outPath) {
  int32_t saved = 0;
  if (file.kind == FileKind::kTarget) {
    ZelTgtStnInfo info;
    if (ReportLoadFailure(file, info.Load(file.path.c_str()))) return kExitFaults;
    saved = info.Save(outPath.c_str(), nullptr);
  } else {
    ZelStnInfo info;
    if (ReportLoadFailure(file, info.Load(file.path.c_str()))) return kExitFaults;
    saved = info.Save(outPath.c_str());
  }
  if (saved != 0) throw FileError(outPath, "cannot be written: " + ResultText(saved));
  return kExitClean;
}

int RunFmt(const FmtOptions& options) {
  InputFile file = OpenInput(options.file, options.kind);
  if (file.kind == FileKind::kTypes)
    throw FileError(file.path, "is a station type file, which the library only reads");

  std::unique_ptr<TempFile> temp;
  std::string outPath = options.out;
  if (outPath.empty()) {
    temp.reset(new TempFile(".txt"));
    outPath = temp->path();
  } else {
    CheckOutputPath(outPath);
  }
  int status = LoadAndSave(file, outPath);
  if (status == kExitClean && temp) temp->CopyToStdout();
  return status;
}

}  // namespace zelcfg_tool
