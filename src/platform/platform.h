// The platform layer: everything that differs between Windows and the rest. The only place in
// the tree that tests for Windows.
#ifndef ZELCFG_PLATFORM_PLATFORM_H_
#define ZELCFG_PLATFORM_PLATFORM_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "zelcfg.h"

namespace zel {
namespace platform {

// Pointer probes. On Windows the system's probes; elsewhere null (and size) tests.
bool IsReadableString(const char* text);
bool IsReadable(const void* p, size_t size);
bool IsWritable(void* p, size_t size);
// Whether `p` may be called as a function: on Windows, a committed page that may be
// executed; elsewhere a null test.
bool IsCode(const void* p);
// The same probes for one object of the argument's type.
template <typename T>
bool IsReadableObject(const T* object) {
  return IsReadable(object, sizeof *object);
}
template <typename T>
bool IsWritableObject(T* object) {
  return IsWritable(object, sizeof *object);
}

// Frees `block` (allocated with std::malloc or std::calloc) when the calling thread ends; one
// block of each kind per thread, a later call replaces the earlier one (then not freed). Works in
// the Windows DLL as well as in a program that links the library statically. On Windows it
// is also freed when the library is unloaded.
// Each kind of block has a place of its own; null empties it.
enum ThreadBlock {
  kTokenBlock,
  kSpareStationBlock,
  kFileWriteBlock,
  kLintStateBlock,
  kThreadBlockCount
};
void FreeAtThreadEnd(ThreadBlock which, void* block);
// FreeAtThreadEnd of an object that `release` gives back (a C++ object with members that own
// memory). A kind is always released by the same function.
using ReleaseFn = void (*)(void*);
void ReleaseAtThreadEnd(ThreadBlock which, void* object, ReleaseFn release);
// Whether the calling thread's blocks have been freed: it is ending, and a block released now
// must be freed at once. Always false on Windows, where the blocks go after every destructor.
bool IsThreadEnding();

// The user's default language identifier (Windows LANGID); elsewhere derived from LC_ALL,
// LC_MESSAGES, LANG: 0x0411 for Japanese, 0x0409 otherwise.
uint16_t UserDefaultLangId();

// memchr: the first `c` among the `n` bytes at `p`, or null. The loaders search every line
// with it; the C runtime the Windows build links has a memchr that takes one byte per step,
// so that build searches eight at a time itself.
const char* FindByte(const char* p, char c, size_t n);

// The local date and time with milliseconds and day of week.
void LocalTime(SYSTEMTIME* out);

// The local computer name into `buf` of `size` bytes; false when it cannot be had.
bool ComputerName(char* buf, uint32_t size);

// The id of the calling process.
unsigned long CurrentProcessId();

// The last system error code of the calling thread (GetLastError / errno).
uint32_t LastErrorCode();
// The system's text for an error code, ending with a line break, into `buf` of `size` bytes.
// Returns false when the system has no text for it.
bool SystemErrorText(uint32_t code, char* buf, size_t size);

// Share paths \\host\share\rest. On Windows a share path is opened as it is; other systems
// reach the share through the automounter as /net/host/share/rest.
// MapShareToAutomountPath writes that form of `path` into `out` of `size` bytes and returns 1;
// 0 when `path` does not begin with two backslashes (nothing written); -1 when the result
// does not fit. The same mapping on every platform, so it can be checked anywhere.
int32_t MapShareToAutomountPath(const char* path, char* out, size_t size);
// Opens `path` for reading as bytes, a share path as described above. Null when it fails or
// the path names no regular file (see OpenRegularForRead).
FILE* OpenShareAwareForRead(const char* path);

}  // namespace platform
}  // namespace zel

#endif  // ZELCFG_PLATFORM_PLATFORM_H_
