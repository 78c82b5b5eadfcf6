// StrSafeCopy and ZelDbgDumpSystemTime.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "frame/pointer_text.h"
#include "frame_test_util.h"
#include "zelcfg.h"

namespace {

// Checks three helpers by the exact bytes they produce: a bounded string copy that pads with
// zeros, the dump of a SYSTEMTIME to a stream, and the text form of a pointer. Copies go into a
// prefilled buffer so that bytes wrongly written or left out show up, and dumps go through a
// temporary file that is read back.
struct CopyCase {
  const char* src;
  uint32_t capacity;
  const char* expectedText;   // what the destination holds afterwards
};

// The destination starts filled with '#'; exactly `capacity` bytes must be written, all
// after the text zero, and nothing beyond.
TEST(StrSafeCopyTest, CopiesCutsAndPads) {
  const CopyCase cases[] = {
      {"ABCDEFGHIJ", 9, "ABCDEFGH"},
      {"AB", 9, "AB"},
      {"ABCDEFGH", 9, "ABCDEFGH"},
      {"ABCDEFGHI", 9, "ABCDEFGH"},
      {"", 4, ""},
      {"XYZ", 1, ""},
  };
  for (const CopyCase& c : cases) {
    char dst[16];
    std::memset(dst, '#', sizeof dst);
    EXPECT_EQ(StrSafeCopy(dst, c.src, c.capacity), dst) << c.src;
    EXPECT_STREQ(dst, c.expectedText);
    // For "AB" with a capacity of 9, bytes 2 to 8 must be zero; the next loop then expects '#' in
    // bytes 9 to 15.
    for (uint32_t i = std::strlen(c.expectedText); i < c.capacity; ++i)
      EXPECT_EQ(dst[i], '\0') << c.src << " byte " << i;
    for (uint32_t i = c.capacity; i < sizeof dst; ++i)
      EXPECT_EQ(dst[i], '#') << c.src << " byte " << i << " written beyond the capacity";
  }
}

TEST(StrSafeCopyTest, RefusesUnusableArgumentsWithoutWriting) {
  char dst[8] = "keep";
  EXPECT_EQ(StrSafeCopy(dst, nullptr, sizeof dst), nullptr);
  EXPECT_EQ(StrSafeCopy(dst, "new", 0), nullptr);
  EXPECT_STREQ(dst, "keep");
  EXPECT_EQ(StrSafeCopy(nullptr, "new", 8), nullptr);
}

// Binary mode keeps the bytes as written, and the file is closed before reading so that buffered
// output has reached it. A function that returns a value cannot use ASSERT_NE, hence the check
// followed by a plain return.
std::string DumpTime(const SYSTEMTIME& t) {
  const std::string path = frame_test::TempPath("time.txt");
  FILE* f = std::fopen(path.c_str(), "wb");
  EXPECT_NE(f, nullptr);
  if (f == nullptr) return std::string();
  ZelDbgDumpSystemTime(&t, f);
  std::fclose(f);
  return zel_test::ReadBytes(path);
}

TEST(DbgDumpSystemTimeTest, WritesTheDumpLayoutInShiftJis) {
  // 5 June 2003, a Thursday, 14:07:09.045.
  const SYSTEMTIME t = {2003, 6, 4, 5, 14, 7, 9, 45};
  EXPECT_EQ(DumpTime(t),
            zel_test::ReadBytes(zel_test::DataPath("texts/system_time.cp932.txt")));
}

TEST(DbgDumpSystemTimeTest, WritesAnUnknownWeekdayAsItsNumber) {
  // The third field is the weekday, and 9 lies outside 0 to 6.
  const SYSTEMTIME t = {2003, 6, 9, 5, 14, 7, 9, 45};
  const std::string text = DumpTime(t);
  EXPECT_NE(text.find("(9) 14:07:09:045"), std::string::npos) << text;
  // The dump does not end the line; that is left to the caller.
  EXPECT_EQ(text.find('\n'), std::string::npos);
}

// Passes by returning without a crash, as there is no result to compare.
TEST(DbgDumpSystemTimeTest, IgnoresNullArguments) {
  const SYSTEMTIME t = {2003, 6, 4, 5, 14, 7, 9, 45};
  ZelDbgDumpSystemTime(nullptr, stdout);
  ZelDbgDumpSystemTime(&t, nullptr);
}

}  // namespace

// Dumps print pointers alike on both builds: upper-case hex padded to the pointer's width.
TEST(PointerText, PaddedUpperCaseHexOnEveryBuild) {
  // Two hex digits for each byte: with 8-byte pointers that is 16 digits, so 0xABC becomes 13
  // zeros and "ABC".
  const std::string zeros(2 * sizeof(void*), '0');
  EXPECT_EQ(zel::PointerText(nullptr).text, zeros);
  const std::string abc = zel::PointerText(reinterpret_cast<const void*>(0xABCu)).text;
  EXPECT_EQ(abc, zeros.substr(3) + "ABC");
}
