// Replacement behaviour that only POSIX systems have: symbolic links, permission bits, file
// size limits and devices that refuse data.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <set>
#include <string>

#include "platform/file_replace.h"
#include "platform/replace_fixture.h"

namespace zel {
namespace platform {
namespace {

bool IsSymlink(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// The link stays a link; the file it names gets the new contents.
TEST_F(ReplaceTest, ReplacesFileBehindSymbolicLinks) {
  const std::string real = PathOf("real.cfg");
  WriteBytes(real, "old\r\n");
  ASSERT_EQ(symlink("real.cfg", PathOf("middle.cfg").c_str()), 0);
  ASSERT_EQ(symlink(PathOf("middle.cfg").c_str(), PathOf("link.cfg").c_str()), 0);
  ASSERT_EQ(Replace(PathOf("link.cfg"), "new\n"), 0);
  EXPECT_TRUE(IsSymlink(PathOf("link.cfg")));
  EXPECT_TRUE(IsSymlink(PathOf("middle.cfg")));
  EXPECT_EQ(ReadBytes(real), "new\r\n");
  EXPECT_EQ(Entries(), (std::set<std::string>{"link.cfg", "middle.cfg", "real.cfg"}));
}

TEST_F(ReplaceTest, DanglingLinkCreatesTheFileItNames) {
  ASSERT_EQ(symlink("later.cfg", PathOf("link.cfg").c_str()), 0);
  ASSERT_EQ(Replace(PathOf("link.cfg"), "new\n"), 0);
  EXPECT_TRUE(IsSymlink(PathOf("link.cfg")));
  EXPECT_EQ(ReadBytes(PathOf("later.cfg")), "new\r\n");
}

TEST_F(ReplaceTest, LinkLoopIsRefused) {
  ASSERT_EQ(symlink("b", PathOf("a").c_str()), 0);
  ASSERT_EQ(symlink("a", PathOf("b").c_str()), 0);
  ReplacementFile file;
  EXPECT_EQ(BeginReplace(PathOf("a").c_str(), &file), -4);
}

TEST_F(ReplaceTest, KeepsPermissionsOfOldFile) {
  for (mode_t mode : {0600, 0640, 0604, 0755}) {
    SCOPED_TRACE(mode);
    const std::string target = PathOf("stations.cfg");
    WriteBytes(target, "old\r\n");
    ASSERT_EQ(chmod(target.c_str(), mode), 0);
    ASSERT_EQ(Replace(target, "new\n"), 0);
    struct stat st;
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode);
  }
}

// A device or pipe is written to where it is, never replaced by a regular file. A pipe in the
// test folder shows it (a reader is opened first so that the writer does not wait).
TEST_F(ReplaceTest, PipeIsWrittenInPlace) {
  const std::string pipe = PathOf("pipe.cfg");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_EQ(Replace(pipe, "new\n"), 0);
  char got[8] = {};
  EXPECT_EQ(read(reader, got, sizeof got), 5);
  EXPECT_STREQ(got, "new\r\n");
  close(reader);
  struct stat st;
  ASSERT_EQ(stat(pipe.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_EQ(Entries(), (std::set<std::string>{"pipe.cfg"}));
}

// Root may write any file, so the refusal can only be seen by an ordinary user.
TEST_F(ReplaceTest, RefusesReadOnlyTarget) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write read-only files";
  const std::string target = PathOf("stations.cfg");
  WriteBytes(target, "old\r\n");
  ASSERT_EQ(chmod(target.c_str(), 0444), 0);
  ReplacementFile file;
  EXPECT_EQ(BeginReplace(target.c_str(), &file), -4);
  EXPECT_EQ(ReadBytes(target), "old\r\n");
}

// Holds the process's file size limit at `bytes` while it lives; writes beyond it fail with
// EFBIG, even for root, like a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_;
  void (*previous_)(int);
};

TEST_F(ReplaceTest, FailedWriteKeepsOldFileAndRemovesTemporary) {
  const std::string target = PathOf("stations.cfg");
  WriteBytes(target, "old\r\n");
  int32_t result;
  {
    FileSizeLimit limit(1024);
    result = Replace(target, std::string(8192, 'x').c_str());
  }
  EXPECT_EQ(result, -5);
  EXPECT_EQ(ReadBytes(target), "old\r\n");
  EXPECT_EQ(Entries(), std::set<std::string>{"stations.cfg"});
}

TEST_F(ReplaceTest, TextStreamReportsRefusedWrite) {
  FILE* out = OpenTextForWrite("/dev/full");
  if (!out) GTEST_SKIP() << "no /dev/full";
  std::fputs("INFO,5\n", out);
  EXPECT_NE(std::fclose(out), 0);
}

}  // namespace
}  // namespace platform
}  // namespace zel
