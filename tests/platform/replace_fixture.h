// A fresh folder per test for the file replacement tests, and byte-exact file reading.
#ifndef ZELCFG_TESTS_PLATFORM_REPLACE_FIXTURE_H_
#define ZELCFG_TESTS_PLATFORM_REPLACE_FIXTURE_H_

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "platform/file_replace.h"
#include "support/test_files.h"

class ReplaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::current_path() / "file_replace" / info->name();
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }

  // A path inside this test's folder, as the library receives it.
  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  static std::string ReadBytes(const std::string& path) {
    std::string bytes;
    FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return "<missing>";
    char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0) bytes.append(chunk, got);
    std::fclose(in);
    return bytes;
  }

  static void WriteBytes(const std::string& path, const std::string& bytes) {
    zel_test::WriteBytes(path, bytes);
  }

  // The names in this test's folder: shows a temporary left behind.
  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  // Replaces `target` with `text` (written in text mode); returns the commit's result.
  static int32_t Replace(const std::string& target, const char* text) {
    zel::platform::ReplacementFile file;
    const int32_t begun = zel::platform::BeginReplace(target.c_str(), &file);
    if (begun != 0) return begun;
    std::fputs(text, file.stream);
    return zel::platform::CommitReplace(&file);
  }

  // Replaces `target` with `text` as Save writes: the first line through the stream, the
  // rest handed on as bytes with their CR LF put in. Returns the commit's result, or -5 when
  // the bytes were refused (the replacement is then abandoned).
  static int32_t ReplaceAsBytes(const std::string& target, const char* text) {
    zel::platform::ReplacementFile file;
    const int32_t begun = zel::platform::BeginReplace(target.c_str(), &file);
    if (begun != 0) return begun;
    const char* rest = std::strchr(text, '\n');
    rest = rest != nullptr ? rest + 1 : text + std::strlen(text);
    std::fwrite(text, 1, static_cast<size_t>(rest - text), file.stream);
    const std::string bytes = zel_test::WithCrLf(rest);
    if (!zel::platform::WriteReplacementBytes(&file, bytes.data(), bytes.size())) {
      zel::platform::AbandonReplace(&file);
      return -5;
    }
    return zel::platform::CommitReplace(&file);
  }
  // Both ways of writing a replacement, for tests that hold for either.
  using ReplaceWay = int32_t (*)(const std::string& target, const char* text);
  static constexpr ReplaceWay kBothWays[] = {&ReplaceTest::Replace, &ReplaceTest::ReplaceAsBytes};

  std::filesystem::path dir_;
};

#endif  // ZELCFG_TESTS_PLATFORM_REPLACE_FIXTURE_H_
