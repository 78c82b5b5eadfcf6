// The text format: each fault as the library's fault report gives it (its three lines unchanged,
// converted to the user's character set), followed on lines of the tool's own by what the
// tool knows of it: the nearest keywords or a fix and the related line ("first defined here",
// or a line of another file for an audit's finding); a warning, which the library's report
// leaves out, on a line of its own where it stands in the file; then a summary line per file.
//   "examples/x.cfg"(12):Error Wrong Keyword.
//   STN,1,3,FCSB03,46,GROUP_B,...,FANX
//   ---------------------------------^
//   examples/x.cfg:12:34: note: did you mean FAN_N1?
//   "examples/x.cfg"(14):Error Duplicated Station Number.
//   STN,1,3,FCSB03,...
//   ----^
//   examples/x.cfg:9: note: first defined here
#include <cstdio>

#include "faults/report_formats.h"
#include "zelcfg.h"
#include "zelcfg_toolkit/text/text_encoding.h"

namespace zelcfg_tool {

namespace {

void PrintFault(const FaultRecord& r, FILE* out, bool colour) {
  std::string text = Paint(colour, "1", "\"" + ShownUserText(out, r.file) + "\"(" +
                                            std::to_string(r.line) + "):") +
                     Paint(colour, "1;31", "Error") + " " + Shown(out, r.message) + "\n";
  if (!r.lineText.empty()) {
    text += Shown(out, r.lineText) + "\n";
    text += Paint(colour, "1;32", std::string(ColumnsBefore(r.lineText, r.caretColumn), '-') + "^");
    text += "\n";
  }
  WriteShown(out, text);
}

// "FILE:LINE:COL: " as the tool's own lines begin (the column left out when there is none).
std::string NotePlace(FILE* out, const std::string& file, int32_t line, int32_t column) {
  std::string place = ShownUserText(out, file) + ":" + std::to_string(line);
  if (column > 0) place += ":" + std::to_string(column);
  return place + ": ";
}

// A note already in the output's character set.
std::string NoteLine(FILE* out, const std::string& file, int32_t line, int32_t column,
                     const std::string& note, bool colour) {
  return NotePlace(out, file, line, column) + Paint(colour, "1;36", "note:") + " " + note + "\n";
}

// A warning on a line of the tool's own ("error" when the project file or the call raises it).
void PrintWarning(const FaultRecord& r, FILE* out, bool colour) {
  WriteShown(out, NotePlace(out, r.file, r.line, r.column) +
                      Paint(colour, r.raised ? "1;31" : "1;35", std::string(SeverityWord(r)) + ":") + " " +
                      Shown(out, r.message) + "\n");
}

// The suggestion or fix, the cut at a whole character and the related line of a record (in
// its own file or, for an audit's finding, another), each a note; nothing for a record
// without them.
void PrintNotes(const FaultRecord& r, FILE* out, bool colour) {
  std::string text;
  const std::string hint = SuggestionNote(r);
  if (!hint.empty()) text += NoteLine(out, r.file, r.line, r.column, Shown(out, hint), colour);
  const std::string cut = WholeCutNote(out, r);
  if (!cut.empty()) text += NoteLine(out, r.file, r.line, r.column, cut, colour);
  const std::string related = RelatedNote(r);
  const std::string& relatedFile = r.relatedFile.empty() ? r.file : r.relatedFile;
  if (!related.empty())
    text += NoteLine(out, relatedFile, r.relatedLine, 0, Shown(out, related), colour);
  if (!text.empty()) WriteShown(out, text);
}

class TextReport : public CheckReport {
 public:
  explicit TextReport(const ReportOptions& options) : options_(options) {}
  void Add(const FileCheck& check) override {
    if (!check.failure.empty()) return;
    PrintTextReport(check, stdout, options_.colour);
    PrintSummary(check, options_);
  }

 private:
  ReportOptions options_;
};

}  // namespace

void PrintTextReport(const FileCheck& check, FILE* stream, bool colour) {
  for (const FaultRecord& r : check.records) {
    if (r.warning) PrintWarning(r, stream, colour);
    else PrintFault(r, stream, colour);
    PrintNotes(r, stream, colour);
  }
  std::fflush(stream);
}

std::unique_ptr<CheckReport> NewTextReport(const ReportOptions& options) {
  return std::unique_ptr<CheckReport>(new TextReport(options));
}

size_t ColumnsBefore(const std::string& lineText, int32_t column) {
  if (column <= 1) return 0;
  const size_t bytes = static_cast<size_t>(column - 1);
  if (bytes <= lineText.size()) return LibraryTextWidth(lineText.substr(0, bytes));
  return LibraryTextWidth(lineText) + (bytes - lineText.size());
}

std::string RelatedNote(const FaultRecord& record) {
  if (record.relatedLine <= 0) return std::string();
  if (!record.relatedText.empty()) return record.relatedText;
  switch (record.relatedKind) {
    case ZEL_RELATED_FIRST_DEFINITION:
      return "first defined here";
    case ZEL_RELATED_REJECTED_STATION:
      return "the station line rejected here";
    default:
      return "related line";
  }
}

std::string SuggestionNote(const FaultRecord& record) {
  if (record.suggestions.empty()) return record.fix.empty() ? std::string() : "fix: " + record.fix;
  return "did you mean " + SuggestionList(record.suggestions) + "?";
}

bool CutSplitsCharacter(const FaultRecord& record) {
  return record.warning && record.code == ZEL_WARN_TEXT_CUT && !record.keptWhole.empty() &&
         record.keptWhole != record.kept;
}

std::string WholeCutNote(FILE* stream, const FaultRecord& record) {
  if (!CutSplitsCharacter(record)) return std::string();
  return "cut at the last whole character: \"" + Shown(stream, record.keptWhole) + "\"";
}

void PrintSummary(const FileCheck& check, const ReportOptions& options) {
  if (options.quiet) return;
  WriteShown(stdout, SummaryLine(stdout, check) + "\n");
  std::fflush(stdout);
}

}  // namespace zelcfg_tool
