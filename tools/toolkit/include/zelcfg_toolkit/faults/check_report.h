// The output formats of `zelcfg check`: each file's records, written as the format says
// while the files are checked (text, gnu, msvc) or as one document at the end (json, sarif).
#ifndef ZELCFG_TOOL_CHECK_REPORT_H_
#define ZELCFG_TOOL_CHECK_REPORT_H_

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "zelcfg_toolkit/faults/fault_records.h"

namespace zelcfg_tool {

struct ReportOptions {
  bool quiet = false;   // no summary line per file
  bool colour = false;  // escape sequences for colour on standard output
};

class CheckReport {
 public:
  virtual ~CheckReport() = default;
  // Where the records of the next file go as they come (CheckFile with a sink); empty when
  // the report takes them kept in the FileCheck that Add receives.
  virtual RecordSink Sink() { return RecordSink(); }
  // One file checked, or one that could not be (its failure is on standard error already).
  virtual void Add(const FileCheck& check) = 0;
  // After the last file.
  virtual void Finish() {}
};

// The words of --format: text (the library's report, the default), gnu, msvc, json, sarif.
extern const char* const kCheckFormats[5];

// The report of `format` on standard output. Throws ToolError for an unknown format.
std::unique_ptr<CheckReport> MakeCheckReport(const std::string& format,
                                             const ReportOptions& options);

// The document of the json format for `checks` (docs/check-json.md), with its last line end.
std::string ChecksJson(const std::vector<FileCheck>& checks);

// Settles the --color value once: "always", "never", or "auto" (empty too): colour on a
// terminal, unless NO_COLOR is set and not empty or TERM is "dumb". Throws ToolError for
// another value.
void ChooseColour(const std::string& option);
// Whether colour is used on `stream`.
bool ColourOn(FILE* stream);

// Text with the escape sequence `sgr` (such as "1;31") around it when `on`.
std::string Paint(bool on, const char* sgr, const std::string& text);

// The summary line of a checked file without its line end: "PATH: KIND, no faults",
// "PATH: KIND, 3 faults, 1 warning".
std::string SummaryLine(FILE* stream, const FileCheck& check);

// The text format of every record of `check` on `stream` (used for the fault report of a
// file that show or fmt refuse as well).
void PrintTextReport(const FileCheck& check, FILE* stream, bool colour = false);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_CHECK_REPORT_H_
