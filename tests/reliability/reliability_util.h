// Helpers shared by the reliability tests: files in the test's working folder and the
// library's own test inputs.
#ifndef ZELCFG_TESTS_RELIABILITY_RELIABILITY_UTIL_H_
#define ZELCFG_TESTS_RELIABILITY_RELIABILITY_UTIL_H_

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_files.h"

namespace reliability {

// The whole file as bytes; empty when it cannot be read.
inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string Example(const char* name) {
  return std::string(ZELCFG_EXAMPLES_DIR) + "/" + name;
}

// The lines of a file without their line ends (CR LF or LF).
inline std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Everything written to a temporary stream, read back when it is complete.
class CapturedStream {
 public:
  CapturedStream() : file_(zel_test::OpenScratchStream()) {}
  ~CapturedStream() {
    if (file_) fclose(file_);
  }
  CapturedStream(const CapturedStream&) = delete;
  CapturedStream& operator=(const CapturedStream&) = delete;
  FILE* get() const { return file_; }
  std::string Text() const {
    fflush(file_);
    const long size = ftell(file_);
    std::string text(size > 0 ? static_cast<size_t>(size) : 0, '\0');
    rewind(file_);
    if (!text.empty() && fread(&text[0], 1, text.size(), file_) != text.size()) text.clear();
    fseek(file_, 0, SEEK_END);
    return text;
  }

 private:
  FILE* file_;
};

}  // namespace reliability

#endif  // ZELCFG_TESTS_RELIABILITY_RELIABILITY_UTIL_H_
