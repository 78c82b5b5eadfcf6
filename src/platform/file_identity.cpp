// File identities and regular files opened for reading without waiting.
#include "platform/file_identity.h"

#include "platform/system_path.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <winternl.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace zel {
namespace platform {

bool IsSameFile(const FileIdentity& a, const FileIdentity& b) {
  return a.known && b.known && a.volumeKnown && b.volumeKnown && a.volume == b.volume &&
         a.index == b.index;
}

bool MayBeSameFile(const FileIdentity& a, const FileIdentity& b) {
  if (!a.known || !b.known || a.index != b.index) return false;
  return !a.volumeKnown || !b.volumeKnown || a.volume == b.volume;
}

namespace {

// `found` with its volume: as it is when it has it, else the whole identity of `path` when
// that is still the same index; unknown otherwise.
FileIdentity WithVolume(const FileIdentity& found, const char* path) {
  if (found.volumeKnown) return found;
  const FileIdentity whole = IdentityOfPath(path);
  return whole.known && whole.index == found.index ? whole : FileIdentity{false, 0, 0};
}

}  // namespace

bool IsSameFileAt(const FileIdentity& a, const char* pathA, const FileIdentity& b,
                  const char* pathB) {
  if (!MayBeSameFile(a, b)) return false;
  if (a.volumeKnown && b.volumeKnown) return true;
  const FileIdentity wholeA = WithVolume(a, pathA);
  const FileIdentity wholeB = WithVolume(b, pathB);
  if (!wholeA.known || !wholeB.known) return true;
  return IsSameFile(wholeA, wholeB);
}

#if defined(_WIN32)

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

FileIdentity IdentityOfHandle(HANDLE handle, BY_HANDLE_FILE_INFORMATION* info) {
  FileIdentity id = {false, 0, 0};
  if (!GetFileInformationByHandle(handle, info)) return id;
  id.known = true;
  id.volume = info->dwVolumeSerialNumber;
  id.index = (static_cast<uint64_t>(info->nFileIndexHigh) << 32) | info->nFileIndexLow;
  return id;
}

using QueryInformationFile = decltype(&NtQueryInformationFile);

// The system's NtQueryInformationFile, looked up once; null where it cannot be found.
QueryInformationFile InformationQuery() {
  static const QueryInformationFile query = [] {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    const FARPROC found = ntdll != nullptr ? GetProcAddress(ntdll, "NtQueryInformationFile")
                                           : nullptr;
    // Through the function type that matches every other one.
    return reinterpret_cast<QueryInformationFile>(reinterpret_cast<void (*)()>(found));
  }();
  return query;
}

// The file index from the file's own record; the whole identity where that cannot be asked.
FileIdentity IndexOfHandle(HANDLE handle) {
  const QueryInformationFile query = InformationQuery();
  if (query == nullptr) {
    BY_HANDLE_FILE_INFORMATION info;
    return IdentityOfHandle(handle, &info);
  }
  IO_STATUS_BLOCK status;
  FILE_INTERNAL_INFORMATION info;
  if (!NT_SUCCESS(query(handle, &status, &info, sizeof info, FileInternalInformation))) {
    return FileIdentity{false, 0, 0};
  }
  return FileIdentity{true, 0, static_cast<uint64_t>(info.IndexNumber.QuadPart), false};
}

}  // namespace

FileIdentity IndexOfOpenFile(void* handle) { return IndexOfHandle(static_cast<HANDLE>(handle)); }

FileIdentity IdentityOfOpenFile(void* handle) {
  BY_HANDLE_FILE_INFORMATION info;
  return IdentityOfHandle(static_cast<HANDLE>(handle), &info);
}

FileIdentity IdentityOfOpenFile(void* handle, unsigned long* attributes) {
  BY_HANDLE_FILE_INFORMATION info;
  const FileIdentity id = IdentityOfHandle(static_cast<HANDLE>(handle), &info);
  *attributes = id.known ? info.dwFileAttributes : INVALID_FILE_ATTRIBUTES;
  return id;
}

