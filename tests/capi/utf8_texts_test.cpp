// The UTF-8 texts of the C interface: Japanese names set as UTF-8 reach the file as
// Shift-JIS and come back as the same UTF-8 after a save and a load; what code page 932
// cannot hold and what does not fit its field is refused whole; getters never hand out half
// a character; the UTF-8 message of a record decodes the file's Shift-JIS.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_files.h"
#include "zelcfg_c.h"

namespace {

const char kEastUtf8[] = "東制御01";
const char kEastSjis[] = "\x93\x8C\x90\xA7\x8C\xE4" "01";
const char kSouthUtf8[] = "南制御装置";
const char kSouthSjis[] = "\x93\xEC\x90\xA7\x8C\xE4\x91\x95\x92\x75";

class TgtFile {
 public:
  TgtFile() { EXPECT_EQ(ZelcTgtFileCreate(&file_), 0); }
  ~TgtFile() { ZelcTgtFileDestroy(file_); }
  ZelcTgtFile* get() const { return file_; }

 private:
  ZelcTgtFile* file_ = nullptr;
};

std::string StnText(ZelcTgtFile* file, int32_t field, bool utf8, int32_t* code = nullptr) {
  char text[ZELC_TEXT_MAX] = {};
  const int32_t rc = utf8 ? ZelcTgtStnGetTextUtf8(file, 0, field, text, sizeof text)
                          : ZelcTgtStnGetText(file, 0, field, text, sizeof text);
  if (code != nullptr) *code = rc;
  return text;
}

// A configuration with one station whose names are Japanese, set as UTF-8.
void FillJapanese(ZelcTgtFile* file) {
  ASSERT_EQ(ZelcTgtFileAddStn(file, 1, 1, ZEL_GROUP_C, ZEL_KIND_FCS, ZEL_REDUNDANCY_SINGLE_R,
                              nullptr),
            0);
  ASSERT_EQ(ZelcTgtFileSetTextUtf8(file, ZELC_TGT_PROJECT, "東制御"), 0);
  ASSERT_EQ(ZelcTgtFileSetTextUtf8(file, ZELC_TGT_REMOTE, "南制御装置～－"), 0);
  ASSERT_EQ(ZelcTgtStnSetTextUtf8(file, 0, ZELC_FIELD_STN_TYPE, "FCS"), 0);
  ASSERT_EQ(ZelcTgtStnSetTextUtf8(file, 0, ZELC_FIELD_STN_NAME, kEastUtf8), 0);
  ASSERT_EQ(ZelcTgtStnSetTextUtf8(file, 0, ZELC_FIELD_ETHER_HOST, kSouthUtf8), 0);
}

TEST(Utf8Texts, JapaneseNamesSurviveSaveAndLoadByteForByte) {
  const std::string first = zel_test::TempPath("japanese_first.cfg");
  const std::string second = zel_test::TempPath("japanese_second.cfg");
  TgtFile file;
  FillJapanese(file.get());
  ASSERT_EQ(ZelcTgtFileSave(file.get(), first.c_str(), nullptr), 0);
  const std::string bytes = zel_test::ReadBytes(first);
  EXPECT_NE(bytes.find(kEastSjis), std::string::npos);
  EXPECT_NE(bytes.find(kSouthSjis), std::string::npos);

  TgtFile again;
  ASSERT_EQ(ZelcTgtFileLoad(again.get(), first.c_str()), 0);
  EXPECT_EQ(StnText(again.get(), ZELC_FIELD_STN_NAME, true), kEastUtf8);
  EXPECT_EQ(StnText(again.get(), ZELC_FIELD_STN_NAME, false), kEastSjis);
  EXPECT_EQ(StnText(again.get(), ZELC_FIELD_ETHER_HOST, true), kSouthUtf8);
  char text[ZELC_TEXT_MAX];
  ASSERT_EQ(ZelcTgtFileGetTextUtf8(again.get(), ZELC_TGT_PROJECT, text, sizeof text), 0);
  EXPECT_STREQ(text, "東制御");
  ASSERT_EQ(ZelcTgtFileGetTextUtf8(again.get(), ZELC_TGT_REMOTE, text, sizeof text), 0);
  EXPECT_STREQ(text, "南制御装置～－");
  // The INFO line carries the time of the save; every other byte is the same.
  ASSERT_EQ(ZelcTgtFileSave(again.get(), second.c_str(), nullptr), 0);
  const std::string saved = zel_test::ReadBytes(second);
  EXPECT_EQ(saved.substr(saved.find('\n')), bytes.substr(bytes.find('\n')));
}

struct Refusal {
  const char* utf8;
  int32_t code;
};

// Nothing is cut and nothing changes: the station keeps its name.
TEST(Utf8Texts, RefusesWhatTheFieldCannotHoldWhole) {
  const Refusal refusals[] = {
      {kSouthUtf8, ZELC_RESULT_TEXT_TOO_LONG},  // 10 bytes for 8
      {"A南制御装", ZELC_RESULT_TEXT_TOO_LONG},  // 9 bytes: a cut would split 装
      {"\xF0\xA0\x80\x8B", ZELC_RESULT_NOT_CP932},  // U+2000B
      {"\xF0\x9F\x98\x80", ZELC_RESULT_NOT_CP932},  // an emoji
      {"caf\xC3\xA9", ZELC_RESULT_NOT_CP932},       // é
      {"〜", ZELC_RESULT_NOT_CP932},                 // U+301C, not the 0x8160 of ～
      {"\xC3", ZELC_RESULT_NOT_UTF8},
      {kEastSjis, ZELC_RESULT_NOT_UTF8},  // Shift-JIS bytes given as UTF-8
  };
  TgtFile file;
  FillJapanese(file.get());
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.utf8);
    EXPECT_EQ(ZelcTgtStnSetTextUtf8(file.get(), 0, ZELC_FIELD_STN_NAME, r.utf8), r.code);
    EXPECT_EQ(StnText(file.get(), ZELC_FIELD_STN_NAME, false), kEastSjis);
  }
  EXPECT_EQ(ZelcTgtStnSetTextUtf8(file.get(), 0, ZELC_FIELD_STN_NAME, nullptr),
            ZEL_RESULT_INVALID_ARGUMENT);
  EXPECT_EQ(ZelcTgtStnSetTextUtf8(file.get(), 0, ZELC_FIELD_DOMAIN_NO, "1"),
            ZEL_RESULT_INVALID_ARGUMENT);
  EXPECT_EQ(ZelcTgtStnSetTextUtf8(file.get(), 5, ZELC_FIELD_STN_NAME, "A"),
            ZEL_RESULT_INDEX_OUT_OF_RANGE);
  EXPECT_EQ(ZelcTgtStnSetTextUtf8(nullptr, 0, ZELC_FIELD_STN_NAME, "A"),
            ZEL_RESULT_INVALID_ARGUMENT);
}

