// Files the library creates: CR LF text streams and safe replacement of an existing file.
//
// A replacement is written to a temporary file beside the target (same directory, so the
// final move is a rename within one file system) and moved over the target only after it has
// been flushed to the disk. Until then the old file is untouched; any failure removes the
// temporary and leaves the old file as it was.
#include "platform/file_replace.h"

#include <cerrno>
#include <cstring>
#include <new>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zel {
namespace platform {

namespace {

constexpr int32_t kOk = 0;
constexpr int32_t kCannotOpen = -4;
constexpr int32_t kCannotClose = -5;
constexpr int kMaxTempAttempts = 100;

// Copies `text` into `out` of `size` bytes; false when it does not fit.
bool CopyPath(char* out, size_t size, const char* text) {
  const size_t length = strlen(text);
  if (length >= size) return false;
  memcpy(out, text, length + 1);
  return true;
}

// The name of the n-th candidate temporary beside `finalPath`. The process id keeps two
// processes saving the same file apart; the attempt number keeps threads and leftovers apart.
bool TempPathFor(const char* finalPath, unsigned long processId, int attempt, char* out,
                 size_t size) {
  const int written = snprintf(out, size, "%s.%lu-%d.tmp", finalPath, processId, attempt);
  return written > 0 && static_cast<size_t>(written) < size;
}

void ClearReplacement(ReplacementFile* file) {
  file->stream = nullptr;
  file->tempPath[0] = '\0';
  file->finalPath[0] = '\0';
}

}  // namespace

#if defined(_WIN32)

// ---- Windows: the C runtime's text mode already writes CR LF. ----

namespace {

constexpr char kLongPrefix[] = "\\\\?\\";        // \\?\  before a drive path
constexpr char kLongUncPrefix[] = "\\\\?\\UNC\\";  // \\?\UNC\  before server\share

// Rewrites the name the system gives an open file into an ordinary path: "\\?\C:\..." becomes
// "C:\..." and "\\?\UNC\server\..." becomes "\\server\...". The long form stays when the
// ordinary one would be too long for the ANSI file functions.
void StripLongPrefix(char* path) {
  const size_t uncLength = sizeof kLongUncPrefix - 1;
  const size_t longLength = sizeof kLongPrefix - 1;
  if (strncmp(path, kLongUncPrefix, uncLength) == 0) {
    const size_t rest = strlen(path + uncLength);
    if (rest + 2 < MAX_PATH) memmove(path + 2, path + uncLength, rest + 1);  // keeps the "\\"
    return;
  }
  if (strncmp(path, kLongPrefix, longLength) == 0 && path[longLength] != '\0' &&
      path[longLength + 1] == ':') {
    const size_t rest = strlen(path + longLength);
    if (rest < MAX_PATH) memmove(path, path + longLength, rest + 1);
  }
}

// Replaces `path` in place by the file it finally names, following symbolic links (and the
// folders they pass through), so that a link stays a link and the file behind it receives the
// new contents. A path that names nothing yet is kept. A link whose target cannot be opened
// (a dangling link, or one this user may not follow) is refused: only an open file tells its
// final name, and moving over the link would put a plain file in the link's place. An
// ordinary file whose final name cannot be read keeps the name it was given.
bool ResolveFinalTarget(char* path, size_t size) {
  const DWORD attributes = GetFileAttributesA(path);
  if (attributes == INVALID_FILE_ATTRIBUTES) return true;
  const bool isLink = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
  // No access rights are asked for: opening only to learn the name works even on files this
  // user may not write (MayReplaceTarget judges those afterwards).
  HANDLE handle = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return !isLink;
  char finalName[sizeof(ReplacementFile::finalPath)];
  const DWORD length = GetFinalPathNameByHandleA(handle, finalName, sizeof finalName,
                                                 FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  CloseHandle(handle);
  if (length == 0 || length >= sizeof finalName) return !isLink;
  StripLongPrefix(finalName);
  // A name with characters outside the ANSI code page comes back with '?' in their place;
  // saving under it would create some other file.
  const char* afterPrefix = strncmp(finalName, kLongPrefix, sizeof kLongPrefix - 1) == 0
                                ? finalName + sizeof kLongPrefix - 1
                                : finalName;
  if (strchr(afterPrefix, '?')) return !isLink;
  return CopyPath(path, size, finalName) || !isLink;
}

// Whether the existing target may be replaced: not a folder, not read-only, and openable for
// writing by this user. A target that does not exist yet is fine.
bool MayReplaceTarget(const char* path) {
  const DWORD attributes = GetFileAttributesA(path);
  if (attributes == INVALID_FILE_ATTRIBUTES) return GetLastError() == ERROR_FILE_NOT_FOUND;
  if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) return false;
  HANDLE probe = CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE |
                             FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (probe == INVALID_HANDLE_VALUE) return false;
  CloseHandle(probe);
  return true;
}

// Creates a new temporary beside the target and wraps it in a text-mode stream.
FILE* CreateTempStream(const char* finalPath, char* tempPath, size_t size) {
  for (int attempt = 0; attempt < kMaxTempAttempts; ++attempt) {
    if (!TempPathFor(finalPath, GetCurrentProcessId(), attempt, tempPath, size)) return nullptr;
    HANDLE handle = CreateFileA(tempPath, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
      const DWORD error = GetLastError();
      if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) continue;
      return nullptr;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_TEXT);
    if (fd == -1) {
      CloseHandle(handle);
      DeleteFileA(tempPath);
      return nullptr;
    }
    FILE* stream = _fdopen(fd, "wt");
    if (!stream) {
      _close(fd);
      DeleteFileA(tempPath);
    }
    return stream;
  }
  return nullptr;
}

// Flushes the stream's buffer and the system's cache to the disk, then closes the stream.
bool FlushAndClose(FILE* stream) {
  bool ok = fflush(stream) == 0 && ferror(stream) == 0;
  if (ok) {
    HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    ok = handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle) != 0;
  }
  return (fclose(stream) == 0) && ok;
}

