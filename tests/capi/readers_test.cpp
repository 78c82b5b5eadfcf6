// The station type file and the built-in station type id table through the C interface:
// a type found by name as the catalogue finds it, every id named and named back, and the
// refusals of each call.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "support/test_files.h"
#include "zelcfg_c.h"

namespace {

// Two types; the second one's name is Japanese (Shift-JIS for 北制御).
const char kTypes[] =
    "STN,FCS01,ZEL_STNTYPE_T012,GROUP_B,SG_ECC,SG_NNN,SG_NNN,SG_NNN,FCS,DUAL_R\r\n"
    "STN,\x96\x6B\x90\xA7\x8C\xE4,ZEL_STNTYPE_T112,GROUP_D,SG_CPU,SG_MEM,SG_NNN,SG_NNN,HIS,"
    "SINGLE\r\n";

class Types {
 public:
  Types() { EXPECT_EQ(ZelcStnTypesCreate(&types_), 0); }
  ~Types() { ZelcStnTypesDestroy(types_); }
  ZelcStnTypes* get() const { return types_; }

 private:
  ZelcStnTypes* types_ = nullptr;
};

TEST(StnTypesFind, FindsTheFirstTypeOfANameWithoutRegardToAsciiCase) {
  const std::string path = zel_test::TempPath("find_types.cfg");
  zel_test::WriteBytes(path, kTypes);
  Types types;
  uint32_t index = 99;
  EXPECT_EQ(ZelcStnTypesFind(types.get(), "FCS01", &index), ZEL_RESULT_TARGET_NOT_FOUND)
      << "nothing is found before a load";
  ASSERT_EQ(ZelcStnTypesLoad(types.get(), path.c_str()), 0);
  const struct {
    const char* name;
    int32_t code;
    uint32_t index;
  } cases[] = {
      {"FCS01", 0, 0},
      {"fcs01", 0, 0},
      {"\x96\x6B\x90\xA7\x8C\xE4", 0, 1},
      // 訪制御: its first character differs from 北 only by the case its second byte
      // would have as an ASCII letter.
      {"\x96\x4B\x90\xA7\x8C\xE4", ZEL_RESULT_TARGET_NOT_FOUND, 99},
      {"FCS0", ZEL_RESULT_TARGET_NOT_FOUND, 99},
      {"", ZEL_RESULT_TARGET_NOT_FOUND, 99},
  };
  for (const auto& c : cases) {
    index = 99;
    EXPECT_EQ(ZelcStnTypesFind(types.get(), c.name, &index), c.code) << c.name;
    EXPECT_EQ(index, c.index) << c.name;
  }
  int32_t id = 0;
  ASSERT_EQ(ZelcStnTypeGetNumber(types.get(), 1, ZELC_FIELD_STN_TYPE_ID, &id), 0);
  EXPECT_EQ(id, 112);
  EXPECT_EQ(ZelcStnTypesFind(types.get(), nullptr, &index), ZEL_RESULT_INVALID_ARGUMENT);
  EXPECT_EQ(ZelcStnTypesFind(types.get(), "FCS01", nullptr), ZEL_RESULT_INVALID_ARGUMENT);
  EXPECT_EQ(ZelcStnTypesFind(nullptr, "FCS01", &index), ZEL_RESULT_INVALID_ARGUMENT);
}

TEST(StnTypeIdTable, EveryIdHasADesignationThatGivesItBack) {
  char name[ZELC_TEXT_MAX];
  int32_t id = -1;
  int32_t last = 0;
  while (ZelcStnTypeIdName(last + 1, name, sizeof name) == 0) {
    ASSERT_EQ(ZelcStnTypeIdFromName(name, &id), 0);
    EXPECT_EQ(id, last + 1) << name;
    ++last;
  }
  EXPECT_EQ(last, 143) << "the ids run from 1 to the table's last without a gap";
  ASSERT_EQ(ZelcStnTypeIdName(1, name, sizeof name), 0);
  EXPECT_STREQ(name, "ZEL_STNTYPE_T001");
}

TEST(StnTypeIdTable, NamesOutsideTheTableAndBadArgumentsAreRefused) {
  const struct {
    const char* name;
    int32_t id;
  } names[] = {{"zel_stntype_t050", 50}, {"ZEL_STNTYPE_T050 ", 0}, {"ZEL_STNTYP_T050", 0},
               {"", 0}};
  for (const auto& c : names) {
    int32_t id = -1;
    EXPECT_EQ(ZelcStnTypeIdFromName(c.name, &id), 0) << c.name;
    EXPECT_EQ(id, c.id) << c.name;
  }
  int32_t id = 0;
  EXPECT_EQ(ZelcStnTypeIdFromName(nullptr, &id), ZEL_RESULT_INVALID_ARGUMENT);
  EXPECT_EQ(ZelcStnTypeIdFromName("ZEL_STNTYPE_T001", nullptr), ZEL_RESULT_INVALID_ARGUMENT);

  char name[ZELC_TEXT_MAX] = "x";
  for (int32_t outside : {0, -1, 144, 65536 + 1}) {
    EXPECT_EQ(ZelcStnTypeIdName(outside, name, sizeof name), ZEL_RESULT_TARGET_NOT_FOUND)
        << outside;
    EXPECT_STREQ(name, "") << outside;
  }
  char small[4];
  EXPECT_EQ(ZelcStnTypeIdName(1, small, sizeof small), ZEL_RESULT_BUFFER_TOO_SMALL);
  EXPECT_STREQ(small, "ZEL");
  EXPECT_EQ(ZelcStnTypeIdName(1, nullptr, 16), ZEL_RESULT_INVALID_ARGUMENT);
  EXPECT_EQ(ZelcStnTypeIdName(1, name, 0), ZEL_RESULT_INVALID_ARGUMENT);
}

}  // namespace
