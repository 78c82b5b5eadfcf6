// zelcfg.h: the public interface of ZelCfg, the configuration library of the Zelmont manager.
//
// ZelCfg loads, checks, edits, saves and compares the text files that say which stations of a
// distributed control system are monitored and which hardware elements of each are watched.
//
// Conventions that hold for every declaration below unless its comment says otherwise:
//  - Operations that can fail return an int32_t result code: 0 success, negative failure
//    (ZelErrMsg gives the text). Loaders return 0, a positive count of line faults, or a
//    negative code. Queries return 1/0, pointers or numbers.
//  - A null pointer argument, an unreadable string or an unwritable buffer gives -2.
//  - No exception ever leaves the library.
//  - Records are plain data: no base class, no virtual member; they are copied byte for byte.
//  - Pointers handed out by Enum and the find operations stay owned by their container and
//    are valid until its next Load, Import or destruction.
//  - Texts returned by the name and message functions are constant and live as long as the
//    library.
//  - Different threads may use different objects at the same time; one object must not be
//    used by two threads at once.
#ifndef ZELCFG_H_
#define ZELCFG_H_

#include <cstdint>
#include <cstdio>

// Export and calling-convention macros. The product is a 32-bit Windows DLL whose plain-named
// functions use the Windows standard calling convention; other platforms build the same
// source as an ordinary shared library.
#if defined(_WIN32)
#include <windows.h>
#if defined(ZELCFG_BUILDING)
#define ZEL_API __declspec(dllexport)
#else
#define ZEL_API __declspec(dllimport)
#endif
#define ZEL_STDCALL __stdcall
#define ZEL_CDECL __cdecl
#else
#define ZEL_API __attribute__((visibility("default")))
#define ZEL_STDCALL
#define ZEL_CDECL
// The platform's date-and-time record: eight unsigned 16-bit fields.
typedef struct _SYSTEMTIME {
  uint16_t wYear;
  uint16_t wMonth;
  uint16_t wDayOfWeek;
  uint16_t wDay;
  uint16_t wHour;
  uint16_t wMinute;
  uint16_t wSecond;
  uint16_t wMilliseconds;
} SYSTEMTIME;
#endif

// Plain-named exported functions (no C++ name decoration).
#define ZEL_CAPI extern "C" ZEL_API

// ===== Result codes, messages, names, string and time helpers (frame) =====

// ===== Server list text conversion (frame) =====

// ===== Target station record (model) =====

// ===== Target station configuration (tgtfile) =====

// ===== Monitoring station list (stnlist) =====

// ===== Station type catalogue (stntype) =====

// ===== System revision information (sysrev) =====

// ===== Configuration comparison (compare) =====

#endif  // ZELCFG_H_
