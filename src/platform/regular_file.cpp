// Opening a configuration file for reading: only a regular file is read. A folder, FIFO,
// device or socket is refused without being waited on or read, so that a load never blocks
// on a FIFO without writer and never reads an endless device such as /dev/zero.
#include "platform/platform.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace zel {
namespace platform {

#ifdef _WIN32

namespace {

// Whether the open handle is a file on a disk and no folder.
bool IsRegularHandle(HANDLE handle) {
  if (GetFileType(handle) != FILE_TYPE_DISK) return false;
  BY_HANDLE_FILE_INFORMATION info;
  return GetFileInformationByHandle(handle, &info) != 0 &&
         (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

FILE* OpenRegularFileForRead(const char* path, bool binary) {
  if (path == nullptr) return nullptr;
  const DWORD attributes = GetFileAttributesA(path);
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    SetLastError(ERROR_ACCESS_DENIED);  // what opening a folder as a file gives
    return nullptr;
  }
  // Opening a pipe or device does not wait; the handle is checked before anything is read.
  HANDLE handle = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  if (!IsRegularHandle(handle)) {
    CloseHandle(handle);
    SetLastError(ERROR_INVALID_FUNCTION);
    return nullptr;
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle),
                                 _O_RDONLY | (binary ? _O_BINARY : _O_TEXT));
  if (fd < 0) {
    CloseHandle(handle);
    return nullptr;
  }
  FILE* in = _fdopen(fd, binary ? "rb" : "r");
  if (in == nullptr) _close(fd);
  return in;
}

#else

namespace {

// errno for a file that is there but no regular file.
int NotRegularError(mode_t mode) { return S_ISDIR(mode) ? EISDIR : EINVAL; }

}  // namespace

FILE* OpenRegularFileForRead(const char* path, bool binary) {
  (void)binary;  // no text mode here
  if (path == nullptr) return nullptr;
  // Looked at first, so that no device is opened at all (opening one may have effects); the
  // open handle is looked at again, as the name may have been given to another file since.
  struct stat st;
  if (stat(path, &st) != 0) return nullptr;
  if (!S_ISREG(st.st_mode)) {
    errno = NotRegularError(st.st_mode);
    return nullptr;
  }
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  int error = 0;
  if (fstat(fd, &st) != 0) {
    error = errno;
  } else if (!S_ISREG(st.st_mode)) {
    error = NotRegularError(st.st_mode);
  }
  if (error != 0) {
    close(fd);
    errno = error;
    return nullptr;
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags != -1) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  FILE* in = fdopen(fd, "r");
  if (in == nullptr) {
    const int error = errno;
    close(fd);
    errno = error;
  }
  return in;
}

#endif

}  // namespace platform
}  // namespace zel
