// Writing a check's text report to a file the library opens itself, for the C interface,
// which takes no stream from its caller.
#ifndef ZELCFG_CAPI_C_REPORTS_H_
#define ZELCFG_CAPI_C_REPORTS_H_

#include <cstdint>
#include <cstdio>

#include "platform/file_identity.h"

namespace zel {
namespace capi {

// Opens `reportPath` for writing, hands the stream to `examine` (which checks the file at
// `path`) and closes it. Returns what `examine` returns; -2 before anything is written when
// the report path names the checked file under any name (a link, a hard link, another
// spelling), which the report would otherwise replace; -4 when the file cannot be created,
// -5 when closing it fails.
template <typename ExamineFn>
int32_t ExamineToFile(const char* path, const char* reportPath, ExamineFn examine) {
  if (platform::IsSameFile(platform::IdentityOfPath(reportPath), platform::IdentityOfPath(path)))
    return -2;
  std::FILE* out = std::fopen(reportPath, "wb");
  if (out == nullptr) return -4;
  const int32_t result = examine(out);
  const bool closed = std::fclose(out) == 0;
  return closed ? result : -5;
}

}  // namespace capi
}  // namespace zel

#endif  // ZELCFG_CAPI_C_REPORTS_H_
