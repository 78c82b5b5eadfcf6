// Input that a load must refuse rather than read: a folder, a device or a file whose reading
// fails is no configuration (-4, the object emptied, never a short success), and a file
// beyond the bounds of a load is refused (-12) instead of being read on and on. Devices are
// named by their POSIX paths, which Wine maps as well; on a Windows without them the open
// fails, which gives -4 too.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "frame/load_driver.h"
#include "reliability/refused_input.h"
#include "reliability/reliability_util.h"
#include "zelcfg.h"

namespace {

using refused_input::FinishesWithin;
using refused_input::kBlockedSeconds;
using refused_input::HeldAfterRefusedOpen;
using refused_input::Loaders;
using refused_input::Outcome;

// Every way of reading a file, each first loaded with a good file so that a failed load is
// seen to empty it.
TEST(RefusedInput, FoldersDevicesAndUnreadableFilesFailWithMinus4AndEmptyTheObject) {
  const std::string folder = zel_test::TempPath("a-folder");
  std::filesystem::create_directories(folder);
  // Reading the process's own memory at offset 0 fails (EIO): a regular file that cannot be
  // read.
  const std::string unreadable = "/proc/self/mem";
  const std::string notOpened[] = {folder, "/dev/zero", "/dev/urandom", "/dev/null"};
  for (const auto& loader : Loaders()) {
    SCOPED_TRACE(loader.name);
    FinishesWithin(kBlockedSeconds, [&] {
      const Outcome outcome = loader.run(unreadable);
      EXPECT_EQ(outcome.result, -4);
      EXPECT_EQ(outcome.held, 0);
    });
    for (const std::string& source : notOpened) {
      SCOPED_TRACE(source);
      FinishesWithin(kBlockedSeconds, [&] {
        const Outcome outcome = loader.run(source);
        EXPECT_EQ(outcome.result, -4);
        EXPECT_EQ(outcome.held, HeldAfterRefusedOpen(loader, outcome));
      });
    }
  }
}

// A file of `lines` empty lines after the header lines of every file class.
std::string HeaderAndEmptyLines(int32_t lines) {
  std::string text = "INFO,5\nPROJECT,P\n";
  text.append(static_cast<size_t>(lines) - 2, '\n');
  return text;
}

TEST(RefusedInput, LoadsReadAtMostTheirBoundOfLines) {
  const std::string atBound = zel_test::TempPath("at-line-bound.cfg");
  const std::string beyond = zel_test::TempPath("beyond-line-bound.cfg");
  reliability::WriteFile(atBound, HeaderAndEmptyLines(zel::kMaxLoadLines));
  reliability::WriteFile(beyond, HeaderAndEmptyLines(zel::kMaxLoadLines + 1));
  for (const auto& loader : Loaders()) {
    SCOPED_TRACE(loader.name);
    EXPECT_GE(loader.run(atBound).result, 0);
    const Outcome outcome = loader.run(beyond);
    EXPECT_EQ(outcome.result, -12);
    EXPECT_EQ(outcome.held, 0);
  }
}

// A sparse file of zero bytes one byte longer than the bound: the driver counts bytes, the
// system revision reader (whose lines of zero bytes are each one fgets call) its position.
TEST(RefusedInput, LoadsReadAtMostTheirBoundOfBytes) {
  const std::string beyond = zel_test::TempPath("beyond-byte-bound.cfg");
  reliability::WriteFile(beyond, "");
  std::filesystem::resize_file(beyond, zel::kMaxLoadBytes + 1);
  for (const auto& loader : Loaders()) {
    SCOPED_TRACE(loader.name);
    const Outcome outcome = loader.run(beyond);
    EXPECT_EQ(outcome.result, -12);
    EXPECT_EQ(outcome.held, 0);
  }
  std::filesystem::remove(beyond);
}

}  // namespace
