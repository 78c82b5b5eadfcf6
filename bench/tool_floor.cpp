// The library call each command of the zelcfg tool makes, alone in a process: the floor
// that bench/tool_ratios.py times the tool against, whole process against whole process.
//   zelcfg_tool_floor check FILE            Examine, the report on standard output
//   zelcfg_tool_floor show FILE             Load
//   zelcfg_tool_floor fmt FILE              Load, the records' writers on standard output
//   zelcfg_tool_floor compare LOCAL REMOTE REPORT   the comparison report to REPORT
#include <cstdio>
#include <cstring>

#include "zelcfg.h"

namespace {

int Check(const char* path) {
  ZelTgtStnInfo info;
  return info.Examine(path, stdout) < 0 ? 2 : 0;
}

int Show(const char* path) {
  ZelTgtStnInfo info;
  return info.Load(path) == 0 ? 0 : 2;
}

int Fmt(const char* path) {
  ZelTgtStnInfo info;
  if (info.Load(path) != 0) return 2;
  info.WriteInfo(stdout);
  for (int32_t i = 0; i < info.m_lNumStn; ++i) {
    info.m_pTgtStns[i].WriteTgtStn(stdout);
    info.m_pTgtStns[i].WriteTgtStnSri(stdout);
  }
  return std::fflush(stdout) == 0 ? 0 : 2;
}

int Compare(const char* local, const char* remote, const char* report) {
  int32_t verdict = -1;
  return ZelCompareTgtStnInfo(report, local, remote, &verdict) == 0 ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Standard output in large pieces, as the tool writes it (the C runtime of Windows would
  // write a character device such as NUL a byte at a time).
  static char buffer[64 * 1024];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  if (argc == 3 && std::strcmp(argv[1], "check") == 0) return Check(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "show") == 0) return Show(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "fmt") == 0) return Fmt(argv[2]);
  if (argc == 5 && std::strcmp(argv[1], "compare") == 0) return Compare(argv[2], argv[3], argv[4]);
  std::fprintf(stderr, "usage: %s check|show|fmt FILE | compare LOCAL REMOTE REPORT\n", argv[0]);
  return 2;
}
