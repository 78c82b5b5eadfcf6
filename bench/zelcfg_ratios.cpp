// The ratio program: each piece of work of the library beside its floor, the least work that
// reaches the same result (reading and splitting the lines, writing the same bytes), timed in
// one run with work and floor alternating round by round, so that a change in the machine's
// load meets both. Built natively and against the Windows DLL (run under Wine there), with
// the system's own clocks: CPU time of the thread natively, QueryPerformanceCounter on
// Windows, whose thread times are too coarse for runs of a few milliseconds.
//
//   zelcfg_ratios [--files=DIR] [--rounds=N] [--table=FILE] [--outputs=DIR] [--only=GROUP]
//
// Without --files the files are written into a scratch folder and removed afterwards.
// --table writes the figures as tab-separated lines (for bench/side_by_side.py); --outputs
// writes what Save, Examine and both comparisons produce from the files into DIR, to compare
// builds byte for byte. --only measures one group of figures: loads, save, examine or
// comparisons (while working on one of them).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bench_files.h"
#include "bench_platform.h"
#include "zelcfg.h"

namespace {

using zelbench::ElementSet;

constexpr int32_t kLargest = zelbench::kLargestStationCount;
constexpr int32_t kHalf = 2048;

struct Files {
  std::string dir;
  std::string Path(const std::string& name) const { return dir + "/" + name; }
  std::string Target(int32_t n) const { return Path("target_" + std::to_string(n) + ".txt"); }
  std::string Copy() const { return Path("target_copy.txt"); }
  std::string Different() const { return Path("target_different.txt"); }
  std::string StationList() const { return Path("stations_4095.txt"); }
  std::string AllFaults() const { return Path("all_faults.txt"); }
  std::string Scratch(const char* name) const { return Path(std::string("scratch_") + name); }
};
Files g_files;

// Where every floor leaves its count of fields: a store the optimiser must keep, so the
// splitting that produces the count stays in the program (only the reading would be left of a
// floor whose result is never used).
volatile size_t g_floorSink;

void Keep(size_t fields) { g_floorSink = g_floorSink + fields; }

bool WriteFiles() {
  return zelbench::WriteTargetFile(g_files.Target(kLargest), kLargest, ElementSet::kAll) &&
         zelbench::WriteTargetFile(g_files.Target(kHalf), kHalf, ElementSet::kAll) &&
         zelbench::WriteTargetFile(g_files.Copy(), kLargest, ElementSet::kAll) &&
         zelbench::WriteTargetFile(g_files.Different(), kLargest, ElementSet::kTwoOfThree) &&
         zelbench::WriteStationList(g_files.StationList(), kLargest) &&
         zelbench::WriteAllFaultsFile(g_files.AllFaults(), kLargest);
}

std::vector<std::string> AllFilePaths() {
  return {g_files.Target(kLargest), g_files.Target(kHalf), g_files.Copy(), g_files.Different(),
          g_files.StationList(),    g_files.AllFaults()};
}

// ---- file contents ----

// The lines of a text, each with its "\n", grouped `per` to a piece.
std::vector<std::string> LinePieces(const std::string& text, int per) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start;
    for (int i = 0; i < per && end < text.size(); ++i) {
      const size_t newline = text.find('\n', end);
      end = newline == std::string::npos ? text.size() : newline + 1;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end;
  }
  return pieces;
}

// ---- the work ----

int32_t LoadTarget(const std::string& path) {
  ZelTgtStnInfo info;
  return info.Load(path.c_str());
}

int32_t LoadStationList(const std::string& path) {
  ZelStnInfo info;
  return info.Load(path.c_str());
}

// The records of a detailed check, counted: the least a caller of ExamineFaults does with
// them.
void ZEL_STDCALL CountRecord(const ZELFAULT*, void* context) { ++*static_cast<long*>(context); }

template <typename FileClass>
int32_t ExamineFaultsOf(const std::string& path) {
  long records = 0;
  FileClass file;
  return file.ExamineFaults(path.c_str(), CountRecord, &records);
}

template <typename FileClass>
int32_t ExamineTextOf(const std::string& path, const std::string& report) {
  FILE* out = std::fopen(report.c_str(), "w");
  if (out == nullptr) return -2;
  FileClass file;
  const int32_t faults = file.Examine(path.c_str(), out);
  std::fclose(out);
  return faults;
}

