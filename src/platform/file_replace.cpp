// Files the library creates: CR LF text streams and safe replacement of an existing file.
//
// A replacement is written to a temporary file beside the target (same folder, so the final
// move is a rename within one file system) and moved over the target only after it has been
// flushed to the disk. Until then the old file is untouched; any failure removes the
// temporary and leaves the old file as it was.
//
// Temporaries of saves that were killed stay behind; the next replacement of the same target
// removes them. A temporary is a leftover when no running save holds it: its process has
// ended, or the file is not held open (POSIX: not locked; Windows: deletable, since a live
// save's handle does not share deletion). Within one process, creating a temporary, sweeping
// leftovers and moving a temporary take turns, so a sweep never catches another thread's
// temporary in the instant before it is locked (POSIX) or after it is closed (Windows).
#include "platform/file_replace.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>

#include "platform/platform.h"
#include "platform/system_path.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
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
constexpr int kMaxLinkDepth = 40;
constexpr uint32_t kStickyBit = 01000;
constexpr uint32_t kOthersMayWrite = 0002;
constexpr char kTempSuffix[] = ".tmp";

// Copies `text` into `out` of `size` bytes; false when it does not fit.
bool CopyPath(char* out, size_t size, const char* text) {
  const size_t length = strlen(text);
  if (length >= size) return false;
  memcpy(out, text, length + 1);
  return true;
}

// The name of the n-th candidate temporary beside `finalPath`. The process id keeps two
// processes saving the same file apart and tells a later save whether the writer still runs;
// the attempt number keeps threads and leftovers apart.
bool TempPathFor(const char* finalPath, unsigned long processId, int attempt, char* out,
                 size_t size) {
  const int written = snprintf(out, size, "%s.%lu-%d%s", finalPath, processId, attempt,
                               kTempSuffix);
  return written > 0 && static_cast<size_t>(written) < size;
}

constexpr size_t kFirstStagedCapacity = 64 * 1024;
constexpr size_t kReadPiece = 64 * 1024;

// Appends `size` bytes to `bytes`; false when memory runs out (nothing appended).
bool AppendBytes(StagedBytes* bytes, const char* data, size_t size) {
  if (size > bytes->capacity - bytes->size) {
    size_t capacity = bytes->capacity != 0 ? bytes->capacity : kFirstStagedCapacity;
    while (capacity - bytes->size < size) {
      if (capacity > SIZE_MAX / 2) return false;
      capacity *= 2;
    }
    char* grown = static_cast<char*>(realloc(bytes->data, capacity));
    if (!grown) return false;
    bytes->data = grown;
    bytes->capacity = capacity;
  }
  if (size > 0) memcpy(bytes->data + bytes->size, data, size);
  bytes->size += size;
  return true;
}

void FreeBytes(StagedBytes* bytes) {
  free(bytes->data);
  *bytes = StagedBytes{nullptr, 0, 0};
}

void ClearReplacement(ReplacementFile* file) {
  file->stream = nullptr;
  file->method = ReplaceMethod::kRename;
  file->staged = StagedBytes{nullptr, 0, 0};
  file->descriptor = -1;
  file->oldIdentity = FileIdentity{false, 0, 0};
  file->oldAttributes = ~0ul;
  file->tempPath[0] = '\0';
  file->finalPath[0] = '\0';
}

// Taken while this process creates a temporary, sweeps leftovers or moves a temporary.
std::mutex& TempTurns() {
  static std::mutex turns;
  return turns;
}

bool IsPathSeparator(char c) {
#if defined(_WIN32)
  return c == '\\' || c == '/' || c == ':';
#else
  return c == '/';
#endif
}

// The length of the folder part of `path`, separator included; 0 for a bare name.
size_t FolderLength(const char* path) {
  size_t length = 0;
  for (size_t i = 0; path[i] != '\0'; ++i) {
    if (IsPathSeparator(path[i])) length = i + 1;
  }
  return length;
}

bool ReadDigits(const char** text, unsigned long* value) {
  const char* start = *text;
  unsigned long number = 0;
  for (; **text >= '0' && **text <= '9'; ++*text) {
    if (*text - start >= 10) return false;
    number = number * 10 + static_cast<unsigned long>(**text - '0');
  }
  *value = number;
  return *text != start;
}

}  // namespace

bool MayFollowLink(uint32_t linkOwner, uint32_t folderOwner, uint32_t folderMode,
                   uint32_t follower) {
  const bool openToAll = (folderMode & kStickyBit) && (folderMode & kOthersMayWrite);
  return !openToAll || linkOwner == follower || linkOwner == folderOwner;
}

bool ParseTempName(const char* entry, const char* base, unsigned long* processId) {
  const size_t baseLength = strlen(base);
  if (strncmp(entry, base, baseLength) != 0 || entry[baseLength] != '.') return false;
  const char* rest = entry + baseLength + 1;
  unsigned long pid = 0;
  unsigned long attempt = 0;
  if (!ReadDigits(&rest, &pid) || *rest++ != '-' || !ReadDigits(&rest, &attempt)) return false;
  if (strcmp(rest, kTempSuffix) != 0) return false;
  *processId = pid;
  return true;
}

