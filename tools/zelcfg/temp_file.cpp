#include "temp_file.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include "input_file.h"
#include "tool_error.h"

namespace fs = std::filesystem;

namespace zelcfg_tool {

TempFile::TempFile(const char* suffix) {
  std::error_code ec;
  fs::path dir = fs::temp_directory_path(ec);
  if (ec) dir = fs::current_path(ec);
  std::random_device seed;
  std::mt19937 gen(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    char name[32];
    std::snprintf(name, sizeof name, "zelcfg-%08lx", static_cast<unsigned long>(gen()));
    fs::path candidate = dir / (std::string(name) + suffix);
    if (!fs::exists(candidate, ec)) {
      path_ = candidate.string();
      return;
    }
  }
  throw ToolError("cannot find a free name for a temporary file in " + dir.string());
}

TempFile::~TempFile() {
  std::error_code ec;
  fs::remove(path_, ec);
}

void TempFile::CopyToStdout() const {
  std::string content = ReadInputFile(path_);
  std::string text;
  text.reserve(content.size());
  for (size_t i = 0; i < content.size(); ++i) {
    if (content[i] == '\r' && i + 1 < content.size() && content[i + 1] == '\n') continue;
    text += content[i];
  }
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

}  // namespace zelcfg_tool
