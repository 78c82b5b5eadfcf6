// The library as the manager's programs see it: loaded at run time by file name, its
// functions found by their exported names and called through pointers. Nothing of the
// library is linked into this program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "exports/dynamic_library.h"
#include "zelcfg.h"

namespace {

struct ExportedName {
  std::string name;
  std::string linkage;  // stdcall, cdecl, c++ or class
  std::string decorated;
};

// The list shared with the export-table check of the DLL.
std::vector<ExportedName> ReadExportedNames() {
  std::vector<ExportedName> names;
  std::ifstream in(ZELCFG_TEST_DATA_DIR "/exported_names.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    ExportedName entry;
    fields >> entry.name >> entry.linkage >> entry.decorated;
    names.push_back(entry);
  }
  return names;
}

bool JapaneseExpected() {
  const char* lang = std::getenv("ZELCFG_TEST_LANG");
  return lang && std::strcmp(lang, "ja") == 0;
}

class ExportsTest : public ::testing::Test {
 protected:
  ExportsTest() : library_(ZELCFG_LIBRARY_FILE) {}

  void SetUp() override { ASSERT_TRUE(library_.IsLoaded()) << library_.Error(); }

  template <typename Function>
  Function Find(const char* name) {
    return reinterpret_cast<Function>(library_.Symbol(name));
  }

  DynamicLibrary library_;
};

TEST_F(ExportsTest, ListIsReadable) {
  EXPECT_FALSE(ReadExportedNames().empty()) << ZELCFG_TEST_DATA_DIR "/exported_names.txt";
}

// Plain names are found as written; C++ names only in their decorated form.
TEST_F(ExportsTest, EveryFunctionIsExportedUnderItsName) {
  for (const ExportedName& entry : ReadExportedNames()) {
    SCOPED_TRACE(entry.name + " (" + entry.linkage + ")");
    if (entry.linkage == "stdcall" || entry.linkage == "cdecl") {
      EXPECT_NE(library_.Symbol(entry.name.c_str()), nullptr);
    } else if (entry.linkage == "c++") {
      EXPECT_EQ(library_.Symbol(entry.name.c_str()), nullptr) << "exported without decoration";
      EXPECT_NE(library_.Symbol(entry.decorated.c_str()), nullptr) << entry.decorated;
    }
  }
}

// Calls through the pointers check the calling conventions too: a mismatch corrupts the
// stack of this caller.
TEST_F(ExportsTest, MessageOfInvalidArgumentInUserLanguage) {
  using ErrMsg = const char*(ZEL_STDCALL*)(int32_t);
  ErrMsg errMsg = Find<ErrMsg>("ZelErrMsg");
  ASSERT_NE(errMsg, nullptr);
  const char* expected = JapaneseExpected() ? "\x95\x73\x90\xb3\x82\xc8\x88\xf8\x90\x94\x81\x42"
                                            : "Invalid argument.";
  ASSERT_NE(errMsg(-2), nullptr);
  EXPECT_STREQ(errMsg(-2), expected);
  EXPECT_EQ(errMsg(1), nullptr);
}

// The parse table, unlike ZelErrMsg's: -12 is a line fault here, and -16 has a text.
TEST_F(ExportsTest, ParseMessagesInBothEncodings) {
  using ParseMsg = const char*(ZEL_STDCALL*)(int32_t);
  ParseMsg parseMsg = Find<ParseMsg>("ZelParseMsg");
  ParseMsg parseMsgUtf8 = Find<ParseMsg>("ZelParseMsgUtf8");
  ASSERT_NE(parseMsg, nullptr);
  ASSERT_NE(parseMsgUtf8, nullptr);
  struct Case {
    int32_t code;
    const char* english;
    const char* japanese;      // Shift-JIS
    const char* japaneseUtf8;
  };
  const Case cases[] = {
      {-12, "ICS is not possible in this group.",
       "\x82\xb1\x82\xcc\x83\x4f\x83\x8b\x81\x5b\x83\x76\x82\xc9ICS\x82\xcd\x97\x4c\x82\xe8"
       "\x93\xbe\x82\xc8\x82\xa2\x81\x42",
       "\xe3\x81\x93\xe3\x81\xae\xe3\x82\xb0\xe3\x83\xab\xe3\x83\xbc\xe3\x83\x97\xe3\x81\xab"
       "ICS\xe3\x81\xaf\xe6\x9c\x89\xe3\x82\x8a\xe5\xbe\x97\xe3\x81\xaa\xe3\x81\x84\xe3\x80\x82"},
      {-16, "Wrong DUAL designation.", "\x95\x73\x90\xb3\x82\xc8" "DUAL\x82\xcc\x8e\x77\x92\xe8\x81\x42",
       "\xe4\xb8\x8d\xe6\xad\xa3\xe3\x81\xaa" "DUAL\xe3\x81\xae\xe6\x8c\x87\xe5\xae\x9a\xe3\x80\x82"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ASSERT_NE(parseMsg(c.code), nullptr);
    ASSERT_NE(parseMsgUtf8(c.code), nullptr);
    EXPECT_STREQ(parseMsg(c.code), JapaneseExpected() ? c.japanese : c.english);
    EXPECT_STREQ(parseMsgUtf8(c.code), JapaneseExpected() ? c.japaneseUtf8 : c.english);
  }
  for (int32_t code : {1, -44}) {
    EXPECT_EQ(parseMsg(code), nullptr);
    EXPECT_EQ(parseMsgUtf8(code), nullptr);
  }
}

TEST_F(ExportsTest, HkuNameThroughCallerCleansPointer) {
  using QueryHkuName = const char*(ZEL_CDECL*)(int32_t, int32_t);
  QueryHkuName queryHkuName = Find<QueryHkuName>("ZelQueryHkuName");
  ASSERT_NE(queryHkuName, nullptr);
  EXPECT_STREQ(queryHkuName(1, 0), "CPUHKU");
  EXPECT_STREQ(queryHkuName(3, 0), "(Main)");
}

TEST_F(ExportsTest, ElementNameThroughStandardCallPointer) {
  using ElementName = const char*(ZEL_STDCALL*)(uint32_t);
  ElementName elementName = Find<ElementName>("ZelElementName");
  ASSERT_NE(elementName, nullptr);
  EXPECT_STREQ(elementName(88), "INPUT");
  EXPECT_EQ(elementName(89), nullptr);
}

TEST_F(ExportsTest, QueryElementNameFillsCallerBuffer) {
  using QueryElementName = int32_t(ZEL_STDCALL*)(uint32_t, char*, uint32_t);
  QueryElementName queryElementName = Find<QueryElementName>("ZelQueryElementName");
  ASSERT_NE(queryElementName, nullptr);
  char buffer[32] = "";
  EXPECT_EQ(queryElementName(88, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "INPUT");
}

}  // namespace
