// ZelReplaceFileContents and ZelReplaceFileBytes: the caller's bytes through the writers'
// safe replacement.
#include <gtest/gtest.h>

#include <string>

#include "platform/replace_fixture.h"
#include "zelcfg.h"

namespace {

// Input and expected result are both held as strings, so the calls can pass an exact byte count
// and the comparison covers the whole file.
struct ContentsCase {
  const char* name;
  std::string data;
  std::string expected;
};

// Either line end becomes CR LF; a lone CR and a missing last line end stay as given.
TEST_F(ReplaceTest, ContentsLineEndsBecomeCrLf) {
  // In the mixed case the first LF already has its CR and only the second gains one, so 6 bytes
  // become 7.
  const ContentsCase cases[] = {
      {"LF lines", "INFO,5\nPROJECT,P\n", "INFO,5\r\nPROJECT,P\r\n"},
      {"CR LF lines stay single", "INFO,5\r\nPROJECT,P\r\n", "INFO,5\r\nPROJECT,P\r\n"},
      {"mixed", "a\r\nb\nc", "a\r\nb\r\nc"},
      {"lone CR", "a\rb\n", "a\rb\r\n"},
      {"CR at the end", "a\r", "a\r"},
      {"nothing", "", ""},
  };
  for (const ContentsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = PathOf("out.cfg");
    // Old contents are put back for each case, so the empty input has to leave an empty file and
    // cannot pass by doing nothing.
    WriteBytes(path, "old contents\r\n");
    ASSERT_EQ(ZelReplaceFileContents(path.c_str(), c.data.data(),
                                     static_cast<uint32_t>(c.data.size())),
              0);
    EXPECT_EQ(ReadBytes(path), c.expected);
    EXPECT_EQ(Entries(), std::set<std::string>{"out.cfg"});
  }
}

// Bytes stay as given, whatever their line ends.
TEST_F(ReplaceTest, BytesStayAsGiven) {
  // The explicit length 4 keeps the zero byte and what follows it; built from the bare literal,
  // the string would end after "a".
  const std::string cases[] = {"INFO,5\nPROJECT,P\n", "a\r\nb\nc\r", "", std::string("a\0b\n", 4)};
  for (const std::string& data : cases) {
    SCOPED_TRACE(data);
    const std::string path = PathOf("out.cfg");
    WriteBytes(path, "old contents\r\n");
    ASSERT_EQ(ZelReplaceFileBytes(path.c_str(), data.data(), static_cast<uint32_t>(data.size())),
              0);
    EXPECT_EQ(ReadBytes(path), data);
    EXPECT_EQ(Entries(), std::set<std::string>{"out.cfg"});
  }
  EXPECT_EQ(ZelReplaceFileBytes(PathOf("no/such/folder/out.cfg").c_str(), "a\n", 2), -4);
}

TEST_F(ReplaceTest, ContentsRefusedLeavesTheOldFile) {
  const std::string missingDir = PathOf("no/such/folder/out.cfg");
  EXPECT_EQ(ZelReplaceFileContents(missingDir.c_str(), "a\n", 2), -4);
  // A null argument gives -2, distinct from the -4 for a folder that does not exist.
  EXPECT_EQ(ZelReplaceFileContents(nullptr, "a\n", 2), -2);
  const std::string path = PathOf("out.cfg");
  WriteBytes(path, "old\r\n");
  // Null data is refused here with a length of 2, and the old bytes must survive the refusal.
  EXPECT_EQ(ZelReplaceFileContents(path.c_str(), nullptr, 2), -2);
  EXPECT_EQ(ReadBytes(path), "old\r\n");
}

}  // namespace
