// Helpers shared by the system revision tests: files to load and station lines.
#ifndef ZELCFG_TESTS_SYSREV_TEST_UTIL_H_
#define ZELCFG_TESTS_SYSREV_TEST_UTIL_H_

#include <cstdint>
#include <string>

#include "support/test_files.h"
#include "zelcfg.h"

namespace sysrev_test {

// Loads `text` as a file of its own.
inline int32_t LoadText(ZelSysStnInfo& info, const std::string& text) {
  const std::string path = zel_test::TempPath("case.txt");
  zel_test::WriteBytes(path, text);
  return info.Load(path.c_str());
}

// A station line that loads.
inline const std::string kGoodLine =
    "STNI,1,1,1,FCS0101,AFF10D,fcs0101e,10.1.2.3,fcs0101x,172.16.1.1";

// A file of `count` good station lines with the serial numbers 0 to count - 1.
inline std::string Stations(int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += "STNI," + std::to_string(i) + ",1,1,N,T,E,1.2.3.4,X,5.6.7.8\n";
  return text;
}

}  // namespace sysrev_test

#endif  // ZELCFG_TESTS_SYSREV_TEST_UTIL_H_