// Gives the new file the old one's attributes (hidden, system, archive) and moves it over.
bool MoveOverTarget(const char* tempPath, const char* finalPath) {
  const DWORD attributes = GetFileAttributesA(finalPath);
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    SetFileAttributesA(tempPath, attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
  }
  return MoveFileExA(tempPath, finalPath, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void RemoveTemp(const char* tempPath) { DeleteFileA(tempPath); }

}  // namespace

FILE* OpenTextForWrite(const char* path) {
  if (!path) return nullptr;
  return fopen(path, "w");
}

int32_t BeginReplace(const char* target, ReplacementFile* file) {
  if (!file) return kCannotOpen;
  ClearReplacement(file);
  if (!target || !CopyPath(file->finalPath, sizeof file->finalPath, target)) return kCannotOpen;
  if (!ResolveFinalTarget(file->finalPath, sizeof file->finalPath)) return kCannotOpen;
  if (!MayReplaceTarget(file->finalPath)) return kCannotOpen;
  file->stream = CreateTempStream(file->finalPath, file->tempPath, sizeof file->tempPath);
  if (!file->stream) {
    file->tempPath[0] = '\0';
    return kCannotOpen;
  }
  return kOk;
}

#else  // !_WIN32

// ---- POSIX: a stream that writes CR LF for every "\n", over a file descriptor. ----

namespace {

struct CrLfSink {
  int fd;
  bool syncOnClose;  // replacements reach the disk before they are moved over the target
};

// Writes all of `size` bytes, retrying after interruptions and short writes.
bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// The stream's write function: copies the buffer out with each "\n" widened to "\r\n".
// Returns the number of bytes taken from `buf`, or 0 when the file could not be written
// (the stream then reports an error on flush and on close).
ssize_t CrLfWrite(void* cookie, const char* buf, size_t size) {
  const int fd = static_cast<CrLfSink*>(cookie)->fd;
  char out[2 * 1024];
  size_t used = 0;
  for (size_t i = 0; i < size; ++i) {
    if (used + 2 > sizeof out) {
      if (!WriteAll(fd, out, used)) return 0;
      used = 0;
    }
    if (buf[i] == '\n') out[used++] = '\r';
    out[used++] = buf[i];
  }
  if (used > 0 && !WriteAll(fd, out, used)) return 0;
  return static_cast<ssize_t>(size);
}

int CrLfClose(void* cookie) {
  CrLfSink* sink = static_cast<CrLfSink*>(cookie);
  bool ok = true;
  if (sink->syncOnClose && fsync(sink->fd) != 0) ok = false;
  if (close(sink->fd) != 0) ok = false;
  delete sink;
  return ok ? 0 : -1;
}

// Wraps an open descriptor in a CR LF stream that owns it; closes it when that fails.
FILE* CrLfStreamOver(int fd, bool syncOnClose) {
  CrLfSink* sink = new (std::nothrow) CrLfSink{fd, syncOnClose};
  if (!sink) {
    close(fd);
    return nullptr;
  }
  cookie_io_functions_t functions = {};
  functions.write = CrLfWrite;
  functions.close = CrLfClose;
  FILE* stream = fopencookie(sink, "w", functions);
  if (!stream) {
    close(fd);
    delete sink;
  }
  return stream;
}

// Follows symbolic links from `path` to the file they finally name, in place, so that the
// link itself stays a link and its target receives the new contents. A dangling link gives
// the path of the file it would name. False when the chain is too long or too deep.
bool FollowLinks(char* path, size_t size) {
  for (int depth = 0; depth < 40; ++depth) {
    struct stat st;
    if (lstat(path, &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    char link[4096];
    const ssize_t length = readlink(path, link, sizeof link - 1);
    if (length < 0) return false;
    link[length] = '\0';
    if (link[0] == '/') {
      if (!CopyPath(path, size, link)) return false;
      continue;
    }
    // A relative link is relative to the folder that holds it.
    char* slash = strrchr(path, '/');
    const size_t dirLength = slash ? static_cast<size_t>(slash - path) + 1 : 0;
    if (dirLength + static_cast<size_t>(length) >= size) return false;
    memmove(path + dirLength, link, static_cast<size_t>(length) + 1);
  }
  return false;
}

// Whether an existing target may be replaced: a regular file this user may write. A target
// that does not exist yet is fine. `*existing` tells whether there is an old file.
bool MayReplaceTarget(const char* path, struct stat* old, bool* existing) {
  *existing = false;
  if (stat(path, old) != 0) return errno == ENOENT;
  *existing = true;
  if (S_ISDIR(old->st_mode)) return false;
  return access(path, W_OK) == 0;
}

// Creates a new temporary beside the target with the old file's permissions (or those a new
// file would get) and wraps it in a CR LF stream.
FILE* CreateTempStream(const char* finalPath, const struct stat* old, bool existing,
                       char* tempPath, size_t size) {
  for (int attempt = 0; attempt < kMaxTempAttempts; ++attempt) {
    if (!TempPathFor(finalPath, static_cast<unsigned long>(getpid()), attempt, tempPath, size)) {
      return nullptr;
    }
    const int fd = open(tempPath, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return nullptr;
    }
    if (existing) {
      // Owner first: changing it may clear the set-id bits that the mode then restores. Both
      // are best effort; only a privileged user may give a file away.
      if (fchown(fd, old->st_uid, old->st_gid) != 0) {
        // Keeps this user's ownership.
      }
      fchmod(fd, old->st_mode & 07777);
    }
    FILE* stream = CrLfStreamOver(fd, true);
    if (!stream) unlink(tempPath);
    return stream;
  }
  return nullptr;
}

// Flushes the stream and closes it; the close function syncs the file to the disk first.
bool FlushAndClose(FILE* stream) {
  const bool flushed = fflush(stream) == 0 && ferror(stream) == 0;
  return (fclose(stream) == 0) && flushed;
}

bool MoveOverTarget(const char* tempPath, const char* finalPath) {
  return rename(tempPath, finalPath) == 0;
}

void RemoveTemp(const char* tempPath) { unlink(tempPath); }

}  // namespace

FILE* OpenTextForWrite(const char* path) {
  if (!path) return nullptr;
  const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  return CrLfStreamOver(fd, false);
}

int32_t BeginReplace(const char* target, ReplacementFile* file) {
  if (!file) return kCannotOpen;
  ClearReplacement(file);
  if (!target || !CopyPath(file->finalPath, sizeof file->finalPath, target)) return kCannotOpen;
  if (!FollowLinks(file->finalPath, sizeof file->finalPath)) return kCannotOpen;
  struct stat old;
  bool existing = false;
  if (!MayReplaceTarget(file->finalPath, &old, &existing)) return kCannotOpen;
  if (existing && !S_ISREG(old.st_mode)) {
    // A device or pipe (/dev/null, a terminal) is written to as it is: a rename over it would
    // put a regular file in its place. There is no old content to keep.
    file->stream = OpenTextForWrite(file->finalPath);
    return file->stream ? kOk : kCannotOpen;
  }
  file->stream =
      CreateTempStream(file->finalPath, &old, existing, file->tempPath, sizeof file->tempPath);
  if (!file->stream) {
    file->tempPath[0] = '\0';
    return kCannotOpen;
  }
  return kOk;
}

#endif  // _WIN32

// ---- Both platforms ----

int32_t CommitReplace(ReplacementFile* file) {
  if (!file || !file->stream) return kCannotClose;
  FILE* stream = file->stream;
  file->stream = nullptr;
  // No temporary means the target is written in place (a device or pipe).
  const bool inPlace = file->tempPath[0] == '\0';
  const bool moved =
      FlushAndClose(stream) && (inPlace || MoveOverTarget(file->tempPath, file->finalPath));
  if (!moved && !inPlace) RemoveTemp(file->tempPath);
  file->tempPath[0] = '\0';
  return moved ? kOk : kCannotClose;
}

void AbandonReplace(ReplacementFile* file) {
  if (!file) return;
  if (file->stream) {
    fclose(file->stream);
    file->stream = nullptr;
  }
  if (file->tempPath[0] != '\0') RemoveTemp(file->tempPath);
  file->tempPath[0] = '\0';
}

}  // namespace platform
}  // namespace zel
