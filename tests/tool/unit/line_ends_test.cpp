// The line ends formatting gives a file: its own, or the chosen ones; CR LF for a file whose
// lines end in more than one way or not at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "zelcfg_toolkit/format/line_ends.h"
#include "zelcfg_toolkit/format/source_lines.h"
#include "zelcfg_toolkit/format/source_scan.h"

namespace zelcfg_tool {
namespace {

struct Case {
  const char* what;
  std::string bytes;
  LineEnds found;
  const char* kept;  // the line end under --line-ends keep
};

const Case kCases[] = {
    {"CR LF lines", "INFO,5\r\nPROJECT,P\r\n", LineEnds::kCrLf, "\r\n"},
    {"LF lines", "INFO,5\nPROJECT,P\n", LineEnds::kLf, "\n"},
    {"LF lines, the last without a line end", "INFO,5\nPROJECT,P", LineEnds::kLf, "\n"},
    {"CR LF and LF", "INFO,5\r\nPROJECT,P\n", LineEnds::kMixed, "\r\n"},
    {"a CR alone inside a line", "INFO,5\n# a\rb\n", LineEnds::kMixed, "\r\n"},
    {"a CR alone at the end", "INFO,5\nPROJECT,P\r", LineEnds::kMixed, "\r\n"},
    {"one line without a line end", "INFO,5", LineEnds::kNone, "\r\n"},
    {"nothing", "", LineEnds::kNone, "\r\n"},
};

TEST(LineEnds, FoundAndKept) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FindLineEnds(c.bytes), c.found);
    EXPECT_STREQ(ChosenLineEnd(LineEndChoice::kKeep, c.bytes), c.kept);
    EXPECT_STREQ(ChosenLineEnd(LineEndChoice::kCrLf, c.bytes), "\r\n");
    EXPECT_STREQ(ChosenLineEnd(LineEndChoice::kLf, c.bytes), "\n");
  }
}

// A file read in pieces (the formatter reads a file on disk a block at a time) has the same
// lines and line ends however its bytes are cut, a CR LF cut between two pieces included.
TEST(LineEnds, SameInPiecesOfAnySize) {
  for (const Case& c : kCases) {
    for (size_t size = 1; size <= c.bytes.size(); ++size) {
      SCOPED_TRACE(std::string(c.what) + ", pieces of " + std::to_string(size));
      std::vector<std::string> lines;
      auto take = [&lines](const char* text, size_t length, LineEnd) {
        lines.emplace_back(text, length);
      };
      LineSplitter<decltype(take)> splitter(take);
      SourceScan scan(FileKind::kTarget);
      for (size_t at = 0; at < c.bytes.size(); at += size) {
        splitter.Feed(c.bytes.data() + at, std::min(size, c.bytes.size() - at));
        scan.Feed(c.bytes.data() + at, std::min(size, c.bytes.size() - at));
      }
      splitter.Finish();
      scan.Finish();
      EXPECT_EQ(lines, SplitLines(c.bytes));
      EXPECT_EQ(scan.lineEnds(), c.found);
    }
  }
}

// Only CR LF pairs change: a CR alone inside a comment line stays.
TEST(LineEnds, WithLineEndReplacesCrLfPairsOnly) {
  EXPECT_EQ(WithLineEnd("A\r\n# a\rb\r\nB\r\n", "\n"), "A\n# a\rb\nB\n");
  EXPECT_EQ(WithLineEnd("A\r\nB\r\n", "\r\n"), "A\r\nB\r\n");
  EXPECT_EQ(WithLineEnd("", "\n"), "");
}

}  // namespace
}  // namespace zelcfg_tool
