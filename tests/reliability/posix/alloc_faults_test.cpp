// Allocation faults: every allocation that a load, an import, a save or a comparison makes is
// failed in turn, one per run. Each call must return its documented code, leave its object
// either as a successful call leaves it or in its documented failure state, and leak nothing.
//
// The library's calls of malloc, calloc, realloc and operator new reach the counting wrappers
// below through the linker's --wrap option (the program links the library's static archive),
// so only the library's own allocations are failed, not those of the C library or the test
// framework. Each run happens in a new thread so that the per-thread token array, allocated
// on a thread's first load, is among the allocations failed.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <thread>

#include "reliability/reliability_util.h"
#include "zelcfg.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define ZELCFG_HAVE_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define ZELCFG_HAVE_LEAK_CHECK 1
#endif
#endif

namespace {

// Allocation counting of the thread that runs the call under test.
thread_local bool t_counting = false;
std::atomic<long> g_allocations{0};   // allocations counted so far
std::atomic<long> g_failAt{0};        // the allocation to fail (1-based); 0 none
std::atomic<long> g_failed{0};        // allocations failed

// Whether the allocation that is about to happen may succeed.
bool Grant() {
  if (!t_counting) return true;
  const long number = ++g_allocations;
  if (number == g_failAt.load()) {
    ++g_failed;
    return false;
  }
  return true;
}

}  // namespace

extern "C" {
void* __real_malloc(size_t size);
void* __real_calloc(size_t count, size_t size);
void* __real_realloc(void* p, size_t size);
void* __real__Znwm(size_t size);
void* __real__Znam(size_t size);
void* __real__ZnwmRKSt9nothrow_t(size_t size, const std::nothrow_t&);
void* __real__ZnamRKSt9nothrow_t(size_t size, const std::nothrow_t&);

void* __wrap_malloc(size_t size) { return Grant() ? __real_malloc(size) : nullptr; }
void* __wrap_calloc(size_t count, size_t size) {
  return Grant() ? __real_calloc(count, size) : nullptr;
}
void* __wrap_realloc(void* p, size_t size) { return Grant() ? __real_realloc(p, size) : nullptr; }
// The throwing forms: the library must catch what they throw, or better not use them.
void* __wrap__Znwm(size_t size) {
  if (!Grant()) throw std::bad_alloc();
  return __real__Znwm(size);
}
void* __wrap__Znam(size_t size) {
  if (!Grant()) throw std::bad_alloc();
  return __real__Znam(size);
}
void* __wrap__ZnwmRKSt9nothrow_t(size_t size, const std::nothrow_t& tag) {
  return Grant() ? __real__ZnwmRKSt9nothrow_t(size, tag) : nullptr;
}
void* __wrap__ZnamRKSt9nothrow_t(size_t size, const std::nothrow_t& tag) {
  return Grant() ? __real__ZnamRKSt9nothrow_t(size, tag) : nullptr;
}
}  // extern "C"

namespace {

using reliability::CapturedStream;
using reliability::Example;
using reliability::ReadFile;

// Runs `step` (preparation or inspection inside a call under test) without counting.
// A template, so that no std::function (which may allocate) stands between.
template <typename Step>
void Uncounted(Step&& step) {
  t_counting = false;
  step();
  t_counting = true;
}

// One run of `call` in a new thread with allocation `failAt` failed (0: none). Returns the
// number of allocations the call made; `*escaped` tells whether an exception left it.
long RunCounted(const std::function<void()>& call, long failAt, bool* escaped) {
  g_allocations = 0;
  g_failed = 0;
  g_failAt = failAt;
  *escaped = false;
  std::thread worker([&call, escaped] {
    t_counting = true;
    try {
      call();
    } catch (...) {
      *escaped = true;
    }
    t_counting = false;
  });
  worker.join();
  g_failAt = 0;
  return g_allocations.load();
}

bool NoLeaks() {
#if defined(ZELCFG_HAVE_LEAK_CHECK)
  return __lsan_do_recoverable_leak_check() == 0;
#else
  return true;
#endif
}

// Runs `call` once without fault to learn how many allocations it makes, then once for each
// of them failed; `check(failAt)` judges the outcome of every run (0: the fault-free one).
// Returns the number of allocations of the fault-free run.
long ForEveryAllocation(const std::function<void()>& call,
                        const std::function<void(long)>& check) {
  bool escaped = false;
  const long total = RunCounted(call, 0, &escaped);
  EXPECT_FALSE(escaped);
  check(0);
  for (long n = 1; n <= total; ++n) {
    SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(total) +
                 " failed");
    RunCounted(call, n, &escaped);
    EXPECT_FALSE(escaped) << "an exception left the library";
    EXPECT_EQ(1, g_failed.load());
    check(n);
    if (::testing::Test::HasFailure()) return total;
  }
  EXPECT_TRUE(NoLeaks());
  return total;
}

