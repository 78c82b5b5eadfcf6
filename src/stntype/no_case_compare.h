// Case-insensitive comparison of station type names and designations.
#ifndef ZELCFG_STNTYPE_NO_CASE_COMPARE_H_
#define ZELCFG_STNTYPE_NO_CASE_COMPARE_H_

#include "frame/cp932_text.h"

namespace zel {

// Compares two texts with ASCII letters folded to lower case, byte by byte as unsigned
// values, a text that is a prefix of the other first. The second byte of a double-byte
// Shift-JIS character is compared as it is (0x6B of 0x96 0x6B is no letter 'k'), so that
// two Japanese names never match by their case. The same order on every platform and in
// every locale, which the sorted id table relies on.
inline int NoCaseCompare(const char* a, const char* b) {
  const unsigned char* x = reinterpret_cast<const unsigned char*>(a);
  const unsigned char* y = reinterpret_cast<const unsigned char*>(b);
  // While the texts agree, their characters start at the same bytes.
  bool secondByte = false;
  for (;; ++x, ++y) {
    const bool fold = !secondByte;
    unsigned cx = (fold && *x >= 'A' && *x <= 'Z') ? *x + ('a' - 'A') : *x;
    unsigned cy = (fold && *y >= 'A' && *y <= 'Z') ? *y + ('a' - 'A') : *y;
    if (cx != cy) return cx < cy ? -1 : 1;
    if (cx == 0) return 0;
    secondByte = !secondByte && IsCp932LeadByte(*x);
  }
}

}  // namespace zel

#endif  // ZELCFG_STNTYPE_NO_CASE_COMPARE_H_
