// Different threads using different objects at the same time: each load, examination and
// save sees only its own file, and stations constructed concurrently never share an id.
// Built with ThreadSanitizer this also shows any data race in the library's shared state.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "reliability/reliability_util.h"
#include "zelcfg.h"

namespace {

using reliability::Example;
using reliability::ReadFile;

constexpr int kThreads = 8;
constexpr int kRounds = 12;

// What one thread found wrong; empty when all was well.
struct Outcome {
  std::string fault;
};

// Counts the error records of a check; the sink's context is an int32_t.
void ZEL_STDCALL CountErrors(const ZELFAULT* fault, void* context) {
  if (fault->lSeverity == ZEL_SEVERITY_ERROR) ++*static_cast<int32_t*>(context);
}

// Loads the target file, examines the faulty one (as a report and as records), saves a copy
// under a name of its own, loads that again and compares; every step must give what a single
// thread gets.
void TargetWork(int thread, const ZelTgtStnInfo& expected, int32_t expectedFaults,
                const std::string& expectedReport, Outcome* outcome) {
  const std::string saved = "concurrent_target_" + std::to_string(thread) + ".cfg";
  for (int round = 0; round < kRounds && outcome->fault.empty(); ++round) {
    ZelTgtStnInfo info;
    if (info.Load(Example("target_plant.cfg").c_str()) != 0 ||
        info.m_lNumStn != expected.m_lNumStn) {
      outcome->fault = "load of target_plant.cfg";
      return;
    }
    reliability::CapturedStream report;
    ZelTgtStnInfo examined;
    if (examined.Examine(Example("target_with_faults.cfg").c_str(), report.get()) !=
            expectedFaults ||
        report.Text() != expectedReport) {
      outcome->fault = "examination of target_with_faults.cfg";
      return;
    }
    int32_t records = 0;
    if (examined.ExamineFaults(Example("target_with_faults.cfg").c_str(), CountErrors,
                               &records) != expectedFaults ||
        records != expectedFaults) {
      outcome->fault = "fault records of target_with_faults.cfg";
      return;
    }
    if (info.Save(saved.c_str(), nullptr) != 0) {
      outcome->fault = "save";
      return;
    }
    ZelTgtStnInfo again;
    reliability::CapturedStream comparison;
    if (again.Load(saved.c_str()) != 0 ||
        info.CompareTgtStnInfo(again, comparison.get()) != 1) {
      outcome->fault = "reload of the saved file";
      return;
    }
  }
}

// The same for the station list file.
void ListWork(int thread, int32_t expectedStations, Outcome* outcome) {
  const std::string saved = "concurrent_list_" + std::to_string(thread) + ".cfg";
  for (int round = 0; round < kRounds && outcome->fault.empty(); ++round) {
    ZelStnInfo list;
    if (list.Load(Example("station_list_plant.cfg").c_str()) != 0 ||
        list.m_StnSlot.m_lNumStn != expectedStations) {
      outcome->fault = "load of station_list_plant.cfg";
      return;
    }
    if (list.Save(saved.c_str()) != 0) {
      outcome->fault = "save of the list";
      return;
    }
    ZelStnInfo again;
    if (again.Load(saved.c_str()) != 0 || again.m_StnSlot.m_lNumStn != expectedStations) {
      outcome->fault = "reload of the saved list";
      return;
    }
    ZelStnInfo examined;
    if (examined.Examine(saved.c_str(), nullptr) != 0) {
      outcome->fault = "examination of the saved list";
      return;
    }
  }
}

TEST(Concurrency, LoadsExaminationsAndSavesInManyThreadsKeepToTheirOwnFiles) {
  // What one thread alone gets, to hold every thread's results against.
  ZelTgtStnInfo expected;
  ASSERT_EQ(0, expected.Load(Example("target_plant.cfg").c_str()));
  reliability::CapturedStream report;
  ZelTgtStnInfo examined;
  const int32_t faults = examined.Examine(Example("target_with_faults.cfg").c_str(),
                                          report.get());
  ASSERT_GT(faults, 0);
  const std::string expectedReport = report.Text();
  ZelStnInfo list;
  ASSERT_EQ(0, list.Load(Example("station_list_plant.cfg").c_str()));
  const int32_t stations = list.m_StnSlot.m_lNumStn;

  std::vector<Outcome> outcomes(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    if (t % 2 == 0) {
      threads.emplace_back(TargetWork, t, std::cref(expected), faults,
                           std::cref(expectedReport), &outcomes[t]);
    } else {
      threads.emplace_back(ListWork, t, stations, &outcomes[t]);
    }
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ("", outcomes[t].fault) << "thread " << t;
}

TEST(Concurrency, StationsConstructedAtOnceGetDistinctIds) {
  constexpr int kPerThread = 2000;
  std::vector<std::vector<uint32_t>> ids(kThreads);
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&ids, &go, t] {
      while (!go.load()) std::this_thread::yield();
      for (int i = 0; i < kPerThread; ++i) {
        // Both constructors take an id; a copy never takes its source's.
        ZelStn stn;
        ZelStn copy(stn);
        ids[t].push_back(stn.m_dwId);
        ids[t].push_back(copy.m_dwId);
      }
    });
  }
  go = true;
  for (std::thread& thread : threads) thread.join();

  std::set<uint32_t> distinct;
  for (const std::vector<uint32_t>& list : ids) {
    distinct.insert(list.begin(), list.end());
    // Within one thread the ids rise: each is taken from the shared counter.
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
  }
  EXPECT_EQ(static_cast<size_t>(kThreads) * kPerThread * 2, distinct.size());
}

}  // namespace
