// The fault reports of target station files: every fault the line parsers and handlers give,
// with the line number, the message and the caret, compared with golden reports.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tgtfile_test_util.h"
#include "zelcfg.h"

namespace {

using tgtfile_test::CopyFixture;
using tgtfile_test::ExamineOutput;
using zel_test::DataPath;
using zel_test::ReadBytes;

struct GoldenCase {
  const char* fixture;     // in faults/
  const char* expected;    // the golden report in faults/
  int32_t faults;          // what Examine returns
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.fixture; }

class FaultReportTest : public testing::TestWithParam<GoldenCase> {};

// Examine prints exactly the golden report, and Load counts the same faults and stays empty.
TEST_P(FaultReportTest, MatchesGoldenReport) {
  if (zel_test::ExpectJapanese()) GTEST_SKIP() << "golden reports are English";
  const GoldenCase& c = GetParam();
  const std::string name = CopyFixture(std::string("faults/") + c.fixture, c.fixture);
  int32_t result = 0;
  const std::string report = ExamineOutput(name, &result);
  EXPECT_EQ(report, ReadBytes(DataPath(std::string("faults/") + c.expected)));
  EXPECT_EQ(result, c.faults);

  ZelTgtStnInfo info;
  EXPECT_EQ(info.Load(name.c_str()), c.faults);
  ZelTgtStn* stn = nullptr;
  EXPECT_EQ(info.Enum(0, &stn), -3);
  EXPECT_EQ(info.m_lNumStn, 0);
  EXPECT_STREQ(info.QueryProjectName(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Files, FaultReportTest,
    testing::Values(GoldenCase{"line_faults.cfg", "line_faults.expected", 63},
                    GoldenCase{"no_info.cfg", "no_info.expected", 1},
                    GoldenCase{"no_project.cfg", "no_project.expected", 1},
                    GoldenCase{"version6.cfg", "version6.expected", 1}),
    [](const testing::TestParamInfo<GoldenCase>& info) {
      std::string name = info.param.fixture;
      return name.substr(0, name.find('.'));
    });

TEST(FaultReport, MissingFileIsAnOpenErrorNotAFault) {
  int32_t result = 0;
  const std::string report = ExamineOutput("tgtfile_no_such_file.cfg", &result);
  EXPECT_EQ(result, -4);
  EXPECT_EQ(report, "Error : File Can't open. \"tgtfile_no_such_file.cfg\"\n");
  ZelTgtStnInfo info;
  EXPECT_EQ(info.Load("tgtfile_no_such_file.cfg"), -4);
}

TEST(FaultReport, BadArguments) {
  ZelTgtStnInfo info;
  EXPECT_EQ(info.Load(nullptr), -2);
  EXPECT_EQ(info.Examine(nullptr, nullptr), -2);
}

}  // namespace
