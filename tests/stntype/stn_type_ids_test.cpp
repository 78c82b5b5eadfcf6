// The built-in station type id table and its two lookups.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "zelcfg.h"

namespace {

struct NameCase {
  const char* name;
  uint16_t id;
};

TEST(StnTypeIdValueFromName, FindsWholeNamesWithoutRegardToCase) {
  const NameCase cases[] = {
      {"ZEL_STNTYPE_T001", 1},
      {"ZEL_STNTYPE_T112", 112},
      {"zel_stntype_t112", 112},
      {"Zel_StnType_t112", 112},
      {"ZEL_STNTYPE_T143", 143},
      {"ZEL_STNTYPE_T112 ", 0},   // nothing is trimmed
      {" ZEL_STNTYPE_T112", 0},
      {"ZEL_STNTYPE_T11", 0},     // no prefix matches
      {"ZEL_STNTYPE_T1120", 0},
      {"ZEL_STNTYPE_T000", 0},
      {"ZEL_STNTYPE_T144", 0},
      {"", 0},
      {nullptr, 0},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(c.id, ZelStnTypeIdValueFromName(c.name)) << (c.name ? c.name : "(null)");
  }
}

TEST(StnTypeIdNameFromValue, GivesNullOutsideTheTable) {
  const uint16_t outside[] = {0, 144, 65535};
  for (uint16_t id : outside) EXPECT_EQ(nullptr, ZelStnTypeIdNameFromValue(id)) << id;
  EXPECT_STREQ("ZEL_STNTYPE_T001", ZelStnTypeIdNameFromValue(1));
  EXPECT_STREQ("ZEL_STNTYPE_T143", ZelStnTypeIdNameFromValue(143));
}

// Every row is reachable by both lookups, which also shows the table is sorted as the binary
// search needs it.
TEST(StnTypeIdTable, EveryIdRoundTripsThroughItsName) {
  for (uint16_t id = 1; id <= 143; ++id) {
    char expected[32];
    std::snprintf(expected, sizeof expected, "ZEL_STNTYPE_T%03u", static_cast<unsigned>(id));
    const char* name = ZelStnTypeIdNameFromValue(id);
    ASSERT_NE(nullptr, name) << id;
    EXPECT_STREQ(expected, name);
    EXPECT_EQ(id, ZelStnTypeIdValueFromName(name));
  }
}

}  // namespace
