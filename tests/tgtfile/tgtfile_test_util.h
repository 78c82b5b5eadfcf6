// File helpers shared by the target station file tests.
#ifndef ZELCFG_TESTS_TGTFILE_TGTFILE_TEST_UTIL_H_
#define ZELCFG_TESTS_TGTFILE_TGTFILE_TEST_UTIL_H_

#include <cstdint>
#include <string>

#include "support/test_files.h"
#include "zelcfg.h"

namespace tgtfile_test {

// A scratch file name in the test's working folder.
inline std::string ScratchPath(const std::string& name) { return "tgtfile_" + name; }

// What Examine prints for `path`, and its result.
inline std::string ExamineOutput(const std::string& path, int32_t* result) {
  ZelTgtStnInfo info;
  return zel_test::ExamineOutput(info, path, ScratchPath("examine_report.txt"), result);
}

// Copies a fixture into the working folder, so that its messages show the short name.
inline std::string CopyFixture(const std::string& fixture, const std::string& name) {
  zel_test::WriteBytes(name, zel_test::ReadBytes(zel_test::DataPath(fixture)));
  return name;
}

// The file as Save wrote it, with CR LF read as LF.
inline std::string SavedText(const std::string& path) {
  return zel_test::WithoutCr(zel_test::ReadBytes(path));
}

}  // namespace tgtfile_test

#endif  // ZELCFG_TESTS_TGTFILE_TGTFILE_TEST_UTIL_H_