// How many times `needle` stands in `text`.
int Occurrences(const std::string& text, const std::string& needle) {
  int count = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
    ++count;
  }
  return count;
}

bool SameStations(const ZelTgtStnInfo& a, const ZelTgtStnInfo& b) {
  return a.m_lNumStn == b.m_lNumStn && a.m_lVersion == b.m_lVersion &&
         (a.m_lNumStn == 0 ||
          memcmp(a.m_pTgtStns, b.m_pTgtStns, sizeof(ZelTgtStn) * a.m_lNumStn) == 0);
}

bool IsEmpty(const ZelTgtStnInfo& info) {
  return info.m_lNumStn == 0 && info.m_pTgtStns == nullptr && info.m_lVersion == 0 &&
         info.m_szProjectName[0] == '\0';
}

bool IsEmpty(const ZelStnInfo& list) {
  return list.m_StnSlot.m_lNumStn == 0 && list.m_lVersion == 0 && list.m_pCmnt == nullptr &&
         list.m_szProjectName[0] == '\0';
}

// A load either succeeds completely or fails with -1 or a count of faults that are all
// memory faults (the files are clean), and the object is then empty.
// Examine under every allocation fault: the object stays empty, and a positive result counts
// exactly the faults printed, a memory fault among them. A station whose STN line failed makes
// its later lines fail too (-25), so the memory fault need not be the only one.
template <class Info>
void ExpectExamineUnderAllocationFaults(const std::string& path) {
  int32_t result = 0;
  std::string report;
  ForEveryAllocation([&] {
    CapturedStream out;
    Info examined;
    result = examined.Examine(path.c_str(), out.get());
    Uncounted([&] { report = out.Text(); });
    if (!IsEmpty(examined)) result = -100;
  }, [&](long) {
    EXPECT_TRUE(result >= -1) << result;
    if (result > 0) EXPECT_LE(1, Occurrences(report, "):Error Memory Allocation Failure."));
    if (result >= 0) EXPECT_EQ(result, Occurrences(report, "):Error ")) << report;
  });
}

TEST(AllocationFaults, TargetStationFileLoadAndExamine) {
  const std::string path = Example("target_plant.cfg");
  ZelTgtStnInfo reference;
  ASSERT_EQ(0, reference.Load(path.c_str()));

  ZelTgtStnInfo info;
  int32_t result = 0;
  const long total = ForEveryAllocation([&] { result = info.Load(path.c_str()); },
                                        [&](long failAt) {
    if (result == 0) {
      EXPECT_TRUE(SameStations(info, reference));
      EXPECT_STREQ(reference.m_szProjectName, info.m_szProjectName);
    } else {
      EXPECT_TRUE(result == -1 || result > 0) << result;
      EXPECT_TRUE(IsEmpty(info));
    }
    EXPECT_TRUE(failAt != 0 || result == 0);
  });
  ASSERT_GT(total, 0) << "the load allocates nothing: the wrappers do not reach the library";

  ExpectExamineUnderAllocationFaults<ZelTgtStnInfo>(path);
}

TEST(AllocationFaults, StationListLoadAndExamine) {
  const std::string path = Example("station_list_plant.cfg");
  ZelStnInfo reference;
  ASSERT_EQ(0, reference.Load(path.c_str()));
  ZelTgtStnInfo referenceTargets;
  referenceTargets = reference.m_StnSlot;

  ZelStnInfo list;
  int32_t result = 0;
  ForEveryAllocation([&] { result = list.Load(path.c_str()); }, [&](long) {
    if (result == 0) {
      ASSERT_EQ(reference.m_StnSlot.m_lNumStn, list.m_StnSlot.m_lNumStn);
      EXPECT_EQ(1, list.m_StnSlot.IsValid());
      for (int32_t i = 0; i < list.m_StnSlot.m_lNumStn; ++i) {
        const ZelStn* a = reference.m_StnSlot.Enum(static_cast<uint32_t>(i));
        const ZelStn* b = list.m_StnSlot.Enum(static_cast<uint32_t>(i));
        EXPECT_EQ(0, memcmp(&a->m_TgtStn, &b->m_TgtStn, sizeof(ZelTgtStn))) << i;
        EXPECT_EQ(a->QueryLogPath() == nullptr, b->QueryLogPath() == nullptr) << i;
        EXPECT_STREQ(a->m_Remote, b->m_Remote) << i;
      }
      EXPECT_EQ(reference.QueryCmnt() == nullptr, list.QueryCmnt() == nullptr);
    } else {
      EXPECT_TRUE(result == -1 || result > 0) << result;
      EXPECT_TRUE(IsEmpty(list));
    }
  });

  ExpectExamineUnderAllocationFaults<ZelStnInfo>(path);
}

