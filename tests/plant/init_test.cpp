// A first monitoring file made from the project and the type file: it checks clean (no
// fault, no warning), and its audit against its sources finds only what they cannot give (a
// station whose type the type file lacks is left out, and said so).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audit.h"
#include "audit_rules.h"
#include "plant_init.h"
#include "support/test_files.h"
#include "zelcfg.h"

namespace {

// Runs InitPlant on the project and type files of plant_a, once for a target file and once for a
// station list, then feeds the written file back through ExamineFaults and through Audit. The
// output path is what links the steps, so InitPlant must have succeeded before the checks mean
// anything. A separate test covers a source that cannot be read.
std::string Plant(const std::string& name) { return zel_test::DataPath("plant_a/" + name); }

// `context` must point to a vector of strings; the message is copied into it as "line: text", so a
// failed comparison prints the records themselves.
void ZEL_STDCALL CountRecord(const ZELFAULT* fault, void* context) {
  static_cast<std::vector<std::string>*>(context)->push_back(std::to_string(fault->lLine) + ": " +
                                                             fault->pszMessageUtf8);
}

template <typename File>
std::vector<std::string> CheckRecords(const std::string& path) {
  File file;
  std::vector<std::string> records;
  EXPECT_EQ(file.ExamineFaults(path.c_str(), CountRecord, &records), 0);
  return records;
}

// `name` serves twice, as the output file's stem and as the test's suffix, so it must be unique
// and hold only characters gtest accepts in names.
struct InitCase {
  const char* name;
  bool stationList;
};

class InitTest : public ::testing::TestWithParam<InitCase> {};

TEST_P(InitTest, WritesAFileThatChecksAndAuditsClean) {
  zelplant::InitInput input;
  input.sysrev = Plant("SystemRevisionInf.txt");
  input.types = Plant("types.cfg");
  input.output = zel_test::TempPath(std::string(GetParam().name) + ".cfg");
  input.stationList = GetParam().stationList;
  const zelplant::InitResult result = zelplant::InitPlant(input);
  // Stops here on failure, because all later steps read the output.
  ASSERT_EQ(result.result, 0) << result.failedPath;
  EXPECT_EQ(result.stations, 4);
  EXPECT_EQ(result.skipped,
            std::vector<std::string>{"1/7: station type FCSA07 is not in the type file"});

  if (input.stationList) {
    EXPECT_EQ(CheckRecords<ZelStnInfo>(input.output), std::vector<std::string>{});
  } else {
    EXPECT_EQ(CheckRecords<ZelTgtStnInfo>(input.output), std::vector<std::string>{});
  }
  const std::string text = zel_test::ReadBytes(input.output);
  EXPECT_NE(text.find("PROJECT,PLANTA"), std::string::npos);
  EXPECT_NE(text.find("STNI,106,1,6,\x83|\x83\x93\x83v1,FCSA01,ETH0106,10.0.1.6"),
            std::string::npos)
      << text;

  zelplant::AuditInput audit;
  (input.stationList ? audit.list : audit.target) = input.output;
  audit.sysrev = input.sysrev;
  audit.types = input.types;
  const zelplant::AuditReport report = zelplant::Audit(audit);
  // Must be an ASSERT: the lines below index the findings.
  ASSERT_EQ(report.findings.size(), 2u);
  EXPECT_EQ(report.findings[0].code, zelplant::kNotMonitored);  // 1/7, left out
  EXPECT_EQ(report.findings[1].code, zelplant::kTypeUnknown);
  EXPECT_EQ(report.findings[0].at.line, 7);
}

INSTANTIATE_TEST_SUITE_P(Files, InitTest,
                         ::testing::Values(InitCase{"target", false}, InitCase{"list", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InitFailureTest, NamesTheFileThatCouldNotBeRead) {
  zelplant::InitInput input;
  input.sysrev = Plant("SystemRevisionInf.txt");
  input.types = Plant("missing.cfg");
  input.output = zel_test::TempPath("never.cfg");
  const zelplant::InitResult result = zelplant::InitPlant(input);
  EXPECT_EQ(result.result, -4);
  EXPECT_EQ(result.failedPath, input.types);
}

}  // namespace
