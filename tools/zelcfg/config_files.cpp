#include "config_files.h"

#include "input_file.h"
#include "tool_error.h"
#include "zelcfg.h"

namespace zelcfg_tool {

InputFile OpenInput(const std::string& path, const std::string& kindWord) {
  FileKind forced = FileKind::kUnknown;
  if (!kindWord.empty()) {
    forced = ParseFileKind(kindWord);
    if (forced == FileKind::kUnknown)
      throw ToolError("--kind: \"" + kindWord + "\" is none of target, stations, types");
  }
  std::string content = ReadInputFile(path);
  return InputFile{path, ResolveFileKind(path, content, forced)};
}

int32_t ExamineFile(const InputFile& file, FILE* report) {
  const char* path = file.path.c_str();
  switch (file.kind) {
    case FileKind::kTarget: {
      ZelTgtStnInfo info;
      return info.Examine(path, report);
    }
    case FileKind::kStations: {
      ZelStnInfo info;
      return info.Examine(path, report);
    }
    case FileKind::kTypes: {
      ZelStnTypeInfo info;
      return info.Examine(path, report);
    }
    case FileKind::kUnknown:
      break;
  }
  return -2;
}

std::string ResultText(int32_t code) {
  const char* text = ZelErrMsg(code);
  return text != nullptr ? text : "error " + std::to_string(code);
}

bool ReportLoadFailure(const InputFile& file, int32_t result) {
  if (result == 0) return false;
  if (result < 0) throw FileError(file.path, "cannot be loaded: " + ResultText(result));
  ExamineFile(file, stderr);
  std::fprintf(stderr, "%s: %s with %d fault%s; nothing done\n", file.path.c_str(),
               FileKindTitle(file.kind), static_cast<int>(result), result == 1 ? "" : "s");
  return true;
}

}  // namespace zelcfg_tool
