// The text format: the library's fault report as it stands, converted to the user's character
// set; after it, on lines of the tool's own, the warnings and the nearest keywords of the
// faults that have them; then a summary line per file. The library's lines stay together and
// unchanged, so whatever reads the report keeps reading it.
//   "examples/x.cfg"(12):Error Wrong Keyword.
//   STN,1,3,FCSB03,46,GROUP_B,...,FANX
//   ---------------------------------^
//   examples/x.cfg:12:34: note: did you mean FAN_N1?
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
std::string NotePlace(FILE* out, const FaultRecord& r) {
  std::string place = ShownUserText(out, r.file) + ":" + std::to_string(r.line);
  if (r.column > 0) place += ":" + std::to_string(r.column);
  return place + ": ";
}

// The related line of another file and the fix of a record of the tool's own, as notes.
std::string OtherFileNotes(FILE* out, const FaultRecord& r, bool colour) {
  std::string text;
  if (!r.relatedFile.empty() && r.relatedLine > 0)
    text += "\n" + ShownUserText(out, r.relatedFile) + ":" + std::to_string(r.relatedLine) +
            ": " + Paint(colour, "1;36", "note:") + " " + Shown(out, RelatedNote(r));
  if (!r.fix.empty())
    text += "\n" + NotePlace(out, r) + Paint(colour, "1;36", "note:") + " " + Shown(out, SuggestionNote(r));
  return text;
}

// A warning, or the suggestion of a fault; nothing for a fault without one.
void PrintNote(const FaultRecord& r, FILE* out, bool colour) {
  std::string text;
  if (r.warning) {
    const std::string word = SeverityWord(r);
    text = NotePlace(out, r) + Paint(colour, r.raised ? "1;31" : "1;35", word + ":") + " " +
           Shown(out, r.message);
    text += OtherFileNotes(out, r, colour);
  } else {
    const std::string hint = SuggestionNote(r);
    if (hint.empty()) return;
    text = NotePlace(out, r) + Paint(colour, "1;36", "note:") + " " + hint;
  }
  WriteShown(out, text + "\n");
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
  for (const FaultRecord& r : check.records)
    if (!r.warning) PrintFault(r, stream, colour);
  for (const FaultRecord& r : check.records) PrintNote(r, stream, colour);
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

void PrintSummary(const FileCheck& check, const ReportOptions& options) {
  if (options.quiet) return;
  WriteShown(stdout, SummaryLine(stdout, check) + "\n");
  std::fflush(stdout);
}

}  // namespace zelcfg_tool
