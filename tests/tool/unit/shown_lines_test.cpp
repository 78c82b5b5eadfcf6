// Lines gathered for a stream and written in large pieces: every byte arrives, in order,
// across the pieces, with the library's Shift-JIS texts in the chosen character set.
#include "zelcfg_toolkit/text/text_encoding.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace zelcfg_tool {
namespace {

// What `write` put on a temporary stream.
template <typename Write>
std::string Written(Write write) {
  FILE* stream = std::tmpfile();
  EXPECT_NE(stream, nullptr);
  if (stream == nullptr) return std::string();
  write(stream);
  std::fflush(stream);
  std::string text;
  std::rewind(stream);
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, stream)) > 0) text.append(buffer, n);
  std::fclose(stream);
  return text;
}

const char kNameSjis[] = "\x93\xfa\x96\x7b";        // two kanji in Shift-JIS
const char kNameUtf8[] = "\xe6\x97\xa5\xe6\x9c\xac";  // the same in UTF-8

TEST(ShownLines, WritesEveryLineInOrderAcrossPieces) {
  const struct {
    const char* encoding;
    const char* shownName;
  } cases[] = {{"utf-8", kNameUtf8}, {"sjis", kNameSjis}};
  for (const auto& c : cases) {
    ChooseOutputCharset(c.encoding);
    std::string expected;
    const std::string text = Written([&](FILE* stream) {
      ShownLines lines(stream);
      // Far past one piece of standard output, so that several are written.
      for (int i = 0; i < 20000; ++i) {
        lines.Append("line " + std::to_string(i) + ": ");
        lines.AppendLibrary(kNameSjis);
        lines.Append(3, '-');
        lines.EndLine();
        expected += "line " + std::to_string(i) + ": " + c.shownName + "---\n";
      }
    });
    EXPECT_EQ(text.size(), expected.size()) << c.encoding;
    EXPECT_TRUE(text == expected) << c.encoding;
  }
  ChooseOutputCharset("");
}

TEST(ShownLines, DiscardLeavesOutWhatIsNotWritten) {
  ChooseOutputCharset("utf-8");
  const std::string text = Written([](FILE* stream) {
    ShownLines lines(stream);
    lines.Append("kept");
    lines.EndLine();
    lines.Finish();
    lines.Append("left out");
    lines.EndLine();
    lines.Discard();
  });
  EXPECT_EQ(text, "kept\n");
  ChooseOutputCharset("");
}

}  // namespace
}  // namespace zelcfg_tool
