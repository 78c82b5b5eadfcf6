// The fault records and Examine's text report of every fault fixture kept in the tests agree
// in both languages: the report written from the records is Examine's report byte for byte,
// and each record's field lies where its columns say on its line.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fault_records.h"
#include "support/test_files.h"

namespace {

using diagnostics_test::ExamineRecords;
using diagnostics_test::ExamineText;
using diagnostics_test::Record;
using diagnostics_test::TextReportOf;

// The folders of fixtures, each read as one file class.
struct FixtureFolder {
  const char* folder;     // below tests/
  const char* fileClass;
};

const FixtureFolder kFolders[] = {
    {"tgtfile/faults", "target"},   {"compare/golden", "target"}, {"diagnostics/cases", "target"},
    {"stnlist/faults", "list"},     {"diagnostics/list_cases", "list"},
    {"stntype/golden", "types"},    {"diagnostics/type_cases", "types"},
};

struct Fixture {
  std::string path;
  std::string fileClass;
};

std::vector<Fixture> AllFixtures() {
  std::vector<Fixture> fixtures;
  for (const FixtureFolder& f : kFolders) {
    const std::filesystem::path dir = zel_test::DataPath(std::string("../") + f.folder);
    if (!std::filesystem::is_directory(dir)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (entry.path().extension() == ".cfg") fixtures.push_back({entry.path().string(), f.fileClass});
    }
  }
  return fixtures;
}

TEST(RecordsAgreeWithText, EveryFaultFixture) {
  const std::vector<Fixture> fixtures = AllFixtures();
  ASSERT_FALSE(fixtures.empty());
  bool sawFault = false;
  for (const Fixture& f : fixtures) {
    SCOPED_TRACE(f.path);
    int32_t textResult = 0;
    int32_t recordResult = 0;
    const std::string text = ExamineText(f.fileClass, f.path, &textResult);
    const std::vector<Record> records = ExamineRecords(f.fileClass, f.path, &recordResult);
    EXPECT_EQ(TextReportOf(records), text);
    EXPECT_EQ(recordResult, textResult);
    int32_t errors = 0;
    for (const Record& r : records) {
      if (r.severity == ZEL_SEVERITY_ERROR) ++errors;
      if (r.lineText.empty()) {
        EXPECT_EQ(r.column, 0);
        continue;
      }
      ASSERT_GE(r.column, 1);
      ASSERT_LE(r.column, r.endColumn);
      ASSERT_LE(static_cast<size_t>(r.endColumn - 1), r.lineText.size());
      EXPECT_EQ(r.lineText.substr(r.column - 1, r.endColumn - r.column), r.field);
      if (r.severity == ZEL_SEVERITY_ERROR) {
        EXPECT_EQ(r.caretColumn, r.column);
        EXPECT_EQ(r.message, ZelParseMsg(r.code));
        EXPECT_EQ(r.messageUtf8, ZelParseMsgUtf8(r.code));
      }
    }
    if (textResult > 0) {
      EXPECT_EQ(errors, textResult);
      sawFault = true;
    }
  }
  EXPECT_TRUE(sawFault);
}

}  // namespace