#if defined(_WIN32)

// ---- Windows: the C runtime's text mode already writes CR LF. ----

namespace {

constexpr DWORD kLargestWrite = 1u << 30;  // the most one WriteFile is given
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

// What BeginReplace learns of the target before it replaces it, all from the one handle it
// opens: each question of a path opens the file again, and under Wine each open and each
// question of the volume is a round trip to another process, which costs more than the rest
// of a small save.
struct TargetFacts {
  bool missing = false;    // nothing is there (which is no reason to refuse)
  bool writable = false;   // the file could be opened for writing by this user
  unsigned long attributes = INVALID_FILE_ATTRIBUTES;  // of the final file, when opened
  std::unique_ptr<char[]> access;  // its access list (a self-relative security descriptor),
                                   // null when it could not be read
};

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The access list of the file open as `handle` (with READ_CONTROL), to be given to its
// temporary from the start; null when it cannot be read (the temporary then gets the
// folder's default). Most lists fit a small first room, which spares asking for the size
// first.
std::unique_ptr<char[]> AccessListOf(HANDLE handle) {
  constexpr DWORD kFirstRoom = 1024;
  char first[kFirstRoom];
  DWORD needed = 0;
  if (GetKernelObjectSecurity(handle, DACL_SECURITY_INFORMATION, first, sizeof first, &needed)) {
    if (needed == 0 || needed > sizeof first) needed = sizeof first;
    std::unique_ptr<char[]> copy(new (std::nothrow) char[needed]);
    if (copy) memcpy(copy.get(), first, needed);  // self-relative: its bytes are all of it
    return copy;
  }
  if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || needed == 0) return nullptr;
  std::unique_ptr<char[]> buffer(new (std::nothrow) char[needed]);
  if (!buffer ||
      !GetKernelObjectSecurity(handle, DACL_SECURITY_INFORMATION, buffer.get(), needed, &needed)) {
    return nullptr;
  }
  return buffer;
}

// Opens the existing file at `path` to learn its final name: for writing, with the right to
// read its access list, when this user may (which MayReplaceTarget then needs not ask again);
// else for writing alone; else with no access rights, which works even on files this user
// may not write (MayReplaceTarget judges those afterwards). `*readControl` tells whether the
// access list may be read through the handle.
HANDLE OpenTargetToResolve(const char* path, TargetFacts* facts, bool* readControl) {
  const DWORD rights[] = {GENERIC_WRITE | READ_CONTROL, GENERIC_WRITE};
  for (DWORD access : rights) {
    HANDLE handle = CreateFileOfPath(path, access, kShareAll, nullptr, OPEN_EXISTING, 0);
    if (handle == INVALID_HANDLE_VALUE) continue;
    facts->writable = true;
    *readControl = (access & READ_CONTROL) != 0;
    return handle;
  }
  *readControl = false;
  return CreateFileOfPath(path, 0, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
}

// The attributes of the file open as `handle`; INVALID_FILE_ATTRIBUTES when they cannot be
// asked. Unlike the file's identity they need no question of the volume.
unsigned long AttributesOfOpenFile(HANDLE handle) {
  FILE_BASIC_INFO info;
  if (!GetFileInformationByHandleEx(handle, FileBasicInfo, &info, sizeof info)) {
    return INVALID_FILE_ATTRIBUTES;
  }
  return info.FileAttributes;
}

// The name the system gives the file open as `handle` ("\\?\C:\..."), in the paths'
// encoding; false when it cannot be had, does not fit `size` bytes, or holds characters that
// encoding lacks: saving under a name in which they were replaced would create some other
// file.
bool FinalNameOf(HANDLE handle, char* out, size_t size) {
  const DWORD length = FinalPathOfHandle(handle, out, static_cast<DWORD>(size),
                                         FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  return length != 0 && length < size;
}

// Replaces `path` in place by the file it finally names, following symbolic links (and the
// folders they pass through), so that a link stays a link and the file behind it receives the
// new contents. A path that names nothing yet is kept. A link whose target cannot be opened
// (a dangling link, or one this user may not follow) is refused: only an open file tells its
// final name, and moving over the link would put a plain file in the link's place. An
// ordinary file whose final name cannot be read keeps the name it was given. What the open
// told of the file goes to `*facts`, and its identity as `asked` (when it can be asked) to
// `*identity`.
bool ResolveFinalTarget(char* path, size_t size, OldFileIdentity asked, FileIdentity* identity,
                        TargetFacts* facts) {
  const DWORD attributes = AttributesOfPath(path);
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    facts->missing = GetLastError() == ERROR_FILE_NOT_FOUND;
    return true;
  }
  const bool isLink = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
  bool readControl = false;
  HANDLE handle = OpenTargetToResolve(path, facts, &readControl);
  if (handle == INVALID_HANDLE_VALUE) return !isLink;
  if (asked == OldFileIdentity::kAsked) {
    *identity = IdentityOfOpenFile(handle, &facts->attributes);
  } else {
    // The path's own attributes are the file's unless the path is a link.
    facts->attributes = isLink ? AttributesOfOpenFile(handle) : attributes;
    if (asked == OldFileIdentity::kIndexOnly) *identity = IndexOfOpenFile(handle);
  }
  if (readControl) facts->access = AccessListOf(handle);
  char finalName[sizeof(ReplacementFile::finalPath)];
  const bool named = FinalNameOf(handle, finalName, sizeof finalName);
  CloseHandle(handle);
  if (!named) return !isLink;
  StripLongPrefix(finalName);
  return CopyPath(path, size, finalName) || !isLink;
}

// Whether the existing target may be replaced: not a folder, not read-only, and openable for
// writing by this user. A target that does not exist yet is fine.
bool MayReplaceTarget(const TargetFacts& facts) {
  if (facts.missing) return true;
  if (facts.attributes == INVALID_FILE_ATTRIBUTES) return false;
  if (facts.attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) return false;
  return facts.writable;
}

// Whether a process with this id is running. One that cannot be asked is taken as running.
bool ProcessRuns(unsigned long processId) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE,
                               static_cast<DWORD>(processId));
  if (!process) return GetLastError() == ERROR_ACCESS_DENIED;
  DWORD code = 0;
  const bool runs = !GetExitCodeProcess(process, &code) || code == STILL_ACTIVE;
  CloseHandle(process);
  return runs;
}

