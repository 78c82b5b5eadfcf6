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

const char kPlaceSgr[] = "1";
const char kErrorSgr[] = "1;31";
const char kCaretSgr[] = "1;32";

// "FILE:LINE:COL: " as the tool's own lines begin (the column left out when there is none).
std::string NotePlace(const std::string& file, const FaultRecord& r) {
  std::string place = file + ":" + std::to_string(r.line);
  if (r.column > 0) place += ":" + std::to_string(r.column);
  return place + ": ";
}

// The records of one file in the text format, taken one at a time: the library's lines of
// each fault at once, the notes (warnings, suggestions) gathered for after the last fault.
class TextFaults {
 public:
  TextFaults(FILE* out, bool colour) : out_(out), lines_(out), colour_(colour) {}

  void Take(const FaultRecord& r) {
    if (!fileShown_ || r.file != lastFile_) {
      lastFile_ = r.file;
      lastShownFile_ = ShownUserText(out_, r.file);
      fileShown_ = true;
    }
    if (!r.warning) Fault(r);
    Note(r);
  }

  // Leaves out what is not written yet (the file turned out not checkable).
  void Discard() {
    lines_.Discard();
    notes_.clear();
  }

  void Finish() {
    lines_.Append(notes_);
    notes_.clear();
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
    Open(kPlaceSgr);
    lines_.Append("\"");
    lines_.Append(lastShownFile_);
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

  // A warning, or the suggestion of a fault; nothing for a fault without one.
  void Note(const FaultRecord& r) {
    if (r.warning) {
      notes_ += NotePlace(lastShownFile_, r) + Paint(colour_, "1;35", "warning:") + " " +
                Shown(out_, r.message) + "\n";
      return;
    }
    const std::string hint = SuggestionNote(r);
    if (!hint.empty())
      notes_ += NotePlace(lastShownFile_, r) + Paint(colour_, "1;36", "note:") + " " + hint + "\n";
  }

  FILE* out_;
  ShownLines lines_;
  bool colour_;
  std::string notes_;          // shown already
  bool fileShown_ = false;     // the file of the last record, and as the stream shows it
  std::string lastFile_;
  std::string lastShownFile_;
};

class TextReport : public CheckReport {
 public:
  explicit TextReport(const ReportOptions& options) : options_(options) {}
  RecordSink Sink() override {
    faults_.reset(new TextFaults(stdout, options_.colour));
    TextFaults* faults = faults_.get();
    return [faults](const FaultRecord& r) { faults->Take(r); };
  }
  void Add(const FileCheck& check) override {
    std::unique_ptr<TextFaults> faults = std::move(faults_);
    if (!check.failure.empty()) {
      if (faults) faults->Discard();
      return;
    }
    if (faults) faults->Finish();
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
  if (record.suggestions.empty()) return std::string();
  return "did you mean " + SuggestionList(record.suggestions) + "?";
}

void PrintSummary(const FileCheck& check, const ReportOptions& options) {
  if (options.quiet) return;
  WriteShown(stdout, SummaryLine(stdout, check) + "\n");
  std::fflush(stdout);
}

}  // namespace zelcfg_tool
