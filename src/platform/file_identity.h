// Which file a path names, however it is spelled: two names (a link, "./x" and "x", a hard
// link) name the same file when their identities are equal.
#ifndef ZELCFG_PLATFORM_FILE_IDENTITY_H_
#define ZELCFG_PLATFORM_FILE_IDENTITY_H_

#include <cstdint>
#include <cstdio>

namespace zel {
namespace platform {

// The volume and the file number within it (device and inode on POSIX systems; volume serial
// number and file index on Windows). `known` is false when the file could not be asked.
struct FileIdentity {
  bool known;
  uint64_t volume;
  uint64_t index;
};

// The identity of the file `path` names, following links as opening it would. Unknown when
// it does not exist or cannot be asked.
FileIdentity IdentityOfPath(const char* path);

#if defined(_WIN32)
// The identity of the file behind `handle`, an open HANDLE; unknown when it cannot be asked.
FileIdentity IdentityOfOpenFile(void* handle);
// IdentityOfOpenFile, and the file's attributes into `*attributes` from the same question
// (INVALID_FILE_ATTRIBUTES when it cannot be asked).
FileIdentity IdentityOfOpenFile(void* handle, unsigned long* attributes);
#endif

// Whether both identities are known and equal.
bool IsSameFile(const FileIdentity& a, const FileIdentity& b);

// A regular file opened for reading as bytes, with what was known of it when it was opened.
struct RegularFileReader {
  FILE* stream;         // binary stream; null when the file was refused
  uint64_t size;        // its size when it was opened: readers take no more than this
  FileIdentity identity;
};

// What OpenRegularForRead asks of the file beside its kind and size: its identity, or
// nothing more (on Windows the volume's serial number behind an identity costs more than
// reading a large file).
enum class ReaderIdentity { kAsked, kNotAsked };

// Opens `path` for reading only if it is a regular file, without waiting: a pipe with no
// writer, a device (/dev/zero, a terminal) or a folder is refused at once (stream null), so
// that reading it can neither block nor go on forever. With kNotAsked the identity may be
// left unknown.
RegularFileReader OpenRegularForRead(const char* path,
                                     ReaderIdentity identity = ReaderIdentity::kAsked);

}  // namespace platform
}  // namespace zel

#endif  // ZELCFG_PLATFORM_FILE_IDENTITY_H_
