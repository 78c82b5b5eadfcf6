// Loading a system revision file from a computer's share (\\computer\folder\...) end to end
// under Wine, whose prefix keeps the UNC tree in dosdevices/unc.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "sysrev/sysrev_test_util.h"
#include "zelcfg.h"

namespace {

using sysrev_test::kGoodLine;
using sysrev_test::LoadText;
using zel_test::WriteBytes;

// Publishes `text` as \\<host>\<share>\ETC\SystemRevisionInf.txt. The prefix's drive Z: is the
// root of the file system, so the UNC tree can be written through it.
bool PublishOnShare(const std::string& host, const std::string& share, const std::string& text) {
  const char* prefix = std::getenv("WINEPREFIX");
  if (prefix == nullptr) {
    ADD_FAILURE() << "WINEPREFIX is not set: run under the Wine wrapper of the build";
    return false;
  }
  std::filesystem::path dir = std::filesystem::path("Z:" + std::string(prefix)) / "dosdevices" /
                              "unc" / host / share / "ETC";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return false;
  WriteBytes((dir / "SystemRevisionInf.txt").string(), text);
  return true;
}

// The given folder first, the default folder after any failure there.
TEST(SysStnInfo, ComputerAndFolderFallBackToTheDefaultFolder) {
  ASSERT_TRUE(PublishOnShare("ZELHOST1", "PROJ1", "PJTN,1,\"GIVEN\"\n" + kGoodLine + "\n"));
  ASSERT_TRUE(PublishOnShare("ZELHOST1", "ZodORID", "PJTN,1,\"DEFAULT\"\n"));
  ZelSysStnInfo info;
  EXPECT_EQ(0, info.Load("ZELHOST1", "PROJ1"));
  EXPECT_STREQ("GIVEN", info.QueryProjectName());
  EXPECT_EQ(1, info.m_lNumStn);
  EXPECT_EQ(0, info.Load("ZELHOST1", "NO_SUCH_FOLDER"));
  EXPECT_STREQ("DEFAULT", info.QueryProjectName());
  EXPECT_EQ(0, info.m_lNumStn);
  EXPECT_EQ(0, info.Load("ZELHOST1", nullptr));
  EXPECT_STREQ("DEFAULT", info.QueryProjectName());
  const std::string longFolder(250, 'F');
  EXPECT_EQ(0, info.Load("ZELHOST1", longFolder.c_str()));
  EXPECT_STREQ("DEFAULT", info.QueryProjectName());
  // A failing load in the given folder leads to the default one as well.
  ASSERT_TRUE(PublishOnShare("ZELHOST1", "BAD", "PJTN,1,\"BAD\"\nSTNI,bad\n"));
  EXPECT_EQ(0, info.Load("ZELHOST1", "BAD"));
  EXPECT_STREQ("DEFAULT", info.QueryProjectName());
  // The default folder's result is returned.
  EXPECT_EQ(-4, info.Load("ZELHOST2", "PROJ1"));
  // A share path is opened as it is.
  EXPECT_EQ(0, info.Load("\\\\ZELHOST1\\PROJ1\\ETC\\SystemRevisionInf.txt"));
  EXPECT_STREQ("GIVEN", info.QueryProjectName());
}

// A null or empty computer name means this computer, as the system names it.
TEST(SysStnInfo, NoComputerNameMeansThisComputer) {
  char self[MAX_COMPUTERNAME_LENGTH + 1];
  DWORD size = sizeof self;
  ASSERT_TRUE(GetComputerNameA(self, &size));
  ASSERT_TRUE(PublishOnShare(self, "PROJ2", "PJTN,1,\"LOCAL\"\n"));
  ZelSysStnInfo info;
  EXPECT_EQ(0, info.Load(nullptr, "PROJ2"));
  EXPECT_STREQ("LOCAL", info.QueryProjectName());
  ASSERT_EQ(0, LoadText(info, "PJTN,1,\"OTHER\"\n"));
  EXPECT_EQ(0, info.Load("", "PROJ2"));
  EXPECT_STREQ("LOCAL", info.QueryProjectName());
}

}  // namespace
