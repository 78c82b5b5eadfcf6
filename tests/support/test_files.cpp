// Compiled into every test program with that program's ZELCFG_TEST_DATA_DIR.
#include "support/test_files.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

namespace zel_test {

std::string DataPath(const std::string& name) {
  return std::string(ZELCFG_TEST_DATA_DIR) + "/" + name;
}

std::string GoldenPath(const std::string& name) { return DataPath("golden/" + name); }

std::string ExamplePath(const std::string& name) {
  return std::string(ZELCFG_EXAMPLES_DIR) + "/" + name;
}

bool ExpectJapanese() {
  const char* lang = std::getenv("ZELCFG_TEST_LANG");
  // Only the exact text "ja" counts; an unset variable or "JA" means English.
  return lang != nullptr && std::strcmp(lang, "ja") == 0;
}

// A missing file and an empty one give the same result, so callers cannot tell them apart.
std::string ReadBytes(const std::string& path) {
  std::string bytes;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return bytes;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
  std::fclose(f);
  return bytes;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  // The fatal failure leaves only this function; the calling test goes on unless it checks for it.
  ASSERT_NE(f, nullptr) << path;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

std::string WithoutCr(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Only a CR directly before LF is dropped, so a lone CR or one at the end stays: "a\r\r\nb"
    // becomes "a\r\nb".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

std::string WithCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // A CR already there is not noticed: "\r\n" becomes "\r\r\n".
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
  // again. `from` must not be empty, since an empty string is found at every position.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

namespace {

// The process's scratch folder, named so that parallel runs of the same program never meet.
struct ScratchFolder {
  std::filesystem::path path;
  ScratchFolder() {
    path = std::filesystem::temp_directory_path() /
           ("zelcfg_test_" + std::to_string(std::random_device{}()) + "_" +
            std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(path);
  }
  ~ScratchFolder() {
    // With an error code remove_all reports a failed removal here instead of throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

std::string TempPath(const std::string& name) {
  // Created on the first call and shared by all later ones, then removed when static objects are
  // destroyed at exit.
  static const ScratchFolder folder;
  return folder.path.string() + "/" + name;
}

void ExpectGolden(const std::string& golden, const std::string& actual) {
  // The variable only has to be set, whatever its value. The comparison below then reads back what
  // was just written.
  if (std::getenv("ZELCFG_UPDATE_GOLDEN") != nullptr) WriteBytes(GoldenPath(golden), actual);
  EXPECT_EQ(ReadBytes(GoldenPath(golden)), actual) << golden;
}

}  // namespace zel_test
