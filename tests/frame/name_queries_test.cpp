// The exported name and kind queries.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "zelcfg.h"

namespace {

// Pins the names and kind bits that the exported queries give for unit and element numbers, using
// tables whose rows sit mostly on the edges of each range. An element name can be had as a pointer
// or as a copy in the caller's buffer, and one test asks both ways for the same number so that
// they cannot drift apart. A unit number out of range gets a fallback name, while an element
// number without a name gets null or -7.
TEST(QueryHkuNameTest, NamesUnitsAndFallsBackToMain) {
  struct Case {
    int32_t kind, hku;
    const char* name;
  };
  // The kind matters at number 0, where 3 gives "(Main)" and the other kinds listed give "CPUHKU".
  // After that 1 to 8 are RIO1, 9 to 16 RIO2 and 17 to 20 HKU0 to HKU3, so 16 is RIO2_8.
  const Case cases[] = {
      {3, 0, "(Main)"},   {0, 0, "CPUHKU"},   {1, 0, "CPUHKU"}, {2, 0, "CPUHKU"},
      {3, 1, "RIO1_1"},   {0, 8, "RIO1_8"},   {0, 9, "RIO2_1"}, {1, 16, "RIO2_8"},
      {3, 17, "HKU0"},    {0, 20, "HKU3"},    {0, 21, "(Main)"}, {0, -1, "(Main)"},
      {3, 1000, "(Main)"}, {7, 0, "CPUHKU"},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(ZelQueryHkuName(c.kind, c.hku), c.name) << c.kind << "," << c.hku;
}

TEST(ElementNameTest, NamesElementsAndNothingElse) {
  struct Case {
    uint32_t element;
    const char* name;  // null: no element
  };
  const Case cases[] = {
      {0, "ECC"},       {1, "ECC_R"},       {2, "ECC_L"},     {8, "MEMORY"},
      {9, nullptr},     {11, nullptr},      {12, "NOTIFY_TEMP"}, {15, "NOTIFY_SMT"},
      {16, nullptr},    {31, nullptr},      {32, "NEST_R"},   {36, "DOOR_L"},
      {37, nullptr},    {40, "FAN_N1"},     {55, "FAN_S4"},   {56, nullptr},
      {64, "AIRIN"},    {71, "BATTERY"},    {72, nullptr},    {80, "VINS_R"},
      {88, "INPUT"},    {89, nullptr},      {0xFFFFFFFFu, nullptr},
  };
  for (const Case& c : cases) {
    const char* name = ZelElementName(c.element);
    char buf[32];
    std::memset(buf, '#', sizeof buf);
    const int32_t rc = ZelQueryElementName(c.element, buf, sizeof buf);
    if (c.name == nullptr) {
      EXPECT_EQ(name, nullptr) << c.element;
      EXPECT_EQ(rc, -7) << c.element;
    } else {
      EXPECT_STREQ(name, c.name) << c.element;
      EXPECT_EQ(rc, 0) << c.element;
      EXPECT_STREQ(buf, c.name);
    }
  }
}

TEST(ElementNameTest, QueryCutsToTheBuffer) {
  char buf[8];
  std::memset(buf, '#', sizeof buf);
  // Three bytes hold "AI" and the zero, and the cut still counts as success.
  EXPECT_EQ(ZelQueryElementName(64, buf, 3), 0);
  EXPECT_STREQ(buf, "AI");
  EXPECT_EQ(buf[3], '#');
  EXPECT_EQ(ZelQueryElementName(64, buf, 1), 0);
  EXPECT_STREQ(buf, "");
  std::strcpy(buf, "old");
  EXPECT_EQ(ZelQueryElementName(64, buf, 0), 0);  // copies nothing
  EXPECT_STREQ(buf, "old");
  EXPECT_EQ(ZelQueryElementName(64, nullptr, 8), -2);
  EXPECT_EQ(ZelQueryElementName(9, nullptr, 8), -2);  // the buffer is tested first
}

TEST(QueryElementKindTest, GivesTheFamilyBit) {
  struct Case {
    uint32_t first, last, kind;
  };
  // Ranges include both ends. Numbers in the gaps between the named runs, and those from 89 on,
  // give 0x0001.
  const Case cases[] = {
      {0, 2, 0x0008},   {3, 3, 0x0004},   {4, 4, 0x0002},   {5, 5, 0x0010},
      {6, 7, 0x0020},   {8, 8, 0x0040},   {9, 11, 0x0001},  {12, 15, 0x0400},
      {16, 31, 0x0001}, {32, 36, 0x0080}, {37, 39, 0x0001}, {40, 55, 0x0080},
      {56, 63, 0x0001}, {64, 71, 0x0100}, {72, 79, 0x0001}, {80, 88, 0x0200},
      {89, 89, 0x0001}, {1000, 1000, 0x0001}, {0xFFFFFFFFu, 0xFFFFFFFFu, 0x0001},
  };
  for (const Case& c : cases) {
    // The loop ends by the break and not by a condition: with last at 0xFFFFFFFF, n <= last would
    // hold for every n and the count would wrap to 0 and never stop.
    for (uint32_t n = c.first;; ++n) {
      EXPECT_EQ(ZelQueryElementKind(n), c.kind) << "element " << n;
      if (n == c.last) break;
    }
  }
}

}  // namespace
