/*
 * Turns a path, standard input or bytes already in memory into an InputFile whose kind is known,
 * and examines such a file with the library class for that kind. A kind word given by the caller
 * wins; otherwise the content decides, and an unrecognized file throws. Files on disk are read
 * only as far as the kind needs, while standard input is kept in the content because it cannot be
 * read again.
 */
#include "zelcfg_toolkit/files/config_files.h"

#include "zelcfg.h"
#include "zelcfg_toolkit/files/input_file.h"
#include "zelcfg_toolkit/files/tool_error.h"
#include "zelcfg_toolkit/text/text_encoding.h"

namespace zelcfg_tool {

// The kind that --kind names, kUnknown for none. Throws ToolError for an unknown word.
static FileKind ForcedKind(const std::string& kindWord) {
  // No word means no forced kind, which is different from a word that names none.
  if (kindWord.empty()) return FileKind::kUnknown;
  FileKind forced = ParseFileKind(kindWord);
  if (forced == FileKind::kUnknown)
    throw ToolError("--kind: \"" + kindWord + "\" is none of target, stations, types");
  return forced;
}

InputFile InputFromBytes(const std::string& name, const std::string& content,
                         const std::string& kindWord) {
  InputFile file;
  file.path = name;
  // Marks the bytes as held in content, as for standard input.
  file.fromStdin = true;
  file.content = content;
  file.kind = ResolveFileKind(name, content, ForcedKind(kindWord));
  return file;
}

InputFile OpenInput(const std::string& path, const std::string& kindWord) {
  // Checked before anything is read, so a wrong kind word fails without consuming standard input.
  const FileKind forced = ForcedKind(kindWord);
  InputFile file;
  file.path = path;
  file.kind = forced;
  if (path == kStdinPath) {
    // Static, so the limit holds for the whole process and not just for one call.
    static bool stdinTaken = false;
    if (stdinTaken) throw FileError(path, "standard input can be read only once");
    stdinTaken = true;
    file.path = kStdinName;
    file.fromStdin = true;
    KindScanner scanner;
    ReadStandardInputBlocks([&file, &scanner, forced](const char* data, size_t size) {
      file.content.append(data, size);
      // Even with a forced kind every block is kept; only the scan is skipped.
      if (forced != FileKind::kUnknown) return true;
      scanner.Feed(data, size);
      return !scanner.SawNul();  // no kind can be told: the rest need not be read
    });
    if (forced == FileKind::kUnknown) file.kind = RequireKnownKind(file.path, scanner.Finish());
    return file;
  }
  KindScanner scanner;
  ReadInputBlocks(path, [&scanner, forced](const char* data, size_t size) {
    // Stops after the first block.
    if (forced != FileKind::kUnknown) return false;  // readable is all that matters
    scanner.Feed(data, size);
    return !scanner.Decided();
  });
  if (forced == FileKind::kUnknown) file.kind = RequireKnownKind(path, scanner.Finish());
  return file;
}

// The empty kind word leaves the decision to the content.
InputFile OpenTargetInput(const std::string& path) {
  InputFile file = OpenInput(path, std::string());
  if (file.kind != FileKind::kTarget)
    throw FileError(path, std::string("is a ") + FileKindTitle(file.kind) +
                              ", not a target station file");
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
  // Reached only when the kind is unknown; no examination has run.
  return -2;
}

// A code without a library message still gives text, such as "error 42".
std::string ResultText(int32_t code) {
  const char* text = ZelErrMsg(code);
  return text != nullptr ? std::string(text) : "error " + std::to_string(code);
}

}  // namespace zelcfg_tool
