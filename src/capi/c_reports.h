// Writing a check's text report to a file the library opens itself, for the C interface,
// which takes no stream from its caller.
#ifndef ZELCFG_CAPI_C_REPORTS_H_
#define ZELCFG_CAPI_C_REPORTS_H_

#include <cstdint>
#include <cstdio>

namespace zel {
namespace capi {

// Opens `reportPath` for writing, hands the stream to `examine` and closes it. Returns what
// `examine` returns; -4 when the file cannot be created, -5 when closing it fails.
template <typename ExamineFn>
int32_t ExamineToFile(const char* reportPath, ExamineFn examine) {
  std::FILE* out = std::fopen(reportPath, "wb");
  if (out == nullptr) return -4;
  const int32_t result = examine(out);
  const bool closed = std::fclose(out) == 0;
  return closed ? result : -5;
}

}  // namespace capi
}  // namespace zel

#endif  // ZELCFG_CAPI_C_REPORTS_H_
