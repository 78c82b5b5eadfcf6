// The encoding of the paths the library is given, and the system's file functions taking
// them.
#include "platform/system_path.h"

#include <atomic>
#include <string>

#include "zelcfg.h"

namespace zel {
namespace platform {
namespace {

std::atomic<bool> g_utf8Paths{false};

}  // namespace

bool PathsAreUtf8() { return g_utf8Paths.load(std::memory_order_relaxed); }

#if defined(_WIN32)

namespace {

UINT PathCodePage() {
  if (PathsAreUtf8()) return CP_UTF8;
  return AreFileApisANSI() ? CP_ACP : CP_OEMCP;  // as the narrow functions read them
}

// The UTF-16 form of `path`; false (with ERROR_INVALID_NAME) when it is no text of the paths'
// encoding.
bool Widen(const char* path, std::wstring& wide) {
  const UINT page = PathCodePage();
  const DWORD flags = page == CP_UTF8 ? MB_ERR_INVALID_CHARS : 0;
  const int n = MultiByteToWideChar(page, flags, path, -1, nullptr, 0);
  if (n <= 0) {
    SetLastError(ERROR_INVALID_NAME);
    return false;
  }
  wide.resize(static_cast<size_t>(n));
  MultiByteToWideChar(page, flags, path, -1, &wide[0], n);
  return true;
}

// `wide` (of `length` characters, or up to its terminator for -1) in the paths' encoding into
// `out` of `size` bytes with its terminator; the length without it, or 0 when it does not fit.
// A character that encoding lacks becomes '?' (never a look-alike: no best fit), and
// `*lost`, when given, tells whether one did.
DWORD Narrow(const wchar_t* wide, int length, char* out, DWORD size, BOOL* lost = nullptr) {
  const UINT page = PathCodePage();
  const bool utf8 = page == CP_UTF8;  // holds every character; takes neither flag nor default
  const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
  const char* fallback = utf8 ? nullptr : "?";
  BOOL* usedDefault = utf8 ? nullptr : lost;
  if (lost) *lost = FALSE;
  const int n = WideCharToMultiByte(page, flags, wide, length, nullptr, 0, fallback, nullptr);
  const DWORD needed = static_cast<DWORD>(n) + (length < 0 ? 0 : 1);
  if (n <= 0 || needed > size) return 0;
  WideCharToMultiByte(page, flags, wide, length, out, n, fallback, usedDefault);
  out[needed - 1] = '\0';
  return needed - 1;
}

// The entry of a search in the narrow record the callers read.
void NarrowFound(const WIN32_FIND_DATAW& wide, WIN32_FIND_DATAA* found) {
  found->dwFileAttributes = wide.dwFileAttributes;
  found->ftCreationTime = wide.ftCreationTime;
  found->ftLastAccessTime = wide.ftLastAccessTime;
  found->ftLastWriteTime = wide.ftLastWriteTime;
  found->nFileSizeHigh = wide.nFileSizeHigh;
  found->nFileSizeLow = wide.nFileSizeLow;
  if (Narrow(wide.cFileName, -1, found->cFileName, sizeof found->cFileName) == 0)
    found->cFileName[0] = '\0';
  if (Narrow(wide.cAlternateFileName, -1, found->cAlternateFileName,
             sizeof found->cAlternateFileName) == 0)
    found->cAlternateFileName[0] = '\0';
}

}  // namespace

HANDLE CreateFileOfPath(const char* path, DWORD access, DWORD share,
                        SECURITY_ATTRIBUTES* security, DWORD disposition, DWORD flags) {
  std::wstring wide;
  if (!Widen(path, wide)) return INVALID_HANDLE_VALUE;
  return CreateFileW(wide.c_str(), access, share, security, disposition, flags, nullptr);
}

DWORD AttributesOfPath(const char* path) {
  std::wstring wide;
  return Widen(path, wide) ? GetFileAttributesW(wide.c_str()) : INVALID_FILE_ATTRIBUTES;
}

BOOL DeletePath(const char* path) {
  std::wstring wide;
  return Widen(path, wide) && DeleteFileW(wide.c_str());
}

BOOL MovePath(const char* from, const char* to, DWORD flags) {
  std::wstring wideFrom;
  std::wstring wideTo;
  return Widen(from, wideFrom) && Widen(to, wideTo) &&
         MoveFileExW(wideFrom.c_str(), wideTo.c_str(), flags);
}

HANDLE FindFirstOfPattern(const char* pattern, WIN32_FIND_DATAA* found) {
  std::wstring wide;
  if (!Widen(pattern, wide)) return INVALID_HANDLE_VALUE;
  WIN32_FIND_DATAW entry;
  HANDLE search = FindFirstFileW(wide.c_str(), &entry);
  if (search != INVALID_HANDLE_VALUE) NarrowFound(entry, found);
  return search;
}

BOOL FindNextOfPattern(HANDLE search, WIN32_FIND_DATAA* found) {
  WIN32_FIND_DATAW entry;
  if (!FindNextFileW(search, &entry)) return FALSE;
  NarrowFound(entry, found);
  return TRUE;
}

DWORD FinalPathOfHandle(HANDLE handle, char* buffer, DWORD size, DWORD flags) {
  constexpr DWORD kLongest = 32768;  // the longest path the system takes, with its terminator
  std::wstring wide(kLongest, L'\0');
  const DWORD length = GetFinalPathNameByHandleW(handle, &wide[0], kLongest, flags);
  if (length == 0 || length >= kLongest) return 0;
  BOOL lost = FALSE;
  const DWORD narrow = Narrow(wide.data(), static_cast<int>(length), buffer, size, &lost);
  if (lost) return 0;  // a name with '?' in place of a character would be some other file's
  // As the narrow function: a name that does not fit gives the size it needs.
  return narrow != 0 ? narrow : size + 1;
}

#endif

}  // namespace platform
}  // namespace zel

int32_t ZEL_STDCALL ZelUseUtf8Paths(int32_t utf8) {
  if (utf8 != 0 && utf8 != 1) return -2;
  return zel::platform::g_utf8Paths.exchange(utf8 == 1) ? 1 : 0;
}
