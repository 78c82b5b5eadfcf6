// Line helpers, the field splitter and the token classifier.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/keywords.h"
#include "frame/parse_state.h"
#include "frame/tokenizer.h"

namespace {

TEST(LineHelpersTest, BlankAndCommentLinesAreSkipped) {
  struct Case {
    const char* line;
    int32_t skipped;
  };
  const Case cases[] = {
      {"", 1},          {"   # comment", 1}, {"\t\t", 1},     {"#", 1},
      {" \r", 1},       {"\v\f#x", 1},       {"a#", 0},       {"  STN,1", 0},
      {"\x82\xA0", 0},  {" \x80#", 0},       {"\xFF", 0},     {"\x1A", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(zel::IsBlankOrCommentLine(c.line), c.skipped) << c.line;
}

TEST(LineHelpersTest, StripNewlineRemovesOneLineEnd) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"abc\n", "abc"}, {"abc\n\n", "abc\n"}, {"abc\r\n", "abc"}, {"abc\r", "abc"},
      {"abc", "abc"},   {"\n", ""},           {"", ""},           {"a\rb\n", "a\rb"},
  };
  for (const Case& c : cases) {
    char buf[16];
    std::strcpy(buf, c.in);
    zel::StripNewline(buf);
    EXPECT_STREQ(buf, c.out);
  }
}

TEST(LineHelpersTest, BlankHelpersTakeOnlySpacesAndTabs) {
  char text[] = " \t x \t\r \t";
  char* start = zel::SkipBlanks(text);
  EXPECT_EQ(start, text + 3);
  zel::TrimTrailingBlanks(start);
  EXPECT_STREQ(start, "x \t\r");
  char blanks[] = " \t ";
  zel::TrimTrailingBlanks(blanks);
  EXPECT_STREQ(blanks, "");
  EXPECT_EQ(zel::SkipBlanks(nullptr), nullptr);
  zel::TrimTrailingBlanks(nullptr);
}

TEST(SplitFieldTest, KeepsEmptyFields) {
  char text[] = "a,,b,";
  const char* expected[] = {"a", "", "b", ""};
  EXPECT_STREQ(zel::SplitField(text, ","), expected[0]);
  for (int i = 1; i < 4; ++i) EXPECT_STREQ(zel::SplitField(nullptr, ","), expected[i]);
  EXPECT_EQ(zel::SplitField(nullptr, ","), nullptr);
  EXPECT_EQ(zel::SplitField(nullptr, ","), nullptr);

  char empty[] = "";
  EXPECT_STREQ(zel::SplitField(empty, ","), "");
  EXPECT_EQ(zel::SplitField(nullptr, ","), nullptr);
}

TEST(ClassifyTokenTest, KeywordsNumbersAndText) {
  struct Case {
    const char* field;
    int32_t kind, value;
    const char* text;
  };
  const Case cases[] = {
      {"STN", zel::kTokKeyword, 1, "STN"},
      {" stn \t", zel::kTokKeyword, 1, "stn"},
      {"Group_a", zel::kTokKeyword, 12, "Group_a"},
      {"_NULL_", zel::kTokKeyword, 0, "_NULL_"},
      {"007", zel::kTokNumber, 7, "007"},
      {" 5 ", zel::kTokNumber, 5, "5"},
      {"", zel::kTokNumber, 0, ""},
      {"  ", zel::kTokNumber, 0, ""},
      {"2147483647", zel::kTokNumber, 2147483647, "2147483647"},
      {"2147483648", zel::kTokNumber, 2147483647, "2147483648"},
      {"123456789012", zel::kTokNumber, 2147483647, "123456789012"},
      {"-7", zel::kTokText, 0, "-7"},
      {"+1", zel::kTokText, 0, "+1"},
      {"0x10", zel::kTokText, 0, "0x10"},
      {"1 2", zel::kTokText, 0, "1 2"},
      {"\tABC \t", zel::kTokText, 0, "ABC"},
      {"STN\r", zel::kTokText, 0, "STN\r"},
      {"\x82\xA0", zel::kTokText, 0, "\x82\xA0"},
  };
  for (const Case& c : cases) {
    char buf[32];
    std::strcpy(buf, c.field);
    TokenItem item = {-1, -1, nullptr};
    EXPECT_EQ(zel::ClassifyToken(buf, &item), c.kind) << c.field;
    EXPECT_EQ(item.m_lKind, c.kind) << c.field;
    EXPECT_EQ(item.m_lValue, c.value) << c.field;
    ASSERT_NE(item.m_pszText, nullptr);
    EXPECT_STREQ(item.m_pszText, c.text);
    EXPECT_GE(item.m_pszText, buf);  // points into the field, never copied
    EXPECT_LT(item.m_pszText, buf + sizeof buf);
  }
}

