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

class ZelTgtStn;
class ZelTgtStnInfo;
class ZelStn;
class ZelStnSlot;
class ZelStnInfo;
class ZelStnType;
class ZelStnTypeInfo;
class ZelSysStn;
class ZelSysStnInfo;

// ===== Result codes, messages, names, string and time helpers (frame) =====

// One field of the line being parsed, as handed to a file class's ParseTokenBuf. The text
// points into the loader's working copy of the line and is valid only while that line is
// parsed. A list of tokens always ends with an end marker (kind 1, value 0, null text).
struct TokenItem {
  int32_t m_lKind;    // 0 other text, 1 end of line, 2 keyword, 3 decimal number
  int32_t m_lValue;   // keyword: index in the keyword table; number: its value; else 0
  char* m_pszText;    // the field without leading and trailing blanks; null for the end marker
};

// ===== Server list text conversion (frame) =====

// ===== Target station record (model) =====

// One target station: bus address, type, names and addresses, group, sub-groups, kind,
// redundancy and the bit maps of its monitored elements. A fixed-size plain record without
// pointers; copying it byte for byte is a complete copy.
class ZEL_API ZelTgtStn {
 public:
  // --- life cycle, identity, kind and redundancy, generations, set operators ---

  // --- group tables and element storage ---

  // --- designation rules ---

  // --- element operations ---

  // --- dumps ---

  // --- line writers ---

  // --- comparison ---

 public:
  uint16_t m_wDomainNo;            // 1 to 64, or 255
  uint16_t m_wStnNo;               // 1 to 64, or 255
  char m_szStnType[9];             // station type name, at most 8 characters
  int32_t m_lSriSerial;            // serial number of the STNI line
  char m_szStnName[9];             // at most 8 characters
  char m_szEtherHostName[16];      // at most 15 characters
  char m_szEtherIpAddress[16];
  char m_szXnetHostName[16];
  char m_szXnetIpAddress[16];
  uint16_t m_wStnTypeId;           // 0 when the type name is not in the station type table
  uint16_t m_wGroup;               // 0xFFFF GROUP_X, 0 GROUP_Z, 1 to 16 GROUP_A to GROUP_P
  uint16_t m_wSubGroup;            // bit 0 ECC .. bit 5 MEM; 0xFFFF all
  uint32_t m_dwDevMap;             // bit h: HKU number h (0 to 20) in use
  uint32_t m_dwFlags;              // kind (31..28), dual (27), left (26), station-wide elements
  uint16_t m_wData[68];            // element bits per HKU: 17 blocks of 4 words
};

// ===== Target station configuration (tgtfile) =====

class ZEL_API ZelTgtStnInfo {
 public:
  // --- container, loader, writer (tgtfile) ---

  // --- taken from a station list (stnlist) ---

  // --- comparison (compare) ---

  // --- fields (tgtfile) ---
};

// ===== Monitoring station list (stnlist) =====

// ===== Station type catalogue (stntype) =====

// ===== System revision information (sysrev) =====

// ===== Configuration comparison (compare) =====

#endif  // ZELCFG_H_
