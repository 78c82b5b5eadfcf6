// Every thread that loads a file gets its own parse state and token array (about 3 KB); the
// array must go when the thread ends, in the DLL as well, so that a manager that starts a
// thread per job does not grow without end. 20,000 short-lived threads load a file each;
// the memory of the process must stay where it was (the leak would be about 61 MB).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "threads/process_memory.h"
#include "support/test_files.h"
#include "zelcfg.h"

namespace {

constexpr int kThreads = 20000;
constexpr int kAtOnce = 8;
constexpr size_t kAllowedGrowth = 4u * 1024 * 1024;

// Runs `count` threads, `kAtOnce` at a time, each loading `path` once.
void LoadInThreads(const std::string& path, int count) {
  for (int done = 0; done < count; done += kAtOnce) {
    std::vector<std::thread> batch;
    for (int i = 0; i < kAtOnce; ++i) {
      batch.emplace_back([&path] {
        ZelTgtStnInfo info;
        EXPECT_EQ(info.Load(path.c_str()), 0);
      });
    }
    for (std::thread& t : batch) t.join();
  }
}

TEST(ThreadEnd, TwentyThousandLoadingThreadsLeaveNoMemoryBehind) {
  const std::string path = zel_test::ExamplePath("target_one_station.cfg");
  LoadInThreads(path, 200);  // the heap and the runtime settle first
  const size_t before = threads_test::ProcessMemoryBytes();
  if (before == 0) GTEST_SKIP() << "no memory figure on this platform";
  LoadInThreads(path, kThreads);
  const size_t after = threads_test::ProcessMemoryBytes();
  EXPECT_LT(after, before + kAllowedGrowth) << "before " << before << " bytes, after " << after;
}

}  // namespace
