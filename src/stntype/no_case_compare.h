// Case-insensitive comparison of station type names and designations.
#ifndef ZELCFG_STNTYPE_NO_CASE_COMPARE_H_
#define ZELCFG_STNTYPE_NO_CASE_COMPARE_H_

namespace zel {

// Compares two texts with ASCII letters folded to lower case, byte by byte as unsigned
// values, a text that is a prefix of the other first. The same order on every platform and
// in every locale, which the sorted id table relies on.
inline int NoCaseCompare(const char* a, const char* b) {
  const unsigned char* x = reinterpret_cast<const unsigned char*>(a);
  const unsigned char* y = reinterpret_cast<const unsigned char*>(b);
  for (;; ++x, ++y) {
    unsigned cx = (*x >= 'A' && *x <= 'Z') ? *x + ('a' - 'A') : *x;
    unsigned cy = (*y >= 'A' && *y <= 'Z') ? *y + ('a' - 'A') : *y;
    if (cx != cy) return cx < cy ? -1 : 1;
    if (cx == 0) return 0;
  }
}

}  // namespace zel

#endif  // ZELCFG_STNTYPE_NO_CASE_COMPARE_H_