TEST(Utf8Texts, GettersCutAtAWholeCharacterAndShowStrayBytes) {
  TgtFile file;
  FillJapanese(file.get());
  char text[8];
  // 東制御01 is 11 bytes of UTF-8: 7 bytes hold 東制 and no half of 御.
  EXPECT_EQ(ZelcTgtStnGetTextUtf8(file.get(), 0, ZELC_FIELD_STN_NAME, text, sizeof text),
            ZEL_RESULT_BUFFER_TOO_SMALL);
  EXPECT_STREQ(text, "東制");
  // A byte setter may store what is no Shift-JIS: the UTF-8 getter shows it and says so.
  // A lead byte before a byte that makes no character with it (0x81 0xAD, unassigned) is
  // such a byte too.
  const struct {
    const char* bytes;
    const char* shown;
  } strays[] = {{"\x93\x8C\x80", "東\\x80"}, {"A\x81\xAD", "A\\x81ｭ"}};
  for (const auto& stray : strays) {
    ASSERT_EQ(ZelcTgtStnSetText(file.get(), 0, ZELC_FIELD_STN_NAME, stray.bytes), 0);
    int32_t code = 0;
    EXPECT_EQ(StnText(file.get(), ZELC_FIELD_STN_NAME, true, &code), stray.shown);
    EXPECT_EQ(code, ZELC_RESULT_NOT_CP932) << stray.shown;
    char shown[ZELC_TEXT_MAX];
    EXPECT_EQ(ZelcTextToUtf8(stray.bytes, shown, sizeof shown), ZELC_RESULT_NOT_CP932);
    EXPECT_STREQ(shown, stray.shown);
  }
}

