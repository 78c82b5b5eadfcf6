// Replacing a whole file with bytes the caller has made, through the same no-data-loss
// replacement the writers use: as CR LF lines, or byte for byte.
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

// Writes the bytes as they are, past the stream's own line-end translation; false when they
// could not all be written.
bool WriteAsGiven(const char* data, uint32_t size, platform::ReplacementFile* file) {
  return platform::WriteReplacementBytes(file, data, size);
}

bool WriteCrLfLines(const char* data, uint32_t size, platform::ReplacementFile* file) {
  WriteWithoutCrBeforeLf(data, size, file->stream);
  return std::ferror(file->stream) == 0;
}

// The safe replacement of the file at `path` by what `write` puts in it.
int32_t Replace(const char* path, const char* data, uint32_t size,
                bool (*write)(const char*, uint32_t, platform::ReplacementFile*)) {
  if (!platform::IsReadableString(path)) return general::kInvalidArgument;
  if (size > 0 && (data == nullptr || !platform::IsReadable(data, size)))
    return general::kInvalidArgument;
  platform::ReplacementFile file;
  if (platform::BeginReplace(path, &file, platform::OldFileIdentity::kNotAsked) != 0)
    return general::kFileOpenFailed;
  if (!write(data, size, &file)) {
    platform::AbandonReplace(&file);
    return general::kFileCloseFailed;
  }
  return platform::CommitReplace(&file) == 0 ? general::kOk : general::kFileCloseFailed;
}

}  // namespace
}  // namespace zel

int32_t ZEL_STDCALL ZelReplaceFileContents(const char* path, const char* data, uint32_t size) {
  return zel::Replace(path, data, size, zel::WriteCrLfLines);
}

int32_t ZEL_STDCALL ZelReplaceFileBytes(const char* path, const char* data, uint32_t size) {
  return zel::Replace(path, data, size, zel::WriteAsGiven);
}
