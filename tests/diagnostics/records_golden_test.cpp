// The records of hand-written files with faults of many kinds, in both languages, against
// golden dumps: the English one, and the Japanese one as UTF-8 and as the Shift-JIS bytes an
// independent converter made of it (iconv -f UTF-8 -t CP932).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fault_records.h"
#include "support/test_files.h"

namespace {

using diagnostics_test::DumpOf;
using diagnostics_test::ExamineRecords;
using diagnostics_test::Record;

struct GoldenCase {
  const char* fixture;    // below tests/diagnostics, without ".cfg"
  const char* fileClass;
  int32_t faults;
};

class RecordsGoldenTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(RecordsGoldenTest, MatchesGoldenDump) {
  const GoldenCase& c = GetParam();
  int32_t result = 0;
  const std::vector<Record> records =
      ExamineRecords(c.fileClass, zel_test::DataPath(std::string(c.fixture) + ".cfg"), &result);
  EXPECT_EQ(result, c.faults);
  std::string golden = c.fixture;
  golden = golden.substr(golden.find('/') + 1);  // in golden/
  if (zel_test::ExpectJapanese()) {
    zel_test::ExpectGolden(golden + "_ja.utf8.records", DumpOf(records, true));
    EXPECT_EQ(DumpOf(records), zel_test::ReadBytes(zel_test::GoldenPath(golden + "_ja.cp932.records")));
  } else {
    zel_test::ExpectGolden(golden + ".records", DumpOf(records));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RecordsGoldenTest,
    testing::Values(GoldenCase{"cases/plant_faults", "target", 11},
                    GoldenCase{"list_cases/list_faults", "list", 7},
                    GoldenCase{"type_cases/type_faults", "types", 3}),
    [](const testing::TestParamInfo<GoldenCase>& info) {
      std::string name = info.param.fixture;
      return name.substr(name.find('/') + 1);
    });

}  // namespace

namespace {

// Shift-JIS station names cut to their field by bytes: the kept text and the library's
// message hold the file's bytes, the UTF-8 message decodes them. A cut inside a double-byte
// character is named, and the text cut at the last whole character comes with it.
struct CutCase {
  const char* name;        // Shift-JIS
  const char* kept;        // the load's cut: the first 8 bytes
  const char* whole;       // cut at the last whole character
  const char* keptUtf8;    // the kept text as the UTF-8 message quotes it
  bool split;
};

const CutCase kCutCases[] = {
    // プラントＡ: 10 bytes, cut between characters
    {"\x83\x76\x83\x89\x83\x93\x83\x67\x82\x60", "\x83\x76\x83\x89\x83\x93\x83\x67",
     "\x83\x76\x83\x89\x83\x93\x83\x67", "プラント", false},
    // A南制御装置: 11 bytes, the cut keeps the first byte of 装
    {"A\x93\xEC\x90\xA7\x8C\xE4\x91\x95\x92\x75", "A\x93\xEC\x90\xA7\x8C\xE4\x91",
     "A\x93\xEC\x90\xA7\x8C\xE4", "A南制御\\x91", true},
    // ｱ南制御装置 with a half-width katakana first: single bytes count as one character
    {"\xB1\x93\xEC\x90\xA7\x8C\xE4\x91\x95", "\xB1\x93\xEC\x90\xA7\x8C\xE4\x91",
     "\xB1\x93\xEC\x90\xA7\x8C\xE4", "ｱ南制御\\x91", true},
};

class TextCutWarning : public testing::TestWithParam<CutCase> {};

TEST_P(TextCutWarning, CountsBytesAndNamesAHalfCharacter) {
  const CutCase& c = GetParam();
  const std::string name = c.name;
  const std::string text = "INFO,5\nPROJECT,P\nSTN,1,1,T,46,GROUP_B,SG_ECC,SG_BUS,SG_CPU,SG_SMT,"
                           "FCS,DUAL_R\nSTNI,0,1,1," + name + ",T,E,1.2.3.4,C,5.6.7.8\n";
  std::vector<Record> records;
  ZelTgtStnInfo info;
  ASSERT_EQ(info.ExamineBufferFaults("names.cfg", text.data(), static_cast<uint32_t>(text.size()),
                                     diagnostics_test::CollectRecord, &records),
            0);
  ASSERT_EQ(records.size(), 1u);
  const Record& r = records[0];
  EXPECT_EQ(r.code, ZEL_WARN_TEXT_CUT);
  EXPECT_EQ(r.field, name);
  EXPECT_EQ(r.kept, c.kept);
  EXPECT_EQ(r.keptWhole, c.whole);
  EXPECT_EQ(r.limit, 8);
  const bool japanese = zel_test::ExpectJapanese();
  EXPECT_NE(r.message.find("\"" + std::string(c.kept) + "\""), std::string::npos) << r.message;
  EXPECT_NE(r.messageUtf8.find(std::string("\"") + c.keptUtf8 + "\""), std::string::npos)
      << r.messageUtf8;
  EXPECT_NE(r.messageUtf8.find(japanese ? "8バイト" : "8 bytes"), std::string::npos);
  const char* halfWords = japanese ? "2バイト文字の1バイト目" : "first byte of a double-byte";
  EXPECT_EQ(r.messageUtf8.find(halfWords) != std::string::npos, c.split) << r.messageUtf8;
}

INSTANTIATE_TEST_SUITE_P(Names, TextCutWarning, testing::ValuesIn(kCutCases));

}  // namespace
