// Files in another encoding than Shift-JIS: a UTF-8 byte-order mark, UTF-16 and UTF-32 (by
// mark or by their zero bytes), UTF-8 text. The detailed check names each, in both languages
// (one golden dump of all the files, its Shift-JIS copy made by iconv); the faults stay the
// faults Examine reports.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fault_records.h"
#include "support/test_files.h"

namespace {

using diagnostics_test::DumpOf;
using diagnostics_test::ExamineRecords;
using diagnostics_test::Record;

const char* const kFixtures[] = {
    "bom", "utf8_names", "utf16le_mark", "utf16be_zeros", "utf32le_mark", "shift_jis_names",
    "half_width_kana",
};

std::string FixturePath(const std::string& name) {
  return zel_test::DataPath("encoding_cases/" + name + ".cfg");
}

std::string DumpOfAll(bool utf8) {
  std::string dump;
  for (const char* name : kFixtures) {
    int32_t result = 0;
    const std::vector<Record> records = ExamineRecords("target", FixturePath(name), &result);
    dump += std::string("== ") + name + " (" + std::to_string(result) + ")\n" +
            DumpOf(records, utf8);
  }
  return dump;
}

TEST(EncodingWarnings, MatchGoldenDump) {
  if (zel_test::ExpectJapanese()) {
    zel_test::ExpectGolden("encoding_ja.utf8.records", DumpOfAll(true));
    EXPECT_EQ(DumpOfAll(false),
              zel_test::ReadBytes(zel_test::GoldenPath("encoding_ja.cp932.records")));
  } else {
    zel_test::ExpectGolden("encoding.records", DumpOfAll(false));
  }
}

// The warnings come beside the faults: the errors of the detailed check are what Examine
// prints, byte for byte.
TEST(EncodingWarnings, LeaveTheFaultReportAsItIs) {
  for (const char* name : kFixtures) {
    SCOPED_TRACE(name);
    int32_t recordsResult = 0;
    int32_t textResult = 0;
    const std::vector<Record> records = ExamineRecords("target", FixturePath(name), &recordsResult);
    EXPECT_EQ(diagnostics_test::TextReportOf(records),
              diagnostics_test::ExamineText("target", FixturePath(name), &textResult));
    EXPECT_EQ(recordsResult, textResult);
  }
}

// Each warning code has a row of the code table, so that every caller can describe it.
TEST(EncodingWarnings, AreDescribedByTheCodeTable) {
  for (int32_t code : {ZEL_WARN_UTF8_BOM, ZEL_WARN_WIDE_ENCODING, ZEL_WARN_UTF8_TEXT}) {
    const ZELCODEINFO* row = ZelCodeInfo(ZEL_SEVERITY_WARNING, code);
    ASSERT_NE(row, nullptr) << code;
    EXPECT_EQ(row->pszId, "ZC" + std::to_string(100 + code));
    EXPECT_NE(std::string(row->pszHelp).find("Shift-JIS"), std::string::npos);
  }
}

}  // namespace
