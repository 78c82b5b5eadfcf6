// Benchmarks of the loaders, the fault report, the writer and the comparison report at the
// largest sizes the files allow, each beside a floor measured in the same run: the least work
// that reaches the same result (reading the lines, splitting them, writing the bytes). After
// the runs the program prints the ratios against their targets, the growth of the loads with
// the file size, and the heap figures of one load of each kind. The targets are also measured
// by paired benchmarks (BM_Pair...), which alternate the work and its reference inside one
// benchmark: on a shared machine those ratios are the steady ones.
//
//   zelcfg_bench [benchmark flags] [--files=DIR] [--keep_files]
//   zelcfg_bench --write_files=DIR      writes the benchmark files into DIR and stops
//
// Run with --benchmark_repetitions=N: the ratios are then taken between medians.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "bench_files.h"
#include "heap_counter.h"
#include "zelcfg.h"

namespace {

using zelbench::ElementSet;

// Sizes go from small to large because PrintGrowth compares each one with the entry before it.
// WriteFiles makes a target file and a station list for every size here, so a size used elsewhere,
// such as the 2048 of BM_PairGrowthTargetLoad, must stay in this list.
const int32_t kSizes[] = {1024, 2048, zelbench::kLargestStationCount};
constexpr int32_t kLargest = zelbench::kLargestStationCount;

// The files of one run, all in one folder.
struct BenchFiles {
  // Taken without a trailing slash, since each path below adds its own. The paths are built anew
  // on each call, so main must set this before any of them is asked for.
  std::string dir;
  std::string Target(int32_t n) const { return dir + "/target_" + std::to_string(n) + ".txt"; }
  std::string TargetCopy() const { return dir + "/target_copy.txt"; }
  std::string TargetDifferent() const { return dir + "/target_different.txt"; }
  std::string TargetEmpty() const { return dir + "/target_empty.txt"; }
  std::string StationList(int32_t n) const {
    return dir + "/stations_" + std::to_string(n) + ".txt";
  }
  std::string AllFaults() const { return dir + "/all_faults.txt"; }
  std::string Saved() const { return dir + "/saved.txt"; }
  std::string SavedFloor() const { return dir + "/saved_floor.txt"; }
  std::string Report() const { return dir + "/report.txt"; }
};
// Benchmark functions receive nothing but the State, so they find their files through this global.
// main fills it once, before files are written or benchmarks run.
BenchFiles g_files;

// Each step runs only while the earlier ones succeeded, so the first failed write ends the work
// and the result is false.
bool WriteFiles() {
  bool ok = true;
  for (int32_t n : kSizes) {
    ok = ok && zelbench::WriteTargetFile(g_files.Target(n), n, ElementSet::kAll);
    ok = ok && zelbench::WriteStationList(g_files.StationList(n), n);
  }
  ok = ok && zelbench::WriteTargetFile(g_files.TargetCopy(), kLargest, ElementSet::kAll);
  // Same station count as the copy but another set of elements, which is what makes
  // BM_CompareDifferent expect verdict 0 where the copy gives 1.
  ok = ok &&
       zelbench::WriteTargetFile(g_files.TargetDifferent(), kLargest, ElementSet::kTwoOfThree);
  // A file with no stations: its load shows the fixed heap cost that PrintHeapFigures adds to its
  // limits.
  ok = ok && zelbench::WriteTargetFile(g_files.TargetEmpty(), 0, ElementSet::kAll);
  ok = ok && zelbench::WriteAllFaultsFile(g_files.AllFaults(), kLargest);
  return ok;
}

// Every valid file must examine without fault and hold all its stations; the faulty file must
// have exactly one fault per line. Nothing is measured on files that do not meet this.
bool CheckFiles() {
  // Unlike WriteFiles, this goes on after a failure, so one run reports all the files that are
  // wrong.
  bool ok = true;
  std::vector<std::string> targets = {g_files.TargetCopy(), g_files.TargetDifferent(),
                                      g_files.TargetEmpty()};
  for (int32_t n : kSizes) targets.push_back(g_files.Target(n));
  for (const std::string& path : targets) {
    ZelTgtStnInfo info;
    const int32_t faults = info.Examine(path.c_str(), stderr);
    if (faults != 0) {
      std::fprintf(stderr, "%s: Examine gives %d\n", path.c_str(), faults);
      ok = false;
    }
  }
  for (int32_t n : kSizes) {
    // A fresh object for each size, so the station count that is checked cannot be left over from
    // an earlier load.
    ZelTgtStnInfo target;
    const std::string path = g_files.Target(n);
    if (target.Load(path.c_str()) != 0 || target.m_lNumStn != n) {
      std::fprintf(stderr, "%s: Load does not give %d stations\n", path.c_str(), n);
      ok = false;
    }
    ZelStnInfo list;
    const std::string listPath = g_files.StationList(n);
    const int32_t faults = list.Examine(listPath.c_str(), stderr);
    // The order matters: Load is tried only when Examine found nothing, and the count is read only
    // after Load returned 0.
    if (faults != 0 || list.Load(listPath.c_str()) != 0 || list.m_StnSlot.m_lNumStn != n) {
      std::fprintf(stderr, "%s: Examine gives %d, or Load does not give %d stations\n",
                   listPath.c_str(), faults, n);
      ok = false;
    }
  }
  // This file is expected to give a fault on each of its lines, so the text is thrown away and
  // just the returned count is used.
  FILE* null = std::fopen("/dev/null", "w");
  ZelTgtStnInfo info;
  const int32_t faults = info.Examine(g_files.AllFaults().c_str(), null);
  std::fclose(null);
  const int64_t lines = zelbench::CountLines(g_files.AllFaults());
  if (faults != lines) {
    std::fprintf(stderr, "%s: %d faults in %lld lines\n", g_files.AllFaults().c_str(), faults,
                 static_cast<long long>(lines));
    ok = false;
  }
  return ok;
}

// ---- floors ----

// The line loop that also prints a three-line report per line: message, echo and caret.
size_t ReadSplitAndReport(const char* path, FILE* out) {
  FILE* in = std::fopen(path, "r");
  if (in == nullptr) return 0;
  // Filled on the first call and kept, so later calls do not pay for it. It has no terminating
  // zero and must be written with an explicit length. It is as large as `line`, whose last
  // possible comma is at index 2046, so at most 2047 dashes are needed.
  static char dashes[2048];
  if (dashes[0] == '\0') std::memset(dashes, '-', sizeof dashes);
  char line[2048];
  char echo[2048];
  size_t fields = 0;
  int lineNo = 1;
  while (std::fgets(line, sizeof line, in) != nullptr) {
    // The copy must be made before the split below, which overwrites the commas in `line` with
    // zeros. The extra byte carries the terminator that fputs needs.
    std::memcpy(echo, line, std::strlen(line) + 1);
    const char* firstComma = std::strchr(line, ',');
    // The caret goes under the first character after the first comma. For "12,ab" the comma is at
    // index 2, so column is 3: three dashes, then the caret below the "a". A line without a comma
    // gets no dashes and a caret at its start.
    const size_t column = firstComma != nullptr ? static_cast<size_t>(firstComma - line) + 1 : 0;
    // Each comma ends one field, and the increment after the loop counts the last one: "a,b,c" has
    // two commas and gives 3 fields.
    for (char* p = line; (p = std::strchr(p, ',')) != nullptr; ++fields) *p++ = '\0';
    ++fields;
    std::fprintf(out, "\"%s\"(%d):Error %s\n", path, lineNo++, "Invalid Station Number.");
    std::fputs(echo, out);
    std::fwrite(dashes, 1, column, out);
    std::fputs("^\n", out);
  }
  std::fclose(in);
  return fields;
}

// The bytes of a file as the writer would produce them (lines ended with CR LF).
std::string CrLfContents(const std::string& path) {
  std::string text;
  FILE* in = std::fopen(path.c_str(), "r");
  if (in == nullptr) return text;
  // `c` is an int so that EOF stays distinct from the byte 0xFF; it becomes a char only once it is
  // known to be a byte.
  for (int c; (c = std::fgetc(in)) != EOF;) {
    // "a\nb\n" has 4 bytes in the file and gives 6 here, one CR before each LF.
    if (c == '\n') text += '\r';
    text += static_cast<char>(c);
  }
  std::fclose(in);
  return text;
}

// Writes `bytes` as a replacement of `path` the safe way Save does: a temporary file beside
// it, synced to the disk, then moved over the target.
bool ReplaceWithBytes(const std::string& path, const std::string& bytes) {
  // The temporary file lies in the target's own folder, because rename cannot move a file from one
  // file system to another.
  const std::string temp = path + ".tmp";
  FILE* out = std::fopen(temp.c_str(), "wb");
  if (out == nullptr) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  // The flush must come before fsync, which sees only what has left the stdio buffer. In these
  // steps the call stands left of `&& ok`, so it runs even after an earlier failure and the stream
  // is closed in every case.
  ok = std::fflush(out) == 0 && ok;
  ok = fsync(fileno(out)) == 0 && ok;
  ok = std::fclose(out) == 0 && ok;
  // The old file is replaced only when all bytes were written, synced and closed; after any
  // failure it keeps its former contents.
  return ok && std::rename(temp.c_str(), path.c_str()) == 0;
}

// ---- benchmarks ----

void SetFileCounters(benchmark::State& state, const std::string& path) {
  state.counters["lines"] = static_cast<double>(zelbench::CountLines(path));
}

void BM_LineFloor(benchmark::State& state) {
  const std::string path = g_files.Target(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(zelbench::ReadAndSplitLines(path.c_str()));
  SetFileCounters(state, path);
}

void BM_TargetLoad(benchmark::State& state) {
  const std::string path = g_files.Target(static_cast<int32_t>(state.range(0)));
  // One object serves all iterations, so from the second one on Load runs on an object that
  // already holds a configuration. The paired benchmarks differ here: LoadTarget makes a new
  // object for each load.
  ZelTgtStnInfo info;
  for (auto _ : state) {
    // A run marked this way is passed over by RatioReporter, so a failed load leaves its row out
    // of the ratio table instead of giving a false ratio.
    if (info.Load(path.c_str()) != 0) state.SkipWithError("Load failed");
  }
  SetFileCounters(state, path);
}

void BM_StationListLineFloor(benchmark::State& state) {
  const std::string path = g_files.StationList(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(zelbench::ReadAndSplitLines(path.c_str()));
  SetFileCounters(state, path);
}

void BM_StationListLoad(benchmark::State& state) {
  const std::string path = g_files.StationList(static_cast<int32_t>(state.range(0)));
  ZelStnInfo info;
  for (auto _ : state) {
    if (info.Load(path.c_str()) != 0) state.SkipWithError("Load failed");
  }
  SetFileCounters(state, path);
}

void BM_ExamineFloor(benchmark::State& state) {
  // The report text is still formatted, but no disk takes part in the time. BM_ExamineAllFaults
  // writes to the same device, so the two stay comparable.
  FILE* null = std::fopen("/dev/null", "w");
  const std::string path = g_files.AllFaults();
  for (auto _ : state) benchmark::DoNotOptimize(ReadSplitAndReport(path.c_str(), null));
  std::fclose(null);
  SetFileCounters(state, path);
}

void BM_ExamineAllFaults(benchmark::State& state) {
  FILE* null = std::fopen("/dev/null", "w");
  const std::string path = g_files.AllFaults();
  ZelTgtStnInfo info;
  for (auto _ : state) benchmark::DoNotOptimize(info.Examine(path.c_str(), null));
  std::fclose(null);
  SetFileCounters(state, path);
}

void BM_SaveFloor(benchmark::State& state) {
  // The bytes are prepared before the loop, so the floor is just the write, the sync and the
  // rename.
  const std::string bytes = CrLfContents(g_files.Target(kLargest));
  for (auto _ : state) {
    if (!ReplaceWithBytes(g_files.SavedFloor(), bytes)) state.SkipWithError("write failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void BM_Save(benchmark::State& state) {
  ZelTgtStnInfo info;
  // Loading happens once, outside the timed loop. An error set before the loop makes the library
  // run no iteration of it, so Save is not called on an object that failed to load.
  if (info.Load(g_files.Target(kLargest).c_str()) != 0) state.SkipWithError("Load failed");
  for (auto _ : state) {
    if (info.Save(g_files.Saved().c_str(), nullptr) != 0) state.SkipWithError("Save failed");
  }
}

// Loading both files of a comparison: the floor of the comparison report.
void LoadBoth(benchmark::State& state, const std::string& remote) {
  const std::string local = g_files.Target(kLargest);
  ZelTgtStnInfo a, b;
  for (auto _ : state) {
    if (a.Load(local.c_str()) != 0 || b.Load(remote.c_str()) != 0)
      state.SkipWithError("Load failed");
  }
}

void Compare(benchmark::State& state, const std::string& remote, int expected) {
  const std::string local = g_files.Target(kLargest);
  const std::string report = g_files.Report();
  for (auto _ : state) {
    // Set anew in each iteration to a value that is neither expected verdict (1 for identical, 0
    // for different), so a call that leaves it untouched counts as an error.
    int verdict = -2;
    if (ZelCompareTgtStnInfo(report.c_str(), local.c_str(), remote.c_str(), &verdict) != 0 ||
        verdict != expected)
      state.SkipWithError("comparison did not give the expected verdict");
  }
}

void BM_LoadBothIdentical(benchmark::State& state) { LoadBoth(state, g_files.TargetCopy()); }
void BM_CompareIdentical(benchmark::State& state) { Compare(state, g_files.TargetCopy(), 1); }
void BM_LoadBothDifferent(benchmark::State& state) { LoadBoth(state, g_files.TargetDifferent()); }
void BM_CompareDifferent(benchmark::State& state) {
  Compare(state, g_files.TargetDifferent(), 0);
}

// ---- paired measurements ----
// On a shared machine the load changes between two benchmarks, so each pair below also runs
// its work and its reference alternately in one benchmark and reports the ratio of their CPU
// times as the counter "ratio" (the median over repetitions is the figure to read).

double ThreadCpuSeconds() {
  struct timespec now = {};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Sums both sides over all iterations and divides the sums, which gives long iterations more
// weight than a mean of single ratios would. The time the library itself prints for such a
// benchmark covers work and reference together; the counter is the figure that counts.
template <typename Work, typename Reference>
void Paired(benchmark::State& state, Work work, Reference reference, double referenceScale) {
  double workSeconds = 0;
  double referenceSeconds = 0;
  for (auto _ : state) {
    double start = ThreadCpuSeconds();
    work();
    // One clock reading both ends the work and starts the reference, so no time between the two is
    // lost.
    const double middle = ThreadCpuSeconds();
    reference();
    const double end = ThreadCpuSeconds();
    workSeconds += middle - start;
    referenceSeconds += end - middle;
  }
  // The scale makes references of another size comparable. With 4095 stations in 4.0 ms against
  // 2048 in 2.0 ms, the scale is 4095 / 2048, about 2.0, and the ratio is about 1.00: the time
  // grows in step with the size.
  state.counters["ratio"] = workSeconds / (referenceSeconds * referenceScale);
}

// The object is made and destroyed in here, so the paired figures include setting it up and
// freeing what it holds.
void LoadTarget(const std::string& path) {
  ZelTgtStnInfo info;
  benchmark::DoNotOptimize(info.Load(path.c_str()));
}

void BM_PairTargetLoadVsLineFloor(benchmark::State& state) {
  const std::string path = g_files.Target(kLargest);
  Paired(state, [&] { LoadTarget(path); },
         [&] { benchmark::DoNotOptimize(zelbench::ReadAndSplitLines(path.c_str())); }, 1);
}

void BM_PairStationListVsTargetLoad(benchmark::State& state) {
  const std::string list = g_files.StationList(kLargest);
  const std::string target = g_files.Target(kLargest);
  Paired(state,
         [&] {
           ZelStnInfo info;
           benchmark::DoNotOptimize(info.Load(list.c_str()));
         },
         [&] { LoadTarget(target); }, 1);
}

void BM_PairCompareVsLoadBoth(benchmark::State& state) {
  const std::string local = g_files.Target(kLargest);
  const std::string remote = g_files.TargetCopy();
  const std::string report = g_files.Report();
  Paired(state,
         [&] {
           // The verdict is not checked here, as a check would have no place in the timed work;
           // BM_CompareIdentical tests it on the same two files.
           int verdict = 0;
           ZelCompareTgtStnInfo(report.c_str(), local.c_str(), remote.c_str(), &verdict);
         },
         [&] {
           LoadTarget(local);
           LoadTarget(remote);
         },
         1);
}

// Time per station of the largest file over time per station of the file of `Arg` stations.
void BM_PairGrowthTargetLoad(benchmark::State& state) {
  // Must be one of kSizes, as no other target files exist.
  const int32_t smaller = static_cast<int32_t>(state.range(0));
  const std::string big = g_files.Target(kLargest);
  const std::string small = g_files.Target(smaller);
  Paired(state, [&] { LoadTarget(big); }, [&] { LoadTarget(small); },
         static_cast<double>(kLargest) / smaller);
}

// The names given here are also the keys by which PrintRatios finds its times. A name changed here
// but not there makes the row vanish without an error. Call this before RunSpecifiedBenchmarks.
void RegisterBenchmarks() {
  for (int32_t n : kSizes) {
    // Arg(n) adds the size to the name, as in "BM_LineFloor/2048", the form that SizeName builds.
    benchmark::RegisterBenchmark("BM_LineFloor", BM_LineFloor)->Arg(n);
    benchmark::RegisterBenchmark("BM_TargetLoad", BM_TargetLoad)->Arg(n);
  }
  for (int32_t n : kSizes) {
    benchmark::RegisterBenchmark("BM_StationListLineFloor", BM_StationListLineFloor)->Arg(n);
    benchmark::RegisterBenchmark("BM_StationListLoad", BM_StationListLoad)->Arg(n);
  }
  benchmark::RegisterBenchmark("BM_ExamineFloor", BM_ExamineFloor);
  benchmark::RegisterBenchmark("BM_ExamineAllFaults", BM_ExamineAllFaults);
  // Waiting for the sync costs hardly any CPU time, so with the default clock the library would
  // choose its iteration count from a figure far below the real duration.
  benchmark::RegisterBenchmark("BM_SaveFloor", BM_SaveFloor)->UseRealTime();
  benchmark::RegisterBenchmark("BM_Save", BM_Save)->UseRealTime();
  benchmark::RegisterBenchmark("BM_LoadBothIdentical", BM_LoadBothIdentical);
  benchmark::RegisterBenchmark("BM_CompareIdentical", BM_CompareIdentical);
  benchmark::RegisterBenchmark("BM_LoadBothDifferent", BM_LoadBothDifferent);
  benchmark::RegisterBenchmark("BM_CompareDifferent", BM_CompareDifferent);
  benchmark::RegisterBenchmark("BM_PairTargetLoadVsLineFloor", BM_PairTargetLoadVsLineFloor);
  benchmark::RegisterBenchmark("BM_PairStationListVsTargetLoad", BM_PairStationListVsTargetLoad);
  benchmark::RegisterBenchmark("BM_PairCompareVsLoadBoth", BM_PairCompareVsLoadBoth);
  benchmark::RegisterBenchmark("BM_PairGrowthTargetLoad", BM_PairGrowthTargetLoad)->Arg(2048);
}

// ---- the ratios of one run ----

struct Timing {
  double realNs = 0;
  double cpuNs = 0;
  double ratio = 0;  // the counter "ratio" of a paired measurement, else 0
};

// Keeps the time of every benchmark (the median when it was repeated) for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // The base class must still be called, since it prints the usual console table.
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      // With 5 repetitions the library reports five single runs and then the aggregates, all with
      // the same key, so just the median is taken. Without repetitions there is no median and the
      // single run is used.
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (!median && !single) continue;
      // The adjusted times come in the run's own unit: 2.5 with milliseconds becomes 2500000 ns.
      const double scale = NanosecondsPer(run.time_unit);
      const auto ratio = run.counters.find("ratio");
      m_times[Key(run)] = Timing{run.GetAdjustedRealTime() * scale,
                                 run.GetAdjustedCPUTime() * scale,
                                 ratio != run.counters.end() ? ratio->second.value : 0.0};
    }
  }

  // Gives null for a benchmark that was filtered out on the command line or failed, and callers
  // must test for it. The pointer stays valid while further runs are added, because map entries do
  // not move.
  const Timing* Find(const std::string& name) const {
    const auto it = m_times.find(name);
    return it == m_times.end() ? nullptr : &it->second;
  }

 private:
  static std::string Key(const Run& run) {
    // Built from the function name and the arguments alone. The full name would also carry parts
    // such as "/real_time", and the lookup of plain "BM_Save" would then fail.
    std::string key = run.run_name.function_name;
    if (!run.run_name.args.empty()) key += "/" + run.run_name.args;
    return key;
  }
  static double NanosecondsPer(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kSecond: return 1e9;
      case benchmark::kMillisecond: return 1e6;
      case benchmark::kMicrosecond: return 1e3;
      default: return 1;
    }
  }
  std::map<std::string, Timing> m_times;
};

std::string SizeName(const char* family, int32_t n) {
  return std::string(family) + "/" + std::to_string(n);
}

// One line of the ratio table: a measurement, its floor, the ratio and the target.
void PrintRatio(const RatioReporter& times, const std::string& what, const std::string& floor,
                double floorFactor, double target, bool useReal) {
  const Timing* a = times.Find(what);
  const Timing* b = times.Find(floor);
  if (a == nullptr || b == nullptr) return;
  const double ta = useReal ? a->realNs : a->cpuNs;
  const double tb = (useReal ? b->realNs : b->cpuNs) * floorFactor;
  const double ratio = ta / tb;
  // The floor's label may be a temporary string; it lives until the printf call has ended, so its
  // c_str() can be used here and must not be kept.
  std::printf("  %-30s %10.3f ms   %-26s %10.3f ms   %6.2f", what.c_str(), ta / 1e6,
              (floorFactor != 1 ? floor + " x" + std::to_string(static_cast<int>(floorFactor))
                                : floor).c_str(),
              tb / 1e6, ratio);
  if (target > 0) {
    std::printf("   <= %.2f %s\n", target, ratio <= target ? "met" : "NOT MET");
  } else {
    std::printf("\n");
  }
}

// The ratio was already scaled in Paired, so it is compared with the target as it stands.
void PrintPaired(const RatioReporter& times, const std::string& name, const char* what,
                 double target) {
  const Timing* t = times.Find(name);
  if (t == nullptr) return;
  std::printf("  %-48s %6.2f   <= %.2f %s\n", what, t->ratio, target,
              t->ratio <= target ? "met" : "NOT MET");
}

// Time per station at the larger size over time per station at the smaller one.
void PrintGrowth(const RatioReporter& times, const char* family) {
  std::printf("  %-24s", family);
  const Timing* previous = nullptr;
  int32_t previousN = 0;
  for (int32_t n : kSizes) {
    const Timing* t = times.Find(SizeName(family, n));
    if (t == nullptr) return;
    std::printf("  %5d: %8.3f ms", n, t->cpuNs / 1e6);
    // The smallest size has nothing to be compared with and shows its time alone.
    if (previous != nullptr) {
      // 1.0 ms for 1024 stations and 2.2 ms for 2048 give 2.2 / 2048 over 1.0 / 1024, which is
      // 1.10 and within the limit of 1.15.
      const double growth = (t->cpuNs / n) / (previous->cpuNs / previousN);
      std::printf(" (x%.2f per station%s)", growth, growth <= 1.15 ? "" : " NOT MET");
    }
    previous = t;
    previousN = n;
  }
  std::printf("\n");
}

void PrintRatios(const RatioReporter& times) {
  const std::string big = std::to_string(kLargest);
  std::printf("\nRatios of this run (CPU time; Save in real time, it syncs the file):\n");
  PrintRatio(times, "BM_TargetLoad/" + big, "BM_LineFloor/" + big, 1, 1.5, false);
  // The reference here is another load rather than a floor; the next row sets the same load
  // against its own line loop.
  PrintRatio(times, "BM_StationListLoad/" + big, "BM_TargetLoad/" + big, 1, 1.1, false);
  PrintRatio(times, "BM_StationListLoad/" + big, "BM_StationListLineFloor/" + big, 1, 0, false);
  PrintRatio(times, "BM_ExamineAllFaults", "BM_ExamineFloor", 1, 1.5, false);
  PrintRatio(times, "BM_Save", "BM_SaveFloor", 1, 2.0, true);
  PrintRatio(times, "BM_CompareIdentical", "BM_LoadBothIdentical", 1, 1.5, false);
  PrintRatio(times, "BM_CompareDifferent", "BM_LoadBothDifferent", 1, 0, false);
  std::printf("\nPaired in one benchmark (work and reference alternating; CPU time):\n");
  PrintPaired(times, "BM_PairTargetLoadVsLineFloor", "target file Load / fgets line loop", 1.5);
  PrintPaired(times, "BM_PairStationListVsTargetLoad", "station list Load / target file Load",
              1.1);
  PrintPaired(times, "BM_PairCompareVsLoadBoth", "comparison report / loading both files", 1.5);
  // The "/2048" is the argument given at registration and has to change together with it.
  PrintPaired(times, "BM_PairGrowthTargetLoad/2048",
              "target Load per station, 4095 / 2048 stations", 1.03);
  std::printf("\nGrowth with the file size (target: at most x1.15 per station):\n");
  PrintGrowth(times, "BM_LineFloor");
  PrintGrowth(times, "BM_TargetLoad");
  PrintGrowth(times, "BM_StationListLoad");
}

// ---- heap figures ----

template <typename Work>
zelbench::HeapFigures MeasureHeap(Work work) {
  zelbench::StartHeapMeasurement();
  work();
  return zelbench::StopHeapMeasurement();
}

void PrintHeapLine(const char* what, const zelbench::HeapFigures& h, int64_t lines) {
  std::printf("  %-34s %8lld allocations (%.3f per line)  peak %9lld bytes  kept %9lld bytes\n",
              what, static_cast<long long>(h.allocations),
              lines > 0 ? static_cast<double>(h.allocations) / static_cast<double>(lines) : 0.0,
              static_cast<long long>(h.peakBytes), static_cast<long long>(h.endBytes));
}

// Reads the benchmark files again, so it must run before RemoveFiles.
void PrintHeapFigures() {
  const std::string target = g_files.Target(kLargest);
  const std::string list = g_files.StationList(kLargest);
  const int64_t targetLines = zelbench::CountLines(target);
  const int64_t listLines = zelbench::CountLines(list);
  {
    // The thread's parse state and the runtime's first allocations are made before the
    // figures are taken.
    ZelTgtStnInfo warm;
    warm.Load(g_files.TargetEmpty().c_str());
  }
  std::printf("\nHeap during one load (every malloc and operator new of the process):\n");

  ZelTgtStnInfo empty;
  const zelbench::HeapFigures fixed =
      MeasureHeap([&] { empty.Load(g_files.TargetEmpty().c_str()); });
  PrintHeapLine("target file without stations", fixed, 0);

  ZelTgtStnInfo info;
  const zelbench::HeapFigures load = MeasureHeap([&] { info.Load(target.c_str()); });
  PrintHeapLine(("target file, " + std::to_string(kLargest) + " stations").c_str(), load,
                targetLines);
  const int64_t loaded =
      static_cast<int64_t>(info.m_lNumStn) * static_cast<int64_t>(sizeof(ZelTgtStn));
  // With records of 100 bytes, 4095 stations would make 409500 bytes loaded and a limit of 819000
  // plus the fixed peak. The types are signed because the line below prints peak minus limit,
  // which is negative when the peak stays under it.
  const int64_t limit = 2 * loaded + fixed.peakBytes;
  // The records wait in the temporary table, held in one block that grows with them and at
  // the end becomes the station array; the limit leaves room for a second copy of them.
  std::printf("    loaded configuration %lld bytes (%d x %zu); peak %lld <= 2 x loaded + fixed "
              "%lld: %s (by %lld bytes)\n",
              static_cast<long long>(loaded), info.m_lNumStn, sizeof(ZelTgtStn),
              static_cast<long long>(load.peakBytes), static_cast<long long>(limit),
              load.peakBytes <= limit ? "met" : "NOT MET",
              static_cast<long long>(load.peakBytes - limit));

  ZelStnInfo stations;
  const zelbench::HeapFigures listLoad = MeasureHeap([&] { stations.Load(list.c_str()); });
  PrintHeapLine(("station list, " + std::to_string(kLargest) + " stations").c_str(), listLoad,
                listLines);
  // The loaded size is what the heap still holds after the load, not a count times sizeof, so
  // everything the list keeps is included.
  const int64_t listLimit = 2 * listLoad.endBytes + fixed.peakBytes;
  std::printf("    loaded list %lld bytes (%zu per station object); peak %lld <= 2 x loaded + "
              "fixed %lld: %s\n",
              static_cast<long long>(listLoad.endBytes), sizeof(ZelStn),
              static_cast<long long>(listLoad.peakBytes), static_cast<long long>(listLimit),
              listLoad.peakBytes <= listLimit ? "met" : "NOT MET");

  // Opened before and closed after the measurement, so neither call enters the figures.
  FILE* null = std::fopen("/dev/null", "w");
  ZelTgtStnInfo examined;
  const zelbench::HeapFigures examine =
      MeasureHeap([&] { examined.Examine(g_files.AllFaults().c_str(), null); });
  std::fclose(null);
  PrintHeapLine("Examine of the all-faults file", examine,
                zelbench::CountLines(g_files.AllFaults()));

  int verdict = 0;
  const zelbench::HeapFigures compare = MeasureHeap([&] {
    ZelCompareTgtStnInfo(g_files.Report().c_str(), target.c_str(), g_files.TargetCopy().c_str(),
                         &verdict);
  });
  // Both files are read, and the copy was written with the same size and elements, hence twice the
  // lines.
  PrintHeapLine("comparison report, identical files", compare, 2 * targetLines);
}

// ---- command line ----

bool TakeOption(int* argc, char** argv, const char* name, std::string* value) {
  const size_t len = std::strlen(name);
  for (int i = 1; i < *argc; ++i) {
    if (std::strncmp(argv[i], name, len) != 0) continue;
    // The character after the name decides: "--files=/tmp/x" gives "/tmp/x", a bare "--keep_files"
    // gives "1", and a longer word such as "--files2" is no match, so the search goes on.
    if (argv[i][len] == '=') {
      *value = argv[i] + len + 1;
    } else if (argv[i][len] == '\0') {
      *value = "1";
    } else {
      continue;
    }
    // Closes the gap by moving later arguments one place down: with 4 arguments and a match at 1,
    // entries 2 and 3 move to 1 and 2, and the count becomes 3.
    for (int j = i; j + 1 < *argc; ++j) argv[j] = argv[j + 1];
    --*argc;
    return true;
  }
  return false;
}

// Names each file that a run can create; a new path in BenchFiles belongs here too. Files that a
// filtered run never wrote are simply not found.
void RemoveFiles() {
  std::vector<std::string> paths = {g_files.TargetCopy(), g_files.TargetDifferent(),
                                    g_files.TargetEmpty(), g_files.AllFaults(), g_files.Saved(),
                                    g_files.SavedFloor(), g_files.Report()};
  for (int32_t n : kSizes) {
    paths.push_back(g_files.Target(n));
    paths.push_back(g_files.StationList(n));
  }
  for (const std::string& p : paths) std::remove(p.c_str());
  // rmdir takes only an empty folder, so one that holds anything else is left in place.
  rmdir(g_files.dir.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  std::string writeDir, filesDir, keep;
  // Handled first, as this mode measures nothing and needs no benchmark flags. The files are
  // checked here as well, so a success means they are fit for use.
  if (TakeOption(&argc, argv, "--write_files", &writeDir)) {
    g_files.dir = writeDir;
    if (!WriteFiles() || !CheckFiles()) return 1;
    std::printf("benchmark files written to %s\n", writeDir.c_str());
    return 0;
  }
  const bool keepFiles = TakeOption(&argc, argv, "--keep_files", &keep);
  bool madeDir = false;
  if (TakeOption(&argc, argv, "--files", &filesDir)) {
    g_files.dir = filesDir;
  } else {
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char templ[] = "/tmp/zelcfg-bench-XXXXXX";
    if (mkdtemp(templ) == nullptr) return 1;
    g_files.dir = templ;
    // Marks the folder as made by this run; a folder given with --files is never removed.
    madeDir = true;
  }

  // Must follow the TakeOption calls: the library removes its own flags from argv, and whatever is
  // left then counts as a mistake.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!WriteFiles() || !CheckFiles()) {
    std::fprintf(stderr, "the benchmark files are not as they must be; nothing measured\n");
    return 1;
  }
  std::printf("files in %s: %lld lines in the largest target file, %lld in the station list, "
              "%lld in the all-faults file\n",
              g_files.dir.c_str(),
              static_cast<long long>(zelbench::CountLines(g_files.Target(kLargest))),
              static_cast<long long>(zelbench::CountLines(g_files.StationList(kLargest))),
              static_cast<long long>(zelbench::CountLines(g_files.AllFaults())));

  RegisterBenchmarks();
  RatioReporter reporter;
  // Fills the reporter while the benchmarks run, so PrintRatios has nothing to show before this
  // returns.
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintRatios(reporter);
  PrintHeapFigures();
  benchmark::Shutdown();
  if (madeDir && !keepFiles) RemoveFiles();
  return 0;
}