int32_t ExamineInto(const std::string& path, const std::string& report) {
  return ExamineTextOf<ZelTgtStnInfo>(path, report);
}

int32_t Compare(const std::string& remote, const std::string& report) {
  int verdict = -2;
  const int32_t result = ZelCompareTgtStnInfo(report.c_str(), g_files.Target(kLargest).c_str(),
                                              remote.c_str(), &verdict);
  return result != 0 ? result : verdict;
}

// ---- the floors ----

// Counts the fields of a block; a line may continue into the next block.
size_t SplitBlock(const char* p, const char* end) {
  size_t fields = 0;
  while (p < end) {
    const char* newline = static_cast<const char*>(std::memchr(p, '\n', end - p));
    const char* lineEnd = newline != nullptr ? newline : end;
    for (const char* c = p;
         (c = static_cast<const char*>(std::memchr(c, ',', lineEnd - c))) != nullptr; ++c) {
      ++fields;
    }
    ++fields;
    p = lineEnd + 1;
  }
  return fields;
}

// The system's unbuffered read in large blocks, every line end and comma found by memchr.
size_t ReadRawAndSplit(const std::string& path) {
  const intptr_t file = zelbench::OpenRaw(path.c_str());
  if (file == -1) return 0;
  static char block[64 * 1024];
  size_t fields = 0;
  long got;
  while ((got = zelbench::ReadRaw(file, block, sizeof block)) > 0)
    fields += SplitBlock(block, block + got);
  zelbench::CloseRaw(file);
  return fields;
}

// The fgets loop over the faulty file that writes, for every line, the report's three lines
// of it (message, echo and caret), given in `pieces`, to a text stream.
size_t ReadSplitAndWrite(const std::string& path, const std::string& report,
                         const std::vector<std::string>& pieces) {
  FILE* in = std::fopen(path.c_str(), "r");
  FILE* out = std::fopen(report.c_str(), "w");
  size_t fields = 0;
  if (in != nullptr && out != nullptr) {
    char line[2048];
    size_t piece = 0;
    while (std::fgets(line, sizeof line, in) != nullptr) {
      for (char* p = line; (p = std::strchr(p, ',')) != nullptr; ++fields) *p++ = '\0';
      ++fields;
      if (piece < pieces.size()) {
        std::fwrite(pieces[piece].data(), 1, pieces[piece].size(), out);
        ++piece;
      }
    }
    for (; piece < pieces.size(); ++piece)
      std::fwrite(pieces[piece].data(), 1, pieces[piece].size(), out);
  }
  if (in != nullptr) std::fclose(in);
  if (out != nullptr) std::fclose(out);
  return fields;
}

// ---- timing ----

struct Clocks {
  double wall;
  double cpu;
};

Clocks Now() { return Clocks{zelbench::WallSeconds(), zelbench::ThreadCpuSeconds()}; }

struct Sample {
  double workWall, workCpu, floorWall, floorCpu;
};

