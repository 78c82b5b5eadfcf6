// The edit distance behind the keyword suggestions.
#include <gtest/gtest.h>

#include "frame/suggestions.h"

namespace {

TEST(KeywordDistanceTest, CountsEditsIgnoringCase) {
  struct Case {
    const char* a;
    const char* b;
    int32_t distance;
  };
  const Case cases[] = {
      {"FAN_D5", "FAN_D1", 1},     {"fan_d1", "FAN_D1", 0},  {"GRUOP_B", "GROUP_B", 1},
      {"CMTN", "CMNT", 1},         {"CMTN", "STN", 2},       {"STNN", "STN", 1},
      {"", "STN", 3},              {"STN", "", 3},           {"SG_BSU", "SG_DSK", 2},
      {"AIRIN", "AIROUT", 3},      {"BATTERY", "BATVOL_R", 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zel::KeywordDistance(c.a, c.b), c.distance) << c.a << " / " << c.b;
    EXPECT_EQ(zel::KeywordDistance(c.b, c.a), c.distance) << c.b << " / " << c.a;
  }
  // A word longer than any keyword is unlike all of them.
  EXPECT_GT(zel::KeywordDistance("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFG", "A"), 1000);
}

}  // namespace