TEST(AllocationFaults, StationTypeAndSystemRevisionFiles) {
  const std::string types = std::string(ZELCFG_TEST_DATA_DIR) + "/../stntype/golden/types.cfg";
  ZelStnTypeInfo referenceTypes;
  ASSERT_EQ(0, referenceTypes.Load(types.c_str()));
  ZelStnTypeInfo typeInfo;
  int32_t result = 0;
  ZelStnType* first = nullptr;
  ForEveryAllocation([&] { result = typeInfo.Load(types.c_str()); }, [&](long) {
    if (result == 0) {
      EXPECT_EQ(referenceTypes.QueryNumStn(), typeInfo.QueryNumStn());
    } else {
      EXPECT_TRUE(result == -1 || result > 0) << result;
      EXPECT_EQ(0, typeInfo.QueryNumStn());
      EXPECT_EQ(-3, typeInfo.Enum(0, &first));
    }
  });

  const std::string revision =
      std::string(ZELCFG_TEST_DATA_DIR) + "/../sysrev/golden/revision.txt";
  ZelSysStnInfo referenceRevision;
  const int32_t expected = referenceRevision.Load(revision.c_str());
  ZelSysStnInfo sysInfo;
  // Every run starts from an empty reader, which a failure before reading leaves as it was.
  const ZelSysStnInfo empty;
  ForEveryAllocation([&] {
    Uncounted([&] { sysInfo = empty; });
    result = sysInfo.Load(revision.c_str());
  }, [&](long) {
    if (result == expected) {
      ASSERT_EQ(referenceRevision.m_lNumStn, sysInfo.m_lNumStn);
      EXPECT_EQ(0, memcmp(referenceRevision.m_pSysInfs, sysInfo.m_pSysInfs,
                          sizeof(ZelSysStn) * sysInfo.m_lNumStn));
    } else {
      EXPECT_EQ(-1, result);
      EXPECT_EQ(0, sysInfo.m_lNumStn);
      EXPECT_EQ(nullptr, sysInfo.m_pSysInfs);
    }
  });
}

// An import either copies everything or leaves the destination as it was.
TEST(AllocationFaults, ImportsCopyAllOrNothing) {
  ZelTgtStnInfo source;
  ASSERT_EQ(0, source.Load(Example("target_plant.cfg").c_str()));
  ZelTgtStnInfo before;
  ASSERT_EQ(0, before.Load(Example("target_one_station.cfg").c_str()));
  ZelTgtStnInfo target;
  ForEveryAllocation([&] {
    Uncounted([&] { target = before; });  // only the import is under test
    target.Import(&source);
  }, [&](long) {
    EXPECT_TRUE(SameStations(target, source) || SameStations(target, before));
  });

  ZelStnInfo list;
  ASSERT_EQ(0, list.Load(Example("station_list_plant.cfg").c_str()));
  ZelTgtStnInfo fromSlot;
  ForEveryAllocation([&] {
    Uncounted([&] { fromSlot = before; });
    fromSlot.Import(&list.m_StnSlot);
  }, [&](long) {
    EXPECT_TRUE(fromSlot.m_lNumStn == list.m_StnSlot.m_lNumStn ||
                SameStations(fromSlot, before));
  });

  ZelStnInfo oldList;
  ASSERT_EQ(0, oldList.Load(Example("station_list_one_station.cfg").c_str()));
  for (const bool deep : {false, true}) {
    SCOPED_TRACE(deep ? "DeepImport" : "Import");
    ZelStnInfo copy;
    ForEveryAllocation([&] {
      Uncounted([&] { copy.DeepImport(&oldList); });
      if (deep) {
        copy.DeepImport(&list);
      } else {
        copy.Import(&list);
      }
    }, [&](long) {
      const int32_t held = copy.m_StnSlot.m_lNumStn;
      EXPECT_EQ(1, copy.m_StnSlot.IsValid());
      if (deep) {
        // Station copies that cannot be made are left out; the rest are kept.
        EXPECT_LE(held, list.m_StnSlot.m_lNumStn);
      } else {
        EXPECT_TRUE(held == list.m_StnSlot.m_lNumStn || held == oldList.m_StnSlot.m_lNumStn);
      }
    });
    copy.DeleteContents();
  }

  ZelStnTypeInfo types;
  ASSERT_EQ(0, types.Load(
      (std::string(ZELCFG_TEST_DATA_DIR) + "/../stntype/golden/types.cfg").c_str()));
  ZelStnTypeInfo typeCopy;
  ForEveryAllocation([&] { typeCopy.Import(&types); }, [&](long failAt) {
    if (failAt == 0) EXPECT_EQ(types.QueryNumStn(), typeCopy.QueryNumStn());
    EXPECT_TRUE(typeCopy.QueryNumStn() == types.QueryNumStn() || typeCopy.QueryNumStn() == 0);
  });
}

