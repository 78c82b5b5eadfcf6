// The share path mapping used where the system has no \\host\share paths of its own.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/platform.h"

namespace {

// Checks how \\host\share paths become /net paths, through the three results of the mapping: 1
// with the new path in the buffer, 0 for a path that is not a share path, and -1 when the new path
// does not fit.
struct MapCase {
  const char* path;
  int32_t result;
  const char* mapped;   // when the result is 1
};

TEST(MapShareToAutomountPath, MapsSharePathsOnly) {
  const MapCase cases[] = {
      {"\\\\host\\share\\ETC\\SystemRevisionInf.txt", 1,
       "/net/host/share/ETC/SystemRevisionInf.txt"},
      {"\\\\host\\share", 1, "/net/host/share"},
      {"\\\\host", 1, "/net/host"},
      {"\\\\\\x\\\\y", 1, "/net//x//y"},   // nothing is folded
      {"\\single\\backslash", 0, nullptr},
      {"C:\\cfg\\stn.txt", 0, nullptr},
      {"/tmp/file", 0, nullptr},
      {"", 0, nullptr},
      {nullptr, 0, nullptr},
  };
  for (const MapCase& c : cases) {
    SCOPED_TRACE(c.path ? c.path : "(null)");
    char out[64];
    std::memset(out, 'x', sizeof out);
    EXPECT_EQ(c.result, zel::platform::MapShareToAutomountPath(c.path, out, sizeof out));
    if (c.result == 1) {
      EXPECT_STREQ(c.mapped, out);
    } else {
      // The buffer was filled with 'x', so this shows that a path which is not mapped leaves its
      // first byte alone.
      EXPECT_EQ('x', out[0]);
    }
  }
}

TEST(MapShareToAutomountPath, RefusesAResultThatDoesNotFit) {
  const char* path = "\\\\host\\share";   // maps to 15 characters
  char out[16];
  // 15 characters need a 16th byte for the zero. A size of 15 is refused, not answered with a cut
  // path.
  EXPECT_EQ(-1, zel::platform::MapShareToAutomountPath(path, out, 15));
  EXPECT_EQ(1, zel::platform::MapShareToAutomountPath(path, out, 16));
  EXPECT_STREQ("/net/host/share", out);
}

}  // namespace