// Removes the temporaries of earlier saves of `finalPath` that no running save holds. A
// save that runs has its temporary open without sharing deletion, so deleting it fails.
void RemoveLeftovers(const char* finalPath) {
  char pattern[sizeof(ReplacementFile::tempPath)];
  const int written = snprintf(pattern, sizeof pattern, "%s.*%s", finalPath, kTempSuffix);
  if (written <= 0 || static_cast<size_t>(written) >= sizeof pattern) return;
  const size_t folderLength = FolderLength(finalPath);
  const char* base = finalPath + folderLength;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstOfPattern(pattern, &found);
  if (search == INVALID_HANDLE_VALUE) return;
  const unsigned long self = CurrentProcessId();
  do {
    unsigned long processId = 0;
    if (!ParseTempName(found.cFileName, base, &processId)) continue;
    if (processId != self && ProcessRuns(processId)) continue;
    char leftover[sizeof(ReplacementFile::tempPath)];
    if (folderLength + strlen(found.cFileName) >= sizeof leftover) continue;
    memcpy(leftover, finalPath, folderLength);
    strcpy(leftover + folderLength, found.cFileName);
    DeletePath(leftover);
  } while (FindNextOfPattern(search, &found));
  FindClose(search);
}

// Wraps a handle opened for writing in a text-mode stream (`mode` "wt" or "w+t"); closes the
// handle when that fails.
FILE* TextStreamOver(HANDLE handle, int openFlags, const char* mode) {
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), openFlags | _O_TEXT);
  if (fd == -1) {
    CloseHandle(handle);
    return nullptr;
  }
  FILE* stream = _fdopen(fd, mode);
  if (!stream) {
    _close(fd);
    return nullptr;
  }
  // A large buffer, so that a file of a few megabytes takes few writes (the C library keeps
  // its own smaller one when this one cannot be had).
  setvbuf(stream, nullptr, _IOFBF, 64 * 1024);
  return stream;
}

// Creates a new temporary beside the target, with the old file's access list `access` when
// there is one, and wraps it in a text-mode stream. `*error` receives the system's error when
// the file cannot be created.
FILE* CreateTempStream(const char* finalPath, char* access, char* tempPath, size_t size,
                       DWORD* error) {
  SECURITY_ATTRIBUTES attributes = {sizeof attributes, access, FALSE};
  HANDLE handle = INVALID_HANDLE_VALUE;
  *error = ERROR_FILE_EXISTS;
  for (int attempt = 0; attempt < kMaxTempAttempts; ++attempt) {
    if (!TempPathFor(finalPath, CurrentProcessId(), attempt, tempPath, size)) break;
    handle = CreateFileOfPath(tempPath, GENERIC_WRITE, FILE_SHARE_READ,
                              access ? &attributes : nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
    if (handle != INVALID_HANDLE_VALUE) break;
    *error = GetLastError();
    if (*error != ERROR_FILE_EXISTS && *error != ERROR_ALREADY_EXISTS) break;
  }
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  FILE* stream = TextStreamOver(handle, _O_WRONLY, "wt");
  if (!stream) DeletePath(tempPath);
  return stream;
}

// The staging file of an in-place replacement: a new file in the system's temporary folder
// that the system deletes when its handle closes, also when the process is killed.
FILE* CreateStagingStream() {
  char folder[MAX_PATH + 1];
  char path[MAX_PATH + 1];
  const DWORD length = GetTempPathA(sizeof folder, folder);
  if (length == 0 || length >= sizeof folder || !GetTempFileNameA(folder, "zel", 0, path)) {
    return nullptr;
  }
  // GetTempFileNameA created the file; it is opened again to be deleted with the handle.
  HANDLE handle = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE,
                              nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    DeleteFileA(path);
    return nullptr;
  }
  return TextStreamOver(handle, _O_RDWR, "w+t");
}

