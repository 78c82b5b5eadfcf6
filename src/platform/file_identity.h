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
// `volumeKnown` is false for a Windows identity taken without its volume (the file's index
// alone, from the file's own record): different indexes are different files, but equal ones
// may be files of two volumes. POSIX identities always have their volume.
struct FileIdentity {
  bool known;
  uint64_t volume;
  uint64_t index;
  bool volumeKnown = true;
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
// The identity of the file behind `handle` without its volume: its index, from the file's
// own record (the volume's serial number is a question of the volume, which under Wine is a
// round trip to another process). Unknown when it cannot be asked.
FileIdentity IndexOfOpenFile(void* handle);
#endif

// Whether both identities are known, with their volumes, and equal.
bool IsSameFile(const FileIdentity& a, const FileIdentity& b);

// Whether both identities are known and may name one file: equal indexes, and equal volumes
// where both are known.
bool MayBeSameFile(const FileIdentity& a, const FileIdentity& b);

// Whether `a`, the identity of the file found at `pathA`, and `b`, that of the file found
// at `pathB`, are one file, however they were taken. Different indexes answer at once; equal
// ones of an identity without its volume are settled by asking both paths their whole
// identities. When the paths name other files by then, or cannot be asked, the files are
// taken for one: the safe answer for a caller about to write over one of them.
bool IsSameFileAt(const FileIdentity& a, const char* pathA, const FileIdentity& b,
                  const char* pathB);

// A regular file opened for reading as bytes, with what was known of it when it was opened.
struct RegularFileReader {
  FILE* stream;         // binary stream; null when the file was refused
  uint64_t size;        // its size when it was opened: readers take no more than this
  FileIdentity identity;
};

// What OpenRegularForRead asks of the file beside its kind and size: its identity, its
// identity without the volume (on Windows the volume's serial number behind a whole identity
// costs more than reading a large file; see IsSameFileAt), or nothing more.
enum class ReaderIdentity { kAsked, kIndexOnly, kNotAsked };

// Opens `path` for reading only if it is a regular file, without waiting: a pipe with no
// writer, a device (/dev/zero, a terminal) or a folder is refused at once (stream null), so
// that reading it can neither block nor go on forever. With kNotAsked the identity may be
// left unknown, with kIndexOnly its volume.
RegularFileReader OpenRegularForRead(const char* path,
                                     ReaderIdentity identity = ReaderIdentity::kAsked);

}  // namespace platform
}  // namespace zel

#endif  // ZELCFG_PLATFORM_FILE_IDENTITY_H_
