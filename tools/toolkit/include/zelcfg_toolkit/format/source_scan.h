// What the formatter needs of a file's own text besides its records: its comment blocks and
// its line ends, gathered from its bytes in pieces of any size, so that the file need not be
// held whole.
#ifndef ZELCFG_TOOL_SOURCE_SCAN_H_
#define ZELCFG_TOOL_SOURCE_SCAN_H_

#include <cstddef>
#include <string>

#include "zelcfg_toolkit/files/file_kind.h"
#include "zelcfg_toolkit/format/comment_blocks.h"
#include "zelcfg_toolkit/format/line_ends.h"
#include "zelcfg_toolkit/format/source_lines.h"

namespace zelcfg_tool {

class SourceScan {
 public:
  explicit SourceScan(FileKind kind) : comments_(kind), lines_(NoteLine{this}) {}

  void Feed(const char* data, size_t size);
  void Feed(const std::string& bytes) { Feed(bytes.data(), bytes.size()); }
  // After the last piece.
  void Finish();

  CommentBlocks& comments() { return comments_; }
  // The file's line ends, as FindLineEnds tells them.
  LineEnds lineEnds() const { return LineEndsOf(crlf_, lf_, cr_ - crlf_); }

 private:
  struct NoteLine {
    SourceScan* scan;
    void operator()(const char* text, size_t length, LineEnd end) const;
  };

  CommentBlocks comments_;
  size_t crlf_ = 0;
  size_t lf_ = 0;
  size_t cr_ = 0;  // every CR, those of the CR LFs too
  LineSplitter<NoteLine> lines_;
};

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_SOURCE_SCAN_H_