// Reads the whole file behind `handle` from its start into `out`.
bool ReadWhole(HANDLE handle, StagedBytes* out) {
  LARGE_INTEGER start = {};
  if (!SetFilePointerEx(handle, start, nullptr, FILE_BEGIN)) return false;
  char piece[kReadPiece];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(handle, piece, sizeof piece, &got, nullptr)) return false;
    if (got == 0) return true;
    if (!AppendBytes(out, piece, got)) return false;
  }
}

// Finishes the staged stream of an in-place replacement: its bytes into `file->staged`.
bool FinishStaged(ReplacementFile* file) {
  bool ok = fflush(file->stream) == 0 && ferror(file->stream) == 0;
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file->stream)));
  ok = ok && handle != INVALID_HANDLE_VALUE && ReadWhole(handle, &file->staged);
  return (fclose(file->stream) == 0) && ok;
}

// ---- The steps of an in-place copy ----

intptr_t OpenInPlace(const char* path) {
  HANDLE handle = CreateFileOfPath(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
  return handle == INVALID_HANDLE_VALUE ? -1 : reinterpret_cast<intptr_t>(handle);
}

bool ReadWhole(intptr_t file, StagedBytes* out) {
  return ReadWhole(reinterpret_cast<HANDLE>(file), out);
}

bool SetLength(HANDLE handle, uint64_t size) {
  LARGE_INTEGER end;
  end.QuadPart = static_cast<LONGLONG>(size);
  return SetFilePointerEx(handle, end, nullptr, FILE_BEGIN) && SetEndOfFile(handle);
}

// Makes the file `size` bytes long when it is shorter, so that the disk's room is taken
// before any byte is changed.
bool ReserveSpace(intptr_t file, uint64_t size) {
  HANDLE handle = reinterpret_cast<HANDLE>(file);
  LARGE_INTEGER current;
  if (!GetFileSizeEx(handle, &current)) return false;
  return size <= static_cast<uint64_t>(current.QuadPart) || SetLength(handle, size);
}

// Writes `data` from the start, cuts the file to `size` bytes and flushes it to the disk.
bool WriteWhole(intptr_t file, const char* data, size_t size) {
  HANDLE handle = reinterpret_cast<HANDLE>(file);
  LARGE_INTEGER start = {};
  if (!SetFilePointerEx(handle, start, nullptr, FILE_BEGIN)) return false;
  while (size > 0) {
    const DWORD piece = size > kReadPiece ? static_cast<DWORD>(kReadPiece) : static_cast<DWORD>(size);
    DWORD written = 0;
    if (!WriteFile(handle, data, piece, &written, nullptr) || written == 0) return false;
    data += written;
    size -= written;
  }
  return SetEndOfFile(handle) && FlushFileBuffers(handle);  // the end is where writing ended
}

void CloseInPlace(intptr_t file) { CloseHandle(reinterpret_cast<HANDLE>(file)); }

// Flushes the stream's buffer and the system's cache to the disk.
bool FlushToDisk(FILE* stream) {
  if (fflush(stream) != 0 || ferror(stream) != 0) return false;
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  return handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle) != 0;
}

// Gives the new file, still open as `stream`, the old one's `attributes` (hidden, system,
// archive) as BeginReplace found them. Best effort, through the open handle.
void KeepAttributes(DWORD attributes, FILE* stream) {
  if (attributes == INVALID_FILE_ATTRIBUTES) return;
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  if (handle == INVALID_HANDLE_VALUE) return;
  FILE_BASIC_INFO info = {};  // times of 0: unchanged
  info.FileAttributes = attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY);
  if (info.FileAttributes == 0) info.FileAttributes = FILE_ATTRIBUTE_NORMAL;
  SetFileInformationByHandle(handle, FileBasicInfo, &info, sizeof info);
}

