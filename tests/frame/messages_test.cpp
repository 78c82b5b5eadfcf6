// The message tables in the user's language, checked against text lists kept beside the
// test (the Japanese ones converted to Shift-JIS by an independent converter).
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/messages.h"
#include "frame_test_util.h"
#include "zelcfg.h"

namespace {

// Checks the message lookups by walking the codes down from 0 and comparing each text with a line
// of a stored list: code -i belongs to line i, so the lists must keep the order of the codes.
// ExpectedTexts picks the list by table name and by the language the tests expect. The tests cover
// both tables in both encodings, codes that have no text, and the copy into a caller's buffer with
// its results 0, -10 and -2.
std::vector<std::string> ExpectedTexts(const char* table) {
  const std::string name = std::string("texts/messages_") + table +
                           (zel_test::ExpectJapanese() ? "_ja.cp932.txt" : "_en.txt");
  return frame_test::ReadLines(zel_test::DataPath(name));
}

TEST(MessagesTest, LanguageFollowsTheUser) {
  EXPECT_EQ(zel::IsJapaneseUser(), zel_test::ExpectJapanese() ? 1 : 0);
}

TEST(MessagesTest, GeneralTableHasEveryText) {
  const std::vector<std::string> expected = ExpectedTexts("general");
  // An assertion that ends the test, because a shorter list would make expected[i] below read past
  // its end.
  ASSERT_EQ(expected.size(), 16u);
  for (int32_t i = 0; i < 16; ++i) {
    const char* text = ZelErrMsg(-i);
    ASSERT_NE(text, nullptr) << "code " << -i;
    EXPECT_EQ(std::string(text), expected[i]) << "code " << -i;
    EXPECT_EQ(zel::GeneralMessage(-i), text);
  }
}

// The UTF-8 texts are the same characters; English is ASCII in both.
TEST(MessagesTest, GeneralTableInUtf8HasEveryText) {
  const std::vector<std::string> expected = frame_test::ReadLines(zel_test::DataPath(
      zel_test::ExpectJapanese() ? "texts/messages_general_ja.utf8.txt"
                                 : "texts/messages_general_en.txt"));
  ASSERT_EQ(expected.size(), 16u);
  for (int32_t i = 0; i < 16; ++i) EXPECT_EQ(zel::GeneralMessageUtf8(-i), expected[i]) << -i;
  // The 16 texts belong to 0 down to -15, so -16 is the first code past the table.
  EXPECT_EQ(zel::GeneralMessageUtf8(-16), nullptr);
}

TEST(MessagesTest, ParseTableHasEveryText) {
  const std::vector<std::string> expected = ExpectedTexts("parse");
  ASSERT_EQ(expected.size(), 44u);
  for (int32_t i = 0; i < 44; ++i) {
    const char* text = zel::ParseMessage(-i);
    ASSERT_NE(text, nullptr) << "code " << -i;
    EXPECT_EQ(std::string(text), expected[i]) << "code " << -i;
  }
}

// The UTF-8 copy of the parse table, against the list the Shift-JIS one was converted from.
TEST(MessagesTest, ParseTableInUtf8) {
  const std::string name = zel_test::ExpectJapanese() ? "texts/messages_parse_ja.utf8.txt"
                                                      : "texts/messages_parse_en.txt";
  const std::vector<std::string> expected = frame_test::ReadLines(zel_test::DataPath(name));
  ASSERT_EQ(expected.size(), 44u);
  for (int32_t i = 0; i < 44; ++i) {
    // Null must end the test here, since building a std::string from a null pointer is undefined.
    ASSERT_NE(ZelParseMsgUtf8(-i), nullptr) << "code " << -i;
    EXPECT_EQ(std::string(ZelParseMsgUtf8(-i)), expected[i]) << "code " << -i;
    // Both sides are pointers, so this asks for the same stored text and not just for equal
    // characters.
    EXPECT_EQ(ZelParseMsg(-i), zel::ParseMessage(-i));
  }
}

TEST(MessagesTest, CodesOutsideTheTablesHaveNoText) {
  // The last value is the smallest int32_t. Its negation does not fit the type, which makes it the
  // hardest input for a lookup that negates the code to get an index.
  for (int32_t code : {1, -16, 2147483647, -2147483647 - 1}) EXPECT_EQ(ZelErrMsg(code), nullptr);
  for (int32_t code : {1, -44, -2147483647 - 1}) {
    EXPECT_EQ(zel::ParseMessage(code), nullptr);
    EXPECT_EQ(ZelParseMsgUtf8(code), nullptr);
  }
}

TEST(QueryErrMsgTest, CopiesTheTextCutToTheBuffer) {
  const std::string full = ZelErrMsg(-4);
  char buf[64];
  EXPECT_EQ(ZelQueryErrMsg(-4, buf, sizeof buf), 0);
  EXPECT_EQ(std::string(buf), full);
  char small[8];
  std::memset(small, '#', sizeof small);
  // A size of 5 leaves room for four bytes and the zero in small[4], so small[5] must keep its
  // '#'.
  EXPECT_EQ(ZelQueryErrMsg(-4, small, 5), 0);
  EXPECT_EQ(std::string(small), full.substr(0, 4));  // "File" in English
  EXPECT_EQ(small[5], '#');
}

TEST(QueryErrMsgTest, CodeOutsideTheTableLeavesAnEmptyText) {
  char buf[64] = "old";
  // The old text must go even when the call fails, or a caller that ignores the result would show
  // a stale message.
  EXPECT_EQ(ZelQueryErrMsg(-20, buf, sizeof buf), -10);
  EXPECT_STREQ(buf, "");
  std::strcpy(buf, "old");
  EXPECT_EQ(ZelQueryErrMsg(1, buf, sizeof buf), -10);
  EXPECT_STREQ(buf, "");
}

TEST(QueryErrMsgTest, UnusableBufferWritesNothing) {
  char buf[8] = "old";
  // Code -1 has a text, so the -2 comes from the buffer alone. The size is signed, and -1 must not
  // be taken for a huge one.
  EXPECT_EQ(ZelQueryErrMsg(-1, nullptr, 8), -2);
  EXPECT_EQ(ZelQueryErrMsg(-1, buf, 0), -2);
  EXPECT_EQ(ZelQueryErrMsg(-1, buf, -1), -2);
  EXPECT_STREQ(buf, "old");
}

}  // namespace
