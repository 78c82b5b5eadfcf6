// Loads one configuration file a given number of times and prints the result: a small
// program to run under a profiler (valgrind --tool=callgrind) without the benchmark harness.
//   zelcfg_load_once target|stations|examine|faults|stationfaults FILE [TIMES]
//   zelcfg_load_once compare LOCAL REMOTE REPORT
//   zelcfg_load_once save FILE COPY
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "zelcfg.h"

namespace {

// The records of `faults`, counted: the least a caller of ExamineFaults does with them.
void ZEL_STDCALL CountRecord(const ZELFAULT*, void* context) { ++*static_cast<long*>(context); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s target|stations|examine|faults|stationfaults FILE [TIMES]\n"
                 "       %s compare LOCAL REMOTE REPORT\n       %s save FILE COPY\n",
                 argv[0], argv[0], argv[0]);
    return 2;
  }
  if (std::strcmp(argv[1], "compare") == 0 && argc > 4) {
    int verdict = -2;
    const int32_t result = ZelCompareTgtStnInfo(argv[4], argv[2], argv[3], &verdict);
    std::printf("%d %d\n", result, verdict);
    return 0;
  }
  if (std::strcmp(argv[1], "save") == 0 && argc > 3) {
    ZelTgtStnInfo info;
    const int32_t loaded = info.Load(argv[2]);
    std::printf("%d %d\n", loaded, info.Save(argv[3], nullptr));
    return 0;
  }
  const int times = argc > 3 ? std::atoi(argv[3]) : 1;
  int32_t result = 0;
  for (int i = 0; i < times; ++i) {
    if (std::strcmp(argv[1], "stations") == 0) {
      ZelStnInfo list;
      result = list.Load(argv[2]);
    } else if (std::strcmp(argv[1], "examine") == 0) {
      FILE* null = std::fopen("/dev/null", "w");
      ZelTgtStnInfo info;
      result = info.Examine(argv[2], null);
      std::fclose(null);
    } else if (std::strcmp(argv[1], "stationfaults") == 0) {
      long records = 0;
      ZelStnInfo list;
      result = list.ExamineFaults(argv[2], CountRecord, &records);
    } else if (std::strcmp(argv[1], "faults") == 0) {
      long records = 0;
      ZelTgtStnInfo info;
      result = info.ExamineFaults(argv[2], CountRecord, &records);
    } else {
      ZelTgtStnInfo info;
      result = info.Load(argv[2]);
    }
  }
  std::printf("%d\n", result);
  return 0;
}