// Moves the new file over the target. The write-through flag returns only once the move is
// on the disk.
bool MoveOverTarget(const char* tempPath, const char* finalPath) {
  return MovePath(tempPath, finalPath, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

// The temporary must be closed before it can be moved (its handle does not share deletion);
// closing and moving are one turn, so that no sweep of this process deletes it in between.
bool FinishReplacement(ReplacementFile* file, bool inPlace) {
  const bool flushed = FlushToDisk(file->stream);
  if (inPlace || !flushed) return (fclose(file->stream) == 0) && flushed;
  KeepAttributes(file->oldAttributes, file->stream);
  std::lock_guard<std::mutex> turn(TempTurns());
  const bool closed = fclose(file->stream) == 0;
  return closed && MoveOverTarget(file->tempPath, file->finalPath);
}

void RemoveTemp(const char* tempPath) { DeletePath(tempPath); }

}  // namespace

FILE* OpenTextForWrite(const char* path) {
  if (!path) return nullptr;
  return fopen(path, "w");
}

bool WriteReplacementBytes(ReplacementFile* file, const char* data, size_t size) {
  if (!file || !file->stream || fflush(file->stream) != 0) return false;
  // The stream's handle, written past its text mode; the stream holds nothing now.
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file->stream)));
  if (handle == INVALID_HANDLE_VALUE) return false;
  while (size > 0) {
    const DWORD piece = size > kLargestWrite ? kLargestWrite : static_cast<DWORD>(size);
    DWORD written = 0;
    if (!WriteFile(handle, data, piece, &written, nullptr) || written == 0) return false;
    data += written;
    size -= written;
  }
  return true;
}

int32_t BeginReplace(const char* target, ReplacementFile* file, OldFileIdentity identity) {
  if (!file) return kCannotOpen;
  ClearReplacement(file);
  if (!target || !CopyPath(file->finalPath, sizeof file->finalPath, target)) return kCannotOpen;
  TargetFacts facts;
  if (!ResolveFinalTarget(file->finalPath, sizeof file->finalPath, identity, &file->oldIdentity,
                          &facts)) {
    return kCannotOpen;
  }
  if (!MayReplaceTarget(facts)) return kCannotOpen;
  file->oldAttributes = facts.attributes;
  std::lock_guard<std::mutex> turn(TempTurns());
  RemoveLeftovers(file->finalPath);
  DWORD error = 0;
  file->stream = CreateTempStream(file->finalPath, facts.access.get(), file->tempPath,
                                  sizeof file->tempPath, &error);
  if (file->stream) return kOk;
  file->tempPath[0] = '\0';
  // The folder takes no new file, but the file itself may be written (MayReplaceTarget).
  if (error != ERROR_ACCESS_DENIED || facts.missing) return kCannotOpen;
  file->stream = CreateStagingStream();
  if (!file->stream) return kCannotOpen;
  file->method = ReplaceMethod::kInPlace;
  return kOk;
}

#else  // !_WIN32

// ---- POSIX: a stream that writes CR LF for every "\n", over a file descriptor. ----

