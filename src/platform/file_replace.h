// Files the library creates: text streams whose lines end with CR LF on every platform, and
// replacement of an existing file without data loss.
#ifndef ZELCFG_PLATFORM_FILE_REPLACE_H_
#define ZELCFG_PLATFORM_FILE_REPLACE_H_

#include <cstdint>
#include <cstdio>

namespace zel {
namespace platform {

// Opens `path` for writing as a text stream in which every "\n" written becomes CR LF in the
// file, on every platform. Null when it cannot be opened.
FILE* OpenTextForWrite(const char* path);

// A file being written to replace `target`. The contents go to a temporary file in the
// target's directory (after following a symbolic link to its final target) and are moved
// over the target only by CommitReplace, so a failed or interrupted save leaves the old file
// as it was.
struct ReplacementFile {
  FILE* stream;             // text stream as OpenTextForWrite gives; null when not begun
  char tempPath[4096];
  char finalPath[4096];
};

// Starts a replacement. Returns 0, or -4 when the temporary cannot be created or the target
// exists and may not be written (the target is untouched). On Windows a symbolic link whose
// target cannot be opened (a dangling link) also gives -4; on POSIX systems the file such a
// link names is created.
int32_t BeginReplace(const char* target, ReplacementFile* file);
// Flushes and closes the stream, gives the new file the old file's permissions and moves it
// over the target. Returns 0, or -5 when any step fails (the temporary is removed and the
// target stays as it was).
int32_t CommitReplace(ReplacementFile* file);
// Closes and removes the temporary; the target is untouched. Safe to call after a failure.
void AbandonReplace(ReplacementFile* file);

}  // namespace platform
}  // namespace zel

#endif  // ZELCFG_PLATFORM_FILE_REPLACE_H_