// Save: 0 and the new file, or a failure code and the old file untouched; nothing else left
// in the folder.
TEST(AllocationFaults, SavesKeepTheOldFileWhenTheyFail) {
  ZelTgtStnInfo info;
  ASSERT_EQ(0, info.Load(Example("target_plant.cfg").c_str()));
  const std::string path = "alloc_fault_target.cfg";
  const std::string old = "INFO,5,2000,1,1,1,1,1,1,1\nPROJECT,OLD\n";
  int32_t result = 0;
  ForEveryAllocation([&] {
    Uncounted([&] { reliability::WriteFile(path, old); });
    result = info.Save(path.c_str(), nullptr);
  }, [&](long) {
    if (result == 0) {
      ZelTgtStnInfo again;
      EXPECT_EQ(0, again.Load(path.c_str()));
      EXPECT_EQ(info.m_lNumStn, again.m_lNumStn);
    } else {
      EXPECT_TRUE(result == -4 || result == -5) << result;
      EXPECT_EQ(old, ReadFile(path));
    }
  });

  ZelStnInfo list;
  ASSERT_EQ(0, list.Load(Example("station_list_plant.cfg").c_str()));
  ForEveryAllocation([&] {
    Uncounted([&] { reliability::WriteFile(path, old); });
    result = list.Save(path.c_str());
  }, [&](long) {
    if (result == 0) {
      ZelStnInfo again;
      EXPECT_EQ(0, again.Load(path.c_str()));
    } else {
      EXPECT_TRUE(result == -4 || result == -5) << result;
      EXPECT_EQ(old, ReadFile(path));
    }
  });
}

// The comparison report: a report with the right verdict, or a verdict of -1 with the load
// failure in the report, or -4 / -5 with an old report left as it was.
TEST(AllocationFaults, ComparisonReport) {
  const std::string local = Example("target_plant.cfg");
  const std::string report = "alloc_fault.report";
  const std::string old = "an old report\n";
  int32_t result = 0;
  int32_t verdict = 7;
  ForEveryAllocation([&] {
    Uncounted([&] { reliability::WriteFile(report, old); });
    verdict = 7;
    result = ZelCompareTgtStnInfo(report.c_str(), local.c_str(), local.c_str(), &verdict);
  }, [&](long failAt) {
    const std::string text = ReadFile(report);
    if (result == 0) {
      EXPECT_TRUE(verdict == 1 || verdict == -1) << verdict;
      if (failAt == 0) EXPECT_EQ(1, verdict);
      if (verdict == -1) {
        EXPECT_TRUE(text.find("Loading failed.") != std::string::npos ||
                    text.find("Syntax error.") != std::string::npos) << text;
      }
      EXPECT_NE(std::string::npos, text.find("End of Report."));
    } else {
      EXPECT_TRUE(result == -4 || result == -5) << result;
      EXPECT_EQ(old, text);
    }
  });

  ZelTgtStnInfo a;
  ZelTgtStnInfo b;
  ASSERT_EQ(0, a.Load(local.c_str()));
  ASSERT_EQ(0, b.Load(Example("target_one_station.cfg").c_str()));
  int same = -1;
  ForEveryAllocation([&] {
    CapturedStream out;
    same = a.CompareTgtStnInfo(b, out.get());
  }, [&](long) { EXPECT_EQ(0, same); });
}

}  // namespace
