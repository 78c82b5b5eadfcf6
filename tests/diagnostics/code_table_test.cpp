// The table of codes: every code a record can carry has a row under the id the tool has
// always printed, found by code and by id, and listed once.
#include <cstdio>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "zelcfg.h"

namespace {

// Warning ids add 100 to the code and error ids drop its minus sign, so both share one three-digit
// series without overlapping.
TEST(CodeTable, HasARowForEveryCodeUnderItsStableId) {
  for (int32_t code = ZEL_WARN_TEXT_CUT; code <= ZEL_WARN_UTF8_TEXT; ++code) {
    const ZELCODEINFO* row = ZelCodeInfo(ZEL_SEVERITY_WARNING, code);
    ASSERT_NE(row, nullptr) << code;
    // The right side is a std::string, so the texts are compared, not the pointers.
    EXPECT_EQ(row->pszId, "ZC" + std::to_string(100 + code));
    EXPECT_STRNE(row->pszName, "");
    EXPECT_STRNE(row->pszSummary, "");
    EXPECT_STRNE(row->pszHelp, "");
  }
  for (int32_t code = -1; code >= -43; --code) {
    const ZELCODEINFO* row = ZelCodeInfo(ZEL_SEVERITY_ERROR, code);
    ASSERT_NE(row, nullptr) << code;
    char id[8];
    // Padding to three digits makes -7 "ZC007" and -43 "ZC043".
    std::snprintf(id, sizeof id, "ZC%03d", -code);
    EXPECT_STREQ(row->pszId, id);
  }
  const ZELCODEINFO* row = ZelCodeInfo(ZEL_SEVERITY_ERROR, -7);
  EXPECT_STREQ(row->pszName, "invalid-station-number");
  EXPECT_STREQ(row->pszSummary, "Invalid Station Number.");
}

// Probes the first code beyond each end of both ranges, and a positive code under the error
// severity.
TEST(CodeTable, RefusesCodesItDoesNotHave) {
  EXPECT_EQ(ZelCodeInfo(ZEL_SEVERITY_WARNING, 0), nullptr);
  EXPECT_EQ(ZelCodeInfo(ZEL_SEVERITY_WARNING, ZEL_WARN_UTF8_TEXT + 1), nullptr);
  EXPECT_EQ(ZelCodeInfo(ZEL_SEVERITY_ERROR, 0), nullptr);
  EXPECT_EQ(ZelCodeInfo(ZEL_SEVERITY_ERROR, -44), nullptr);
  EXPECT_EQ(ZelCodeInfo(ZEL_SEVERITY_ERROR, 1), nullptr);
  EXPECT_EQ(ZelCodeInfoById(nullptr), nullptr);
  // The digits must be complete: "ZC1" does not find the row "ZC001".
  EXPECT_EQ(ZelCodeInfoById("ZC1"), nullptr);
  EXPECT_EQ(ZelCodeInfoById("ZC999"), nullptr);
  EXPECT_EQ(ZelCodeInfoById("XC101"), nullptr);
}

TEST(CodeTable, FindsRowsByIdAndListsEachOnce) {
  EXPECT_EQ(ZelCodeInfoById("ZC109"), ZelCodeInfo(ZEL_SEVERITY_WARNING, ZEL_WARN_UTF8_BOM));
  // Letter case in the id does not matter.
  EXPECT_EQ(ZelCodeInfoById("zc008"), ZelCodeInfo(ZEL_SEVERITY_ERROR, -8));
  std::set<std::string> ids;
  uint32_t i = 0;
  // The null row past the last index ends the loop.
  for (; const ZELCODEINFO* row = ZelCodeInfoAt(i); ++i) {
    EXPECT_TRUE(ids.insert(row->pszId).second) << row->pszId;
    // Both lookups must give the same row object, not an equal copy.
    EXPECT_EQ(ZelCodeInfoById(row->pszId), row);
  }
  // Without this, an empty listing would pass the loop unnoticed.
  EXPECT_TRUE(ids.count("ZC101") == 1 && ids.count("ZC043") == 1);
}

}  // namespace
