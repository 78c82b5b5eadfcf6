/*
 * Decides what a load result means: 0 lets the caller go on, a negative one throws FileError, and
 * a positive one is a fault count, for which the file is checked again so that its faults can be
 * printed to stderr.
 */
#include "zelcfg_toolkit/faults/load_failure.h"

#include <cstdio>

#include "zelcfg_toolkit/faults/check_report.h"
#include "zelcfg_toolkit/faults/fault_records.h"
#include "zelcfg_toolkit/files/tool_error.h"

namespace zelcfg_tool {

void WriteLoadFailure(const InputFile& file, int32_t result, FILE* stream, bool colour) {
  PrintTextReport(CheckFile(file), stream, colour);
  std::fprintf(stream, "%s: %s with %d fault%s; nothing done\n", file.path.c_str(),
               FileKindTitle(file.kind), static_cast<int>(result), result == 1 ? "" : "s");
}

bool ReportLoadFailure(const InputFile& file, int32_t result) {
  if (result == 0) return false;
  if (result < 0) throw FileError(file.path, ResultText(result));
  WriteLoadFailure(file, result, stderr, ColourOn(stderr));
  return true;
}

}  // namespace zelcfg_tool
