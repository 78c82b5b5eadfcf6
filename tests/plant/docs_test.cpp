// The documents made from the rule tables and the examples of the guide: docs/rules/ holds
// exactly the pages the tables give, and every example block of docs/checking-a-plant.md is
// what the checks print for the files it names. ZELCFG_UPDATE_GOLDEN=1 writes them.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audit.h"
#include "audit_records.h"
#include "project_config.h"
#include "rule_docs.h"
#include "suppressions.h"
#include "support/test_files.h"
#include "zelcfg.h"
#include "zelcfg_toolkit/faults/check_report.h"
#include "zelcfg_toolkit/text/text_encoding.h"

namespace {

namespace fs = std::filesystem;

const std::string kDocs = std::string(ZELCFG_EXAMPLES_DIR) + "/../docs";

// What `zelcfg audit --format gnu` prints for `input`: its findings through the check's
// gnu format.
std::string AuditGnu(const zelplant::AuditInput& input) {
  zelcfg_tool::ChooseOutputCharset("utf-8");  // the guide's text, on every platform
  zelcfg_tool::ReportOptions options;
  options.quiet = true;
  testing::internal::CaptureStdout();
  std::unique_ptr<zelcfg_tool::CheckReport> report = zelcfg_tool::MakeCheckReport("gnu", options);
  for (const zelcfg_tool::FileCheck& check : zelplant::AuditChecks(input, zelplant::Audit(input)))
    report->Add(check);
  report->Finish();
  return testing::internal::GetCapturedStdout();
}

bool Updating() { return std::getenv("ZELCFG_UPDATE_GOLDEN") != nullptr; }

TEST(DocsTest, RulePagesAreTheTables) {
  std::set<std::string> made;
  for (const zelplant::DocPage& page : zelplant::RuleDocPages()) {
    const std::string path = kDocs + "/rules/" + page.name;
    if (Updating()) zel_test::WriteBytes(path, page.text);
    EXPECT_EQ(zel_test::ReadBytes(path), page.text) << path;
    made.insert(page.name);
  }
  for (const auto& entry : fs::directory_iterator(kDocs + "/rules"))
    EXPECT_EQ(made.count(entry.path().filename().string()), 1u) << entry.path();
  EXPECT_EQ(made.count("ZC120.md") + made.count("ZC150.md") + made.count("ZC101.md"), 3u);
}

// The text of the block "<!-- begin NAME -->" ... "<!-- end NAME -->" of `doc`, without its
// fence lines; `replacement` (when not null) put in its place.
std::string Block(std::string* doc, const std::string& name, const std::string* replacement) {
  const std::string begin = "<!-- begin " + name + " -->\n";
  const size_t b = doc->find(begin);
  const size_t e = doc->find("<!-- end " + name + " -->");
  if (b == std::string::npos || e == std::string::npos) {
    ADD_FAILURE() << "no block " << name;
    return "";
  }
  const size_t open = doc->find('\n', b + begin.size()) + 1;  // after the opening fence
  const size_t close = doc->rfind("```", e);
  const std::string text = doc->substr(open, close - open);
  if (replacement != nullptr) doc->replace(open, close - open, *replacement);
  return text;
}

struct Warning {
  int32_t line, column, code;
  std::string text;
};

void ZEL_STDCALL Collect(const ZELFAULT* f, void* context) {
  const ZELCODEINFO* row = ZelCodeInfo(f->lSeverity, f->lCode);
  static_cast<std::vector<Warning>*>(context)->push_back(
      Warning{f->lLine, f->lColumn, 100 + f->lCode,
              std::string(f->pszMessageUtf8) + " [" + row->pszId + "]"});
}

// The check's warnings of `path`, less those its suppression comments silence.
std::string LintWarnings(const std::string& path, const std::string& name) {
  std::vector<Warning> warnings;
  ZelTgtStnInfo file;
  file.ExamineFaults(path.c_str(), Collect, &warnings);
  const zelplant::Suppressions suppressions =
      zelplant::ReadSuppressions(zel_test::ReadBytes(path));
  std::string text;
  for (const Warning& w : warnings) {
    if (zelplant::IsSuppressed(suppressions, w.code, w.line)) continue;
    text += name + ":" + std::to_string(w.line) + ":" + std::to_string(w.column) +
            ": warning: " + w.text + "\n";
  }
  return text;
}

std::string Relative(std::string text, const std::string& folder) {
  zel_test::ReplaceAll(text, folder + "/", "");
  return text;
}

TEST(DocsTest, GuideExamplesAreWhatTheChecksPrint) {
  const std::string path = kDocs + "/checking-a-plant.md";
  std::string doc = zel_test::ReadBytes(path);
  const std::string original = doc;

  const std::string lintFile = zel_test::DataPath("lint_example.cfg");
  const std::string fileText = zel_test::ReadBytes(lintFile);
  EXPECT_EQ(Block(&doc, "lint-file", nullptr), fileText);

  std::string warnings = LintWarnings(lintFile, "lint_example.cfg");
  EXPECT_EQ(warnings.find("Host name"), std::string::npos);  // silenced on line 8
  Block(&doc, "lint-warnings", &warnings);

  zelplant::AuditInput input;
  const std::string plant = zel_test::DataPath("plant_a");
  input.target = plant + "/target.cfg";
  input.list = plant + "/stations.cfg";
  input.sysrev = plant + "/SystemRevisionInf.txt";
  input.types = plant + "/types.cfg";
  std::string audit = Relative(AuditGnu(input), plant);
  Block(&doc, "audit-plant-a", &audit);

  zelplant::ProjectConfig config;
  std::string error;
  EXPECT_TRUE(zelplant::ParseProjectConfig(Block(&doc, "project-file", nullptr), "guide",
                                           ".", &config, &error))
      << error;
  EXPECT_EQ(config.rules.size(), 2u);
  EXPECT_EQ(Block(&doc, "project-output-file", nullptr),
            zel_test::ReadBytes(zel_test::DataPath("project_output/.zelcfg.toml")));

  if (Updating()) zel_test::WriteBytes(path, doc);
  EXPECT_EQ(original, doc) << "run with ZELCFG_UPDATE_GOLDEN=1 and review the diff";
}

}  // namespace
