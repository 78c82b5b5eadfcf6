// The audit of a hand-made plant (plant_a/) whose files disagree in known ways: every
// disagreement is found with its rule and both lines, and nothing else; a plant whose files
// agree is clean; unusable input and too few files give exit status 2.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audit.h"
#include "audit_rules.h"
#include "support/test_files.h"

namespace {

using zelplant::Audit;
using zelplant::AuditInput;
using zelplant::AuditReport;

std::string Plant(const std::string& name) { return zel_test::DataPath("plant_a/" + name); }

std::string Short(const zelplant::Place& place) {
  if (place.line == 0) return "-";
  return place.file.substr(place.file.rfind('/') + 1) + ":" + std::to_string(place.line);
}

// Each finding as "file:line ZCnnn related-file:line".
std::vector<std::string> Brief(const AuditReport& report) {
  std::vector<std::string> out;
  for (const zelplant::Finding& f : report.findings)
    out.push_back(Short(f.at) + " ZC" + std::to_string(100 + f.code) + " " + Short(f.related));
  return out;
}

AuditInput WholePlant() {
  AuditInput input;
  input.target = Plant("target.cfg");
  input.list = Plant("stations.cfg");
  input.sysrev = Plant("SystemRevisionInf.txt");
  input.types = Plant("types.cfg");
  return input;
}

TEST(AuditTest, FindsEveryDisagreementOfThePlant) {
  const AuditReport report = Audit(WholePlant());
  EXPECT_EQ(Brief(report), (std::vector<std::string>{
                               // 1/7 is in neither monitoring file, nor is its type known
                               "SystemRevisionInf.txt:7 ZC150 -",
                               "SystemRevisionInf.txt:7 ZC150 -",
                               "SystemRevisionInf.txt:7 ZC156 -",
                               // 1/1: CPU is watched in the target file only
                               "target.cfg:4 ZC160 stations.cfg:4",
                               // 1/2: DUAL_R against its type and the list
                               "target.cfg:6 ZC157 types.cfg:2",
                               "target.cfg:6 ZC159 stations.cfg:6",
                               // 1/2: its Ethernet address against the project and the list
                               "target.cfg:7 ZC155 SystemRevisionInf.txt:4",
                               "target.cfg:7 ZC155 stations.cfg:7",
                               // 1/6: a Shift-JIS name against the project and the list
                               "target.cfg:11 ZC152 SystemRevisionInf.txt:6",
                               "target.cfg:11 ZC152 stations.cfg:11",
                               // 1/9 is not in the project nor in the list
                               "target.cfg:12 ZC151 -",
                               "target.cfg:12 ZC158 -",
                           }));
  EXPECT_EQ(zelplant::AuditExitStatus(report), 1);
}

TEST(AuditTest, FindingsSayWhatToWrite) {
  const AuditReport report = Audit(WholePlant());
  ASSERT_GE(report.findings.size(), 9u);
  const zelplant::Finding& address = report.findings[6];
  EXPECT_EQ(address.message,
            "Station 1/2: Ethernet IP address \"10.0.1.20\" differs from \"10.0.1.2\" of the "
            "system revision file.");
  EXPECT_EQ(address.fix, "write \"10.0.1.2\"");
  const zelplant::Finding& redundancy = report.findings[4];
  EXPECT_EQ(redundancy.message,
            "Station 1/2: redundancy DUAL_R differs from SINGLE_R of its type FCSA01.");
  EXPECT_EQ(redundancy.fix, "write SINGLE_R");
  const zelplant::Finding& name = report.findings[8];
  EXPECT_NE(name.message.find("\"\x83|\x83\x93\x83v2\" differs from \"\x83|\x83\x93\x83v1\""),
            std::string::npos)
      << name.message;
}

TEST(AuditTest, AnyTwoFilesAreCompared) {
  AuditInput input;
  input.list = Plant("stations.cfg");
  input.types = Plant("types.cfg");
  const AuditReport report = Audit(input);
  EXPECT_TRUE(report.findings.empty());
  EXPECT_EQ(zelplant::AuditExitStatus(report), 0);
}

TEST(AuditTest, UnusableInputGivesStatusTwo) {
  AuditInput one;
  one.target = Plant("target.cfg");
  EXPECT_EQ(zelplant::AuditExitStatus(Audit(one)), 2);  // one file is no audit

  AuditInput missing = WholePlant();
  missing.types = Plant("no_such_file.cfg");
  const AuditReport report = Audit(missing);
  ASSERT_EQ(report.unusable.size(), 1u);
  EXPECT_EQ(report.unusable[0].result, -4);
  EXPECT_TRUE(report.findings.empty());
  EXPECT_EQ(zelplant::AuditExitStatus(report), 2);

  AuditInput swapped = WholePlant();
  swapped.target = Plant("stations.cfg");  // a station list is no target station file
  EXPECT_EQ(zelplant::AuditExitStatus(Audit(swapped)), 2);
}

TEST(AuditTest, RulesAreDescribed) {
  int32_t count = 0;
  const ZELCODEINFO* rules = zelplant::AuditRules(&count);
  ASSERT_EQ(rules[count - 1].lCode, zelplant::kElementsDiffer);
  for (int32_t i = 0; i < count; ++i) {
    EXPECT_EQ(zelplant::AuditRule(rules[i].lCode), &rules[i]);
    EXPECT_EQ(ZelCodeInfoById(rules[i].pszId), nullptr);  // no clash with the library's codes
  }
}

}  // namespace
