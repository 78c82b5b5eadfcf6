// Files in another encoding than Shift-JIS: a UTF-8 byte-order mark, UTF-16 and UTF-32 (by
// mark or by their zero bytes), UTF-8 text. The detailed check names each, in both languages
// (one golden dump of all the files, its Shift-JIS copy made by iconv); the faults stay the
// faults Examine reports.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fault_records.h"
#include "support/test_files.h"
#include "zelcfg.h"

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

// UTF-8 text is found wherever its first byte stands in the line, before it an ASCII text
// of every length from none to longer than the blocks the line is searched in.
TEST(EncodingWarnings, FindUtf8TextAtEveryColumn) {
  const std::string utf8Name = "\xE6\x9D\xB1\xE5\x88\xB6";  // two kanji
  for (size_t before = 0; before <= 72; ++before) {
    SCOPED_TRACE(before);
    const std::string name = std::string(before, 'N') + utf8Name;
    const std::string file = "INFO,5\nPROJECT,P\n"
                             "STN,1,1,T,46,GROUP_B,SG_ECC,SG_BUS,SG_CPU,SG_SMT,FCS,DUAL_R\n"
                             "REMOTE," + name + "\n";
    std::vector<Record> records;
    ZelTgtStnInfo info;
    info.ExamineBufferFaults("names.cfg", file.data(), static_cast<uint32_t>(file.size()),
                             diagnostics_test::CollectRecord, &records);
    int utf8Warnings = 0;
    for (const Record& r : records) {
      if (r.code != ZEL_WARN_UTF8_TEXT) continue;
      ++utf8Warnings;
      EXPECT_EQ(r.line, 4);
      EXPECT_EQ(r.column, static_cast<int32_t>(std::string("REMOTE,").size() + before + 1));
    }
    EXPECT_EQ(utf8Warnings, 1);
  }
}

// A file read in several blocks: the first UTF-8 text is found after ASCII lines that fill
// more than a block, and where its bytes stand across the end of a block.
TEST(EncodingWarnings, FindUtf8TextInLaterBlocks) {
  const std::string utf8Name = "\xE6\x9D\xB1\xE5\x88\xB6";
  const std::string head = "INFO,5\nPROJECT,P\n";                // 16 bytes
  const std::string comment = "# " + std::string(60, 'c') + "\n";  // 63 bytes
  struct Case {
    size_t comments;  // lines before the UTF-8 line
    size_t padding;   // ASCII bytes before the UTF-8 text in its line
  };
  // Its first byte at 37,829; at 32,766 (the block ends at 32,768); at 32,783.
  for (const Case& c : {Case{600, 30}, Case{519, 46}, Case{520, 30}}) {
    SCOPED_TRACE(c.comments);
    std::string file = head;
    for (size_t i = 0; i < c.comments; ++i) file += comment;
    file += "REMOTE," + std::string(c.padding, 'N') + utf8Name + "\n";
    const std::string path = zel_test::TempPath("later_block_utf8.cfg");
    zel_test::WriteBytes(path, file);
    int32_t result = 0;
    const std::vector<Record> records = ExamineRecords("target", path, &result);
    int utf8Warnings = 0;
    for (const Record& r : records) {
      if (r.code != ZEL_WARN_UTF8_TEXT) continue;
      ++utf8Warnings;
      EXPECT_EQ(r.line, static_cast<int32_t>(c.comments + 3));
      EXPECT_EQ(r.column, static_cast<int32_t>(7 + c.padding + 1));
    }
    EXPECT_EQ(utf8Warnings, 1);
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
