// The comparison report, end to end: tiny Local and Remote files and the exact report each
// pair must produce, kept as golden files beside this test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "report_fixture.h"
#include "support/test_files.h"
#include "zelcfg.h"

using namespace compare_test;
using namespace zel_test;

namespace {

struct GoldenCase {
  const char* name;    // golden report: golden/<name>.report
  const char* local;   // file names under golden/
  const char* remote;
  int32_t verdict;
  bool hasMessages;    // the report quotes message texts: golden/<name>_ja.report holds
                       // the Japanese (Shift-JIS) ones
};

const GoldenCase kGoldenCases[] = {
    {"identical", "base.cfg", "base.cfg", 1, false},
    {"time_only", "base.cfg", "time_only.cfg", 1, false},
    {"header_differs", "base.cfg", "header_differs.cfg", 0, false},
    {"one_side", "base.cfg", "one_side.cfg", 0, false},
    {"unique_station", "unique_local.cfg", "unique_remote.cfg", 0, false},
    {"subgroup_differs", "base.cfg", "subgroup.cfg", 0, false},
    {"elements_differ", "base.cfg", "elements.cfg", 0, false},
    {"faulty_remote", "base.cfg", "faulty.cfg", -1, true},
    {"missing_local", "no_such_file.cfg", "base.cfg", -1, true},
};

// The language the test run expects the messages in ("en" unless told otherwise).
bool JapaneseRun() {
  const char* lang = std::getenv("ZELCFG_TEST_LANG");
  return lang != nullptr && std::strcmp(lang, "ja") == 0;
}

std::string GoldenName(const GoldenCase& c) {
  std::string name = c.name;
  if (c.hasMessages && JapaneseRun()) name += "_ja";
  return name + ".report";
}

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class GoldenReport : public testing::TestWithParam<GoldenCase> {};

// Setting ZELCFG_UPDATE_GOLDEN rewrites the golden reports from the current output; review
// the difference before keeping it.
bool UpdatingGolden() { return std::getenv("ZELCFG_UPDATE_GOLDEN") != nullptr; }

TEST_P(GoldenReport, MatchesGoldenFile) {
  const GoldenCase& c = GetParam();
  const std::string report = TempPath(std::string(c.name) + ".txt");
  int32_t verdict = 99;
  ASSERT_EQ(0, ZelCompareTgtStnInfo(report.c_str(), GoldenPath(c.local).c_str(),
                                    GoldenPath(c.remote).c_str(), &verdict));
  EXPECT_EQ(c.verdict, verdict);

  const std::string bytes = ReadBytes(report);
  EXPECT_TRUE(AllLinesEndWithCrLf(bytes));
  const std::string actual = MaskReport(WithoutCr(bytes));
  const std::string golden = GoldenPath(GoldenName(c));
  if (UpdatingGolden()) WriteBytes(golden, actual);
  EXPECT_EQ(ReadBytes(golden), actual);
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenReport, testing::ValuesIn(kGoldenCases),
                         [](const testing::TestParamInfo<GoldenCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(CompareReport, TimeOfComparisonHasTheReportLayout) {
  const std::string report = TempPath("time.txt");
  int32_t verdict = 99;
  ASSERT_EQ(0, ZelCompareTgtStnInfo(report.c_str(), GoldenPath("base.cfg").c_str(),
                                    GoldenPath("base.cfg").c_str(), &verdict));
  // MaskReport replaces the time line only when it has the layout of the report.
  EXPECT_NE(std::string::npos, MaskReport(WithoutCr(ReadBytes(report))).find("@TIME@\n"));
}

TEST(CompareReport, ReplacesAnExistingReportWhole) {
  const std::string report = TempPath("existing.txt");
  WriteBytes(report, std::string(100000, 'x'));
  int32_t verdict = 99;
  ASSERT_EQ(0, ZelCompareTgtStnInfo(report.c_str(), GoldenPath("base.cfg").c_str(),
                                    GoldenPath("base.cfg").c_str(), &verdict));
  // Nothing of the longer old file may remain after the new report: it is the report of two
  // identical files and nothing else.
  EXPECT_EQ(ReadBytes(GoldenPath("identical.report")), MaskReport(WithoutCr(ReadBytes(report))));
}

// A report path that names one of the compared files, under its own name or another (a
// hard link among them), is refused before anything is written: the input keeps its
// contents.
TEST(CompareReport, ReportNamingAnInputIsRefused) {
  const std::string input = TempPath("input.cfg");
  const std::string base = GoldenPath("base.cfg");
  const std::string original = ReadBytes(base);
  WriteBytes(input, original);
  std::filesystem::create_directories(TempPath("sub"));
  const std::string hardLink = TempPath("input_hard_link.cfg");
  std::filesystem::remove(hardLink);
  std::filesystem::create_hard_link(input, hardLink);
  for (const std::string& report :
       {input, TempPath("./input.cfg"), TempPath("sub/../input.cfg"), hardLink}) {
    for (bool asLocal : {true, false}) {
      SCOPED_TRACE(report + (asLocal ? " as local" : " as remote"));
      int32_t verdict = 99;
      EXPECT_EQ(-2, ZelCompareTgtStnInfo(report.c_str(), asLocal ? input.c_str() : base.c_str(),
                                         asLocal ? base.c_str() : input.c_str(), &verdict));
      EXPECT_EQ(99, verdict);
      EXPECT_EQ(original, ReadBytes(input));
    }
  }
}

struct BadArguments {
  const char* name;
  bool nullReport;
  bool nullLocal;
  bool nullRemote;
  bool nullVerdict;
};

const BadArguments kBadArguments[] = {
    {"NullReportPath", true, false, false, false},
    {"NullLocalPath", false, true, false, false},
    {"NullRemotePath", false, false, true, false},
    {"NullVerdict", false, false, false, true},
};

void PrintTo(const BadArguments& c, std::ostream* os) { *os << c.name; }

class RefusedArguments : public testing::TestWithParam<BadArguments> {};

TEST_P(RefusedArguments, GiveInvalidArgumentBeforeCreatingTheReport) {
  const BadArguments& c = GetParam();
  const std::string report = TempPath(std::string("refused_") + c.name + ".txt");
  const std::string base = GoldenPath("base.cfg");
  int32_t verdict = 99;
  EXPECT_EQ(-2, ZelCompareTgtStnInfo(c.nullReport ? nullptr : report.c_str(),
                                     c.nullLocal ? nullptr : base.c_str(),
                                     c.nullRemote ? nullptr : base.c_str(),
                                     c.nullVerdict ? nullptr : &verdict));
  EXPECT_EQ(99, verdict);
  EXPECT_FALSE(FileExists(report));
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedArguments, testing::ValuesIn(kBadArguments),
                         [](const testing::TestParamInfo<BadArguments>& info) {
                           return std::string(info.param.name);
                         });

TEST(CompareReport, ReportInMissingFolderGivesOpenFailure) {
  const std::string report = TempPath("no_such_folder/report.txt");
  int32_t verdict = 99;
  EXPECT_EQ(-4, ZelCompareTgtStnInfo(report.c_str(), GoldenPath("base.cfg").c_str(),
                                     GoldenPath("base.cfg").c_str(), &verdict));
  EXPECT_EQ(99, verdict);
  EXPECT_FALSE(FileExists(report));
}

}  // namespace
