// The line formats of compilers, for editors and build tools that jump to a fault:
//   gnu:  examples/x.cfg:12:81: error: Wrong Keyword. [ZC003]
//            12 | STN,1,3,...,FANX
//               |             ^~~~
//         examples/x.cfg:12:81: note: did you mean FAN_N1?
//   msvc: examples/x.cfg(12,81): error ZC003: Wrong Keyword.
//         examples/x.cfg(12,81): note: did you mean FAN_N1?
// A fault of the whole file (an INFO or PROJECT line missing) has the line after the last and
// no column: "examples/x.cfg:25: error: ...".
#include <cstdio>

#include "faults/report_formats.h"
#include "zelcfg_toolkit/text/text_encoding.h"

namespace zelcfg_tool {

namespace {

// How one of the two formats names a place and a severity.
class LineFormat {
 public:
  virtual ~LineFormat() = default;
  // "FILE:LINE:COL" or "FILE(LINE,COL)"; without the column when it is 0, "FILE" alone for
  // line 0.
  virtual std::string Place(const std::string& file, int32_t line, int32_t column) const = 0;
  // The part between the place and the message: ": error: ", ": error ZC003: ".
  virtual std::string Severity(const FaultRecord& r, bool colour) const = 0;
  // After the message: " [ZC003]" or nothing.
  virtual std::string Tail(const FaultRecord& r) const = 0;
  // Whether the line and a caret under the field follow.
  virtual bool ShowsLine() const = 0;
};

class GnuFormat : public LineFormat {
 public:
  std::string Place(const std::string& file, int32_t line, int32_t column) const override {
    if (line <= 0) return file;
    if (column <= 0) return file + ":" + std::to_string(line);
    return file + ":" + std::to_string(line) + ":" + std::to_string(column);
  }
  std::string Severity(const FaultRecord& r, bool colour) const override {
    const std::string word = SeverityWord(r);
    return ": " + Paint(colour, word == "warning" ? kWarningSgr : kErrorSgr, word + ":") + " ";
  }
  std::string Tail(const FaultRecord& r) const override { return " [" + CodeId(r) + "]"; }
  bool ShowsLine() const override { return true; }
};

class MsvcFormat : public LineFormat {
 public:
  std::string Place(const std::string& file, int32_t line, int32_t column) const override {
    if (line <= 0) return file;
    if (column <= 0) return file + "(" + std::to_string(line) + ")";
    return file + "(" + std::to_string(line) + "," + std::to_string(column) + ")";
  }
  std::string Severity(const FaultRecord& r, bool colour) const override {
    const std::string word = SeverityWord(r);
    return ": " + Paint(colour, word == "warning" ? kWarningSgr : kErrorSgr,
                        word + " " + CodeId(r)) + ": ";
  }
  std::string Tail(const FaultRecord&) const override { return std::string(); }
  bool ShowsLine() const override { return false; }
};

// "   12 | the line" and "      |   ^~~~" under the field, as compilers show them.
std::string QuotedLine(FILE* out, const FaultRecord& r, bool colour) {
  const std::string number = std::to_string(r.line);
  const std::string margin = std::string(number.size() < 5 ? 5 - number.size() : 0, ' ');
  std::string text = margin + number + " | " + Shown(out, r.lineText) + "\n";
  const size_t start = ColumnsBefore(r.lineText, r.column);
  const size_t end = ColumnsBefore(r.lineText, r.endColumn);
  std::string marks = "^" + std::string(end > start + 1 ? end - start - 1 : 0, '~');
  text += std::string(margin.size() + number.size(), ' ') + " | " + std::string(start, ' ') +
          Paint(colour, kCaretSgr, marks) + "\n";
  return text;
}

class LineReport : public CheckReport {
 public:
  LineReport(const LineFormat* format, const ReportOptions& options)
      : format_(format), options_(options) {}
  void Add(const FileCheck& check) override {
    if (!check.failure.empty()) return;
    std::string text;
    for (const FaultRecord& r : check.records) text += Record(r);
    WriteShown(stdout, text);
    std::fflush(stdout);
    PrintSummary(check, options_);
  }

 private:
  std::string Note(const std::string& place, const std::string& note) const {
    return Paint(options_.colour, kBoldSgr, place) + ": " +
           Paint(options_.colour, kNoteSgr, "note:") + " " + note + "\n";
  }

  std::string Record(const FaultRecord& r) const {
    const bool colour = options_.colour;
    const std::string file = ShownUserText(stdout, r.file);
    const std::string place = format_->Place(file, r.line, r.column);
    std::string text = Paint(colour, kBoldSgr, place) + format_->Severity(r, colour) +
                       Shown(stdout, r.message) + format_->Tail(r) + "\n";
    if (format_->ShowsLine() && r.line > 0 && !r.lineText.empty())
      text += QuotedLine(stdout, r, colour);
    const std::string hint = SuggestionNote(r);
    if (!hint.empty()) text += Note(place, Shown(stdout, hint));
    const std::string cut = WholeCutNote(stdout, r);
    if (!cut.empty()) text += Note(place, cut);
    const std::string related = RelatedNote(r);
    const std::string relatedFile =
        r.relatedFile.empty() ? file : ShownUserText(stdout, r.relatedFile);
    if (!related.empty())
      text += Note(format_->Place(relatedFile, r.relatedLine, r.relatedFile.empty() ? 1 : 0),
                   related);
    return text;
  }

  std::unique_ptr<const LineFormat> format_;
  ReportOptions options_;
};

}  // namespace

std::unique_ptr<CheckReport> NewGnuReport(const ReportOptions& options) {
  return std::unique_ptr<CheckReport>(new LineReport(new GnuFormat, options));
}

std::unique_ptr<CheckReport> NewMsvcReport(const ReportOptions& options) {
  return std::unique_ptr<CheckReport>(new LineReport(new MsvcFormat, options));
}

}  // namespace zelcfg_tool
