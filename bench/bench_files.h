// Deterministic generator of the largest configuration files the library accepts, for the
// benchmarks and for timing the command-line tool.
#ifndef ZELCFG_BENCH_BENCH_FILES_H_
#define ZELCFG_BENCH_BENCH_FILES_H_

#include <cstddef>
#include <cstdint>
#include <string>

namespace zelbench {

constexpr int32_t kLargestStationCount = 4095;  // the most a target station file may hold

// Which elements each station carries.
enum class ElementSet {
  kAll,          // every element its group, sub-groups, kind and side admit, at every unit
  kTwoOfThree,   // the same with every third of them left out (differs on every station)
};

// Writes a target station file of `stations` stations (at most 4095, each with a distinct
// bus address), cycling over the groups that allow units besides the primary one; every
// station uses every unit its group allows. Returns false when the file cannot be written.
bool WriteTargetFile(const std::string& path, int32_t stations, ElementSet elements);

// Writes the station list file holding the same stations as WriteTargetFile with
// ElementSet::kAll, each enabled, monitored by station 1 of its domain and with a LOG line
// naming the folder of its logs.
bool WriteStationList(const std::string& path, int32_t stations);

// Writes a faulty copy of every line of WriteTargetFile(stations, kAll) but its comment: every
// line has a fault, and none is left for the end of the file.
bool WriteAllFaultsFile(const std::string& path, int32_t stations);

// The floor of a load: reads the file line by line with the C library's fgets (a text
// stream) and cuts every line at its commas. Returns the number of fields.
size_t ReadAndSplitLines(const char* path);

// The number of lines of a file, for per-line figures.
int64_t CountLines(const std::string& path);

// The bytes of a file as stored (mode "rb"), or as a text stream gives them ("r"); "" when it
// cannot be read.
std::string FileContents(const std::string& path, const char* mode);

}  // namespace zelbench

#endif  // ZELCFG_BENCH_BENCH_FILES_H_