struct Figure {
  std::string name;
  std::string floorName;
  double work = 0;       // median seconds of the work, on the clock of the figure
  double floor = 0;      // median seconds of the floor, scaled
  double ratio = 0;      // median of the rounds' ratios
  double target = 0;     // 0: reported only
  const char* clock = "";
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n == 0 ? 0 : (n % 2 != 0 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

int g_rounds = 11;
std::vector<Figure> g_figures;

// Runs work and floor alternately, once each to warm up, then `g_rounds` rounds.
std::vector<Sample> Alternate(const std::function<void()>& work,
                              const std::function<void()>& floor) {
  work();
  floor();
  std::vector<Sample> samples;
  for (int r = 0; r < g_rounds; ++r) {
    const Clocks a = Now();
    work();
    const Clocks b = Now();
    floor();
    const Clocks c = Now();
    samples.push_back(Sample{b.wall - a.wall, b.cpu - a.cpu, c.wall - b.wall, c.cpu - b.cpu});
  }
  return samples;
}

// A figure of `samples` on the wall clock or on the CPU clock; the floor is multiplied by
// `floorScale` (a per-station comparison of two sizes).
Figure MakeFigure(const std::vector<Sample>& samples, bool cpu, double floorScale) {
  std::vector<double> work, floor, ratio;
  for (const Sample& s : samples) {
    const double w = cpu ? s.workCpu : s.workWall;
    const double f = (cpu ? s.floorCpu : s.floorWall) * floorScale;
    work.push_back(w);
    floor.push_back(f);
    if (f > 0) ratio.push_back(w / f);
  }
  Figure figure;
  figure.work = Median(work);
  figure.floor = Median(floor);
  figure.ratio = Median(ratio);
  figure.clock = cpu ? "cpu" : "wall";
  return figure;
}

// The clock of the figures: the thread's CPU time where it is fine enough, else the wall.
bool UseCpuClock() { return zelbench::CpuClockIsFine(); }

void Record(Figure figure, const std::string& name, const std::string& floorName,
            double target) {
  figure.name = name;
  figure.floorName = floorName;
  figure.target = target;
  g_figures.push_back(figure);
  std::printf("  %-40s %9.3f ms  %-34s %9.3f ms  %6.2f", name.c_str(), figure.work * 1e3,
              floorName.c_str(), figure.floor * 1e3, figure.ratio);
  if (target > 0) {
    std::printf("  <= %.2f %-7s", target, figure.ratio <= target ? "met" : "NOT MET");
  } else {
    std::printf("  %-15s", "");
  }
  std::printf(" (%s)\n", figure.clock);
  std::fflush(stdout);
}

void Measure(const std::string& name, const std::string& floorName, double target,
             const std::function<void()>& work, const std::function<void()>& floor,
             double floorScale = 1) {
  Record(MakeFigure(Alternate(work, floor), UseCpuClock(), floorScale), name, floorName,
         target);
}

// Page faults per load, over `loads` loads (each into a fresh object); -1 when the system
// counts none.
double PageFaultsPerLoad(const std::function<void()>& load, int loads) {
  load();
  const int64_t before = zelbench::PageFaults();
  for (int i = 0; i < loads; ++i) load();
  const int64_t after = zelbench::PageFaults();
  if (before < 0 || after < 0) return -1;
  return static_cast<double>(after - before) / loads;
}

// ---- the figures ----

void MeasureLoads() {
  const std::string big = g_files.Target(kLargest);
  Measure("target Load", "fgets + comma split", 1.5, [&] { LoadTarget(big); },
          [&] { Keep(zelbench::ReadAndSplitLines(big.c_str())); });
  Measure("target Load", "raw read + memchr", 1.6, [&] { LoadTarget(big); },
          [&] { Keep(ReadRawAndSplit(big)); });
  const std::string half = g_files.Target(kHalf);
  Measure("target Load per station, 4095", "the same at 2048", 1.03, [&] { LoadTarget(big); },
          [&] { LoadTarget(half); }, static_cast<double>(kLargest) / kHalf);
  const std::string list = g_files.StationList();
  Measure("station list Load", "target Load", 1.1, [&] { LoadStationList(list); },
          [&] { LoadTarget(big); });
}

// The CPU figure where the thread clock only moves in steps of 10 to 16 ms, as long as a
// whole save or longer: every round runs the work and then the floor kBatch times in a row,
// and the ratio is that of the sums over all rounds, so that each side spans dozens of steps
// of the clock instead of a few. The floor of a save takes about 1 ms of CPU: 40 in a row
// over 11 rounds are some 45 steps, where a step gained or lost at the ends of each round
// moves the ratio by a few hundredths (with 10 in a row it moved by a tenth or more).
Figure SummedCpuFigure(const std::function<void()>& work, const std::function<void()>& floor) {
  constexpr int kBatch = 40;
  const auto batch = [](const std::function<void()>& f) {
    return [&f] {
      for (int i = 0; i < kBatch; ++i) f();
    };
  };
  double w = 0, f = 0;
  for (const Sample& s : Alternate(batch(work), batch(floor))) {
    w += s.workCpu;
    f += s.floorCpu;
  }
  Figure cpu;
  cpu.work = w / (g_rounds * kBatch);
  cpu.floor = f / (g_rounds * kBatch);
  cpu.ratio = f > 0 ? w / f : 0;
  cpu.clock = "cpu, summed";
  return cpu;
}

void MeasureSave() {
  ZelTgtStnInfo info;
  if (info.Load(g_files.Target(kLargest).c_str()) != 0) return;
  const std::string saved = g_files.Scratch("saved.txt");
  const std::string floorPath = g_files.Scratch("saved_floor.txt");
  // The floor writes exactly the bytes Save writes (the loaded file has a comment line and
  // lines that Save puts together), as Save writes them.
  if (info.Save(saved.c_str(), nullptr) != 0) return;
  const std::string bytes = zelbench::FileContents(saved, "rb");
  const std::function<void()> save = [&] { info.Save(saved.c_str(), nullptr); };
  const std::function<void()> floor = [&] { zelbench::ReplaceWithBytes(floorPath, bytes); };
  const std::vector<Sample> samples = Alternate(save, floor);
  Figure wall = MakeFigure(samples, false, 1);
  Record(wall, "Save (wall)", "same bytes + sync + rename", 1.5);
  Figure cpu = zelbench::CpuClockIsFine() ? MakeFigure(samples, true, 1)
                                           : SummedCpuFigure(save, floor);
  Record(cpu, "Save (CPU)", "same bytes + sync + rename", 2.0);
}

void MeasureExamine() {
  const std::string faults = g_files.AllFaults();
  const std::string report = g_files.Scratch("examine.txt");
  const std::string floorReport = g_files.Scratch("examine_floor.txt");
  ExamineInto(faults, report);
  const std::vector<std::string> pieces = LinePieces(zelbench::FileContents(report, "r"), 3);
  const double target = std::strcmp(zelbench::SystemName(), "Windows") == 0 ? 2.0 : 1.5;
  Measure("Examine, a fault on every line", "fgets + split + same report", target,
          [&] { ExamineInto(faults, report); },
          [&] { Keep(ReadSplitAndWrite(faults, floorReport, pieces)); });
  // The detailed check (the tool's check, the language server) of a clean file beside the
  // text report of the same file: warnings are looked for on every element.
  const std::string big = g_files.Target(kLargest);
  Measure("target ExamineFaults, clean file", "target Examine of the same file", 1.2,
          [&] { ExamineFaultsOf<ZelTgtStnInfo>(big); },
          [&] { ExamineTextOf<ZelTgtStnInfo>(big, report); });
  const std::string list = g_files.StationList();
  Measure("station list ExamineFaults, clean file", "station list Examine of the same", 1.2,
          [&] { ExamineFaultsOf<ZelStnInfo>(list); },
          [&] { ExamineTextOf<ZelStnInfo>(list, report); });
}

void MeasureComparisons() {
  const std::string big = g_files.Target(kLargest);
  const std::string report = g_files.Scratch("report.txt");
  const std::string floorReport = g_files.Scratch("report_floor.txt");
  Measure("comparison, identical files", "loading both", 1.3,
          [&] { Compare(g_files.Copy(), report); },
          [&] {
            LoadTarget(big);
            LoadTarget(g_files.Copy());
          });
  Compare(g_files.Different(), report);
  const std::string bytes = zelbench::FileContents(report, "rb");
  Measure("comparison, all-different files", "loading both + same report", 1.6,
          [&] { Compare(g_files.Different(), report); },
          [&] {
            LoadTarget(big);
            LoadTarget(g_files.Different());
            zelbench::ReplaceWithBytes(floorReport, bytes);
          });
  Measure("comparison, all-different files", "loading both", 0,
          [&] { Compare(g_files.Different(), report); },
          [&] {
            LoadTarget(big);
            LoadTarget(g_files.Different());
          });
}

// One line of page faults per load; `target` 0: reported only.
void RecordPageFaults(const char* name, double perLoad, double target) {
  if (perLoad < 0) {
    std::printf("  %-40s not counted by this system\n", name);
    return;
  }
  std::printf("  %-40s %9.1f per load", name, perLoad);
  if (target > 0) {
    std::printf(" (target: no fault storm, at most %.0f)  %s", target,
                perLoad <= target ? "met" : "NOT MET");
  }
  std::printf("\n");
  Figure figure;
  figure.name = name;
  figure.floorName = "-";
  figure.work = perLoad;
  figure.ratio = perLoad;
  figure.target = target;
  figure.clock = "count";
  g_figures.push_back(figure);
}

void MeasurePageFaults() {
  const std::string target = g_files.Target(kLargest);
  const std::string list = g_files.StationList();
  RecordPageFaults("page faults per target Load",
                   PageFaultsPerLoad([&] { LoadTarget(target); }, 20), 16);
  RecordPageFaults("page faults per station list Load",
                   PageFaultsPerLoad([&] { LoadStationList(list); }, 20), 0);
}

// ---- outputs for comparing builds ----

bool WriteOutputs(const std::string& dir) {
  ZelTgtStnInfo info;
  bool ok = info.Load(g_files.Target(kLargest).c_str()) == 0 &&
            info.Save((dir + "/saved.txt").c_str(), nullptr) == 0;
  ExamineInto(g_files.AllFaults(), dir + "/examine.txt");
  ok = Compare(g_files.Copy(), dir + "/compare_identical.txt") == 1 && ok;
  ok = Compare(g_files.Different(), dir + "/compare_different.txt") == 0 && ok;
  return ok;
}

// ---- the table file ----

void WriteTable(const std::string& path) {
  FILE* out = std::fopen(path.c_str(), "w");
  if (out == nullptr) return;
  for (const Figure& f : g_figures) {
    std::fprintf(out, "%s\t%s\t%.6f\t%.6f\t%.4f\t%.2f\t%s\n", f.name.c_str(),
                 f.floorName.c_str(), f.work * 1e3, f.floor * 1e3, f.ratio, f.target, f.clock);
  }
  std::fclose(out);
}

// ---- command line ----

bool TakeOption(int argc, char** argv, const char* name, std::string* value) {
  const size_t len = std::strlen(name);
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], name, len) == 0 && argv[i][len] == '=') {
      *value = argv[i] + len + 1;
      return true;
    }
  }
  return false;
}

