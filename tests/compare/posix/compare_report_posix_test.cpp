// Comparison reports and the names POSIX systems give one file: links and hard links.
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "support/test_files.h"
#include "zelcfg.h"

namespace {

using zel_test::GoldenPath;
using zel_test::ReadBytes;
using zel_test::TempPath;
using zel_test::WriteBytes;

// A report path that is a link or a hard link to one of the compared files is refused; the
// input keeps its contents.
TEST(CompareReportPosix, ReportThroughAnotherNameOfAnInputIsRefused) {
  const std::string input = TempPath("linked_input.cfg");
  const std::string original = ReadBytes(GoldenPath("base.cfg"));
  WriteBytes(input, original);
  const struct {
    const char* name;
    int (*make)(const char*, const char*);
  } names[] = {{"report_link.txt", symlink}, {"report_hard_link.txt", link}};
  for (const auto& other : names) {
    SCOPED_TRACE(other.name);
    const std::string report = TempPath(other.name);
    unlink(report.c_str());
    ASSERT_EQ(other.make(input.c_str(), report.c_str()), 0);
    int32_t verdict = 99;
    EXPECT_EQ(-2, ZelCompareTgtStnInfo(report.c_str(), GoldenPath("base.cfg").c_str(),
                                       input.c_str(), &verdict));
    EXPECT_EQ(99, verdict);
    EXPECT_EQ(original, ReadBytes(input));
  }
}

}  // namespace
