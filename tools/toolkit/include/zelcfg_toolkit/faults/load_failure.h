// What a command that loads a file says when the load did not succeed.
#ifndef ZELCFG_TOOL_LOAD_FAILURE_H_
#define ZELCFG_TOOL_LOAD_FAILURE_H_

#include <cstdint>
#include <cstdio>

#include "zelcfg_toolkit/files/config_files.h"

namespace zelcfg_tool {

// For a Load that did not succeed: throws ToolError for a negative result (with the
// library's message for it); for a positive one writes the fault report (the text format of
// check) to standard error and returns true (the caller ends with exit status 1). False
// when `result` is 0.
bool ReportLoadFailure(const InputFile& file, int32_t result);

// The fault report of a load that found `result` (> 0) faults, and the line that says nothing
// was done, on `stream`.
void WriteLoadFailure(const InputFile& file, int32_t result, FILE* stream, bool colour);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_LOAD_FAILURE_H_
