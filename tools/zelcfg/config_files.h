// The library's three file classes behind one set of calls chosen by the kind of file.
#ifndef ZELCFG_TOOL_CONFIG_FILES_H_
#define ZELCFG_TOOL_CONFIG_FILES_H_

#include <cstdint>
#include <cstdio>
#include <string>

#include "file_kind.h"

namespace zelcfg_tool {

// A file named on the command line that can be read, with its kind settled.
struct InputFile {
  std::string path;
  FileKind kind;
};

// Reads the file and settles its kind (`kindWord` from --kind, or empty to recognise it).
// Throws ToolError when the file cannot be read, the kind word is wrong or the kind cannot
// be told.
InputFile OpenInput(const std::string& path, const std::string& kindWord);

// Examine of the file's class with the fault report written to `report`: 0, the number of
// faults, or a negative general code.
int32_t ExamineFile(const InputFile& file, FILE* report);

// For a Load that did not succeed: throws ToolError for a negative result (with the
// library's message for it); for a positive one writes the fault report to standard error
// and returns true (the caller ends with exit status 1). False when `result` is 0.
bool ReportLoadFailure(const InputFile& file, int32_t result);

// The library's text for a general result code, or "error N" when it has none.
std::string ResultText(int32_t code);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_CONFIG_FILES_H_
