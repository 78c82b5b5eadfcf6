// The project file, suppression comments, severities and folder walks, on real files and
// folders.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "folder_walk.h"
#include "project_config.h"
#include "project_output.h"
#include "project_plant.h"
#include "severity.h"
#include "suppressions.h"
#include "support/test_files.h"
#include "zelcfg.h"

namespace {

namespace fs = std::filesystem;
using zelplant::ProjectConfig;
using zelplant::RuleSeverity;

// Tests the project-level settings on small trees built under the temporary folder: finding and
// parsing .zelcfg.toml, naming the plant's files, agreeing on a report encoding, matching
// patterns, walking a folder, ranking severities and honouring suppression comments. MakeTree
// writes this text as the root project file, and several tests then read it back through
// FindProjectConfig, so a change here shifts their expected values. The tables of cases call the
// parsing, matching and severity functions directly, without a tree.
const char kProjectFile[] =
    "# the test plant\n"
    "[rules]\nZC123 = \"off\"\nZC120 = \"error\"\n"
    "[kinds]\n\"plant/*.txt\" = \"target\"\n"
    "[files]\ninclude = [\"**/*.cfg\", \"plant/*.txt\"]\nexclude = [\"old/**\"]\n"
    "[output]\nline-ends = \"lf\"\nencoding = \"utf-8\"\n";

// A plant folder: root/.zelcfg.toml, files below it, and sub2/ with a project file of its own.
std::string MakeTree() {
  const std::string root = zel_test::TempPath("tree");
  // Clears leftovers first: a stray file would show up in the folder walk, and a project file
  // added below the root, as one test does in plant/, would be found before the root's.
  fs::remove_all(root);
  for (const char* dir : {"plant/sub", "old", "sub2"}) fs::create_directories(root + "/" + dir);
  zel_test::WriteBytes(root + "/.zelcfg.toml", kProjectFile);
  zel_test::WriteBytes(root + "/sub2/.zelcfg.toml", "[rules]\nZC124 = \"warning\"\n");
  for (const char* file : {"plant/a.cfg", "plant/b.txt", "plant/notes.md", "old/c.cfg",
                           "plant/sub/d.cfg", "sub2/e.cfg"})
    zel_test::WriteBytes(root + "/" + file, "");
  return root;
}

TEST(ProjectConfigTest, FoundUpwardsAndRead) {
  const std::string root = MakeTree();
  ProjectConfig config;
  std::string error;
  // The search starts at a file two folders below the root; neither plant/sub nor plant has a
  // project file, so it climbs to the root's.
  ASSERT_TRUE(zelplant::FindProjectConfig(root + "/plant/sub/d.cfg", &config, &error)) << error;
  EXPECT_EQ(fs::path(config.path), fs::absolute(root + "/.zelcfg.toml"));
  EXPECT_EQ(config.rules.at(123), RuleSeverity::kOff);
  EXPECT_EQ(config.rules.at(120), RuleSeverity::kError);
  EXPECT_EQ(config.lineEnds, "lf");
  EXPECT_EQ(config.encoding, "utf-8");
  EXPECT_EQ(zelplant::KindOfFile(config, root + "/plant/b.txt"), "target");
  EXPECT_EQ(zelplant::KindOfFile(config, root + "/plant/a.cfg"), "");

  // The nearest project file counts, and only it.
  ASSERT_TRUE(zelplant::FindProjectConfig(root + "/sub2/e.cfg", &config, &error)) << error;
  // `config` still held the root's rules before this call, so the missing 123 shows that they were
  // replaced, not merged.
  EXPECT_EQ(config.rules.count(123), 0u);
  EXPECT_EQ(config.rules.at(124), RuleSeverity::kWarning);
}

TEST(ProjectConfigTest, FaultyFilesAreToldWithTheirPlace) {
  struct Case {
    const char* text;
    // Errors read path:line:column. A bad value is placed at the value and an unknown name at the
    // name: in `ZC123 = "loud"` the opening quote is column 9, while XX123 is column 1 and
    // colours, after its bracket, column 2.
    const char* error;
  } cases[] = {
      {"[rules]\nZC123 = \"loud\"\n", "p.toml:2:9: rules.ZC123: a rule is \"off\", \"warning\" or \"error\""},
      {"[rules]\nXX123 = \"off\"\n", "p.toml:2:1: no rule code: XX123"},
      {"[kinds]\n\"*.cfg\" = \"sysrev\"\n", "p.toml:2:11: kinds.\"*.cfg\": a kind is \"target\", \"stations\" or \"types\""},
      {"[files]\ninclude = \"*.cfg\"\n", "p.toml:2:11: files.include: a list of patterns is expected"},
      {"[output]\nline-ends = \"cr\"\n", "p.toml:2:13: output.line-ends: expected \"crlf\" or \"lf\""},
      {"[output]\nencoding = \"euc-jp\"\n", "p.toml:2:12: output.encoding: expected \"shift-jis\" or \"utf-8\""},
      {"[output]\nencoding = 932\n", "p.toml:2:12: output.encoding: expected \"shift-jis\" or \"utf-8\""},
      {"[plant]\ntarget = 3\n", "p.toml:2:10: plant.target: a file's path, relative to the project file, is expected"},
      {"[plant]\nlist = \"\"\n", "p.toml:2:8: plant.list: a file's path, relative to the project file, is expected"},
      {"[plant]\nstations = \"s.cfg\"\n", "p.toml:2:1: unknown key stations"},
      {"[colours]\n", "p.toml:1:2: unknown key colours"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ProjectConfig config;
    std::string error;
    EXPECT_FALSE(zelplant::ParseProjectConfig(c.text, "p.toml", ".", &config, &error));
    EXPECT_EQ(error, c.error);
  }
  ProjectConfig config;
  std::string error;
  EXPECT_FALSE(zelplant::ParseProjectConfig("[rules\n", "p.toml", ".", &config, &error));
  // Compares just the nine characters of "p.toml:1:", leaving the column and the wording of a
  // syntax error open.
  EXPECT_EQ(error.compare(0, 9, "p.toml:1:"), 0) << error;
}

// The plant's files are named relative to the project file, wherever the tool runs.
TEST(ProjectConfigTest, PlantFilesRelativeToTheProjectFile) {
  const std::string root = MakeTree();
  // This file is nearer to plant/sub/d.cfg than the root's, so the search stops at it. The sysrev
  // file it names is never created; resolving the path does not need it to exist.
  zel_test::WriteBytes(root + "/plant/.zelcfg.toml",
                       "[plant]\ntarget = \"a.cfg\"\nsysrev = \"../old/SystemRevisionInf.txt\"\n");
  ProjectConfig config;
  std::string error;
  ASSERT_TRUE(zelplant::FindProjectConfig(root + "/plant/sub/d.cfg", &config, &error)) << error;
  // Normalised so that plant/../old can be compared as root/old; fs::path equality compares the
  // text of the paths, not the files behind them.
  const fs::path folder = fs::absolute(root).lexically_normal();
  EXPECT_EQ(fs::u8path(config.plant.target), folder / "plant" / "a.cfg");
  EXPECT_EQ(fs::u8path(config.plant.sysrev), folder / "old" / "SystemRevisionInf.txt");
  EXPECT_EQ(config.plant.list, "");
  EXPECT_EQ(zelplant::PlantFileCount(config.plant), 2);
  // The same file reached by a detour through sub/.. must still be recognised.
  EXPECT_TRUE(zelplant::IsPlantFile(config.plant, root + "/plant/sub/../a.cfg"));
  EXPECT_FALSE(zelplant::IsPlantFile(config.plant, root + "/plant/b.txt"));
  // Turns the stored absolute paths into paths relative to the folder given: from plant/, the
  // target is plain a.cfg and the sysrev file is ../old/SystemRevisionInf.txt.
  const zelplant::AuditInput input = zelplant::AuditInputOf(config.plant, root + "/plant");
  EXPECT_EQ(fs::u8path(input.target), fs::path("a.cfg"));
  EXPECT_EQ(fs::u8path(input.sysrev), fs::path("..") / "old" / "SystemRevisionInf.txt");
}

// The report's character set: the one the project files of the checked files name.
TEST(ProjectConfigTest, ReportEncodingOfTheFilesProjects) {
  const std::string root = zel_test::TempPath("encodings");
  fs::remove_all(root);
  for (const char* dir : {"sjis", "utf8", "none"}) fs::create_directories(root + "/" + dir);
  zel_test::WriteBytes(root + "/sjis/.zelcfg.toml", "[output]\nencoding = \"shift-jis\"\n");
  zel_test::WriteBytes(root + "/utf8/.zelcfg.toml", "[output]\nencoding = \"utf-8\"\n");
  struct Case {
    std::vector<std::string> files;
    bool agree;
    // "shift-jis" in a project file comes back as the option "sjis", while "utf-8" keeps its
    // spelling. Files without a project file, and "-", have no say: sjis with none still agrees,
    // but sjis with utf8 does not. The empty option means no encoding was named.
    const char* option;
  } cases[] = {
      {{"none/a.cfg", "-"}, true, ""},
      {{"sjis/a.cfg", "none/a.cfg", "sjis/b.cfg"}, true, "sjis"},
      {{"utf8/a.cfg", "-"}, true, "utf-8"},
      {{"sjis/a.cfg", "utf8/a.cfg"}, false, ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> files;
    // "-" is passed on as it stands; with the root in front it would become an ordinary path.
    for (const std::string& f : c.files) files.push_back(f == "-" ? f : root + "/" + f);
    std::string option, error;
    EXPECT_EQ(zelplant::CommonReportEncoding(files, &option, &error), c.agree) << c.files[0];
    if (c.agree) EXPECT_EQ(option, c.option) << c.files[0];
    else EXPECT_NE(error.find("name different output encodings"), std::string::npos) << error;
  }
}

TEST(ProjectConfigTest, PatternsMatchPaths) {
  struct Case {
    const char* pattern;
    const char* path;
    bool matches;
  } cases[] = {
      {"*.cfg", "a.cfg", true},        {"*.cfg", "plant/a.cfg", false},
      {"**/*.cfg", "a.cfg", true},     {"**/*.cfg", "plant/sub/a.cfg", true},
      {"old/**", "old/c.cfg", true},   {"old/**", "older/c.cfg", false},
      {"plant/?.txt", "plant/b.txt", true}, {"plant/?.txt", "plant/bb.txt", false},
      {"a/**/b.cfg", "a/b.cfg", true}, {"a/**/b.cfg", "a/x/y/b.cfg", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zelplant::MatchesPattern(c.pattern, c.path), c.matches) << c.pattern << " " << c.path;
  }
}

TEST(ProjectConfigTest, FolderWalkTakesIncludedFilesOnly) {
  const std::string root = MakeTree();
  ProjectConfig config;
  std::string error;
  ASSERT_TRUE(zelplant::FindProjectConfig(root + "/plant", &config, &error)) << error;
  std::vector<std::string> files;
  ASSERT_TRUE(zelplant::WalkFolder(root, config, &files, &error)) << error;
  std::vector<std::string> relative;
  // Cuts off the root and one separator, which relies on WalkFolder returning paths that begin
  // with the root as it was passed.
  for (const std::string& f : files) relative.push_back(f.substr(root.size() + 1));
  // The order is part of the expectation. sub2/e.cfg is listed under the patterns of the config
  // passed in, although sub2 has a project file of its own.
  EXPECT_EQ(relative, (std::vector<std::string>{"plant/a.cfg", "plant/b.txt", "plant/sub/d.cfg",
                                                "sub2/e.cfg"}));
  EXPECT_FALSE(zelplant::WalkFolder(root + "/missing", config, &files, &error));
}

TEST(SeverityTest, ProjectThenOptions) {
  ProjectConfig config;
  config.rules[123] = RuleSeverity::kOff;
  config.rules[120] = RuleSeverity::kError;
  struct Case {
    int32_t code;
    bool isError;
    // As the cases show, the fields are: raise warnings to errors, codes to switch on, codes to
    // switch off. The code lists override the project, so 123 comes back as a warning. Raising
    // does not revive a rule that is off: 123 with the first field true stays off.
    zelplant::SeverityOptions options;
    RuleSeverity expected;
  } cases[] = {
      {124, false, {}, RuleSeverity::kWarning},
      {123, false, {}, RuleSeverity::kOff},
      {120, false, {}, RuleSeverity::kError},
      {123, false, {false, {123}, {}}, RuleSeverity::kWarning},
      {124, false, {false, {}, {124}}, RuleSeverity::kOff},
      {124, false, {true, {}, {}}, RuleSeverity::kError},
      {123, false, {true, {}, {}}, RuleSeverity::kOff},
      {3, true, {false, {}, {3}}, RuleSeverity::kError},  // a fault stays one
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zelplant::EffectiveSeverity(c.code, c.isError, config, c.options), c.expected)
        << c.code;
  }
}

void ZEL_STDCALL Collect(const ZELFAULT* fault, void* context) {
  // Stores (line, code), adding 100 so that the code matches the number in a ZCnnn comment.
  static_cast<std::vector<std::pair<int32_t, int32_t>>*>(context)->push_back(
      {fault->lLine, 100 + fault->lCode});
}

// A target file with two repeated names and a bad address; the comments silence the first
// name on its line and the address rule in the whole file.
TEST(SuppressionsTest, SilenceTheRulesTheyName) {
  const std::string stn = "46,GROUP_A,SG_NNN,SG_BUS,SG_CPU,SG_NNN,SG_NNN,SG_NNN,FCS,SINGLE_R";
  const std::string text =
      "INFO,5,2004,3,1,15,9,30,0,0\r\nPROJECT,P\r\n# zelcfg: ignore-file ZC123\r\n"
      "STN,1,1,T," + stn + "\r\nSTNI,1,1,1,\x83|\x83\x93\x83v,T,E1,10.0.1.1,C1,bad\r\n"
      "STN,1,2,T," + stn + "\r\n# zelcfg: ignore ZC120, ZC121\r\n#   a note\r\n"
      "STNI,2,1,2,\x83|\x83\x93\x83v,T,E2,10.0.1.2,C2,10.1.1.2\r\n"
      "STN,1,3,T," + stn + "\r\nSTNI,3,1,3,\x83|\x83\x93\x83v,T,E3,10.0.1.3,C3,10.1.1.3\r\n";
  const std::string path = zel_test::TempPath("suppressed.cfg");
  zel_test::WriteBytes(path, text);
  std::vector<std::pair<int32_t, int32_t>> records;
  ZelTgtStnInfo file;
  // Warnings do not change the result: it is 0 even though three records are collected.
  ASSERT_EQ(file.ExamineFaults(path.c_str(), Collect, &records), 0);
  const zelplant::Suppressions s = zelplant::ReadSuppressions(zel_test::ReadBytes(path));
  std::vector<std::pair<int32_t, int32_t>> kept;
  for (const auto& r : records) {
    // The pair holds the line first, but IsSuppressed takes the code before the line; both are
    // integers, so a swap would compile unnoticed.
    if (!zelplant::IsSuppressed(s, r.second, r.first)) kept.push_back(r);
  }
  EXPECT_EQ(records.size(), 3u);  // ZC123 on line 5, ZC120 on lines 9 and 11
  EXPECT_EQ(kept, (std::vector<std::pair<int32_t, int32_t>>{{11, 120}}));
}

}  // namespace
