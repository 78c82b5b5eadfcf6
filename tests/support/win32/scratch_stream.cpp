#include <atomic>
#include <cstdio>
#include <string>

#include "support/test_files.h"

namespace zel_test {

// A numbered file in this process's own scratch folder; "D" deletes it when it is closed.
std::FILE* OpenScratchStream() {
  static std::atomic<int> count{0};
  const std::string path = TempPath("stream_" + std::to_string(++count));
  return std::fopen(path.c_str(), "w+bD");
}

}  // namespace zel_test
