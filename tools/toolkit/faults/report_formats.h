// The formats behind MakeCheckReport, and what they share about a record's line.
#ifndef ZELCFG_TOOL_REPORT_FORMATS_H_
#define ZELCFG_TOOL_REPORT_FORMATS_H_

#include <memory>
#include <string>

#include "zelcfg_toolkit/faults/check_report.h"

namespace zelcfg_tool {

// The colours of the line formats' parts (escape sequences "\x1b[<sgr>m").
constexpr char kBoldSgr[] = "1";  // the place of a record
constexpr char kErrorSgr[] = "1;31";
constexpr char kWarningSgr[] = "1;35";
constexpr char kNoteSgr[] = "1;36";
constexpr char kCaretSgr[] = "1;32";

std::unique_ptr<CheckReport> NewTextReport(const ReportOptions& options);
std::unique_ptr<CheckReport> NewGnuReport(const ReportOptions& options);
std::unique_ptr<CheckReport> NewMsvcReport(const ReportOptions& options);
std::unique_ptr<CheckReport> NewJsonReport(const ReportOptions& options);
std::unique_ptr<CheckReport> NewSarifReport(const ReportOptions& options);

// The terminal columns that the bytes of `lineText` before 1-based byte `column` take when
// shown; a column past the line's end adds one for each byte beyond it.
size_t ColumnsBefore(const std::string& lineText, int32_t column);

// What a record's related line is to it, as a note says it: "first defined here", ...;
// empty when the record has none.
std::string RelatedNote(const FaultRecord& record);

// "did you mean FAN_D1 or FAN_D2?", empty when the record has no suggestion.
std::string SuggestionNote(const FaultRecord& record);

// True for a text cut inside a double-byte character: the record's keptWhole, the text cut
// at the last whole character, is then the mend to offer.
bool CutSplitsCharacter(const FaultRecord& record);
// "cut at the last whole character: "A南制御"" (the text as `stream` shows it) for such a
// record; empty for any other.
std::string WholeCutNote(FILE* stream, const FaultRecord& record);


// Writes the summary line of `check` to standard output unless quiet.
void PrintSummary(const FileCheck& check, const ReportOptions& options);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_REPORT_FORMATS_H_
