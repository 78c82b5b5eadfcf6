// Files the library creates: text streams whose lines end with CR LF on every platform, and
// replacement of an existing file without data loss.
#ifndef ZELCFG_PLATFORM_FILE_REPLACE_H_
#define ZELCFG_PLATFORM_FILE_REPLACE_H_

#include <cstdint>
#include <cstdio>

#include "platform/file_identity.h"

namespace zel {
namespace platform {

// Opens `path` for writing as a text stream in which every "\n" written becomes CR LF in the
// file, on every platform. Null when it cannot be opened; a pipe that has no reader is
// refused at once instead of waited for.
FILE* OpenTextForWrite(const char* path);

// Bytes kept in memory, grown as they come.
struct StagedBytes {
  char* data;
  size_t size;
  size_t capacity;
};

// How a replacement reaches its target.
enum class ReplaceMethod {
  kRename,   // a temporary beside the target, moved over it
  kDirect,   // a pipe or device, written where it is
  kInPlace,  // the target's folder takes no new file: the contents are staged first (in
             // memory on POSIX systems, in a file of the system's temporary folder that the
             // system deletes with its handle on Windows) and copied into the target
};

// A file being written to replace `target`. The contents go to a temporary file in the
// target's folder (after following symbolic links to the file they name) and are moved over
// the target only by CommitReplace, so a failed or interrupted save leaves the old file as it
// was. The temporary is named "<target>.<process id>-<n>.tmp" and has the old file's
// permissions from the moment it exists. Temporaries of that form left by saves of the same
// target that were killed are removed by the next BeginReplace; those of saves still
// running are never touched.
//
// Two targets cannot be replaced by a move, and their new contents are copied into the old
// file instead (ReplaceContentInPlace): one whose folder this user may not add a file to,
// though the file itself may be written, and (POSIX) a mount point, such as a file
// bind-mounted over another, which a rename cannot replace (EBUSY, EXDEV).
struct ReplacementFile {
  FILE* stream;              // text stream as OpenTextForWrite gives; null when not begun
  ReplaceMethod method;
  int descriptor;            // POSIX: the descriptor written to (kRename: the temporary's,
                             // held and locked until the move; kDirect: the pipe's or
                             // device's); -1 otherwise
  FileIdentity oldIdentity;  // the file being replaced; unknown when there is none yet, and
                             // on Windows unless BeginReplace was asked for it (without
                             // its volume when asked for kIndexOnly)
  unsigned long oldAttributes;  // Windows: that file's attributes, read once at the start
  StagedBytes staged;        // kInPlace: the new contents, once the stream is finished
  char tempPath[4096];
  char finalPath[4096];
};

// Whether BeginReplace learns the identity of the file being replaced (oldIdentity), which a
// caller needs only to tell that file from others it reads. On Windows the whole identity
// takes a question of the volume, which under Wine is a round trip to another process that
// costs more than the rest of a small save; kIndexOnly leaves the volume out there (see
// IsSameFileAt). On POSIX systems the whole identity comes with what a replacement asks
// anyway.
enum class OldFileIdentity { kAsked, kIndexOnly, kNotAsked };

// Starts a replacement. Returns 0, or -4 when the temporary cannot be created or the target
// exists and may not be written (the target is untouched). Links are followed only where the
// system would follow them for this user: on POSIX systems a link in a sticky folder that
// everybody may write (such as /tmp) is followed only when it belongs to this user or to the
// folder's owner, otherwise -4, whatever fs.protected_symlinks says. On Windows a link whose
// target cannot be opened (a dangling link) also gives -4; on POSIX systems the file such a
// link names is created. A pipe or device is written where it is (no temporary); a pipe with
// no reader gives -4 at once.
int32_t BeginReplace(const char* target, ReplacementFile* file,
                     OldFileIdentity identity = OldFileIdentity::kAsked);
// Writes `size` bytes to the replacement as they are, after what its stream holds: the
// caller has put in the CR LF line ends itself. Each call reaches the system as one write
// where it can, so a file composed in large pieces takes few steps. False when the bytes
// could not all be written (a full disk); the replacement must then be abandoned.
bool WriteReplacementBytes(ReplacementFile* file, const char* data, size_t size);
// Flushes the stream and the file to the disk, moves the new file over the target and, on
// POSIX systems, flushes the folder so that the move itself survives a power cut. Returns 0,
// or -5 when any step fails (the temporary is removed and the target stays as it was).
int32_t CommitReplace(ReplacementFile* file);
// Closes and removes the temporary; the target is untouched. Safe to call after a failure.
void AbandonReplace(ReplacementFile* file);

// Copies `size` bytes of `data` over the contents of the existing file `path`, keeping the
// file itself (its identity, owner, permissions, links and mounts). The old contents are read
// first and room for the new ones is reserved on the disk before any byte is changed, so a
// full disk fails before the file is touched; a write that fails later puts the old contents
// back. Returns 0, or -5 (the old contents in place, unless even putting them back failed).
// Unlike a move it is not atomic: a reader may see the file half written, and a crash or
// SIGKILL while the bytes are written leaves a mixture of old and new contents.
int32_t ReplaceContentInPlace(const char* path, const char* data, size_t size);

// Whether a symbolic link owned by `linkOwner` in a folder owned by `folderOwner` with mode
// `folderMode` may be followed by a process whose effective user is `follower`: always,
// unless the folder is sticky and writable by everybody; there only for links of the follower
// or of the folder's owner (the rule of the Linux kernel's protected_symlinks).
bool MayFollowLink(uint32_t linkOwner, uint32_t folderOwner, uint32_t folderMode,
                   uint32_t follower);

// Whether the name `entry` (without folder) is a replacement temporary of the file named
// `base` (without folder), "<base>.<process id>-<n>.tmp"; its process id into `*processId`.
bool ParseTempName(const char* entry, const char* base, unsigned long* processId);

}  // namespace platform
}  // namespace zel

#endif  // ZELCFG_PLATFORM_FILE_REPLACE_H_
