// The line ends formatting gives a file: its own, or the chosen ones; CR LF for a file whose
// lines end in more than one way or not at all.
#include <gtest/gtest.h>

#include <string>

#include "zelcfg_toolkit/format/line_ends.h"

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

// Only CR LF pairs change: a CR alone inside a comment line stays.
TEST(LineEnds, WithLineEndReplacesCrLfPairsOnly) {
  EXPECT_EQ(WithLineEnd("A\r\n# a\rb\r\nB\r\n", "\n"), "A\n# a\rb\nB\n");
  EXPECT_EQ(WithLineEnd("A\r\nB\r\n", "\r\n"), "A\r\nB\r\n");
  EXPECT_EQ(WithLineEnd("", "\n"), "");
}

}  // namespace
}  // namespace zelcfg_tool