TEST(Utf8Texts, StationListFieldsWithoutLimitTakeLongTexts) {
  ZelcStnList* list = nullptr;
  ASSERT_EQ(ZelcStnListCreate(&list), 0);
  ASSERT_EQ(ZelcStnListLoad(list, (std::string(ZELCFG_EXAMPLES_DIR) +
                                   "/station_list_one_station.cfg").c_str()),
            0);
  std::string path = "C:\\ログ\\";
  for (int i = 0; i < 100; ++i) path += "南制御装置";
  ASSERT_EQ(ZelcListStnSetTextUtf8(list, 0, ZELC_FIELD_LOG_PATH, path.c_str()), 0);
  std::vector<char> text(path.size() + 1);
  EXPECT_EQ(ZelcListStnGetTextUtf8(list, 0, ZELC_FIELD_LOG_PATH, text.data(),
                                   static_cast<uint32_t>(text.size())),
            0);
  EXPECT_EQ(std::string(text.data()), path);
  EXPECT_EQ(ZelcListStnSetTextUtf8(list, 0, ZELC_FIELD_COMPUTER_NAME, "南制御装置南制御"), 
            ZELC_RESULT_TEXT_TOO_LONG);  // 16 bytes for 15
  EXPECT_EQ(ZelcListStnSetTextUtf8(list, 0, ZELC_FIELD_COMPUTER_NAME, "南制御装置南制"), 0);
  EXPECT_EQ(ZelcStnListSetTextUtf8(list, ZELC_LIST_COMMENT, "東制御の一覧"), 0);
  char comment[ZELC_TEXT_MAX];
  EXPECT_EQ(ZelcStnListGetTextUtf8(list, ZELC_LIST_COMMENT, comment, sizeof comment), 0);
  EXPECT_STREQ(comment, "東制御の一覧");
  ZelcStnListDestroy(list);
}

TEST(Utf8Texts, LimitsAreInBytes) {
  struct Case {
    int32_t scope, which;
    uint32_t bytes;
  };
  const Case cases[] = {
      {ZELC_SCOPE_STATION, ZELC_FIELD_STN_NAME, 8},   {ZELC_SCOPE_STATION, ZELC_FIELD_XNET_IP, 15},
      {ZELC_SCOPE_STATION, ZELC_FIELD_LOG_PATH, 0},   {ZELC_SCOPE_STATION, ZELC_FIELD_REMOTE, 79},
      {ZELC_SCOPE_TGT_FILE, ZELC_TGT_LOG, 259},       {ZELC_SCOPE_STN_LIST, ZELC_LIST_INFO, 259},
      {ZELC_SCOPE_SYS_PROJECT, 0, 31},
  };
  for (const Case& c : cases) {
    uint32_t bytes = 99;
    EXPECT_EQ(ZelcTextLimit(c.scope, c.which, &bytes), 0);
    EXPECT_EQ(bytes, c.bytes) << c.scope << "/" << c.which;
  }
  uint32_t bytes = 0;
  EXPECT_EQ(ZelcTextLimit(ZELC_SCOPE_STATION, ZELC_FIELD_DOMAIN_NO, &bytes),
            ZEL_RESULT_INVALID_ARGUMENT);
  EXPECT_EQ(ZelcTextLimit(ZELC_SCOPE_STATION, ZELC_FIELD_STN_NAME, nullptr),
            ZEL_RESULT_INVALID_ARGUMENT);
}

TEST(Utf8Texts, ConvertsTextsBothWays) {
  char text[ZELC_TEXT_MAX];
  EXPECT_EQ(ZelcTextFromUtf8(kSouthUtf8, text, sizeof text), 0);
  EXPECT_STREQ(text, kSouthSjis);
  EXPECT_EQ(ZelcTextToUtf8(kSouthSjis, text, sizeof text), 0);
  EXPECT_STREQ(text, kSouthUtf8);
  EXPECT_EQ(ZelcTextFromUtf8(kSouthUtf8, text, 10), ZEL_RESULT_BUFFER_TOO_SMALL);
  EXPECT_EQ(ZelcTextFromUtf8("\xE2\x88\x92", text, sizeof text), ZELC_RESULT_NOT_CP932);
}

void ZEL_STDCALL Collect(const ZELFAULT* fault, void* context) {
  static_cast<std::vector<std::string>*>(context)->push_back(fault->pszMessageUtf8);
}

// The cut name A南制御装置 of the file comes back decoded in the UTF-8 message, the half
// character at its end as an escape.
TEST(Utf8Texts, RecordMessagesDecodeTheFilesShiftJis) {
  const std::string text = std::string("INFO,5\nPROJECT,P\nSTN,1,1,T,46,GROUP_B,SG_ECC,SG_BUS,"
                                       "SG_CPU,SG_SMT,FCS,DUAL_R\nSTNI,0,1,1,A") +
                           kSouthSjis + ",T,E,1.2.3.4,C,5.6.7.8\n";
  TgtFile file;
  std::vector<std::string> messages;
  ASSERT_EQ(ZelcTgtFileExamineBuffer(file.get(), "names.cfg", text.data(),
                                     static_cast<uint32_t>(text.size()), Collect, &messages),
            0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("\"A南制御\\x91\""), std::string::npos) << messages[0];
  EXPECT_NE(messages[0].find("\"A南制御\""), std::string::npos) << messages[0];
}

}  // namespace
