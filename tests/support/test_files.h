// File and text helpers shared by the test programs: paths of the test data, reading and
// writing files byte for byte, scratch files, and golden files.
#ifndef ZELCFG_TESTS_SUPPORT_TEST_FILES_H_
#define ZELCFG_TESTS_SUPPORT_TEST_FILES_H_

#include <cstdint>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace zel_test {

// A file beside the tests of this program (ZELCFG_TEST_DATA_DIR), or in its golden folder.
std::string DataPath(const std::string& name);
std::string GoldenPath(const std::string& name);
// A file of the examples folder.
std::string ExamplePath(const std::string& name);

// The messages are English unless the runner asks for Japanese (ZELCFG_TEST_LANG=ja).
bool ExpectJapanese();

// The bytes of a file, read in binary mode; empty when it cannot be read.
std::string ReadBytes(const std::string& path);
// Writes `bytes` in binary mode; a fatal test failure when the file cannot be created.
void WriteBytes(const std::string& path, const std::string& bytes);

// `text` with every CR LF turned into LF, for comparing files the library wrote.
std::string WithoutCr(const std::string& text);
// Every "\n" of `text` preceded by "\r".
std::string WithCrLf(const std::string& text);
// Replaces every occurrence of `from` in `text` by `to`.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to);

// A path in a folder of the system's temporary folder that belongs to this process alone
// and is removed when the program ends.
std::string TempPath(const std::string& name);

// An empty read-write binary stream that disappears when closed. Unlike std::tmpfile, whose
// Windows runtime picks names that test programs running at once can share, every stream
// is a file of its own.
std::FILE* OpenScratchStream();

// Compares `actual` with the golden file `golden`. Setting ZELCFG_UPDATE_GOLDEN rewrites the
// golden file from the current output instead; review the difference before keeping it.
void ExpectGolden(const std::string& golden, const std::string& actual);

// Everything `write` puts on a stream, read back from the file `path` it was written to.
template <typename WriteFn>
std::string CaptureStream(const std::string& path, WriteFn write) {
  FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) {
    ADD_FAILURE() << "cannot create " << path;
    return std::string();
  }
  write(out);
  std::fclose(out);
  return ReadBytes(path);
}

// What `file.Examine` prints for `path` (written to `reportPath`); its result goes to
// `*result`.
template <typename FileClass>
std::string ExamineOutput(FileClass& file, const std::string& path,
                          const std::string& reportPath, int32_t* result) {
  return CaptureStream(reportPath, [&](FILE* report) {
    *result = file.Examine(path.c_str(), report);
  });
}

}  // namespace zel_test

#endif  // ZELCFG_TESTS_SUPPORT_TEST_FILES_H_
