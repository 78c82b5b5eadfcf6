#include "platform/file_replace.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/replace_fixture.h"
#include "support/test_files.h"

namespace zel {
namespace platform {
namespace {

using zel_test::WithCrLf;

std::string ManyLines() {
  std::string text;
  for (int i = 0; i < 3000; ++i) text += "STN,1," + std::to_string(i) + ",FCS\n";
  return text;
}

struct TextCase {
  const char* name;
  std::string text;
};

// Files are byte for byte the same on both builds: every "\n" becomes CR LF, nothing else
// changes, also across the stream's internal buffer boundaries.
TEST_F(ReplaceTest, TextStreamWritesCrLf) {
  const TextCase cases[] = {
      {"one line", "INFO,5\n"},
      {"empty lines", "a\n\n\nb\n"},
      {"no final line end", "a\nb"},
      {"nothing", ""},
      {"a carriage return stays single", "a\rb\n"},
      {"many lines", ManyLines()},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = PathOf("out.txt");
    FILE* out = OpenTextForWrite(path.c_str());
    ASSERT_NE(out, nullptr);
    std::fputs(c.text.c_str(), out);
    ASSERT_EQ(std::fclose(out), 0);
    EXPECT_EQ(ReadBytes(path), WithCrLf(c.text));
  }
}

TEST_F(ReplaceTest, TextStreamTruncatesExistingFile) {
  const std::string path = PathOf("out.txt");
  WriteBytes(path, "a much longer old content\r\n");
  FILE* out = OpenTextForWrite(path.c_str());
  ASSERT_NE(out, nullptr);
  std::fprintf(out, "%s\n", "new");
  ASSERT_EQ(std::fclose(out), 0);
  EXPECT_EQ(ReadBytes(path), "new\r\n");
}

TEST_F(ReplaceTest, TextStreamInMissingFolderIsNull) {
  EXPECT_EQ(OpenTextForWrite(PathOf("missing/out.txt").c_str()), nullptr);
  EXPECT_EQ(OpenTextForWrite(nullptr), nullptr);
}

TEST_F(ReplaceTest, CreatesNewFileWithoutLeftovers) {
  const std::string target = PathOf("stations.cfg");
  ASSERT_EQ(Replace(target, "INFO,5\nPROJECT,P\n"), 0);
  EXPECT_EQ(ReadBytes(target), "INFO,5\r\nPROJECT,P\r\n");
  EXPECT_EQ(Entries(), std::set<std::string>{"stations.cfg"});
}

TEST_F(ReplaceTest, ReplacesExistingFileWithoutLeftovers) {
  const std::string target = PathOf("stations.cfg");
  WriteBytes(target, "old\r\nold\r\nold\r\n");
  ASSERT_EQ(Replace(target, "new\n"), 0);
  EXPECT_EQ(ReadBytes(target), "new\r\n");
  EXPECT_EQ(Entries(), std::set<std::string>{"stations.cfg"});
}

// The new contents stay in the temporary beside the target until the commit.
TEST_F(ReplaceTest, TargetUntouchedUntilCommit) {
  const std::string target = PathOf("stations.cfg");
  WriteBytes(target, "old\r\n");
  ReplacementFile file;
  ASSERT_EQ(BeginReplace(target.c_str(), &file), 0);
  std::fputs("new\n", file.stream);
  std::fflush(file.stream);
  EXPECT_EQ(ReadBytes(target), "old\r\n");
  EXPECT_EQ(Entries().size(), 2u) << "the temporary is in the target's folder";
  ASSERT_EQ(CommitReplace(&file), 0);
  EXPECT_EQ(ReadBytes(target), "new\r\n");
}

TEST_F(ReplaceTest, AbandonKeepsOldFileAndRemovesTemporary) {
  const std::string target = PathOf("stations.cfg");
  WriteBytes(target, "old\r\n");
  ReplacementFile file;
  ASSERT_EQ(BeginReplace(target.c_str(), &file), 0);
  std::fputs("half written", file.stream);
  AbandonReplace(&file);
  AbandonReplace(&file);  // harmless when repeated
  EXPECT_EQ(ReadBytes(target), "old\r\n");
  EXPECT_EQ(Entries(), std::set<std::string>{"stations.cfg"});
}

TEST_F(ReplaceTest, RefusesTargetsThatCannotBeWritten) {
  std::filesystem::create_directory(dir_ / "folder");
  const struct {
    const char* name;
    std::string target;
  } cases[] = {
      {"folder missing", PathOf("missing/stations.cfg")},
      {"target is a folder", PathOf("folder")},
      {"path too long", PathOf(std::string(5000, 'x'))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReplacementFile file;
    EXPECT_EQ(BeginReplace(c.target.c_str(), &file), -4);
    EXPECT_EQ(file.stream, nullptr);
    AbandonReplace(&file);  // safe after a refusal
    EXPECT_EQ(CommitReplace(&file), -5);
  }
  EXPECT_EQ(Entries(), std::set<std::string>{"folder"});
}

// The move fails when a folder has taken the target's place since the replacement began:
// the temporary goes and whatever is at the target stays.
TEST_F(ReplaceTest, FailedMoveRemovesTemporaryAndKeepsTarget) {
  const std::string target = PathOf("stations.cfg");
  WriteBytes(target, "old\r\n");
  ReplacementFile file;
  ASSERT_EQ(BeginReplace(target.c_str(), &file), 0);
  std::fputs("new\n", file.stream);
  std::filesystem::remove(target);
  std::filesystem::create_directory(target);
  WriteBytes(target + "/inside.txt", "kept");
  EXPECT_EQ(CommitReplace(&file), -5);
  EXPECT_EQ(file.stream, nullptr);
  EXPECT_EQ(Entries(), std::set<std::string>{"stations.cfg"});
  EXPECT_EQ(ReadBytes(target + "/inside.txt"), "kept");
}

}  // namespace
}  // namespace platform
}  // namespace zel
