// Replacement behaviour of Windows files: attributes, names beyond ASCII and symbolic links.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/file_identity.h"
#include "platform/file_replace.h"
#include "platform/replace_fixture.h"

namespace zel {
namespace platform {
namespace {

// How a test's symbolic link was made. Wine accepts CreateSymbolicLinkA without making a
// link; there a link is made on the Unix side (drive Z: is the root of the file system and
// Wine starts Unix programs), and Windows sees it only through the name of the file it opens.
enum class LinkKind { kNone, kWindows, kUnix };

bool IsReparsePoint(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// The name the system gives the file that `path` finally names; empty when it cannot be opened.
std::string FinalNameOf(const std::string& path) {
  HANDLE handle = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE |
                              FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return "";
  char name[4096];
  const DWORD length = GetFinalPathNameByHandleA(handle, name, sizeof name,
                                                 FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  CloseHandle(handle);
  return length > 0 && length < sizeof name ? std::string(name, length) : "";
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(),
                                                    tail) == 0;
}

// Starts the Unix program `program` with `arguments` in the folder `folder`; only possible
// under Wine, whose drive Z: is the root of the file system. The Unix side may still be busy
// when this returns: the callers wait for its effect.
bool RunUnix(const std::string& program, const std::string& arguments,
             const std::string& folder) {
  const std::string windowsName = "Z:" + program;
  if (GetFileAttributesA(windowsName.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
  std::string command = program + " " + arguments;
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(windowsName.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr,
                      folder.c_str(), &startup, &process)) {
    return false;
  }
  WaitForSingleObject(process.hProcess, 10000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

class ReplaceLinkTest : public ReplaceTest {
 protected:
  // A Unix link left behind by an earlier run is dangling once its target is gone, and the
  // folder removal in ReplaceTest cannot get rid of it; the Unix side removes the folder.
  void SetUp() override {
    RemoveFolderOnUnixSide();
    ReplaceTest::SetUp();
  }
  void TearDown() override { RemoveFolderOnUnixSide(); }

  void RemoveFolderOnUnixSide() {
    const std::filesystem::path folder =
        std::filesystem::current_path() / "file_replace" /
        ::testing::UnitTest::GetInstance()->current_test_info()->name();
    if (GetFileAttributesA(folder.string().c_str()) == INVALID_FILE_ATTRIBUTES) return;
    const std::string name = folder.filename().string();
    if (!RunUnix("/bin/rm", "-rf " + name, folder.parent_path().string())) return;
    for (int wait = 0; wait < 250; ++wait) {
      if (GetFileAttributesA(folder.string().c_str()) == INVALID_FILE_ATTRIBUTES) return;
      Sleep(20);
    }
  }

  // Makes `link` in this test's folder point to the relative name `target`.
  LinkKind MakeLink(const std::string& link, const std::string& target) {
    const std::string linkPath = PathOf(link);
    if (CreateSymbolicLinkA(linkPath.c_str(), target.c_str(),
                            SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) &&
        IsReparsePoint(linkPath)) {
      return LinkKind::kWindows;
    }
    if (!RunUnix("/bin/ln", "-s " + target + " " + link, dir_.string())) return LinkKind::kNone;
    // Windows sees the link only once it names an existing file.
    for (int wait = 0; wait < 250; ++wait) {
      if (Entries().count(link) != 0) return LinkKind::kUnix;
      Sleep(20);
    }
    return LinkKind::kNone;
  }
};

// The link stays a link; the file it names gets the new contents and keeps its attributes.
TEST_F(ReplaceLinkTest, ReplacesFileBehindSymbolicLink) {
  const std::string real = PathOf("real.cfg");
  const std::string link = PathOf("link.cfg");
  WriteBytes(real, "old\r\n");
  ASSERT_TRUE(SetFileAttributesA(real.c_str(), FILE_ATTRIBUTE_HIDDEN));
  const LinkKind kind = MakeLink("link.cfg", "real.cfg");
  if (kind == LinkKind::kNone) GTEST_SKIP() << "this system cannot make a symbolic link";
  ASSERT_TRUE(EndsWith(FinalNameOf(link), "\\real.cfg")) << FinalNameOf(link);

  ASSERT_EQ(Replace(link, "new\n"), 0);
  EXPECT_EQ(ReadBytes(real), "new\r\n");
  EXPECT_TRUE(GetFileAttributesA(real.c_str()) & FILE_ATTRIBUTE_HIDDEN);
  EXPECT_TRUE(EndsWith(FinalNameOf(link), "\\real.cfg")) << FinalNameOf(link);
  if (kind == LinkKind::kWindows) EXPECT_TRUE(IsReparsePoint(link));
  EXPECT_EQ(Entries(), (std::set<std::string>{"link.cfg", "real.cfg"}));
}

// Only the opened file tells where a Windows link leads, so a dangling one is refused rather
// than replaced by a plain file.
TEST_F(ReplaceLinkTest, RefusesDanglingSymbolicLink) {
  const std::string link = PathOf("link.cfg");
  if (!CreateSymbolicLinkA(link.c_str(), "later.cfg",
                           SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) ||
      !IsReparsePoint(link)) {
    GTEST_SKIP() << "CreateSymbolicLinkA makes no link here (Wine), and Windows does not see "
                    "a dangling Unix link at all";
  }
  EXPECT_EQ(Replace(link, "new\n"), -4);
  EXPECT_TRUE(IsReparsePoint(link));
  EXPECT_EQ(Entries(), std::set<std::string>{"link.cfg"});
}

// Only regular files are read as headers: a device (NUL) and, under Wine, a Unix pipe with no
// writer are refused at once; a save onto such a pipe is refused at once too.
TEST_F(ReplaceLinkTest, PipesAndDevicesAreRefusedWithoutWaiting) {
  EXPECT_EQ(OpenRegularForRead("NUL").stream, nullptr);
  if (!RunUnix("/usr/bin/mkfifo", "pipe.cfg", dir_.string())) {
    GTEST_SKIP() << "no Unix side (not Wine): Windows has no such pipes in its folders";
  }
  for (int wait = 0; wait < 250 && Entries().count("pipe.cfg") == 0; ++wait) Sleep(20);
  ASSERT_EQ(Entries().count("pipe.cfg"), 1u);
  const std::string pipe = PathOf("pipe.cfg");
  EXPECT_EQ(OpenRegularForRead(pipe.c_str()).stream, nullptr);
  EXPECT_EQ(Replace(pipe, "new\n"), -4);
  EXPECT_EQ(Entries(), std::set<std::string>{"pipe.cfg"});
}

// Both ways BeginReplace may start: asking the old file's identity or not (Save without a
// header) learn the old file's attributes from different questions.
constexpr OldFileIdentity kBothIdentities[] = {OldFileIdentity::kAsked,
                                               OldFileIdentity::kNotAsked};

int32_t ReplaceAsked(const std::string& target, const char* text, OldFileIdentity identity) {
  ReplacementFile file;
  const int32_t begun = BeginReplace(target.c_str(), &file, identity);
  if (begun != 0) return begun;
  std::fputs(text, file.stream);
  return CommitReplace(&file);
}

TEST_F(ReplaceTest, RefusesReadOnlyTarget) {
  const std::string target = PathOf("stations.cfg");
  WriteBytes(target, "old\r\n");
  ASSERT_TRUE(SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_READONLY));
  for (OldFileIdentity identity : kBothIdentities) {
    ReplacementFile file;
    EXPECT_EQ(BeginReplace(target.c_str(), &file, identity), -4);
    EXPECT_EQ(file.stream, nullptr);
  }
  SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(ReadBytes(target), "old\r\n");
  EXPECT_EQ(Entries(), std::set<std::string>{"stations.cfg"});
}

TEST_F(ReplaceTest, KeepsHiddenAttributeOfOldFile) {
  const std::string target = PathOf("stations.cfg");
  WriteBytes(target, "old\r\n");
  ASSERT_TRUE(SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_HIDDEN));
  for (OldFileIdentity identity : kBothIdentities) {
    ASSERT_EQ(ReplaceAsked(target, "new\n", identity), 0);
    EXPECT_TRUE(GetFileAttributesA(target.c_str()) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(ReadBytes(target), "new\r\n");
  }
}

// The names in `folder` as the ANSI file functions give them (the C++ library's own paths
// take narrow names as another encoding).
std::set<std::string> AnsiEntries(const std::string& folder) {
  std::set<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string name = found.cFileName;
    if (name != "." && name != "..") names.insert(name);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

// Writes and reads a file through the ANSI file functions themselves (the C runtime's "C"
// locale may not take every byte of the code page in a name).
bool WriteAnsi(const std::string& path, const std::string& bytes) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                            nullptr) && written == bytes.size();
  return CloseHandle(file) && ok;
}

std::string ReadAnsi(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "<missing>";
  std::string bytes;
  char chunk[4096];
  DWORD got = 0;
  while (ReadFile(file, chunk, sizeof chunk, &got, nullptr) && got > 0) bytes.append(chunk, got);
  CloseHandle(file);
  return bytes;
}

// A file name beyond ASCII in the code page of the ANSI file functions (é in Western
// European, 日本 in Japanese), given directly and reached through a link: the final name the
// system gives back is turned into that code page again, and the file keeps its name.
TEST_F(ReplaceLinkTest, ReplacesFileWithNameBeyondAscii) {
  struct CodePageName {
    UINT codePage;
    const char* name;
  };
  const CodePageName names[] = {{1252, "caf\xE9.cfg"}, {932, "\x93\xFA\x96\x7B.cfg"}};
  const char* name = nullptr;
  for (const CodePageName& candidate : names) {
    if (candidate.codePage == GetACP()) name = candidate.name;
  }
  if (name == nullptr) GTEST_SKIP() << "no name beyond ASCII chosen for code page " << GetACP();
  const std::string folder = dir_.string();
  const std::string real = folder + "\\" + name;
  if (!WriteAnsi(real, "old\r\n")) {
    // Wine names its files in the charset of the Unix locale, which may lack the characters
    // (a Japanese locale that was not generated).
    GTEST_SKIP() << "this system cannot name a file " << name;
  }
  ASSERT_EQ(Replace(real, "direct\n"), 0);
  EXPECT_EQ(ReadAnsi(real), "direct\r\n");
  EXPECT_EQ(AnsiEntries(folder), std::set<std::string>{name});
  if (MakeLink("link.cfg", name) == LinkKind::kNone) {
    GTEST_SKIP() << "this system cannot make a symbolic link";
  }
  const std::string link = folder + "\\link.cfg";
  ASSERT_EQ(Replace(link, "linked\n"), 0);
  EXPECT_EQ(ReadAnsi(real), "linked\r\n");
  EXPECT_TRUE(EndsWith(FinalNameOf(link), std::string("\\") + name)) << FinalNameOf(link);
  EXPECT_EQ(AnsiEntries(folder), (std::set<std::string>{"link.cfg", name}));
}

}  // namespace
}  // namespace platform
}  // namespace zel
