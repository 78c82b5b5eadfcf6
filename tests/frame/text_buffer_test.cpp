// The formatting steps of TextBuffer give the bytes of the printf conversions they stand for.
#include "frame/text_buffer.h"

#include <climits>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "support/test_files.h"

namespace {

// What `write` puts on a stream, read back.
template <typename Write>
std::string Written(Write write) {
  FILE* f = zel_test::OpenScratchStream();
  if (f == nullptr) return "(no stream)";
  {
    zel::TextBuffer out(f);
    write(out);
  }
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  std::fclose(f);
  return text;
}

TEST(TextBuffer, NumbersAsPrintf) {
  struct Case {
    int32_t value;
    int width;
    char pad;
  } cases[] = {
      {0, 0, ' '},     {7, 2, '0'},        {-5, 2, '0'},     {-5, 4, '0'},    {-5, 4, ' '},
      {42, 4, ' '},    {12345, 2, '0'},    {9999, 0, ' '},   {10000, 0, ' '}, {-1, 0, ' '},
      {INT_MAX, 0, ' '}, {INT_MIN, 0, ' '}, {INT_MIN, 14, '0'}, {255, 3, '0'},
  };
  for (const Case& c : cases) {
    char expected[64];
    std::snprintf(expected, sizeof expected, c.pad == '0' ? "%0*d" : "%*d", c.width, c.value);
    EXPECT_EQ(Written([&](zel::TextBuffer& out) { out.Number(c.value, c.width, c.pad); }),
              expected)
        << c.value << " width " << c.width << " pad '" << c.pad << "'";
    if (c.width == 0) {
      EXPECT_EQ(Written([&](zel::TextBuffer& out) { out.Int(c.value); }), expected);
    }
  }
}

TEST(TextBuffer, LeftAlignedAsPrintf) {
  const char* texts[] = {"", "On", "exactly8", "longer than the width"};
  for (const char* text : texts) {
    char expected[64];
    std::snprintf(expected, sizeof expected, "%-8s|", text);
    EXPECT_EQ(Written([&](zel::TextBuffer& out) { out.LeftAligned(text, 8).Char('|'); }),
              expected);
  }
}

// Output longer than the buffer keeps its order and every byte.
TEST(TextBuffer, LongOutputKeepsItsOrder) {
  std::string expected;
  const std::string piece(3000, 'x');
  const std::string text = Written([&](zel::TextBuffer& out) {
    for (int i = 0; i < 10; ++i) {
      out.Int(i).Bytes(piece.data(), piece.size()).Repeat('-', 5000).Char('\n');
    }
    const std::string tail(20000, 'y');
    out.Bytes(tail.data(), tail.size());
  });
  for (int i = 0; i < 10; ++i) expected += std::to_string(i) + piece + std::string(5000, '-') + "\n";
  expected += std::string(20000, 'y');
  EXPECT_EQ(text, expected);
}

}  // namespace
