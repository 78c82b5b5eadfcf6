// The paths the library is given, as the system takes them: bytes passed on elsewhere; on
// Windows UTF-16 for the system's wide functions, converted from UTF-8 when the caller chose
// UTF-8 paths (ZelUseUtf8Paths) and from the ANSI code page otherwise, as the system's narrow
// functions convert them.
#ifndef ZELCFG_PLATFORM_SYSTEM_PATH_H_
#define ZELCFG_PLATFORM_SYSTEM_PATH_H_

#if defined(_WIN32)
#include <windows.h>
#endif

namespace zel {
namespace platform {

// Whether the paths handed to the library are UTF-8.
bool PathsAreUtf8();

#if defined(_WIN32)
// The narrow functions the library calls with a path, each through its wide form. The names
// the system hands back come in the paths' encoding: a folder's entries with '?' for a
// character that encoding lacks, a file's final name not at all (0) when it holds one.
// Failures as the system's own (a path that is no text of its encoding: ERROR_INVALID_NAME).
HANDLE CreateFileOfPath(const char* path, DWORD access, DWORD share,
                        SECURITY_ATTRIBUTES* security, DWORD disposition, DWORD flags);
DWORD AttributesOfPath(const char* path);
BOOL DeletePath(const char* path);
BOOL MovePath(const char* from, const char* to, DWORD flags);
HANDLE FindFirstOfPattern(const char* pattern, WIN32_FIND_DATAA* found);
BOOL FindNextOfPattern(HANDLE search, WIN32_FIND_DATAA* found);
DWORD FinalPathOfHandle(HANDLE handle, char* buffer, DWORD size, DWORD flags);
#endif

}  // namespace platform
}  // namespace zel

#endif  // ZELCFG_PLATFORM_SYSTEM_PATH_H_
