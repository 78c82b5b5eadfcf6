// The formatting steps of TextBuffer give the bytes of the printf conversions they stand for.
#include "frame/text_buffer.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <string>
#include <vector>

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

// A sink that keeps every piece it is given; it refuses the piece numbered `refuseAt`.
struct Pieces {
  std::vector<std::string> got;
  size_t refuseAt = SIZE_MAX;

  static bool Take(void* context, const char* data, size_t size) {
    Pieces* pieces = static_cast<Pieces*>(context);
    if (pieces->got.size() == pieces->refuseAt) return false;
    pieces->got.emplace_back(data, size);
    return true;
  }
  std::string All() const {
    std::string all;
    for (const std::string& piece : got) all += piece;
    return all;
  }
};

// Lines of every kind of write: short texts, reserved pieces, runs longer than a piece, and
// line ends. `expected` receives the same text with "\n" for each line end.
void WriteMixedLines(zel::TextBuffer& out, std::string* expected) {
  const std::string longRun(9000, 'L');
  for (int i = 0; i < 400; ++i) {
    out.Text("STN,").Int(i).Char(',');
    *expected += "STN," + std::to_string(i) + ",";
    char* at = out.Reserve(zel::TextBuffer::kMaxReserve);
    const size_t reserved = static_cast<size_t>(i % 7) * 300;
    std::memset(at, 'a' + i % 26, reserved);
    out.Commit(at + reserved);
    *expected += std::string(reserved, static_cast<char>('a' + i % 26));
    if (i % 50 == 0) {
      out.Bytes(longRun.data(), longRun.size());
      *expected += longRun;
    }
    out.Repeat('-', static_cast<size_t>(i % 3)).LineEnd();
    *expected += std::string(static_cast<size_t>(i % 3), '-') + "\n";
  }
}

// Output for a sink reaches it in order, each line end as CR LF, in pieces of exactly the
// size given (the last one excepted), so that each piece starts at a multiple of that size;
// without a buffer of the caller's the output is the same.
TEST(TextBuffer, SinkTakesWholePiecesInOrder) {
  const size_t sizes[] = {zel::TextBuffer::kMaxReserve, 5000, 65536, 0};
  for (size_t piece : sizes) {
    SCOPED_TRACE(piece);
    std::vector<char> buffer(piece + zel::TextBuffer::kMaxReserve);
    Pieces pieces;
    std::string expected;
    {
      zel::TextBuffer out(zel::ByteSink{Pieces::Take, &pieces},
                          piece != 0 ? buffer.data() : nullptr, piece);
      WriteMixedLines(out, &expected);
      out.Flush();
      EXPECT_FALSE(out.Failed());
    }
    EXPECT_EQ(pieces.All(), zel_test::WithCrLf(expected));
    ASSERT_GT(pieces.got.size(), 2u);
    if (piece == 0) continue;
    for (size_t i = 0; i + 1 < pieces.got.size(); ++i) {
      EXPECT_EQ(pieces.got[i].size(), piece) << "piece " << i;
    }
  }
}

// A piece the sink refuses makes the buffer fail; nothing after it reaches the sink.
TEST(TextBuffer, RefusedPieceFailsTheRest) {
  std::vector<char> buffer(4096 + zel::TextBuffer::kMaxReserve);
  Pieces pieces;
  pieces.refuseAt = 1;
  std::string expected;
  zel::TextBuffer out(zel::ByteSink{Pieces::Take, &pieces}, buffer.data(), 4096);
  WriteMixedLines(out, &expected);
  out.Flush();
  EXPECT_TRUE(out.Failed());
  EXPECT_EQ(pieces.got.size(), 1u);
}

// Formatted text is what printf gives, whatever its length (a line longer than the
// formatting's own buffer, such as one with a long path, comes whole); for a sink each "\n"
// of it is CR LF, as a text stream would write it, also a "\n" inside a value.
TEST(TextBuffer, FormatGivesPrintfBytesWithLineEnds) {
  const std::string longPath = "/" + std::string(3000, 'p');
  const struct {
    const char* format;
    const char* text;
    int number;
  } cases[] = {
      {"     %s Domain# ...... %02d\n", "!!", 5},
      {"%s(%d)", "one\ntwo\r\nthree", -12},
      {"    Local : \"%s\" %d\n", longPath.c_str(), 3},
      {"%-10s|%4d\n\n", "", INT_MIN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    std::string expected(static_cast<size_t>(std::snprintf(nullptr, 0, c.format, c.text, c.number)),
                         '\0');
    std::snprintf(&expected[0], expected.size() + 1, c.format, c.text, c.number);
    EXPECT_EQ(Written([&](zel::TextBuffer& out) { out.Format(c.format, c.text, c.number); }),
              expected);
    Pieces pieces;
    {
      zel::TextBuffer out(zel::ByteSink{Pieces::Take, &pieces}, nullptr, 0);
      out.Format(c.format, c.text, c.number);
    }
    EXPECT_EQ(pieces.All(), zel_test::WithCrLf(expected));
  }
}

// Text fields of a fixed size end at their first NUL, or with their last byte.
TEST(TextBuffer, FieldsEndAtTheirNulOrTheirSize) {
  const char empty[9] = "";
  const char some[9] = "FCS0101";
  const char full[4] = {'a', 'b', 'c', 'd'};
  EXPECT_EQ(Written([&](zel::TextBuffer& out) {
              out.Field(empty).Char('|').Field(some).Char('|').Field(full).Char('|');
            }),
            "|FCS0101|abcd|");
}

}  // namespace
