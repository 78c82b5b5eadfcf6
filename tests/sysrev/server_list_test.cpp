// Conversion of server lists between "name:number;" text and _ZELDVSSERVER records.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "zelcfg.h"

namespace {

struct Server {
  std::string name;
  int32_t value;
};

struct TextCase {
  const char* text;
  int room;                      // records offered to the conversion
  std::vector<Server> expected;  // the records filled, in order
};

TEST(TextToBinRadServer, ConvertsUpToTheFirstFaultyEntry) {
  const std::string longName(16, 'N');
  const std::string longestName(15, 'N');
  const TextCase cases[] = {
      {"A:1;B:2", 4, {{"A", 1}, {"B", 2}}},
      {"A:1;;B:2;", 4, {{"A", 1}, {"B", 2}}},
      {";A:1;B:2", 4, {{"A", 1}, {"B", 2}}},
      {"A::2;:B:1:9;", 4, {{"A", 2}, {"B", 1}}},   // runs of colons, a leading colon
      {"A:1;B:3;C:2", 4, {{"A", 1}}},               // 3 is out of range
      {"A:1;B;C:2", 4, {{"A", 1}}},                 // B has no number
      {"A:1;B:0;C:2", 4, {{"A", 1}}},
      {"A:-1;B:1", 4, {}},
      {"A:1;B:2;C:1", 2, {{"A", 1}, {"B", 2}}},     // C finds no room
      {"A:2x;B:+2;C: 1", 4, {{"A", 2}, {"B", 2}, {"C", 1}}},   // read as atoi reads
      {" A :1", 4, {{" A ", 1}}},                   // blanks belong to the name
      {"A:99999999999999999999;B:1", 4, {}},        // no overflow into the range
      {"", 4, {}},
      {";;;", 4, {}},
      {"A:1", 0, {}},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.text);
    _ZELDVSSERVER records[4];
    std::memset(records, 0x55, sizeof records);
    int filled = ZelTextToBinRadServer(c.text, records, c.room);
    ASSERT_EQ(static_cast<int>(c.expected.size()), filled);
    for (int i = 0; i < filled; ++i) {
      EXPECT_EQ(c.expected[i].name, records[i].szServer);
      EXPECT_EQ(c.expected[i].value, records[i].lValue);
    }
    // Every record offered is zeroed, the unfilled ones included; the others are untouched.
    for (int i = filled; i < c.room; ++i) {
      EXPECT_EQ('\0', records[i].szServer[0]);
      EXPECT_EQ(0, records[i].lValue);
    }
    for (int i = c.room; i < 4; ++i) EXPECT_EQ(0x55555555, records[i].lValue);
  }
}

// A name that does not fit szServer ends the conversion; it is never cut into another name.
TEST(TextToBinRadServer, NameLongerThanTheFieldEndsTheConversion) {
  _ZELDVSSERVER records[3];
  const std::string fits = std::string(15, 'N') + ":1;" + std::string(16, 'M') + ":2;C:1;";
  ASSERT_EQ(1, ZelTextToBinRadServer(fits.c_str(), records, 3));
  EXPECT_EQ(std::string(15, 'N'), records[0].szServer);
  EXPECT_EQ('\0', records[1].szServer[0]);
}

TEST(TextToBinRadServer, RefusesUnusableArguments) {
  _ZELDVSSERVER records[2];
  records[0].lValue = 7;
  EXPECT_EQ(-2, ZelTextToBinRadServer(nullptr, records, 2));
  EXPECT_EQ(-2, ZelTextToBinRadServer("A:1;", nullptr, 2));
  EXPECT_EQ(-2, ZelTextToBinRadServer("A:1;", records, -1));
  EXPECT_EQ(7, records[0].lValue);   // nothing written
}

TEST(BinToTextRadServer, WritesEveryEntryOrOnlyThoseThatFit) {
  _ZELDVSSERVER records[2] = {{"A", 1}, {"B", 2}};
  struct Case {
    int size;
    int result;
    const char* text;
  } cases[] = {
      {9, 0, "A:1;B:2;"},
      {8, -12, "A:1;"},
      {4, -12, ""},
      {1, -12, ""},
      {0, -12, nullptr},   // no room even for the terminator: nothing is written
  };
  for (const Case& c : cases) {
    char buffer[16];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(c.result, ZelBinToTextRadServer(buffer, c.size, records, 2)) << c.size;
    if (c.text != nullptr) {
      EXPECT_STREQ(c.text, buffer) << c.size;
      for (int i = 0; i < c.size; ++i) {
        if (i >= static_cast<int>(std::strlen(c.text))) EXPECT_EQ('\0', buffer[i]);
      }
    }
    EXPECT_EQ('x', buffer[c.size]);   // never beyond the size given
  }
}

TEST(BinToTextRadServer, WritesAnyNumberAndBoundsAnUnterminatedName) {
  _ZELDVSSERVER records[2];
  std::memcpy(records[0].szServer, "0123456789ABCDEF", 16);   // no terminator in the field
  records[0].lValue = -5;
  std::strcpy(records[1].szServer, "B");
  records[1].lValue = 2;
  char buffer[64];
  ASSERT_EQ(0, ZelBinToTextRadServer(buffer, sizeof buffer, records, 2));
  EXPECT_STREQ("0123456789ABCDEF:-5;B:2;", buffer);
  EXPECT_EQ(0, ZelBinToTextRadServer(buffer, sizeof buffer, records, 0));
  EXPECT_STREQ("", buffer);
  EXPECT_EQ(0, ZelBinToTextRadServer(buffer, 0, records, 0));   // nothing to write, no room
}

TEST(BinToTextRadServer, RefusesUnusableArguments) {
  _ZELDVSSERVER records[1] = {{"A", 1}};
  char buffer[8] = "keep";
  EXPECT_EQ(-2, ZelBinToTextRadServer(nullptr, 8, records, 1));
  EXPECT_EQ(-2, ZelBinToTextRadServer(buffer, 8, nullptr, 1));
  EXPECT_EQ(-2, ZelBinToTextRadServer(buffer, -1, records, 1));
  EXPECT_EQ(-2, ZelBinToTextRadServer(buffer, 8, records, -1));
  EXPECT_STREQ("keep", buffer);
}

// Text written by one function reads back through the other.
TEST(RadServerConversion, RoundTrips) {
  _ZELDVSSERVER records[3] = {{"ALPHA", 1}, {"BRAVO 2", 2}, {"C", 1}};
  char text[64];
  ASSERT_EQ(0, ZelBinToTextRadServer(text, sizeof text, records, 3));
  _ZELDVSSERVER back[3];
  ASSERT_EQ(3, ZelTextToBinRadServer(text, back, 3));
  for (int i = 0; i < 3; ++i) {
    EXPECT_STREQ(records[i].szServer, back[i].szServer);
    EXPECT_EQ(records[i].lValue, back[i].lValue);
  }
}

}  // namespace
