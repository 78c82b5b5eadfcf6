#include "zelcfg_toolkit/files/config_files.h"

#include "zelcfg.h"
#include "zelcfg_toolkit/faults/check_report.h"
#include "zelcfg_toolkit/faults/fault_records.h"
#include "zelcfg_toolkit/files/input_file.h"
#include "zelcfg_toolkit/files/tool_error.h"
#include "zelcfg_toolkit/text/text_encoding.h"

namespace zelcfg_tool {

InputFile OpenInput(const std::string& path, const std::string& kindWord) {
  FileKind forced = FileKind::kUnknown;
  if (!kindWord.empty()) {
    forced = ParseFileKind(kindWord);
    if (forced == FileKind::kUnknown)
      throw ToolError("--kind: \"" + kindWord + "\" is none of target, stations, types");
  }
  InputFile file;
  file.path = path;
  file.kind = forced;
  if (path == kStdinPath) {
    static bool stdinTaken = false;
    if (stdinTaken) throw FileError(path, "standard input can be read only once");
    stdinTaken = true;
    file.path = kStdinName;
    file.fromStdin = true;
    KindScanner scanner;
    ReadStandardInputBlocks([&file, &scanner, forced](const char* data, size_t size) {
      file.content.append(data, size);
      if (forced != FileKind::kUnknown) return true;
      scanner.Feed(data, size);
      return !scanner.SawNul();  // no kind can be told: the rest need not be read
    });
    if (forced == FileKind::kUnknown) file.kind = RequireKnownKind(file.path, scanner.Finish());
    return file;
  }
  KindScanner scanner;
  ReadInputBlocks(path, [&scanner, forced](const char* data, size_t size) {
    if (forced != FileKind::kUnknown) return false;  // readable is all that matters
    scanner.Feed(data, size);
    return !scanner.Decided();
  });
  if (forced == FileKind::kUnknown) file.kind = RequireKnownKind(path, scanner.Finish());
  return file;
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
  return text != nullptr ? Shown(stderr, text) : "error " + std::to_string(code);
}

bool ReportLoadFailure(const InputFile& file, int32_t result) {
  if (result == 0) return false;
  if (result < 0) throw FileError(file.path, ResultText(result));
  PrintTextReport(CheckFile(file), stderr, ColourOn(stderr));
  std::fprintf(stderr, "%s: %s with %d fault%s; nothing done\n", file.path.c_str(),
               FileKindTitle(file.kind), static_cast<int>(result), result == 1 ? "" : "s");
  return true;
}

}  // namespace zelcfg_tool