namespace {

// The folder part of `path` into `out` ("." for a bare name); false when it does not fit.
bool FolderOf(const char* path, char* out, size_t size) {
  const size_t length = FolderLength(path);
  if (length == 0) return CopyPath(out, size, ".");
  if (length >= size) return false;
  memcpy(out, path, length);
  out[length] = '\0';
  return true;
}

// The stream buffer and the widened output are large, so that a file of a few megabytes
// takes few system calls, and small enough that the sink stays below the size from which
// the C library maps each block from the system (and takes page faults on every save).
constexpr size_t kStreamBufferSize = 32 * 1024;

// The cookie of a CR LF stream over a descriptor: the descriptor and both buffers.
struct CrLfSink {
  int fd;
  char out[kStreamBufferSize + kStreamBufferSize / 4];
  char streamBuffer[kStreamBufferSize];  // the stream's own, released after its last write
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

// The stream's write function: copies the buffer out with each "\n" widened to "\r\n". The
// runs between line ends are copied whole. Returns the number of bytes taken from `buf`, or
// 0 when the file could not be written (the stream then reports an error on flush and on
// close).
ssize_t CrLfWrite(void* cookie, const char* buf, size_t size) {
  CrLfSink* sink = static_cast<CrLfSink*>(cookie);
  const int fd = sink->fd;
  char* const out = sink->out;
  constexpr size_t kOutSize = sizeof sink->out;
  size_t used = 0;
  const char* const end = buf + size;
  for (const char* p = buf; p < end;) {
    const char* newline = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
    const char* runEnd = newline != nullptr ? newline : end;
    // The run, then "\r\n" for its line end; the output is written out whenever it fills.
    while (p < runEnd) {
      if (used == kOutSize) {
        if (!WriteAll(fd, out, used)) return 0;
        used = 0;
      }
      const size_t n = std::min(static_cast<size_t>(runEnd - p), kOutSize - used);
      std::memcpy(out + used, p, n);
      used += n;
      p += n;
    }
    if (newline == nullptr) break;
    if (used + 2 > kOutSize) {
      if (!WriteAll(fd, out, used)) return 0;
      used = 0;
    }
    out[used++] = '\r';
    out[used++] = '\n';
    ++p;
  }
  if (used > 0 && !WriteAll(fd, out, used)) return 0;
  return static_cast<ssize_t>(size);
}

int CrLfClose(void* cookie) {
  CrLfSink* sink = static_cast<CrLfSink*>(cookie);
  const bool ok = close(sink->fd) == 0;
  delete sink;
  return ok ? 0 : -1;
}

// The write function of a stream into memory (StagedBytes), "\n" widened to "\r\n" as well.
ssize_t CrLfWriteMemory(void* cookie, const char* buf, size_t size) {
  StagedBytes* bytes = static_cast<StagedBytes*>(cookie);
  static const char kCrLf[] = "\r\n";
  size_t start = 0;
  for (size_t i = 0; i < size; ++i) {
    if (buf[i] != '\n') continue;
    if (!AppendBytes(bytes, buf + start, i - start) || !AppendBytes(bytes, kCrLf, 2)) return 0;
    start = i + 1;
  }
  return AppendBytes(bytes, buf + start, size - start) ? static_cast<ssize_t>(size) : 0;
}

int MemoryClose(void*) { return 0; }

// A CR LF stream whose bytes collect in `bytes`.
FILE* CrLfStreamIntoMemory(StagedBytes* bytes) {
  cookie_io_functions_t functions = {};
  functions.write = CrLfWriteMemory;
  functions.close = MemoryClose;
  return fopencookie(bytes, "w", functions);
}

// Finishes the staged stream of an in-place replacement (its bytes are in `file->staged`).
bool FinishStaged(ReplacementFile* file) {
  const bool flushed = fflush(file->stream) == 0 && ferror(file->stream) == 0;
  return (fclose(file->stream) == 0) && flushed;
}

// ---- The steps of an in-place copy ----

intptr_t OpenInPlace(const char* path) {
  return open(path, O_RDWR | O_NOFOLLOW | O_CLOEXEC);
}

// Reads the whole file from its start into `out`.
bool ReadWhole(intptr_t file, StagedBytes* out) {
  const int fd = static_cast<int>(file);
  if (lseek(fd, 0, SEEK_SET) != 0) return false;
  char piece[kReadPiece];
  for (;;) {
    const ssize_t got = read(fd, piece, sizeof piece);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    if (!AppendBytes(out, piece, static_cast<size_t>(got))) return false;
  }
}

// Takes the disk's room for `size` bytes before any byte is changed.
bool ReserveSpace(intptr_t file, uint64_t size) {
  const int fd = static_cast<int>(file);
  struct stat st;
  if (fstat(fd, &st) != 0) return false;
  if (size <= static_cast<uint64_t>(st.st_size)) return true;
  return posix_fallocate(fd, 0, static_cast<off_t>(size)) == 0;
}

// Writes `data` from the start, cuts the file to `size` bytes and flushes it to the disk.
bool WriteWhole(intptr_t file, const char* data, size_t size) {
  const int fd = static_cast<int>(file);
  off_t offset = 0;
  while (static_cast<size_t>(offset) < size) {
    const ssize_t written = pwrite(fd, data + offset, size - static_cast<size_t>(offset), offset);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    offset += written;
  }
  return ftruncate(fd, static_cast<off_t>(size)) == 0 && fsync(fd) == 0;
}

void CloseInPlace(intptr_t file) { close(static_cast<int>(file)); }

// Opens `path` for writing from its start, created when missing; -1 when it cannot be.
// O_NONBLOCK: a pipe with no reader is refused at once (ENXIO) instead of waited for; the
// descriptor blocks again for the writing.
int OpenForWrite(const char* path) {
  const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  const int flags = fcntl(fd, F_GETFL);
  if (flags != -1) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

// Wraps an open descriptor in a CR LF stream that owns it; closes it when that fails.
FILE* CrLfStreamOver(int fd) {
  CrLfSink* sink = new (std::nothrow) CrLfSink;
  if (!sink) {
    close(fd);
    return nullptr;
  }
  sink->fd = fd;
  cookie_io_functions_t functions = {};
  functions.write = CrLfWrite;
  functions.close = CrLfClose;
  FILE* stream = fopencookie(sink, "w", functions);
  if (!stream) {
    close(fd);
    delete sink;
    return nullptr;
  }
  setvbuf(stream, sink->streamBuffer, _IOFBF, sizeof sink->streamBuffer);
  return stream;
}

// Whether the link `path` (described by `link`) may be followed by this process: the rule of
// protected symbolic links, applied to the folder that holds the link.
bool MayFollowLinkAt(const char* path, const struct stat& link) {
  char folder[sizeof(ReplacementFile::finalPath)];
  struct stat dir;
  if (!FolderOf(path, folder, sizeof folder) || stat(folder, &dir) != 0) return false;
  return MayFollowLink(link.st_uid, dir.st_uid, dir.st_mode, geteuid());
}

// Follows symbolic links from `path` to the file they finally name, in place, so that the
// link itself stays a link and its target receives the new contents. A dangling link gives
// the path of the file it would name. False when the chain is too long or too deep, or when
// a link of it may not be followed by this user (MayFollowLinkAt).
bool FollowLinks(char* path, size_t size) {
  for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
    struct stat st;
    if (lstat(path, &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    if (!MayFollowLinkAt(path, st)) return false;
    char link[4096];
    const ssize_t length = readlink(path, link, sizeof link - 1);
    if (length < 0) return false;
    link[length] = '\0';
    if (link[0] == '/') {
      if (!CopyPath(path, size, link)) return false;
      continue;
    }
    // A relative link is relative to the folder that holds it.
    const size_t dirLength = FolderLength(path);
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

// Whether the process with this id has ended and only waits for its parent to collect it (a
// zombie, which still answers kill): its state in /proc, where the system has one, is Z (or
// X while it goes). Without /proc the process is taken as running.
bool HasEnded(unsigned long processId) {
  char path[40];
  std::snprintf(path, sizeof path, "/proc/%lu/stat", processId);
  FILE* stat = std::fopen(path, "re");
  if (stat == nullptr) return false;
  char line[512];
  const size_t got = std::fread(line, 1, sizeof line - 1, stat);
  std::fclose(stat);
  line[got] = '\0';
  // "pid (name) state ...": the name may hold anything, so the state follows the last ")".
  const char* nameEnd = std::strrchr(line, ')');
  if (nameEnd == nullptr || nameEnd[1] != ' ') return false;
  return nameEnd[2] == 'Z' || nameEnd[2] == 'X';
}

// Whether a process with this id is running on this system.
bool ProcessRuns(unsigned long processId) {
  if (processId == 0 || processId > static_cast<unsigned long>(INT_MAX)) return false;
  const bool exists = kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM;
  return exists && !HasEnded(processId);
}

// Removes the file `name` of the open folder when no running save holds it: a save holds its
// temporary locked until it is moved, so a lock that can be had means its writer has gone.
// The name must still be the file that was locked.
void RemoveIfUnheld(int folder, const char* name) {
  const int fd = openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat opened;
  struct stat named;
  if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
      named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
    unlinkat(folder, name, 0);
  }
  close(fd);
}

// Removes the temporaries of earlier saves of `finalPath` whose writers have gone. Those of
// another running process are left alone even when unlocked: it may be between creating and
// locking one.
void RemoveLeftovers(const char* finalPath) {
  char folderPath[sizeof(ReplacementFile::finalPath)];
  if (!FolderOf(finalPath, folderPath, sizeof folderPath)) return;
  const char* base = finalPath + FolderLength(finalPath);
  DIR* folder = opendir(folderPath);
  if (!folder) return;
  const unsigned long self = CurrentProcessId();
  while (const dirent* entry = readdir(folder)) {
    unsigned long processId = 0;
    if (!ParseTempName(entry->d_name, base, &processId)) continue;
    if (processId != self && ProcessRuns(processId)) continue;
    RemoveIfUnheld(dirfd(folder), entry->d_name);
  }
  closedir(folder);
}

// Creates a new temporary beside the target, locked, with the old file's permissions from
// the start (or those a new file gets), and returns its descriptor; -1 when it cannot.
int CreateTemp(const char* finalPath, const struct stat* old, bool existing, char* tempPath,
               size_t size) {
  const mode_t mode = existing ? (old->st_mode & 0777) : 0666;
  for (int attempt = 0; attempt < kMaxTempAttempts; ++attempt) {
    if (!TempPathFor(finalPath, CurrentProcessId(), attempt, tempPath, size)) {
      return -1;
    }
    // Readable too: a mount point gets the contents copied from it (CopyTempIntoMountPoint).
    const int fd = open(tempPath, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    flock(fd, LOCK_EX);  // a new file nobody else holds: never waits
    if (existing) {
      // Owner first: changing it may clear the set-id bits that the mode then restores (the
      // creation mode lacks them, and the umask may have narrowed it). Both are best effort;
      // only a privileged user may give a file away.
      if (fchown(fd, old->st_uid, old->st_gid) != 0) {
        // Keeps this user's ownership.
      }
      fchmod(fd, old->st_mode & 07777);
    }
    return fd;
  }
  return -1;
}

// Flushes the folder holding `path`, so that a rename in it reaches the disk. Best effort:
// some file systems cannot flush a folder, and the rename has happened either way.
void SyncFolderOf(const char* path) {
  char folder[sizeof(ReplacementFile::finalPath)];
  if (!FolderOf(path, folder, sizeof folder)) return;
  const int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Flushes the stream and the temporary to the disk, moves it over the target while it is
// still open and locked, flushes the folder and closes the stream.
// A mount point (a file bind-mounted over the target) cannot be renamed over; its new
// contents, complete in the temporary, are copied into it instead and the temporary goes.
bool CopyTempIntoMountPoint(ReplacementFile* file) {
  const bool copied = ReadWhole(file->descriptor, &file->staged) &&
                      ReplaceContentInPlace(file->finalPath, file->staged.data,
                                            file->staged.size) == kOk;
  FreeBytes(&file->staged);
  if (copied) unlink(file->tempPath);
  return copied;
}

bool FinishReplacement(ReplacementFile* file, bool inPlace) {
  bool ok = fflush(file->stream) == 0 && ferror(file->stream) == 0;
  if (ok && !inPlace) {
    ok = fsync(file->descriptor) == 0;
    std::lock_guard<std::mutex> turn(TempTurns());
    if (ok && rename(file->tempPath, file->finalPath) == 0) {
      SyncFolderOf(file->finalPath);
    } else if (ok) {
      ok = (errno == EBUSY || errno == EXDEV) && CopyTempIntoMountPoint(file);
    }
  }
  return (fclose(file->stream) == 0) && ok;
}

void RemoveTemp(const char* tempPath) { unlink(tempPath); }

}  // namespace

FILE* OpenTextForWrite(const char* path) {
  if (!path) return nullptr;
  const int fd = OpenForWrite(path);
  return fd >= 0 ? CrLfStreamOver(fd) : nullptr;
}

bool WriteReplacementBytes(ReplacementFile* file, const char* data, size_t size) {
  if (!file || !file->stream || fflush(file->stream) != 0) return false;
  if (file->method == ReplaceMethod::kInPlace) return AppendBytes(&file->staged, data, size);
  return file->descriptor >= 0 && WriteAll(file->descriptor, data, size);
}

int32_t BeginReplace(const char* target, ReplacementFile* file, OldFileIdentity) {
  if (!file) return kCannotOpen;
  ClearReplacement(file);
  if (!target || !CopyPath(file->finalPath, sizeof file->finalPath, target)) return kCannotOpen;
  if (!FollowLinks(file->finalPath, sizeof file->finalPath)) return kCannotOpen;
  struct stat old;
  bool existing = false;
  if (!MayReplaceTarget(file->finalPath, &old, &existing)) return kCannotOpen;
  if (existing) {
    file->oldIdentity = FileIdentity{true, static_cast<uint64_t>(old.st_dev),
                                     static_cast<uint64_t>(old.st_ino)};
  }
  if (existing && !S_ISREG(old.st_mode)) {
    // A device or pipe (/dev/null, a terminal) is written to as it is: a rename over it would
    // put a regular file in its place. There is no old content to keep.
    const int fd = OpenForWrite(file->finalPath);
    file->stream = fd >= 0 ? CrLfStreamOver(fd) : nullptr;
    file->method = ReplaceMethod::kDirect;
    if (!file->stream) return kCannotOpen;
    file->descriptor = fd;  // owned by the stream
    return kOk;
  }
  std::lock_guard<std::mutex> turn(TempTurns());
  RemoveLeftovers(file->finalPath);
  const int fd = CreateTemp(file->finalPath, &old, existing, file->tempPath,
                            sizeof file->tempPath);
  if (fd < 0) {
    file->tempPath[0] = '\0';
    // The folder takes no new file, but the file itself may be written (MayReplaceTarget).
    if (!existing || (errno != EACCES && errno != EPERM)) return kCannotOpen;
    file->stream = CrLfStreamIntoMemory(&file->staged);
    if (!file->stream) return kCannotOpen;
    file->method = ReplaceMethod::kInPlace;
    return kOk;
  }
  file->stream = CrLfStreamOver(fd);
  if (!file->stream) {
    unlink(file->tempPath);
    file->tempPath[0] = '\0';
    return kCannotOpen;
  }
  file->descriptor = fd;
  return kOk;
}

#endif  // _WIN32

// ---- Both platforms ----

int32_t ReplaceContentInPlace(const char* path, const char* data, size_t size) {
  const intptr_t file = OpenInPlace(path);
  if (file == -1) return kCannotClose;
  StagedBytes old = {nullptr, 0, 0};
  bool ok = ReadWhole(file, &old);
  if (ok) {
    ok = ReserveSpace(file, size) && WriteWhole(file, data, size);
    if (!ok) WriteWhole(file, old.data, old.size);  // the old contents back
  }
  CloseInPlace(file);
  FreeBytes(&old);
  return ok ? kOk : kCannotClose;
}

int32_t CommitReplace(ReplacementFile* file) {
  if (!file || !file->stream) return kCannotClose;
  bool done = false;
  if (file->method == ReplaceMethod::kInPlace) {
    done = FinishStaged(file) &&
           ReplaceContentInPlace(file->finalPath, file->staged.data, file->staged.size) == kOk;
    FreeBytes(&file->staged);
  } else {
    const bool direct = file->method == ReplaceMethod::kDirect;
    done = FinishReplacement(file, direct);
    if (!done && !direct) RemoveTemp(file->tempPath);
  }
  file->stream = nullptr;
  file->descriptor = -1;
  file->tempPath[0] = '\0';
  return done ? kOk : kCannotClose;
}

void AbandonReplace(ReplacementFile* file) {
  if (!file) return;
  if (file->stream) {
    fclose(file->stream);
    file->stream = nullptr;
  }
  FreeBytes(&file->staged);
  file->descriptor = -1;
  if (file->tempPath[0] != '\0') RemoveTemp(file->tempPath);
  file->tempPath[0] = '\0';
}

}  // namespace platform
}  // namespace zel
