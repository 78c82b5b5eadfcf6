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

// The records of one file in the text format, written as they are taken, one at a time.
class TextFaults {
 public:
  TextFaults(FILE* out, bool colour) : out_(out), lines_(out), colour_(colour) {}

  void Take(const FaultRecord& r) {
    if (!fileShown_ || r.file != file_) {
      file_ = r.file;
      shownFile_ = ShownUserText(out_, r.file);
      fileShown_ = true;
    }
    if (r.warning) Warning(r);
    else Fault(r);
    Notes(r);
  }

  // Leaves out what is not written yet (the file turned out not checkable).
  void Discard() { lines_.Discard(); }

  void Finish() {
    lines_.Finish();
    std::fflush(out_);
  }

 private:
  void Open(const char* sgr) {
    if (!colour_) return;
    lines_.Append("\x1b[");
    lines_.Append(sgr);
    lines_.Append("m");
  }
  void Close() {
    if (colour_) lines_.Append("\x1b[0m");
  }

  //   "examples/x.cfg"(12):Error Wrong Keyword.
  //   STN,1,3,FCSB03,46,GROUP_B,...,FANX
  //   ---------------------------------^
  void Fault(const FaultRecord& r) {
    Open(kBoldSgr);
    lines_.Append("\"");
    lines_.Append(shownFile_);
    lines_.Append("\"(");
    lines_.Append(std::to_string(r.line));
    lines_.Append("):");
    Close();
    Open(kErrorSgr);
    lines_.Append("Error");
    Close();
    lines_.Append(" ");
    lines_.AppendLibrary(r.message);
    lines_.EndLine();
    if (r.lineText.empty()) return;
    lines_.AppendLibrary(r.lineText);
    lines_.EndLine();
    Open(kCaretSgr);
    lines_.Append(ColumnsBefore(r.lineText, r.caretColumn), '-');
    lines_.Append("^");
    Close();
    lines_.EndLine();
  }

  // "FILE:LINE:COL: " as the tool's own lines begin, the file as the stream shows it (the
  // column left out when there is none).
  void Place(const std::string& shownFile, int32_t line, int32_t column) {
    lines_.Append(shownFile);
    lines_.Append(":");
    lines_.Append(std::to_string(line));
    if (column > 0) {
      lines_.Append(":");
      lines_.Append(std::to_string(column));
    }
    lines_.Append(": ");
  }

  // A warning on a line of the tool's own ("error" when the project file or the call raises
  // it).
  void Warning(const FaultRecord& r) {
    Place(shownFile_, r.line, r.column);
    Open(r.raised ? kErrorSgr : kWarningSgr);
    lines_.Append(SeverityWord(r));
    lines_.Append(":");
    Close();
    lines_.Append(" ");
    lines_.AppendLibrary(r.message);
    lines_.EndLine();
  }

  // A note; `note` is library bytes, or shown already when `shown`.
  void Note(const std::string& shownFile, int32_t line, int32_t column, const std::string& note,
            bool shown = false) {
    Place(shownFile, line, column);
    Open(kNoteSgr);
    lines_.Append("note:");
    Close();
    lines_.Append(" ");
    if (shown) lines_.Append(note);
    else lines_.AppendLibrary(note);
    lines_.EndLine();
  }

  // The suggestion or fix, the cut at a whole character and the related line of a record (in
  // its own file or, for an audit's finding, another), each a note; nothing for a record
  // without them.
  void Notes(const FaultRecord& r) {
    const std::string hint = SuggestionNote(r);
    if (!hint.empty()) Note(shownFile_, r.line, r.column, hint);
    const std::string cut = WholeCutNote(out_, r);
    if (!cut.empty()) Note(shownFile_, r.line, r.column, cut, true);
    const std::string related = RelatedNote(r);
    if (related.empty()) return;
    const std::string relatedFile =
        r.relatedFile.empty() ? shownFile_ : ShownUserText(out_, r.relatedFile);
    Note(relatedFile, r.relatedLine, 0, related);
  }

  FILE* out_;
  ShownLines lines_;
  bool colour_;
  bool fileShown_ = false;  // the file of the last record, and as the stream shows it
  std::string file_;
  std::string shownFile_;
};

class TextReport : public CheckReport {
 public:
  explicit TextReport(const ReportOptions& options) : options_(options) {}
  RecordSink Sink() override {
    faults_.reset(new TextFaults(stdout, options_.colour));
    TextFaults* faults = faults_.get();
    return [faults](FaultRecord& r) { faults->Take(r); };
  }
  void Add(const FileCheck& check) override {
    std::unique_ptr<TextFaults> faults = std::move(faults_);
    if (!check.failure.empty()) {
      if (faults) faults->Discard();
      return;
    }
    if (!faults) faults.reset(new TextFaults(stdout, options_.colour));
    for (const FaultRecord& r : check.records) faults->Take(r);
    faults->Finish();
    PrintSummary(check, options_);
  }

 private:
  ReportOptions options_;
  std::unique_ptr<TextFaults> faults_;  // of the file being checked
};

}  // namespace

void PrintTextReport(const FileCheck& check, FILE* stream, bool colour) {
  TextFaults faults(stream, colour);
  for (const FaultRecord& r : check.records) faults.Take(r);
  faults.Finish();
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
