// Replacement behaviour that only POSIX systems have: symbolic links, permission bits, file
// size limits and devices that refuse data.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>
#include <sys/mount.h>
#include <sys/wait.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <cstdio>
#include <set>
#include <string>
#include <thread>

#include "platform/file_replace.h"
#include "platform/replace_fixture.h"
#include "support/posix/file_size_limit.h"

namespace zel {
namespace platform {
namespace {

using zel_test::FileSizeLimit;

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
  for (ReplaceWay replace : kBothWays) {
    ASSERT_EQ(replace(pipe, "new\nline\n"), 0);
    char got[16] = {};
    EXPECT_EQ(read(reader, got, sizeof got), 11);
    EXPECT_STREQ(got, "new\r\nline\r\n");
  }
  close(reader);
  struct stat st;
  ASSERT_EQ(stat(pipe.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_EQ(Entries(), (std::set<std::string>{"pipe.cfg"}));
}

// A link that another user planted in a sticky folder everybody may write (such as /tmp) is
// not followed, whatever fs.protected_symlinks says; the user's own links and the folder
// owner's still are. Giving a link away needs root.
TEST_F(ReplaceTest, StickyOpenFolderFollowsOnlyTrustedLinks) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user";
  const uid_t kStranger = 4242;
  const std::string sticky = PathOf("sticky");
  ASSERT_EQ(mkdir(sticky.c_str(), 0700), 0);
  ASSERT_EQ(chmod(sticky.c_str(), 01777), 0);
  const std::string victim = PathOf("victim.cfg");
  const struct {
    const char* name;
    uid_t linkOwner;
    uid_t folderOwner;
    int32_t result;
  } cases[] = {
      {"stranger's link", kStranger, 0, -4},
      {"own link", 0, 0, 0},
      {"link of the folder's owner", kStranger, kStranger, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(victim, "old\r\n");
    const std::string link = sticky + "/planted.cfg";
    unlink(link.c_str());
    ASSERT_EQ(symlink(victim.c_str(), link.c_str()), 0);
    ASSERT_EQ(lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);
    ASSERT_EQ(chown(sticky.c_str(), c.folderOwner, c.folderOwner), 0);
    EXPECT_EQ(Replace(link, "new\n"), c.result);
    EXPECT_EQ(ReadBytes(victim), c.result == 0 ? "new\r\n" : "old\r\n");
    EXPECT_TRUE(IsSymlink(link));
  }
}

// Leftovers of a process that still runs may be a save in progress and are kept; those of a
// process that has ended are removed.
TEST_F(ReplaceTest, KeepsLeftoversOfRunningProcessesOnly) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(0);
  ASSERT_EQ(waitpid(child, nullptr, 0), child);
  const std::string target = PathOf("stations.cfg");
  WriteBytes(target, "old\r\n");
  const std::string running = "stations.cfg." + std::to_string(getppid()) + "-0.tmp";
  const std::string ended = "stations.cfg." + std::to_string(child) + "-3.tmp";
  WriteBytes(PathOf(running), "left");
  WriteBytes(PathOf(ended), "left");
  ASSERT_EQ(Replace(target, "new\n"), 0);
  EXPECT_EQ(Entries(), (std::set<std::string>{"stations.cfg", running}));
}

// A process that has ended but is not yet collected by its parent (a zombie) still answers
// kill(pid, 0): it is no running save, and its leftovers go.
TEST_F(ReplaceTest, LeftoversOfAZombieAreRemoved) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(0);
  // Not collected yet: wait until it has ended.
  ASSERT_EQ(waitid(P_PID, static_cast<id_t>(child), nullptr, WEXITED | WNOWAIT), 0);
  ASSERT_EQ(kill(child, 0), 0);
  const std::string target = PathOf("zombie.cfg");
  WriteBytes(target, "old\r\n");
  const std::string left = "zombie.cfg." + std::to_string(child) + "-0.tmp";
  WriteBytes(PathOf(left), "left");
  ASSERT_EQ(Replace(target, "new\n"), 0);
  EXPECT_EQ(Entries(), (std::set<std::string>{"zombie.cfg"}));
  ASSERT_EQ(waitpid(child, nullptr, 0), child);
}

// The temporary never has wider permissions than the old file, not even for the instant
// after it is created: a watcher that looks at every temporary while saves run never sees
// one that others may read.
TEST_F(ReplaceTest, TemporaryNeverWiderThanTheOldFile) {
  const std::string target = PathOf("secret.cfg");
  WriteBytes(target, "old\r\n");
  ASSERT_EQ(chmod(target.c_str(), 0600), 0);
  const mode_t savedMask = umask(0);  // the creation mode alone must be narrow enough
  std::atomic<bool> done{false};
  std::atomic<int> seen{0};
  std::atomic<int> wide{0};
  std::thread watcher([&] {
    while (!done) {
      DIR* dir = opendir(dir_.c_str());
      if (!dir) continue;
      while (const dirent* entry = readdir(dir)) {
        if (std::string(entry->d_name).find(".tmp") == std::string::npos) continue;
        struct stat st;
        if (fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        ++seen;
        if (st.st_mode & 077) ++wide;
      }
      closedir(dir);
    }
  });
  for (int i = 0; i < 300; ++i) ASSERT_EQ(Replace(target, "new\n"), 0);
  done = true;
  watcher.join();
  umask(savedMask);
  EXPECT_EQ(wide, 0) << "of " << seen << " temporaries seen";
  struct stat st;
  ASSERT_EQ(stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// A pipe that nobody reads is refused at once instead of waited for (the alarm ends the test
// program if the save blocks).
TEST_F(ReplaceTest, PipeWithoutReaderIsRefusedAtOnce) {
  const std::string pipe = PathOf("pipe.cfg");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  alarm(10);
  EXPECT_EQ(Replace(pipe, "new\n"), -4);
  alarm(0);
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

// Runs `work` in a child process that, when this one is root, runs as the user nobody (root
// passes every permission check, so a folder it may not write cannot be had otherwise).
// Returns the child's exit status, or -1.
int AsOrdinaryUser(const std::function<int()>& work) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    const uid_t kNobody = 65534;
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(99);
    _exit(work());
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// A file the user may write in a folder the user may not add files to is saved in place:
// same file, new contents, nothing left in the folder. When the disk has no room for the new
// contents, the save fails before the file is touched.
TEST_F(ReplaceTest, FolderWithoutRoomForATemporarySavesInPlace) {
  const std::string folder = PathOf("locked");
  ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  const std::string target = folder + "/stations.cfg";
  WriteBytes(target, "old\r\n");
  ASSERT_EQ(chmod(target.c_str(), 0666), 0);
  if (geteuid() != 0) ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
  struct stat before;
  ASSERT_EQ(stat(target.c_str(), &before), 0);
  const std::string longer(200000, 'n');
  for (ReplaceWay replace : kBothWays) {
    WriteBytes(target, "old\r\n");
    EXPECT_EQ(AsOrdinaryUser([&] {
                FileSizeLimit limit(4096);
                return -replace(target, longer.c_str());
              }), 5);
    EXPECT_EQ(ReadBytes(target), "old\r\n");
    EXPECT_EQ(AsOrdinaryUser([&] { return -replace(target, "new\nlines\n"); }), 0);
    EXPECT_EQ(ReadBytes(target), "new\r\nlines\r\n");
  }
  struct stat after;
  ASSERT_EQ(stat(target.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  chmod(folder.c_str(), 0755);
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  EXPECT_EQ(names, std::set<std::string>{"stations.cfg"});
}

// A file bind-mounted over the target is a mount point that no rename can replace; its
// contents are copied in place instead. Mounting needs root (and a system that allows it).
TEST_F(ReplaceTest, MountPointIsSavedInPlace) {
  const std::string source = PathOf("mounted.cfg");
  const std::string target = PathOf("stations.cfg");
  WriteBytes(source, "old mounted\r\n");
  WriteBytes(target, "underneath\r\n");
  if (mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0) {
    GTEST_SKIP() << "cannot bind-mount a file here";
  }
  const int32_t result = Replace(target, "new\n");
  const std::set<std::string> entries = Entries();
  umount2(target.c_str(), MNT_DETACH);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(ReadBytes(source), "new\r\n");
  EXPECT_EQ(ReadBytes(target), "underneath\r\n");
  EXPECT_EQ(entries, (std::set<std::string>{"mounted.cfg", "stations.cfg"}));
}

TEST_F(ReplaceTest, FailedWriteKeepsOldFileAndRemovesTemporary) {
  const std::string target = PathOf("stations.cfg");
  WriteBytes(target, "old\r\n");
  const std::string text = "INFO,5\n" + std::string(8192, 'x');
  for (ReplaceWay replace : kBothWays) {
    int32_t result;
    {
      FileSizeLimit limit(1024);
      result = replace(target, text.c_str());
    }
    EXPECT_EQ(result, -5);
    EXPECT_EQ(ReadBytes(target), "old\r\n");
    EXPECT_EQ(Entries(), std::set<std::string>{"stations.cfg"});
  }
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
