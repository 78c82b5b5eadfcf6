// Loads one configuration file a given number of times and prints the result: a small
// program to run under a profiler (valgrind --tool=callgrind) without the benchmark harness.
//   zelcfg_load_once target|stations|examine FILE [TIMES]
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "zelcfg.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s target|stations|examine FILE [TIMES]\n", argv[0]);
    return 2;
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
    } else {
      ZelTgtStnInfo info;
      result = info.Load(argv[2]);
    }
  }
  std::printf("%d\n", result);
  return 0;
}
