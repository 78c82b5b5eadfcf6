// Texts of code page 932 through the platform's converter: the characters both platforms
// must read and write alike (the bytes 0x5C and 0x7E, the NEC and IBM extensions, the
// tildes and dashes), the look-alikes and characters outside the code page, which are
// refused, and the character boundaries a cut by bytes is measured against.
#include "frame/cp932_text.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace {

struct EncodeCase {
  const char* utf8;
  zel::Cp932Encoding result;
  const char* cp932;  // the bytes when held
};

const EncodeCase kEncodeCases[] = {
    {"東制御01", zel::Cp932Encoding::kOk, "\x93\x8C\x90\xA7\x8C\xE4" "01"},
    {"南制御装置", zel::Cp932Encoding::kOk, "\x93\xEC\x90\xA7\x8C\xE4\x91\x95\x92\x75"},
    {"\\~", zel::Cp932Encoding::kOk, "\\~"},
    {"ｱ", zel::Cp932Encoding::kOk, "\xB1"},                       // half-width katakana
    {"～", zel::Cp932Encoding::kOk, "\x81\x60"},                  // U+FF5E FULLWIDTH TILDE
    {"－", zel::Cp932Encoding::kOk, "\x81\x7C"},                  // U+FF0D FULLWIDTH HYPHEN-MINUS
    {"￢", zel::Cp932Encoding::kOk, "\x81\xCA"},                  // U+FFE2 FULLWIDTH NOT SIGN
    {"①", zel::Cp932Encoding::kOk, "\x87\x40"},                   // NEC special character
    {"纊", zel::Cp932Encoding::kOk, "\xFA\x5C"},                   // IBM extension (second byte 0x5C)
    {"髙", zel::Cp932Encoding::kOk, "\xFB\xFC"},                   // IBM extension
    {"〜", zel::Cp932Encoding::kNotInCodePage, ""},               // U+301C WAVE DASH
    {"−", zel::Cp932Encoding::kNotInCodePage, ""},                // U+2212 MINUS SIGN
    {"¥", zel::Cp932Encoding::kNotInCodePage, ""},                // U+00A5 YEN SIGN
    {"é", zel::Cp932Encoding::kNotInCodePage, ""},
    {"東\xF0\xA0\x80\x8B", zel::Cp932Encoding::kNotInCodePage, ""},  // U+2000B
    {"\xF0\x9F\x98\x80", zel::Cp932Encoding::kNotInCodePage, ""},    // an emoji
    {"\xC3", zel::Cp932Encoding::kNotUtf8, ""},                       // a sequence cut short
    {"\xED\xA0\x80", zel::Cp932Encoding::kNotUtf8, ""},               // a surrogate
    {"\xC0\xAF", zel::Cp932Encoding::kNotUtf8, ""},                   // an overlong form
    {"\x93\x8C", zel::Cp932Encoding::kNotUtf8, ""},                   // Shift-JIS itself
};

TEST(Cp932Text, EncodesWhatTheCodePageHoldsAndRefusesTheRest) {
  for (const EncodeCase& c : kEncodeCases) {
    SCOPED_TRACE(c.utf8);
    std::string out = "x";
    EXPECT_EQ(zel::EncodeCp932(c.utf8, std::strlen(c.utf8), out), c.result);
    EXPECT_EQ(out, std::string("x") + c.cp932);
  }
}

struct DecodeCase {
  const char* cp932;
  const char* shown;
};

const DecodeCase kDecodeCases[] = {
    {"\x93\x8C\x90\xA7\x8C\xE4" "01", "東制御01"},
    {"\\~\x81\x60\x81\x7C", "\\~～－"},
    {"\xED\x40\xFA\x5C", "纊纊"},  // the NEC-selected and the IBM copy of one character
    {"\x87\x40\xB1", "①ｱ"},
    {"A\x93\xEC\x90\xA7\x8C\xE4\x91", "A南制御\\x91"},  // half a character at the end
    {"\x80" "A\xA0\xFD\xFE\xFF", "\\x80A\\xA0\\xFD\\xFE\\xFF"},  // bytes that start none
    {"\x93\"", "\\x93\""},  // a lead byte without a second byte
};

TEST(Cp932Text, ShowsCharactersAsUtf8AndOtherBytesEscaped) {
  for (const DecodeCase& c : kDecodeCases) {
    std::string out;
    zel::AppendAsUtf8(c.cp932, out);
    EXPECT_EQ(out, c.shown);
  }
}

TEST(Cp932Text, CopiesCutAtAWholeCharacter) {
  char buffer[8];
  zel::CopyAsUtf8("\x93\x8C\x90\xA7\x8C\xE4", buffer, sizeof buffer);  // 東制御: 9 bytes
  EXPECT_STREQ(buffer, "東制");
}

TEST(Cp932Text, MeasuresWholeCharacters) {
  struct Case {
    const char* text;
    size_t length;
    size_t whole;
  };
  const Case cases[] = {
      {"A\x93\xEC\x90\xA7\x8C\xE4\x91\x95", 8, 7},
      {"A\x93\xEC\x90\xA7\x8C\xE4\x91\x95", 9, 9},
      {"\x83\x76\x83\x89\x83\x93\x83\x67\x82\x60", 8, 8},
      {"\xB1\xB2\x93", 3, 2},
      {"ABC", 3, 3},
      {"", 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(zel::WholeCharacterLength(c.text, c.length), c.whole) << c.text;
}

TEST(Cp932Text, TellsUtf8AndItsLongestSequence) {
  size_t longest = 0;
  EXPECT_TRUE(zel::IsUtf8("AB", 2, &longest));
  EXPECT_EQ(longest, 1u);
  EXPECT_TRUE(zel::IsUtf8("é東", 5, &longest));
  EXPECT_EQ(longest, 3u);
  EXPECT_TRUE(zel::IsUtf8("\xF4\x8F\xBF\xBF", 4, &longest));
  EXPECT_EQ(longest, 4u);
  EXPECT_FALSE(zel::IsUtf8("\xF4\x90\x80\x80", 4, &longest));  // above U+10FFFF
  EXPECT_FALSE(zel::IsUtf8("\xE0\x80\x80", 3, &longest));      // overlong
}

}  // namespace