// Tokenizes `line` the way the load driver does: line text and working copy side by side.
TokenItem* Tokenize(char* work) {
  zel::ParseState& ps = zel::CurrentParseState();
  std::strcpy(ps.m_szLineText, work);
  EXPECT_EQ(zel::TokenizeLine(work), 0);
  return ps.m_pTokens;
}

void ExpectEndMarker(const TokenItem& t) {
  EXPECT_EQ(t.m_lKind, zel::kTokEnd);
  EXPECT_EQ(t.m_lValue, 0);
  EXPECT_EQ(t.m_pszText, nullptr);
}

TEST(TokenizeLineTest, FillsTheTokensAndTheEndMarker) {
  struct Tok {
    int32_t kind, value;
    const char* text;
  };
  struct Case {
    const char* line;
    Tok tokens[4];
    int count;
  };
  const Case cases[] = {
      {"STN,,5", {{2, 1, "STN"}, {3, 0, ""}, {3, 5, "5"}}, 3},
      {"stn , 5 ,ABC", {{2, 1, "stn"}, {3, 5, "5"}, {0, 0, "ABC"}}, 3},
      {"", {{3, 0, ""}}, 1},
      {",", {{3, 0, ""}, {3, 0, ""}}, 2},
      {"INFO,1,#x", {{2, 4, "INFO"}, {3, 1, "1"}, {0, 0, "#x"}}, 3},
  };
  for (const Case& c : cases) {
    char work[64];
    std::strcpy(work, c.line);
    TokenItem* tokens = Tokenize(work);
    for (int i = 0; i < c.count; ++i) {
      EXPECT_EQ(tokens[i].m_lKind, c.tokens[i].kind) << c.line << " #" << i;
      EXPECT_EQ(tokens[i].m_lValue, c.tokens[i].value) << c.line << " #" << i;
      EXPECT_STREQ(tokens[i].m_pszText, c.tokens[i].text) << c.line << " #" << i;
    }
    ExpectEndMarker(tokens[c.count]);
  }
}

TEST(TokenizeLineTest, DropsFieldsAfterThe255th) {
  std::string line = "STN";
  for (int i = 1; i < 300; ++i) line += "," + std::to_string(i);
  char work[zel::kLineSize];
  std::strcpy(work, line.c_str());
  TokenItem* tokens = Tokenize(work);
  EXPECT_EQ(tokens[0].m_lValue, zel::kKwStn);
  EXPECT_EQ(tokens[254].m_lKind, zel::kTokNumber);
  EXPECT_EQ(tokens[254].m_lValue, 254);
  ExpectEndMarker(tokens[255]);
}

// The tokens of `line` as SplitField at "," and ClassifyToken make them one field at a time,
// at most 255; the tokenizer must give the same, wherever the commas fall among the runs it
// searches at once and however near the end of its buffer the line lies.
std::vector<TokenItem> ReferenceTokens(char* line) {
  std::vector<TokenItem> tokens;
  for (char* field = zel::SplitField(line, ","); field != nullptr && tokens.size() < 255;
       field = zel::SplitField(nullptr, ",")) {
    TokenItem item = {-1, -1, nullptr};
    zel::ClassifyToken(field, &item);
    tokens.push_back(item);
  }
  return tokens;
}

void ExpectSameTokens(const std::string& line, const TokenItem* tokens, const char* base,
                      const std::vector<TokenItem>& expected, const char* expectedBase) {
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(tokens[i].m_lKind, expected[i].m_lKind) << line << " #" << i;
    EXPECT_EQ(tokens[i].m_lValue, expected[i].m_lValue) << line << " #" << i;
    ASSERT_NE(tokens[i].m_pszText, nullptr) << line << " #" << i;
    EXPECT_EQ(tokens[i].m_pszText - base, expected[i].m_pszText - expectedBase)
        << line << " #" << i;
    EXPECT_STREQ(tokens[i].m_pszText, expected[i].m_pszText) << line << " #" << i;
  }
  ExpectEndMarker(tokens[expected.size()]);
}

