// Small file helpers shared by the frame tests.
#ifndef ZELCFG_TESTS_FRAME_FRAME_TEST_UTIL_H_
#define ZELCFG_TESTS_FRAME_FRAME_TEST_UTIL_H_

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace frame_test {

// The suite runs once with an English and once with a Japanese user language; the runner
// says which through ZELCFG_TEST_LANG ("ja", anything else English).
inline bool ExpectJapanese() {
  const char* lang = std::getenv("ZELCFG_TEST_LANG");
  return lang != nullptr && std::strcmp(lang, "ja") == 0;
}

inline std::string DataPath(const std::string& name) {
  return std::string(ZELCFG_TEST_DATA_DIR) + "/" + name;
}

// The bytes of a file, read in binary mode; empty when it cannot be read.
inline std::string ReadBytes(const std::string& path) {
  std::string bytes;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return bytes;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
  std::fclose(f);
  return bytes;
}

// The lines of a file, without their "\n".
inline std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  const std::string bytes = ReadBytes(path);
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// A path for a scratch file of this test program.
inline std::string TempPath(const std::string& name) {
  return testing::TempDir() + "zelcfg_frame_" + name;
}

// Every "\n" of `text` preceded by "\r".
inline std::string WithCrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace frame_test

#endif  // ZELCFG_TESTS_FRAME_FRAME_TEST_UTIL_H_
