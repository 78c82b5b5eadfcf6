// Saving over files with POSIX permissions and symbolic links.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "../tgtfile_test_util.h"
#include "support/posix/file_size_limit.h"
#include "zelcfg.h"

namespace {

using tgtfile_test::ScratchPath;
using zel_test::ExamplePath;
using zel_test::ReadBytes;
using zel_test::FileSizeLimit;
using zel_test::WriteBytes;

// The temporaries beside the scratch file `name` in the working folder.
std::set<std::string> TemporariesOf(const std::string& name) {
  std::set<std::string> found;
  const std::string prefix = ScratchPath(name) + ".";
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string file = entry.path().filename().string();
    if (file.compare(0, prefix.size(), prefix) == 0) found.insert(file);
  }
  return found;
}

TEST(SavePosix, KeepsThePermissionsOfTheReplacedFile) {
  const std::string path = ScratchPath("mode.cfg");
  unlink(path.c_str());
  WriteBytes(path, "old\n");
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  ZelTgtStnInfo info;
  ASSERT_EQ(info.Load(ExamplePath("target_one_station.cfg").c_str()), 0);
  ASSERT_EQ(info.Save(path.c_str(), nullptr), 0);
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(SavePosix, FollowsASymbolicLink) {
  const std::string target = ScratchPath("link_target.cfg");
  const std::string link = ScratchPath("link.cfg");
  unlink(link.c_str());
  WriteBytes(target, "old\n");
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  ZelTgtStnInfo info;
  ASSERT_EQ(info.Load(ExamplePath("target_one_station.cfg").c_str()), 0);
  ASSERT_EQ(info.Save(link.c_str(), nullptr), 0);
  struct stat st {};
  ASSERT_EQ(lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));  // the link stays a link
  ZelTgtStnInfo back;
  ASSERT_EQ(back.Load(target.c_str()), 0);  // and its target got the new text
  EXPECT_EQ(back.m_lNumStn, 1);
}

// The header of a save is only read from a regular file: a pipe with no writer and a device
// that never ends are noted as headers that cannot be opened, at once (the alarm ends the
// test program if the save blocks or copies forever).
TEST(SavePosix, PipeOrDeviceAsHeaderIsNotedAsAComment) {
  const std::string pipe = ScratchPath("header_pipe");
  unlink(pipe.c_str());
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& header : {pipe, std::string("/dev/zero")}) {
    SCOPED_TRACE(header);
    ZelTgtStnInfo info;
    ASSERT_EQ(info.Load(ExamplePath("target_one_station.cfg").c_str()), 0);
    const std::string path = ScratchPath("device_header.cfg");
    alarm(10);
    ASSERT_EQ(info.Save(path.c_str(), header.c_str()), 0);
    alarm(0);
    const std::string text = tgtfile_test::SavedText(path);
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "#Warning : Can't open '" + header + "'.\n");
  }
}

// A file saved with itself as the header through a link or a hard link keeps its header once.
// (The hard link is made anew for each save: the save's move leaves it on the old file.)
TEST(SavePosix, FileAsItsOwnHeaderThroughOtherNames) {
  const std::string path = ScratchPath("own_header.cfg");
  const std::string header = ScratchPath("own_header_first.txt");
  WriteBytes(header, "# north\n");
  ZelTgtStnInfo info;
  ASSERT_EQ(info.Load(ExamplePath("target_one_station.cfg").c_str()), 0);
  ASSERT_EQ(info.Save(path.c_str(), header.c_str()), 0);
  const struct {
    const char* name;
    int (*make)(const char*, const char*);
  } names[] = {{"tgtfile_own_header_link.cfg", symlink}, {"tgtfile_own_header_hard.cfg", link}};
  for (const auto& other : names) {
    SCOPED_TRACE(other.name);
    unlink(other.name);
    ASSERT_EQ(other.make(path.c_str(), other.name), 0);
    ASSERT_EQ(info.Save(path.c_str(), other.name), 0);
    const std::string bytes = ReadBytes(path);
    EXPECT_EQ(bytes.compare(0, 14, "# north\r\nINFO,"), 0) << bytes;
    ZelTgtStnInfo back;
    EXPECT_EQ(back.Load(path.c_str()), 0);
  }
}

// A header that does not fit on the disk fails the save; the old file stays and no temporary
// is left.
TEST(SavePosix, HeaderThatDoesNotFitFailsTheSave) {
  const std::string header = ScratchPath("huge_header.txt");
  std::string lines;
  while (lines.size() < (1u << 20)) lines += "# a comment line of the header\n";
  WriteBytes(header, lines);
  const std::string path = ScratchPath("full_disk.cfg");
  WriteBytes(path, "old\r\n");
  ZelTgtStnInfo info;
  ASSERT_EQ(info.Load(ExamplePath("target_one_station.cfg").c_str()), 0);
  int32_t result;
  {
    FileSizeLimit limit(64 * 1024);
    result = info.Save(path.c_str(), header.c_str());
  }
  EXPECT_EQ(result, -5);
  EXPECT_EQ(ReadBytes(path), "old\r\n");
  EXPECT_TRUE(TemporariesOf("full_disk.cfg").empty());
}

// Saves killed at random moments leave at most their own temporary; the next save of the
// same file removes every one of them, and the file is always whole.
TEST(SavePosix, NextSaveRemovesTemporariesOfKilledSaves) {
  const std::string path = ScratchPath("killed.cfg");
  ZelTgtStnInfo info;
  ASSERT_EQ(info.Load(ExamplePath("target_plant.cfg").c_str()), 0);
  ASSERT_EQ(info.Save(path.c_str(), nullptr), 0);
  const std::string whole = ReadBytes(path).substr(ReadBytes(path).find('\n'));
  std::set<std::string> leftovers;
  for (int trial = 0; trial < 40; ++trial) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) info.Save(path.c_str(), nullptr);
    }
    usleep(1000 + 300 * (trial % 10));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    for (const std::string& name : TemporariesOf("killed.cfg")) leftovers.insert(name);
    const std::string bytes = ReadBytes(path);
    ASSERT_EQ(bytes.substr(bytes.find('\n')), whole) << "the file is whole after every kill";
  }
  EXPECT_FALSE(leftovers.empty()) << "no kill caught a save; the test shows nothing";
  ASSERT_EQ(info.Save(path.c_str(), nullptr), 0);
  EXPECT_TRUE(TemporariesOf("killed.cfg").empty());
}

}  // namespace