// Lines whose commas, blanks and long fields fall on both sides of the borders of the runs
// the tokenizer searches at once (32 or 64 characters), keywords in either case among them.
std::vector<std::string> RunBorderLines() {
  std::vector<std::string> lines;
  for (size_t at : {15u, 16u, 31u, 32u, 33u, 62u, 63u, 64u, 65u, 127u, 128u, 129u, 200u}) {
    lines.push_back(std::string(at, 'x') + ",TBC");
    lines.push_back(std::string(at, 'x') + ",");
    lines.push_back(std::string(at - 1, 'x') + " , fan_n1 ,12");
    lines.push_back("tbc," + std::string(at, ',') + "hku0");
    std::string keywords = "STN";
    while (keywords.size() < at) keywords += ",FAN_N1,\tgroup_a ,7";
    lines.push_back(keywords);
    // Without a blank (the tokenizer's shorter way for such lines, when they are short
    // enough): names of 3 to 16 characters and more, numbers of every length, empty fields.
    std::string plain = "TBC";
    while (plain.size() < at) {
      plain += ",1,FAN_N1,battery_r,BUS,,12a,2147483648,0009,NOTIFY_TEMP,SG_ECCX,"
               "AAAAAAAAAAAAAAAAA,4294967295";
    }
    lines.push_back(plain);
  }
  lines.push_back("SG_ECC," + std::string(40, 'A') + ",NOTIFY_TEMP,," + std::string(70, 'b'));
  // Long lines without a blank: fewer commas than the field limit, just as many, one more.
  std::string longPlain = "STN";
  while (longPlain.size() < 600) longPlain += ",FAN_N1,BATTERY_R,42";
  lines.push_back(longPlain);
  for (int commas : {254, 255, 256}) {
    std::string line = "STN";
    for (int i = 0; i < commas; ++i) line += ",7";
    lines.push_back(line);
  }
  return lines;
}

TEST(TokenizeLineTest, AgreesWithTheFieldSplitterAcrossRunBorders) {
  for (const std::string& line : RunBorderLines()) {
    std::vector<char> copy(line.begin(), line.end());
    copy.push_back('\0');
    const std::vector<TokenItem> expected = ReferenceTokens(copy.data());
    zel::ParseState& ps = zel::CurrentParseState();
    // In a working copy whose bytes after the line hold commas of an earlier, longer line.
    char work[zel::kLineSize];
    std::memset(work, ',', sizeof work);
    std::memcpy(work, line.c_str(), line.size() + 1);
    std::strcpy(ps.m_szLineText, line.c_str());
    zel::TokenizeLineBefore(ps, work, line.size(), work + sizeof work);
    ExpectSameTokens(line, ps.m_pTokens, work, expected, copy.data());
    // At the very end of its buffer, its terminator the last byte that may be read.
    std::vector<char> exact(line.begin(), line.end());
    exact.push_back('\0');
    zel::TokenizeLineOfLength(ps, exact.data(), line.size());
    ExpectSameTokens(line, ps.m_pTokens, exact.data(), expected, copy.data());
  }
}

TEST(TokenizeLineTest, ColumnsAndRestOfLineFollowTheLineText) {
  char work[] = "  LOG, C:\\a,b , c";
  TokenItem* tokens = Tokenize(work);
  EXPECT_EQ(zel::TokenColumn(&tokens[0]), 2);   // leading blanks count
  EXPECT_EQ(zel::TokenColumn(&tokens[1]), 7);
  EXPECT_STREQ(zel::RestOfLine(&tokens[1]), "C:\\a,b , c");
  EXPECT_EQ(zel::TokenColumn(&tokens[3]), 16);
  EXPECT_STREQ(zel::RestOfLine(&tokens[3]), "c");
  // The end marker stands past the last character.
  EXPECT_EQ(zel::TokenColumn(&tokens[4]), 17);
  EXPECT_STREQ(zel::RestOfLine(&tokens[4]), "");
}

}  // namespace