void RemoveFiles() {
  for (const std::string& p : AllFilePaths()) std::remove(p.c_str());
  const char* scratch[] = {"saved.txt",   "saved_floor.txt", "examine.txt", "examine_floor.txt",
                           "report.txt",  "report_floor.txt"};
  for (const char* name : scratch) std::remove(g_files.Scratch(name).c_str());
  zelbench::RemoveFolder(g_files.dir);
}

}  // namespace

int main(int argc, char** argv) {
  std::string filesDir, rounds, table, outputs, only;
  const bool givenFiles = TakeOption(argc, argv, "--files", &filesDir);
  if (TakeOption(argc, argv, "--rounds", &rounds)) g_rounds = std::max(1, std::atoi(rounds.c_str()));
  TakeOption(argc, argv, "--table", &table);
  TakeOption(argc, argv, "--outputs", &outputs);
  TakeOption(argc, argv, "--only", &only);
  g_files.dir = givenFiles ? filesDir : zelbench::MakeScratchFolder();
  if (g_files.dir.empty()) {
    std::fprintf(stderr, "no scratch folder\n");
    return 1;
  }
  if (!givenFiles || zelbench::FileContents(g_files.AllFaults(), "rb").empty()) {
    if (!WriteFiles()) {
      std::fprintf(stderr, "the benchmark files cannot be written in %s\n", g_files.dir.c_str());
      return 1;
    }
  }
  if (!outputs.empty()) {
    // The scratch folder goes as after a measuring run: a folder left behind would give the
    // next run another name, and the file names that the outputs quote would differ.
    const bool written = WriteOutputs(outputs);
    if (!givenFiles) RemoveFiles();
    return written ? 0 : 1;
  }

  std::printf("%s: work beside its floor, %d rounds alternating, medians\n",
              zelbench::SystemName(), g_rounds);
  const struct {
    const char* name;
    void (*measure)();
  } groups[] = {{"loads", MeasureLoads},
                {"loads", MeasurePageFaults},
                {"save", MeasureSave},
                {"examine", MeasureExamine},
                {"comparisons", MeasureComparisons}};
  for (const auto& group : groups) {
    if (only.empty() || only == group.name) group.measure();
  }
  if (!table.empty()) WriteTable(table);
  if (!givenFiles) RemoveFiles();
  return 0;
}
