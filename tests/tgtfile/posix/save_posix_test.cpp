// Saving over files with POSIX permissions and symbolic links.
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "../tgtfile_test_util.h"
#include "zelcfg.h"

namespace {

using tgtfile_test::ScratchPath;
using zel_test::ExamplePath;
using zel_test::ReadBytes;
using zel_test::WriteBytes;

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

}  // namespace
