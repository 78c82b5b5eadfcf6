// Small file helpers shared by the frame tests.
#ifndef ZELCFG_TESTS_FRAME_FRAME_TEST_UTIL_H_
#define ZELCFG_TESTS_FRAME_FRAME_TEST_UTIL_H_

#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_files.h"

namespace frame_test {

// The lines of a file, without their "\n".
inline std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  const std::string bytes = zel_test::ReadBytes(path);
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// A path for a scratch file of this test program.
inline std::string TempPath(const std::string& name) {
  return testing::TempDir() + "zelcfg_frame_" + name;
}

// The C runtime's broken-down local time of `t`, in the time zone of the system's own clock
// (posix/ and win32/ each say how), for checking the library's clock against.
std::tm RuntimeLocalTime(std::time_t t);

}  // namespace frame_test

#endif  // ZELCFG_TESTS_FRAME_FRAME_TEST_UTIL_H_
