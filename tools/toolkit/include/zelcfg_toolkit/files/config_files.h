// The library's three file classes behind one set of calls chosen by the kind of file.
#ifndef ZELCFG_TOOL_CONFIG_FILES_H_
#define ZELCFG_TOOL_CONFIG_FILES_H_

#include <cstdint>
#include <cstdio>
#include <string>

#include "zelcfg_toolkit/files/file_kind.h"

namespace zelcfg_tool {

// The name that stands for standard input wherever a file is read, and its name in the
// output (the records, the summary lines, the documents).
constexpr char kStdinPath[] = "-";
constexpr char kStdinName[] = "<stdin>";

// A file named on the command line that can be read, with its kind settled. Standard input
// ("-") is read whole into `content`; a file is read by the library from its path. Bytes
// that a caller hands over (the C interface) are an InputFile from standard input too, under
// a name of the caller's.
struct InputFile {
  std::string path;  // kStdinName for standard input
  FileKind kind;
  bool fromStdin = false;
  std::string content;  // standard input only
};

// The bytes `content` under the name `name`, of kind `kindWord` (empty: recognised from the
// bytes). Throws ToolError as OpenInput does.
InputFile InputFromBytes(const std::string& name, const std::string& content,
                         const std::string& kindWord);

// Settles the file's kind (`kindWord` from --kind, or empty to recognise it), reading only
// as far as the kind needs. Throws ToolError when the file cannot be read, the kind word is
// wrong or the kind cannot be told, and for a second "-" in one call (standard input is read
// once).
InputFile OpenInput(const std::string& path, const std::string& kindWord);

// OpenInput of a file that must be a target station file (one to compare). Throws ToolError
// also for a file of another kind.
InputFile OpenTargetInput(const std::string& path);

// Load of the file's class from the path or, for standard input, from its content.
template <class Info>
int32_t LoadInput(Info& info, const InputFile& file) {
  if (!file.fromStdin) return info.Load(file.path.c_str());
  return info.LoadBuffer(file.path.c_str(), file.content.data(),
                         static_cast<uint32_t>(file.content.size()));
}

// Examine of the file's class with the fault report written to `report`: 0, the number of
// faults, or a negative general code.
int32_t ExamineFile(const InputFile& file, FILE* report);

// The library's text for a general result code in the user's language, as its bytes
// (Shift-JIS), or "error N" when it has none: each writer converts it for its output. Messages about a file put it alone after the file's
// name ("PATH: File Open failed."), so that no line joins the tool's English words to a
// Japanese message.
std::string ResultText(int32_t code);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_CONFIG_FILES_H_
