// Comparison reports and the names POSIX systems give one file: links and hard links.
#include <sys/stat.h>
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

// The same for an input that this user may write but not read: its load fails, and the report
// must still not replace it. The superuser reads every file, so the case needs another user.
TEST(CompareReportPosix, ReportOverAnUnreadableInputIsRefused) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser may read every file";
  const std::string input = TempPath("unreadable_input.cfg");
  const std::string original = ReadBytes(GoldenPath("base.cfg"));
  WriteBytes(input, original);
  ASSERT_EQ(chmod(input.c_str(), 0200), 0);
  const std::string report = TempPath("report_unreadable_link.txt");
  unlink(report.c_str());
  ASSERT_EQ(link(input.c_str(), report.c_str()), 0);
  int32_t verdict = 99;
  EXPECT_EQ(-2, ZelCompareTgtStnInfo(report.c_str(), GoldenPath("base.cfg").c_str(),
                                     input.c_str(), &verdict));
  EXPECT_EQ(99, verdict);
  ASSERT_EQ(chmod(input.c_str(), 0600), 0);
  EXPECT_EQ(original, ReadBytes(input));
}

}  // namespace
