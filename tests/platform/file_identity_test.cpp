// Which file a name leads to, whichever way its identity was taken: whole, without its volume
// (Windows asks that of the volume only when the indexes match), or by a replacement that is
// about to write over it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/file_identity.h"
#include "platform/file_replace.h"
#include "platform/replace_fixture.h"

namespace zel {
namespace platform {
namespace {

// The ways a caller learns the identity of the file at a path.
enum class Taken { kReaderWhole, kReaderIndexOnly, kReplacement };

const Taken kEveryWay[] = {Taken::kReaderWhole, Taken::kReaderIndexOnly, Taken::kReplacement};

const char* NameOf(Taken way) {
  switch (way) {
    case Taken::kReaderWhole: return "read, whole";
    case Taken::kReaderIndexOnly: return "read, index only";
    case Taken::kReplacement: return "replacement, index only";
  }
  return "?";
}

FileIdentity IdentityTaken(Taken way, const std::string& path) {
  if (way == Taken::kReplacement) {
    ReplacementFile file;
    if (BeginReplace(path.c_str(), &file, OldFileIdentity::kIndexOnly) != 0) {
      return FileIdentity{false, 0, 0};
    }
    AbandonReplace(&file);
    return file.oldIdentity;
  }
  const RegularFileReader reader = OpenRegularForRead(
      path.c_str(),
      way == Taken::kReaderWhole ? ReaderIdentity::kAsked : ReaderIdentity::kIndexOnly);
  if (reader.stream != nullptr) std::fclose(reader.stream);
  return reader.identity;
}

// Two names, each identity taken every way: one file is one file, two files with the same
// bytes are two.
TEST_F(ReplaceTest, NamesOfOneFileAreOneFileHoweverTheIdentityWasTaken) {
  const std::string file = PathOf("stations.cfg");
  WriteBytes(file, "INFO,5\r\n");
  std::filesystem::create_directory(PathOf("sub"));
  std::filesystem::create_hard_link(file, PathOf("hard_link.cfg"));
  WriteBytes(PathOf("copy.cfg"), "INFO,5\r\n");
  const struct {
    const char* other;
    bool same;
  } cases[] = {
      {"stations.cfg", true},
      {"sub/../stations.cfg", true},
      {"hard_link.cfg", true},
      {"copy.cfg", false},
  };
  for (const auto& c : cases) {
    const std::string other = PathOf(c.other);
    for (Taken first : kEveryWay) {
      for (Taken second : kEveryWay) {
        SCOPED_TRACE(std::string(c.other) + ": " + NameOf(first) + " / " + NameOf(second));
        const FileIdentity a = IdentityTaken(first, file);
        const FileIdentity b = IdentityTaken(second, other);
        ASSERT_TRUE(a.known && b.known);
        EXPECT_EQ(IsSameFileAt(a, file.c_str(), b, other.c_str()), c.same);
        EXPECT_EQ(IsSameFileAt(b, other.c_str(), a, file.c_str()), c.same);
      }
    }
  }
}

// Equal indexes with different volumes are two files; an identity without its volume is
// never taken for a whole one.
TEST_F(ReplaceTest, EqualIndexesOfTwoVolumesAreTwoFiles) {
  const std::string file = PathOf("stations.cfg");
  WriteBytes(file, "INFO,5\r\n");
  const FileIdentity whole = IdentityTaken(Taken::kReaderWhole, file);
  ASSERT_TRUE(whole.known);
  FileIdentity elsewhere = whole;
  elsewhere.volume = whole.volume + 1;
  EXPECT_FALSE(MayBeSameFile(whole, elsewhere));
  EXPECT_FALSE(IsSameFileAt(whole, file.c_str(), elsewhere, file.c_str()));
  FileIdentity withoutVolume = whole;
  withoutVolume.volumeKnown = false;
  EXPECT_TRUE(MayBeSameFile(whole, withoutVolume));
  EXPECT_FALSE(IsSameFile(whole, withoutVolume));
  EXPECT_TRUE(IsSameFileAt(whole, file.c_str(), withoutVolume, file.c_str()));
}

}  // namespace
}  // namespace platform
}  // namespace zel
