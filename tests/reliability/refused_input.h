// The loaders of every file class as one table, for the tests of input a load must refuse.
#ifndef ZELCFG_TESTS_RELIABILITY_REFUSED_INPUT_H_
#define ZELCFG_TESTS_RELIABILITY_REFUSED_INPUT_H_

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "reliability/reliability_util.h"
#include "zelcfg.h"

namespace refused_input {

// What a load of the source gave, and how many records the object held afterwards.
struct Outcome {
  int32_t result;
  int32_t held;
};

inline int32_t Held(const ZelTgtStnInfo& o) { return o.m_lNumStn; }
inline int32_t Held(const ZelStnInfo& o) { return o.m_StnSlot.m_lNumStn; }
inline int32_t Held(const ZelStnTypeInfo& o) { return o.m_lNumStn; }
inline int32_t Held(const ZelSysStnInfo& o) { return o.m_lNumStn; }

// Loads `good` (which must load with records), then `source`, into one object.
template <typename FileClass>
Outcome LoadAfterGood(const std::string& good, const std::string& source, bool examine) {
  FileClass object;
  EXPECT_EQ(object.Load(good.c_str()), 0) << good;
  EXPECT_GT(Held(object), 0) << good;
  Outcome outcome{0, 0};
  if (examine) {
    reliability::CapturedStream report;
    outcome.result = object.Examine(source.c_str(), report.get());
  } else {
    outcome.result = object.Load(source.c_str());
  }
  outcome.held = Held(object);
  return outcome;
}

// ZelSysStnInfo has no Examine.
template <>
inline Outcome LoadAfterGood<ZelSysStnInfo>(const std::string& good, const std::string& source,
                                            bool) {
  ZelSysStnInfo object;
  EXPECT_EQ(object.Load(good.c_str()), 0) << good;
  EXPECT_GT(Held(object), 0) << good;
  Outcome outcome{object.Load(source.c_str()), 0};
  outcome.held = Held(object);
  if (outcome.held == 0) EXPECT_STREQ(object.QueryProjectName(), "");  // emptied whole
  return outcome;
}

struct Loader {
  const char* name;
  std::function<Outcome(const std::string& source)> run;
  // The system revision reader keeps what it held when the file cannot be opened (a read
  // error empties it, as it empties every object).
  bool keepsWhenNotOpened;
};

// The records `loader` holds after a load that was refused at the open.
inline int32_t HeldAfterRefusedOpen(const Loader& loader, const Outcome& outcome) {
  return loader.keepsWhenNotOpened ? outcome.held : 0;
}

// A load of a source into an object of `FileClass` that first held `good`.
template <typename FileClass>
std::function<Outcome(const std::string&)> LoadsInto(const std::string& good, bool examine) {
  return [good, examine](const std::string& source) {
    return LoadAfterGood<FileClass>(good, source, examine);
  };
}

// Load and Examine of each file class that has them.
inline std::vector<Loader> Loaders() {
  const std::string target = reliability::Example("target_plant.cfg");
  const std::string list = reliability::Example("station_list_plant.cfg");
  const std::string tests = std::string(ZELCFG_TEST_DATA_DIR) + "/..";
  const std::string types = tests + "/tool/fixtures/types_small.cfg";
  const std::string revision = tests + "/sysrev/golden/revision.txt";
  return {
      {"target Load", LoadsInto<ZelTgtStnInfo>(target, false), false},
      {"target Examine", LoadsInto<ZelTgtStnInfo>(target, true), false},
      {"list Load", LoadsInto<ZelStnInfo>(list, false), false},
      {"list Examine", LoadsInto<ZelStnInfo>(list, true), false},
      {"types Load", LoadsInto<ZelStnTypeInfo>(types, false), false},
      {"types Examine", LoadsInto<ZelStnTypeInfo>(types, true), false},
      {"revision Load", LoadsInto<ZelSysStnInfo>(revision, false), true},
  };
}

// How long a refused load may take before it counts as blocked: far more than it needs, even
// under Wine on a machine busy with other builds (20 s was once not enough there), and far
// less than the suite's time limit.
constexpr int kBlockedSeconds = 120;

// Runs `fn`; a call that has not returned after `seconds` ends the program with a message,
// as a load that blocks would otherwise hold the test until its time limit.
template <typename Fn>
void FinishesWithin(int seconds, Fn fn) {
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> finished = done->get_future();
  std::thread([done, fn]() {
    fn();
    done->set_value();
  }).detach();
  if (finished.wait_for(std::chrono::seconds(seconds)) != std::future_status::ready) {
    std::fprintf(stderr, "a load did not return within %d s\n", seconds);
    std::fflush(stderr);
    std::_Exit(1);
  }
}

}  // namespace refused_input

#endif  // ZELCFG_TESTS_RELIABILITY_REFUSED_INPUT_H_
