// A fault sink that is no code (a data address passed where a function is expected) is
// refused (-2) before the check runs, instead of being jumped to: the Windows build probes
// the sink's page.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "support/test_files.h"
#include "zelcfg_c.h"

namespace {

TEST(FaultSinkProbe, DataAddressIsRefused) {
  static const char kData[64] = "not code";
  ZelFaultSink sink = nullptr;
  const void* address = kData;
  std::memcpy(&sink, &address, sizeof sink);
  ZelcTgtFile* file = nullptr;
  ASSERT_EQ(ZelcTgtFileCreate(&file), 0);
  const std::string path = zel_test::ExamplePath("target_with_faults.cfg");
  EXPECT_EQ(ZelcTgtFileExamine(file, path.c_str(), sink, nullptr), -2);
  const char text[] = "INFO,5\nBAD\n";
  EXPECT_EQ(ZelcTgtFileExamineBuffer(file, "x.cfg", text, sizeof text - 1, sink, nullptr), -2);
  ZelcTgtFileDestroy(file);
}

}  // namespace
