// The byte masks of the line scanner: the word compare, which runs only on processors
// without SSE2 and so on no test machine through the tokenizer, against a plain scan, and
// the mask the build uses against the same scan; both with the blanks they note beside.
#include <algorithm>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/byte_masks.h"

namespace {

using zel::platform::MaskWord;

// Bit i for every p[i] == c among the first `n` bytes, one byte at a time.
MaskWord ScannedMask(const char* p, char c, size_t n) {
  MaskWord mask = 0;
  for (size_t i = 0; i < n; ++i) {
    if (p[i] == c) mask |= static_cast<MaskWord>(1) << i;
  }
  return mask;
}

TEST(ByteMaskTest, AgreesWithAScanForEveryLengthAndNeighbour) {
  // Bytes next to the one looked for in value (its neighbours, zero, bytes with the high
  // bit set, which a word compare must not let carry into the next byte) in every place.
  const std::string runs[] = {
      ",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,",
      "a,b,,c,,,d+-.,\x80\xAC,\xFF,\x01,-,+\x2C\xAC\xAD,TBC,1,1,HKU0,FAN_N1,FAN_N2,",
      std::string("\0,\0,\x7F,\x81,", 8) + std::string(56, '\xAC'),
      // Blanks, which ByteMaskAndAny notes, in runs of their own and next to commas.
      "a b,\t,  ,x\t\t\x1F!\x08\x0A,,\xA0 ,  \t,,   ,x,y,z,FAN_N1, BUS ,\t\t\t\t\t\t\t \t",
  };
  for (const std::string& run : runs) {
    char bytes[zel::platform::kMaskedBytes + zel::platform::kMaskStep] = {};
    std::memcpy(bytes, run.data(), std::min(run.size(), zel::platform::kMaskedBytes));
    // Bytes past the run that the mask may read but must not report.
    std::memset(bytes + zel::platform::kMaskedBytes, ',', zel::platform::kMaskStep);
    for (size_t n = 0; n <= zel::platform::kMaskedBytes; ++n) {
      for (char c : {',', '\xAC', '\0'}) {
        const MaskWord expected = ScannedMask(bytes, c, n);
        EXPECT_EQ(zel::platform::ByteMaskByWords(bytes, c, n), expected) << run << " " << n;
        EXPECT_EQ(zel::platform::ByteMask(bytes, c, n), expected) << run << " " << n;
        const bool blanks = (ScannedMask(bytes, ' ', n) | ScannedMask(bytes, '\t', n)) != 0;
        bool byWords = false, byBuild = false, before = false;
        EXPECT_EQ(zel::platform::ByteMaskAndAnyByWords(bytes, c, ' ', '\t', n, &byWords),
                  expected) << run << " " << n;
        EXPECT_EQ(zel::platform::ByteMaskAndAny(bytes, c, ' ', '\t', n, &byBuild), expected)
            << run << " " << n;
        EXPECT_EQ(zel::platform::ByteMaskAndAnyBefore(bytes, c, ' ', '\t', n, bytes + n,
                                                      &before), expected)
            << run << " " << n;
        EXPECT_EQ(byWords, blanks) << run << " " << n;
        EXPECT_EQ(byBuild, blanks) << run << " " << n;
        EXPECT_EQ(before, blanks) << run << " " << n;
      }
    }
  }
}

}  // namespace
