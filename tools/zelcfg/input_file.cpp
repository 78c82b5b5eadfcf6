#include "input_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "tool_error.h"

namespace fs = std::filesystem;

namespace zelcfg_tool {

// The reason a path cannot serve as an input file, or an empty text when it can be opened.
static std::string ReasonNotReadable(const std::string& path) {
  std::error_code ec;
  // The error_code overload does not throw. A status that fails for another reason than a missing
  // file gives no reason here and is left for fopen to report.
  fs::file_status st = fs::status(path, ec);
  if (st.type() == fs::file_type::not_found) return "no such file";
  if (st.type() == fs::file_type::directory) return "is a directory, not a file";
  if (!ec && st.type() != fs::file_type::regular) return "is not a regular file";
  return std::string();
}

std::string ReadInputFile(const std::string& path) {
  std::string reason = ReasonNotReadable(path);
  if (!reason.empty()) throw FileError(path, reason);
  FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr) throw FileError(path, "cannot be opened for reading");
  std::string content;
  char buf[8192];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, in)) > 0) content.append(buf, n);
  bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed) throw FileError(path, "cannot be read");
  return content;
}

void CheckOutputPath(const std::string& path) {
  std::error_code ec;
  // A missing path passes, since is_directory is then false.
  if (fs::is_directory(path, ec)) throw FileError(path, "is a directory, not a file");
}

}  // namespace zelcfg_tool
