// Replacement behaviour of Windows files: the read-only attribute.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/file_replace.h"
#include "platform/replace_fixture.h"

namespace zel {
namespace platform {
namespace {

TEST_F(ReplaceTest, RefusesReadOnlyTarget) {
  const std::string target = PathOf("stations.cfg");
  WriteBytes(target, "old\r\n");
  ASSERT_TRUE(SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_READONLY));
  ReplacementFile file;
  EXPECT_EQ(BeginReplace(target.c_str(), &file), -4);
  EXPECT_EQ(file.stream, nullptr);
  SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(ReadBytes(target), "old\r\n");
  EXPECT_EQ(Entries(), std::set<std::string>{"stations.cfg"});
}

TEST_F(ReplaceTest, KeepsHiddenAttributeOfOldFile) {
  const std::string target = PathOf("stations.cfg");
  WriteBytes(target, "old\r\n");
  ASSERT_TRUE(SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_HIDDEN));
  ASSERT_EQ(Replace(target, "new\n"), 0);
  EXPECT_TRUE(GetFileAttributesA(target.c_str()) & FILE_ATTRIBUTE_HIDDEN);
  EXPECT_EQ(ReadBytes(target), "new\r\n");
}

}  // namespace
}  // namespace platform
}  // namespace zel
