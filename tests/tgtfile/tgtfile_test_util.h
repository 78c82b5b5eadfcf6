// File helpers shared by the target station file tests.
#ifndef ZELCFG_TESTS_TGTFILE_TGTFILE_TEST_UTIL_H_
#define ZELCFG_TESTS_TGTFILE_TGTFILE_TEST_UTIL_H_

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "zelcfg.h"

namespace tgtfile_test {

inline std::string DataPath(const std::string& name) {
  return std::string(ZELCFG_TEST_DATA_DIR) + "/" + name;
}

inline std::string ExamplePath(const std::string& name) {
  return std::string(ZELCFG_EXAMPLES_DIR) + "/" + name;
}

// The messages are English unless the runner asks for Japanese.
inline bool ExpectJapanese() {
  const char* lang = std::getenv("ZELCFG_TEST_LANG");
  return lang != nullptr && std::strcmp(lang, "ja") == 0;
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

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// `text` with every CR LF turned into LF, for comparing files written with CR LF.
inline std::string WithoutCr(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

// A scratch file name in the test's working folder.
inline std::string ScratchPath(const std::string& name) { return "tgtfile_" + name; }

// What Examine prints for `path`, and its result.
inline std::string ExamineOutput(const std::string& path, int32_t* result) {
  const std::string reportPath = ScratchPath("examine_report.txt");
  FILE* report = std::fopen(reportPath.c_str(), "wb");
  if (report == nullptr) return "(cannot create the report file)";
  ZelTgtStnInfo info;
  *result = info.Examine(path.c_str(), report);
  std::fclose(report);
  return ReadBytes(reportPath);
}

// Copies a fixture into the working folder, so that its messages show the short name.
inline std::string CopyFixture(const std::string& fixture, const std::string& name) {
  const std::string bytes = ReadBytes(DataPath(fixture));
  WriteBytes(name, bytes);
  return name;
}

// The file as Save wrote it, with CR LF read as LF.
inline std::string SavedText(const std::string& path) { return WithoutCr(ReadBytes(path)); }

}  // namespace tgtfile_test

#endif  // ZELCFG_TESTS_TGTFILE_TGTFILE_TEST_UTIL_H_
