// The lines of a configuration file as the formatter sees them: comments, and records known
// by what they describe rather than by how they are spelt.
#ifndef ZELCFG_TOOL_SOURCE_LINES_H_
#define ZELCFG_TOOL_SOURCE_LINES_H_

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "zelcfg_toolkit/files/file_kind.h"

namespace zelcfg_tool {

// The lines of `bytes` without their line ends (LF or CR LF); a last line without line end
// counts, an empty text has no line.
std::vector<std::string> SplitLines(const std::string& bytes);

// How a line of LineSplitter ended.
enum class LineEnd { kCrLf, kLf, kNone };

// Cuts bytes fed in pieces of any size into the lines SplitLines gives, handing each to
// `take(text, length, end)` as soon as its end is seen (the last one, without line end, by
// Finish). A line cut between two pieces is kept until its end comes.
template <class Take>
class LineSplitter {
 public:
  explicit LineSplitter(Take take) : take_(take) {}

  void Feed(const char* data, size_t size) {
    const char* end = data + size;
    while (data < end) {
      const char* lf = static_cast<const char*>(std::memchr(data, '\n', end - data));
      if (lf == nullptr) {
        open_.append(data, end - data);
        return;
      }
      if (open_.empty()) {
        Hand(data, lf);
      } else {
        open_.append(data, lf - data);
        Hand(open_.data(), open_.data() + open_.size());
        open_.clear();
      }
      data = lf + 1;
    }
  }

  void Finish() {
    if (!open_.empty()) take_(open_.data(), open_.size(), LineEnd::kNone);
    open_.clear();
  }

  // True while a line fed in part waits for its end.
  bool HasOpenLine() const { return !open_.empty(); }

 private:
  // The line from `begin` to the LF at `lf`.
  void Hand(const char* begin, const char* lf) {
    const bool cr = lf > begin && lf[-1] == '\r';
    take_(begin, static_cast<size_t>(lf - begin) - (cr ? 1 : 0),
          cr ? LineEnd::kCrLf : LineEnd::kLf);
  }

  Take take_;
  std::string open_;  // the start of a line whose end has not come yet
};

// True for a line the readers skip: empty, only blanks and tabs, or "#" as the first
// character that is not a blank.
bool IsCommentLine(const std::string& line);
bool IsCommentLine(const char* text, size_t length);

// What a record line describes, the same however it is spelt: "STN|1|5" for the STN line of
// station 1/5 (numbers without leading zeros, keywords in capitals, blanks around fields
// ignored), "TBC|1|5|RIO1_1" for one of its units, "INFO" for the INFO line. The fields that
// name the station depend on the kind of file.
std::string RecordKey(const std::string& line, FileKind kind);
// The keyword of a record line as its RecordKey begins: "STN", "TBC", "INFO".
std::string RecordKeyword(const std::string& line);
std::string RecordKeyword(const char* text, size_t length);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_SOURCE_LINES_H_
