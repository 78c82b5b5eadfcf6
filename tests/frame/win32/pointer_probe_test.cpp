// On Windows the argument tests use the system's pointer probes: unreadable strings and
// unwritable buffers are refused instead of faulting.
#include <windows.h>

#include <cstring>

#include <gtest/gtest.h>

#include "zelcfg.h"

namespace {

// A page that may be read but not written, and its address after a free (unreadable).
class ProtectedPages : public testing::Test {
 protected:
  void SetUp() override {
    readOnly_ = static_cast<char*>(
        VirtualAlloc(nullptr, 4096, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    ASSERT_NE(readOnly_, nullptr);
    std::strcpy(readOnly_, "text");
    DWORD old = 0;
    ASSERT_TRUE(VirtualProtect(readOnly_, 4096, PAGE_READONLY, &old));
    gone_ = static_cast<char*>(
        VirtualAlloc(nullptr, 4096, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    ASSERT_NE(gone_, nullptr);
    ASSERT_TRUE(VirtualFree(gone_, 0, MEM_RELEASE));
  }
  void TearDown() override {
    if (readOnly_ != nullptr) VirtualFree(readOnly_, 0, MEM_RELEASE);
  }
  char* readOnly_ = nullptr;
  char* gone_ = nullptr;
};

TEST_F(ProtectedPages, StrSafeCopyRefusesUnusablePointers) {
  char dst[16] = "keep";
  EXPECT_EQ(StrSafeCopy(dst, gone_, sizeof dst), nullptr);
  EXPECT_STREQ(dst, "keep");
  EXPECT_EQ(StrSafeCopy(readOnly_, "new", 8), nullptr);
  EXPECT_EQ(StrSafeCopy(gone_, "new", 8), nullptr);
  EXPECT_STREQ(StrSafeCopy(dst, readOnly_, sizeof dst), "text");  // reading is enough
}

TEST_F(ProtectedPages, QueriesRefuseUnwritableBuffers) {
  EXPECT_EQ(ZelQueryErrMsg(-1, readOnly_, 64), -2);
  EXPECT_EQ(ZelQueryErrMsg(-1, gone_, 64), -2);
  EXPECT_EQ(ZelQueryElementName(64, readOnly_, 8), -2);
  EXPECT_EQ(ZelQueryElementName(64, gone_, 8), -2);
  EXPECT_STREQ(readOnly_, "text");
}

}  // namespace