FileIdentity IdentityOfPath(const char* path) {
  FileIdentity id = {false, 0, 0};
  // No access rights: asking who a file is works on files this user may not read.
  HANDLE handle = CreateFileOfPath(path, 0, kShareAll, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_BACKUP_SEMANTICS);
  if (handle == INVALID_HANDLE_VALUE) return id;
  BY_HANDLE_FILE_INFORMATION info;
  id = IdentityOfHandle(handle, &info);
  CloseHandle(handle);
  return id;
}

namespace {

// What an open file is: whether it is a folder, its size and, when asked, its identity.
// False when the system cannot tell.
struct OpenFileFacts {
  bool folder;
  uint64_t size;
  FileIdentity identity;
};

bool AskOpenFile(HANDLE handle, ReaderIdentity asked, OpenFileFacts* facts) {
  if (asked == ReaderIdentity::kAsked) {
    BY_HANDLE_FILE_INFORMATION info;
    facts->identity = IdentityOfHandle(handle, &info);
    facts->folder = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    facts->size = (static_cast<uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    return facts->identity.known;
  }
  // The file's own record alone: no question to its volume.
  FILE_STANDARD_INFO info;
  if (!GetFileInformationByHandleEx(handle, FileStandardInfo, &info, sizeof info)) return false;
  facts->identity = FileIdentity{false, 0, 0};
  facts->folder = info.Directory != FALSE;
  facts->size = static_cast<uint64_t>(info.EndOfFile.QuadPart);
  if (asked == ReaderIdentity::kNotAsked) return true;
  facts->identity = IndexOfHandle(handle);
  return facts->identity.known;
}

}  // namespace

RegularFileReader OpenRegularForRead(const char* path, ReaderIdentity identity) {
  RegularFileReader reader = {nullptr, 0, {false, 0, 0}};
  // Without FILE_FLAG_BACKUP_SEMANTICS a folder cannot be opened; a named pipe or device is
  // opened without waiting and refused by its type below.
  HANDLE handle = CreateFileOfPath(path, GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL);
  if (handle == INVALID_HANDLE_VALUE) return reader;
  OpenFileFacts facts;
  if (GetFileType(handle) != FILE_TYPE_DISK || !AskOpenFile(handle, identity, &facts) ||
      facts.folder) {
    CloseHandle(handle);
    SetLastError(ERROR_INVALID_FUNCTION);  // the system error a report shows for it
    return reader;
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
  if (fd == -1) {
    CloseHandle(handle);
    return reader;
  }
  reader.stream = _fdopen(fd, "rb");
  if (!reader.stream) {
    _close(fd);
    return reader;
  }
  reader.size = facts.size;
  reader.identity = facts.identity;
  return reader;
}

#else  // !_WIN32

namespace {

FileIdentity IdentityOfStat(const struct stat& st) {
  return FileIdentity{true, static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

// errno for a file that is there but no regular file, for the system error a report shows.
int NotRegularError(mode_t mode) { return S_ISDIR(mode) ? EISDIR : EINVAL; }

}  // namespace

FileIdentity IdentityOfPath(const char* path) {
  struct stat st;
  if (stat(path, &st) != 0) return FileIdentity{false, 0, 0};
  return IdentityOfStat(st);
}

// The identity comes with the stat record that the kind needs anyway.
RegularFileReader OpenRegularForRead(const char* path, ReaderIdentity) {
  RegularFileReader reader = {nullptr, 0, {false, 0, 0}};
  // Looked at before it is opened, so that no device is opened at all (opening one may have
  // effects), and again once open, as the name may have been given to another file since.
  struct stat st;
  if (stat(path, &st) != 0) return reader;
  if (!S_ISREG(st.st_mode)) {
    errno = NotRegularError(st.st_mode);
    return reader;
  }
  // O_NONBLOCK: opening a pipe that has no writer returns at once instead of waiting for one.
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return reader;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int error = S_ISREG(st.st_mode) ? errno : NotRegularError(st.st_mode);
    close(fd);
    errno = error;
    return reader;
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags != -1) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  reader.stream = fdopen(fd, "rb");
  if (!reader.stream) {
    close(fd);
    return reader;
  }
  reader.size = static_cast<uint64_t>(st.st_size);
  reader.identity = IdentityOfStat(st);
  return reader;
}

#endif  // _WIN32

}  // namespace platform
}  // namespace zel
