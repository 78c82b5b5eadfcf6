// Replacing a whole file with bytes the caller has made, through the same no-data-loss
// replacement the writers use.
#include <cstdio>

#include "frame/result_codes.h"
#include "platform/file_replace.h"
#include "platform/platform.h"
#include "zelcfg.h"

namespace zel {
namespace {

// Writes `data` to the CR LF text stream `out`: a CR just before LF is left out, since the
// stream itself puts one before every LF.
void WriteWithoutCrBeforeLf(const char* data, uint32_t size, FILE* out) {
  uint32_t start = 0;
  for (uint32_t i = 0; i < size; ++i) {
    if (data[i] == '\r' && i + 1 < size && data[i + 1] == '\n') {
      std::fwrite(data + start, 1, i - start, out);
      start = i + 1;
    }
  }
  std::fwrite(data + start, 1, size - start, out);
}

}  // namespace
}  // namespace zel

int32_t ZEL_STDCALL ZelReplaceFileContents(const char* path, const char* data, uint32_t size) {
  if (!zel::platform::IsReadableString(path)) return zel::general::kInvalidArgument;
  if (size > 0 && (data == nullptr || !zel::platform::IsReadable(data, size)))
    return zel::general::kInvalidArgument;
  zel::platform::ReplacementFile file;
  if (zel::platform::BeginReplace(path, &file) != 0) return zel::general::kFileOpenFailed;
  zel::WriteWithoutCrBeforeLf(data, size, file.stream);
  if (std::ferror(file.stream) != 0) {
    zel::platform::AbandonReplace(&file);
    return zel::general::kFileCloseFailed;
  }
  return zel::platform::CommitReplace(&file) == 0 ? zel::general::kOk
                                                  : zel::general::kFileCloseFailed;
}
