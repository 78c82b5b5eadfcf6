#include "platform/file_replace.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/platform.h"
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

TEST(TempNames, OnlyTemporariesOfTheSameFileMatch) {
  const struct {
    const char* entry;
    bool matches;
    unsigned long processId;
  } cases[] = {
      {"stations.cfg.4242-0.tmp", true, 4242},
      {"stations.cfg.1-99.tmp", true, 1},
      {"stations.cfg", false, 0},
      {"stations.cfg.bak", false, 0},
      {"stations.cfg.4242-0.tmp.old", false, 0},
      {"stations.cfg.4242.tmp", false, 0},
      {"stations.cfg.-0.tmp", false, 0},
      {"stations.cfg.42x-0.tmp", false, 0},
      {"stations.cfg.4242-.tmp", false, 0},
      {"stations.cfg.12345678901-0.tmp", false, 0},
      {"other.cfg.4242-0.tmp", false, 0},
      {"stations.cfg2.4242-0.tmp", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    unsigned long processId = 0;
    EXPECT_EQ(ParseTempName(c.entry, "stations.cfg", &processId), c.matches);
    if (c.matches) EXPECT_EQ(processId, c.processId);
  }
}

// Links in a sticky folder that everybody may write are followed only when they belong to
// the follower or to the folder's owner.
TEST(LinkRule, StickyOpenFoldersFollowOnlyTrustedLinks) {
  const uint32_t kRoot = 0, kUser = 1000, kOther = 1001;
  const struct {
    const char* name;
    uint32_t linkOwner, folderOwner, folderMode, follower;
    bool follows;
  } cases[] = {
      {"plain folder", kOther, kOther, 0755, kRoot, true},
      {"open folder, not sticky", kOther, kRoot, 0777, kRoot, true},
      {"sticky folder only the owner writes", kOther, kRoot, 01755, kRoot, true},
      {"sticky open folder, stranger's link", kOther, kRoot, 01777, kRoot, false},
      {"sticky open folder, stranger's link, user follows", kOther, kRoot, 01777, kUser, false},
      {"sticky open folder, own link", kUser, kRoot, 01777, kUser, true},
      {"sticky open folder, folder owner's link", kOther, kOther, 01777, kRoot, true},
      {"sticky folder writable by others only", kOther, kRoot, 01702, kRoot, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MayFollowLink(c.linkOwner, c.folderOwner, c.folderMode, c.follower), c.follows);
  }
}

// Temporaries named with this process's id that nobody holds are leftovers of an earlier
// process that had the same id and was killed; far more of them than a save tries names for
// must not stop it, and the save removes them all.
TEST_F(ReplaceTest, RemovesUnheldLeftoversOfTheSameFile) {
  const std::string target = PathOf("stations.cfg");
  WriteBytes(target, "old\r\n");
  WriteBytes(PathOf("stations.cfg.bak"), "kept");
  WriteBytes(PathOf("other.cfg.1-0.tmp"), "kept");
  const unsigned long self = CurrentProcessId();
  for (int n = 0; n < 150; ++n) {
    WriteBytes(target + "." + std::to_string(self) + "-" + std::to_string(n) + ".tmp", "left");
  }
  ASSERT_EQ(Replace(target, "new\n"), 0);
  EXPECT_EQ(ReadBytes(target), "new\r\n");
  EXPECT_EQ(Entries(),
            (std::set<std::string>{"stations.cfg", "stations.cfg.bak", "other.cfg.1-0.tmp"}));
}

// A replacement still being written is no leftover: another save of the same file (here in
// the same process) leaves its temporary alone, and both finish.
TEST_F(ReplaceTest, KeepsTheTemporaryOfASaveStillRunning) {
  const std::string target = PathOf("stations.cfg");
  WriteBytes(target, "old\r\n");
  ReplacementFile running;
  ASSERT_EQ(BeginReplace(target.c_str(), &running), 0);
  std::fputs("first\n", running.stream);
  ASSERT_EQ(Replace(target, "second\n"), 0);
  EXPECT_EQ(Entries().size(), 2u) << "the running save's temporary is kept";
  ASSERT_EQ(CommitReplace(&running), 0);
  EXPECT_EQ(ReadBytes(target), "first\r\n");
  EXPECT_EQ(Entries(), std::set<std::string>{"stations.cfg"});
}

// An in-place copy keeps the file itself and gives it exactly the new bytes, longer or
// shorter than the old ones.
TEST_F(ReplaceTest, InPlaceCopyKeepsTheFileAndTakesTheNewBytes) {
  const std::string target = PathOf("stations.cfg");
  const std::string longer(100000, 'n');
  for (const std::string& bytes : {longer, std::string("short\r\n"), std::string()}) {
    SCOPED_TRACE(bytes.size());
    WriteBytes(target, "old\r\nold\r\n");
    const FileIdentity before = IdentityOfPath(target.c_str());
    ASSERT_EQ(ReplaceContentInPlace(target.c_str(), bytes.data(), bytes.size()), 0);
    EXPECT_EQ(ReadBytes(target), bytes);
    EXPECT_TRUE(IsSameFile(before, IdentityOfPath(target.c_str())));
  }
  EXPECT_EQ(ReplaceContentInPlace(PathOf("missing.cfg").c_str(), "x", 1), -5);
  EXPECT_EQ(Entries(), std::set<std::string>{"stations.cfg"});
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

// Lines written through the stream and bytes handed on as they are, in any order, make the
// new file in that order, a new one or one replacing an old one.
TEST_F(ReplaceTest, BytesHandedOnFollowTheStream) {
  const std::string target = PathOf("stations.cfg");
  const std::string text = "INFO,5\n" + ManyLines() + "PROJECT,P\n";
  for (ReplaceWay replace : kBothWays) {
    for (bool existing : {false, true}) {
      SCOPED_TRACE(existing ? "replacing a file" : "a new file");
      std::remove(target.c_str());
      if (existing) WriteBytes(target, "old\r\n");
      ASSERT_EQ(replace(target, text.c_str()), 0);
      EXPECT_EQ(ReadBytes(target), WithCrLf(text));
      EXPECT_EQ(Entries(), std::set<std::string>{"stations.cfg"});
    }
  }
  // The stream again after bytes handed on.
  ReplacementFile file;
  ASSERT_EQ(BeginReplace(target.c_str(), &file), 0);
  std::fputs("INFO,5\n", file.stream);
  ASSERT_TRUE(WriteReplacementBytes(&file, "STN,1\r\n", 7));
  std::fputs("PROJECT,P\n", file.stream);
  ASSERT_EQ(CommitReplace(&file), 0);
  EXPECT_EQ(ReadBytes(target), "INFO,5\r\nSTN,1\r\nPROJECT,P\r\n");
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
