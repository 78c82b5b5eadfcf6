/// \file
/// zelcfg.h: the public interface of ZelCfg, the configuration library of the Zelmont manager.
///
/// ZelCfg loads, checks, edits, saves and compares the text files that say which stations of a
/// distributed control system are monitored and which hardware elements of each are watched.
///
/// Conventions that hold for every declaration below unless its comment says otherwise:
///  - Operations that can fail return an int32_t result code: 0 success, negative failure
///    (ZelErrMsg gives the text). Loaders return 0, a positive count of line faults (it
///    stops at 2147483647), or a negative code. Queries return 1/0, pointers or numbers.
///  - A null pointer argument, an unreadable string or an unwritable buffer gives -2. On
///    Windows every string and object pointer is probed before use (readable, or writable
///    when the call writes through it); a call that returns no code then does nothing.
///  - Loaders read regular files only. A folder, FIFO, device or socket fails the load at
///    once with -4 (nothing is waited for or read), and so does an error while reading, which
///    is never taken for the end of the file. A load reads at most 1,048,576 lines (counted as
///    the fault report numbers them) and 256 MiB, about ten times the largest real files (4095
///    stations of 21 units each with every element set: about 102,000 lines and 28 MB); a
///    larger file gives -12. The object is left as after any failed load of its class.
///  - Texts given to the setters of a file's values (project names, comment, log path, the
///    texts of a station) are one line: a text holding a line feed (LF) is refused as an
///    unreadable one is, since it would end the value's line in the saved file. A CR alone is
///    an ordinary character of the files and is kept.
///  - No exception ever leaves the library.
///  - Records are plain data: no base class, no virtual member; they are copied byte for byte.
///  - Pointers handed out by Enum and the find operations stay owned by their container and
///    are valid until its next Load, Import or destruction.
///  - Texts returned by the name and message functions are constant and live as long as the
///    library.
///  - Different threads may use different objects at the same time; one object must not be
///    used by two threads at once.
#ifndef ZELCFG_H_
#define ZELCFG_H_

#include <cstdint>
#include <cstdio>

#include "zelcfg_constants.h"

#include "zelcfg_export.h"

// The platform's date-and-time record, SYSTEMTIME.
#if defined(_WIN32)
// Only the date-and-time record is needed: the minimal Windows headers are included, and
// without the min and max macros, so that a caller's std::min and std::max keep working
// and the caller's own choice of <windows.h> (lean or whole) is left to the caller.
#if !defined(NOMINMAX)
#define NOMINMAX
#define ZELCFG_DEFINED_NOMINMAX_
#endif
#include <minwindef.h>
#include <minwinbase.h>
#if defined(ZELCFG_DEFINED_NOMINMAX_)
#undef NOMINMAX
#undef ZELCFG_DEFINED_NOMINMAX_
#endif
#else
/// The platform's date-and-time record: eight unsigned 16-bit fields.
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

class ZelTgtStn;
class ZelTgtStnInfo;
class ZelStn;
class ZelStnSlot;
class ZelStnInfo;
class ZelStnType;
class ZelStnTypeInfo;
class ZelSysStn;
class ZelSysStnInfo;
struct TokenItem;   // one field of a line, for the loaders' line handlers (see the end)

/// \defgroup frame_helpers Result codes, messages, names, string and time helpers
/// @{

/// Copies `src` into `dst` of `capacity` bytes: at most capacity - 1 characters, the rest of
/// the capacity filled with zero bytes, the last byte always a terminator (exactly `capacity`
/// bytes are written). Returns `dst`, or null when nothing was written: `src` null or not a
/// readable string, `dst` null or not writable for `capacity` bytes, or `capacity` 0.
/// Longer texts are cut, never rejected.
ZEL_API char* StrSafeCopy(char* dst, const char* src, uint32_t capacity);

/// Writes `time` to `out` as "%4d年%2d月%2d日%s %02d:%02d:%02d:%03d" (year, month, day,
/// weekday such as "(木)", hour, minute, second, millisecond), the Japanese characters as
/// Shift-JIS bytes whatever the user's language, with no line end. A day of week outside 0 to
/// 6 is written as "(%d)". Does nothing when either argument is null.
ZEL_CAPI void ZEL_STDCALL ZelDbgDumpSystemTime(const SYSTEMTIME* time, FILE* out);

/// The message text of a general result code (0 to -15) in the user's language: Japanese
/// (Shift-JIS bytes) when the user's default language is Japanese, else English. Null for a
/// code above 0 or below -15. The text is constant and lives as long as the library.
ZEL_CAPI const char* ZEL_STDCALL ZelErrMsg(int32_t code);

/// Copies the text ZelErrMsg(code) gives into `buffer` of `size` bytes (cut to size - 1
/// characters, always terminated). Returns 0; -2 when `buffer` is null, `size` is 0 or
/// negative, or the buffer is not writable for `size` bytes (nothing written); -10 when the
/// code is outside 0 to -15 (the buffer then holds an empty string).
ZEL_CAPI int32_t ZEL_STDCALL ZelQueryErrMsg(int32_t code, char* buffer, int32_t size);

/// The name of unit `hku` (HKU number 0 to 20) on a station of kind `kind` (0 ICS, 1 FCS,
/// 2 BCV, 3 HIS): "CPUHKU", "RIO1_1" .. "RIO2_8", "HKU0" .. "HKU3". "(Main)" for HKU 0 of a
/// HIS station and for every HKU number outside 0 to 20. Never null; the text is constant.
/// Uses the caller-cleans calling convention.
ZEL_CAPI const char* ZEL_CDECL ZelQueryHkuName(int32_t kind, int32_t hku);

/// Copies the keyword of element number `elementNo` (such as "AIRIN" for 64) into `buffer` of
/// `size` bytes, cut to size - 1 characters. Returns 0 (also for size 0, which writes
/// nothing); -2 when `buffer` is null or not writable for `size` bytes; -7 when the number is
/// above 88 or names no element.
ZEL_CAPI int32_t ZEL_STDCALL ZelQueryElementName(uint32_t elementNo, char* buffer,
                                                 uint32_t size);

/// The keyword of element number `elementNo`, or null when the number is above 88 or names no
/// element. The text is constant and lives as long as the library.
ZEL_CAPI const char* ZEL_STDCALL ZelElementName(uint32_t elementNo);

/// The family bit of element number `elementNo`: 0x0002 CPU, 0x0004 BUS, 0x0008 ECC (0 to 2),
/// 0x0010 SMT, 0x0020 disk (6, 7), 0x0040 MEMORY, 0x0080 nest, door and fan (32 to 36,
/// 40 to 55), 0x0100 air, hard disk and battery (64 to 71), 0x0200 power supply (80 to 88),
/// 0x0400 notifications (12 to 15); 0x0001 for every other number.
ZEL_API uint32_t ZelQueryElementKind(uint32_t elementNo);

/// 1 when the library speaks Japanese to this user (its messages and reports are then
/// Japanese), else 0. Follows the same setting as ZelErrMsg and is read anew at every call.
ZEL_CAPI int32_t ZEL_STDCALL ZelIsJapaneseUser(void);

/// Writes the `size` bytes at `data` as the new contents of the file at `path`, with every
/// line end ("\n" or "\r\n") written as CR LF like every file the library writes. An
/// existing file is replaced only once the new one is complete (permissions kept, a symbolic
/// link followed); on failure it stays as it was. Returns 0; -2 when `path` is not a readable
/// string or `data` is not readable for `size` bytes; -4 when the file cannot be created or
/// may not be written; -5 when finishing the file fails.
ZEL_CAPI int32_t ZEL_STDCALL ZelReplaceFileContents(const char* path, const char* data,
                                                    uint32_t size);
/// The same safe replacement with the `size` bytes at `data` written exactly as they are:
/// line ends untouched (a file of LF lines stays one). Same results as ZelReplaceFileContents.
ZEL_CAPI int32_t ZEL_STDCALL ZelReplaceFileBytes(const char* path, const char* data,
                                                 uint32_t size);

/// How the library reads every path it is given (the files of Load, Examine, Save, the
/// replacements and comparisons above and below, a header file): 1 as UTF-8, 0 (the start)
/// in the system's ANSI code page, as the narrow file functions of Windows read them. On
/// Windows a path reaches the file system through its wide functions, so that with UTF-8 a
/// name may hold any character the file system holds, also one the ANSI code page lacks (a
/// UTF-8 path that is no valid UTF-8 opens nothing: -4). Elsewhere a path is passed on as its
/// bytes whatever is chosen. The names the library writes into its reports and records are
/// the paths as given. The choice holds for the whole process: make it before any thread
/// hands the library a path. Returns the choice before (0 or 1); -2 for another value
/// (nothing changes).
ZEL_CAPI int32_t ZEL_STDCALL ZelUseUtf8Paths(int32_t utf8);

/// \name Keyword lookups
/// Lookups between the keywords of the station header and unit fields and the numbers a
/// record stores for them (see the numbers above ZelTgtStn), taken from the keyword table
/// the loaders use. A name is compared without regard to ASCII case and is not trimmed. The
/// ...FromName functions return 0 and store the number, -2 when `name` is null or unreadable
/// or the out pointer is null or not writable (nothing stored), -10 when the name is no
/// keyword of that kind (nothing stored). The ...Name functions return the keyword in upper
/// case, or null when the number names none; the text is constant and lives as long as the
/// library.
/// @{

/// Element keyword to element number 0 to 88 ("FAN_D1" gives 44). ZelElementName goes back.
ZEL_CAPI int32_t ZEL_STDCALL ZelElementFromName(const char* name, uint32_t* elementNo);
/// Unit keyword ("CPUHKU", "RIO1_1" .. "RIO2_8", "HKU0" .. "HKU3") to HKU number 0 to 20.
/// ZelQueryHkuName goes back.
ZEL_CAPI int32_t ZEL_STDCALL ZelHkuFromName(const char* name, int32_t* hku);
/// Group keyword to group number: "GROUP_X" 0xFFFF, "GROUP_Z" 0, "GROUP_A" to "GROUP_P" 1 to
/// 16; and back (null for 17 to 0xFFFE).
ZEL_CAPI int32_t ZEL_STDCALL ZelGroupFromName(const char* name, uint16_t* group);
ZEL_CAPI const char* ZEL_STDCALL ZelGroupName(uint16_t group);
/// Sub-group keyword to its m_wSubGroup bit: "SG_NNN" 0, "SG_ECC" 0x01, "SG_BUS" 0x02,
/// "SG_CPU" 0x04, "SG_SMT" 0x08, "SG_DSK" 0x10, "SG_MEM" 0x20; and back from one such bit
/// (null for any other value, 0xFFFF included).
ZEL_CAPI int32_t ZEL_STDCALL ZelSubGroupFromName(const char* name, uint16_t* bit);
ZEL_CAPI const char* ZEL_STDCALL ZelSubGroupName(uint16_t bit);
/// Station kind keyword to its m_dwFlags bit: "ICS" bit 31, "FCS" 30, "BCV" 29, "HIS" 28; and
/// back from exactly one such bit (null for any other value).
ZEL_CAPI int32_t ZEL_STDCALL ZelStnKindFromName(const char* name, uint32_t* kindBit);
ZEL_CAPI const char* ZEL_STDCALL ZelStnKindName(uint32_t kindBit);
/// Redundancy keyword to its m_dwFlags bits 27 (DUAL) and 26 (left): "SINGLE_R" and "SINGLE"
/// 0, "SINGLE_L" 0x04000000, "DUAL_R" 0x08000000, "DUAL_L" 0x0C000000; and back from those
/// bits ("SINGLE_R" for 0; null when another bit is set).
ZEL_CAPI int32_t ZEL_STDCALL ZelRedundancyFromName(const char* name, uint32_t* redundancyBits);
ZEL_CAPI const char* ZEL_STDCALL ZelRedundancyName(uint32_t redundancyBits);
/// @}

/// @}

/// \defgroup fault_records Fault records: the structured form of a check
/// @{
// ZELFAULT, ZelFaultSink, the severity, relation and warning codes and the parse message
// lookups are plain C, shared with the C interface.
#include "zelcfg_faults.h"

/// @}

/// \defgroup server_lists Server list text conversion
/// @{

/// One server of a server list: a name and its number (1 or 2 when converted from text).
/// Arrays of these records are contiguous and belong to the caller.
typedef struct _ZELDVSSERVER {
  char szServer[16];   ///< NUL-terminated, at most 15 characters
  int32_t lValue;
} ZELDVSSERVER;

/// Converts the text form "name:number;name:number;..." into at most `count` records.
/// Entries are separated by one or more ";" (empty entries are skipped, the last entry need not
/// end with ";"); name and number by one or more ":" (leading ":" skipped, anything after a
/// further ":" ignored). The number is read as atoi reads it; nothing is trimmed, blanks belong
/// to the name. Entries after the first `count` are ignored.
/// All `count` records are zeroed first, then filled in text order; the first faulty entry ends
/// the conversion, so record k always holds entry k. Faulty entries: a missing name or number,
/// a number other than 1 or 2, and a name of more than 15 characters (it is never cut into a
/// different name).
/// Returns the number of records filled (0 to count), or -2 when `text` is not a readable
/// string, `servers` is not writable for `count` records, or `count` is negative (nothing is
/// written then). A faulty entry is no error.
ZEL_CAPI int ZEL_STDCALL ZelTextToBinRadServer(const char* text, _ZELDVSSERVER* servers,
                                               int count);

/// Writes the `count` records as "szServer:lValue;" each (the last one included) into
/// `buffer` of `size` bytes, NUL-terminated; the whole buffer is zeroed first. lValue is not
/// checked. A szServer without a terminator in its 16 bytes is written up to its end.
/// Returns 0 when every record was written; -12 when the buffer is too small (it then holds the
/// entries that fitted completely, NUL-terminated; a `size` of 0 holds none and nothing is
/// written); -2 when `servers` is not readable for `count` records, `buffer` is not writable
/// for `size` bytes, or `size` or `count` is negative (nothing is written then).
ZEL_CAPI int ZEL_STDCALL ZelBinToTextRadServer(char* buffer, int size,
                                               const _ZELDVSSERVER* servers, int count);

/// @}

/// \defgroup tgt_stn_record Target station record
/// @{

namespace zel {
struct TokenContext;   ///< one entry of the library's keyword table (internal)
struct TgtStnAccess;   ///< the station line parsers' way to the raw element setters (internal)
}  ///< namespace zel

// Numbers used by the target station record.
//  - Group number (16-bit): 0xFFFF GROUP_X, 0 GROUP_Z, 1 to 16 GROUP_A to GROUP_P.
//  - HKU number (int), 0 to 20: 0 CPUHKU, 1 to 8 RIO1_1 to RIO1_8, 9 to 16 RIO2_1 to
//    RIO2_8, 17 to 20 HKU0 to HKU3. HKU 17 to 20 share their element storage with 9 to 12.
//  - Element number (uint32_t), 0 to 88: below 32 a station-wide element (a bit of
//    m_dwFlags, held by the group's primary HKU), from 32 up an element of one HKU. Numbers
//    without keyword (9 to 11, 16 to 31, 37 to 39, 56 to 63, 72 to 79) are no elements.

/// Counts of the set and designatable elements of one HKU, per element family. Filled by
/// ZelTgtStn::QueryElementsCount; owned by the caller. 16 unsigned 16-bit counters, 32 bytes.
typedef struct _ZELELEMENTSCOUNT {
  uint16_t wEcc;            ///< 0, 1, 2: ECC, ECC_R, ECC_L
  uint16_t wBus;            ///< 3: BUS
  uint16_t wCpu;            ///< 4: CPU
  uint16_t wSmt;            ///< 5: SMT
  uint16_t wDiskReas;       ///< 6: DISKREAS
  uint16_t wDiskUsed;       ///< 7: DISKUSED
  uint16_t wMemory;         ///< 8: MEMORY
  uint16_t wNestDoorFan;    ///< 32 to 36, 40 to 55
  uint16_t wAirHddBattery;  ///< 64 to 71
  uint16_t wPower;          ///< 80 to 88
  uint16_t wNotifyEcc;      ///< 14: NOTIFY_ECC
  uint16_t wNotifyTemp;     ///< 12: NOTIFY_TEMP
  uint16_t wNotifyFan;      ///< 13: NOTIFY_FAN
  uint16_t wNotifySmt;      ///< 15: NOTIFY_SMT
  uint16_t wOther;          ///< any other element number (stays 0)
  uint16_t wTotal;          ///< every element counted
} ZELELEMENTSCOUNT;

/// One target station: bus address, type, names and addresses, group, sub-groups, kind,
/// redundancy and the bit maps of its monitored elements. A fixed-size plain record without
/// pointers (244 bytes, the same layout on every build); copying it byte for byte is a
/// complete copy. No member reports an error unless its comment says so.
class ZEL_API ZelTgtStn {
 public:
  /// \name Life cycle, identity, kind and redundancy, generations, set operators
  /// @{

  /// A new record is all zero: no bus address, empty texts, type id 0, GROUP_Z, no sub-group,
  /// no HKU in use, no kind bit, SINGLE_R and no element.
  ZelTgtStn();
  /// Init0 followed by Import(&other).
  ZelTgtStn(const ZelTgtStn& other);
  /// Sets every byte to zero again.
  ~ZelTgtStn();
  /// Copies the whole record; returns *this.
  ZelTgtStn& operator=(const ZelTgtStn& other);
  /// Sets every byte of the record to zero.
  void Init0();
  /// Copies *src into this record; nothing when src is null or this record.
  void Import(const ZelTgtStn* src);
  /// Copies this record into *dst; nothing when dst is null or this record.
  void Export(ZelTgtStn* dst) const;

  /// Identity accessors; the setters store the value unchanged, without any test.
  uint16_t DomainNo() const;
  void SetDomainNo(uint16_t domainNo);
  uint16_t StnNo() const;
  void SetStnNo(uint16_t stnNo);
  uint16_t StnTypeId() const;
  void SetStnTypeId(uint16_t stnTypeId);
  uint16_t Group() const;
  void SetGroup(uint16_t group);
  int32_t SriSerial() const;
  void SetSriSerial(int32_t sriSerial);

  /// Text accessors. The getters return the field inside this record (valid while the record
  /// lives, changed by the setters). The setters copy at most the field's capacity - 1
  /// characters (8 for the type and station name, 15 for the others), always terminated; a
  /// null or unreadable text, or one whose cut form would not read back from its field of
  /// the file, leaves the field unchanged: a line feed, a CR (anywhere: one before the line
  /// end belongs to it), a comma (it ends the field), a blank or tab at either end (the
  /// reader trims fields).
  const char* StnType() const;
  void CopyStnType(const char* stnType);
  const char* StnName() const;
  void SetStnName(const char* stnName);
  const char* EtherHostName() const;
  void SetEtherHostName(const char* hostName);
  const char* EtherIpAddress() const;
  void SetEtherIpAddress(const char* ipAddress);
  const char* XnetHostName() const;
  void SetXnetHostName(const char* hostName);
  const char* XnetIpAddress() const;
  void SetXnetIpAddress(const char* ipAddress);

  /// 1 when domain and station number are both 1 to 64, else 0.
  int IsValidBusAddress() const;
  /// 1 when domain and station number are both 255 (a station outside the domains), else 0.
  int IsUniqBusAddress() const;

  /// Kind and redundancy, read from m_dwFlags: 1 when bit 31 (ICS), 30 (FCS), 29 (BCV),
  /// 28 (HIS) or 27 (DUAL) is set, else 0.
  int IsIcs() const;
  int IsFcs() const;
  int IsBcv() const;
  int IsHis() const;
  int IsDual() const;
  /// Bits 27 and 26 as a number: 0 SINGLE_R, 1 SINGLE_L, 2 DUAL_R, 3 DUAL_L.
  int GetRedundancy() const;
  /// 0 ICS, else 2 BCV, else 3 HIS, else 1 (FCS, and a station without kind bit).
  int QueryStnKind() const;
  /// Constant keyword texts (never freed or changed by the caller):
  /// "ICS", "FCS", "BCV" or "HIS" for QueryStnKind.
  const char* QueryStnKindName() const;
  /// "SINGLE" for an HIS or ICS station with redundancy 0; else "SINGLE_R", "SINGLE_L",
  /// "DUAL_R" or "DUAL_L".
  const char* QueryRedundancyName() const;
  /// "GROUP_X" for 0xFFFF, "GROUP_A" to "GROUP_P" for 1 to 16, "GROUP_Z" for 0 and for every
  /// other value.
  const char* QueryGroupName() const;

  /// Product generations by station type id (1 or 0): GenA 25 to 39, GenB 40 to 63, GenC 15
  /// to 24, GenD 81 to 88, GenE 15 to 24, 66 and 81 to 88. The ranges overlap.
  int IsGenA() const;
  int IsGenB() const;
  int IsGenC() const;
  int IsGenD() const;
  int IsGenE() const;

  /// Set operators: turn this record into a mask of element bits. Type id, station and
  /// domain number become 0, the type name is cleared, the group becomes GROUP_X and the
  /// sub-groups 0xFFFF (all); m_dwDevMap, m_dwFlags (kind and redundancy bits included) and
  /// all 68 words of m_wData are combined with the other record's by AND or OR. The serial
  /// number, station name and the four address texts are kept. Return *this.
  ZelTgtStn& operator&=(const ZelTgtStn& other);
  ZelTgtStn& operator|=(const ZelTgtStn& other);
  /// The same applied to a copy of this record, which is returned; this record is unchanged.
  ZelTgtStn operator&(const ZelTgtStn& other) const;
  ZelTgtStn operator|(const ZelTgtStn& other) const;

  /// @}

  /// \name Group tables and element storage
  /// @{

  /// Group capability tables, by 16-bit group number. IsValidGroup gives 1 for 0xFFFF
  /// (GROUP_X) and 1 to 16, 0 for 0 (GROUP_Z) and 17 to 0xFFFE. The map functions give 0
  /// for a group IsValidGroup rejects, else the table entry: the HKU numbers the group may
  /// use (bit h for HKU h), its primary HKU, the HKUs SetDefaultElements fills, and which HKU
  /// names a TBC line may use (bit 0 HKU0 to HKU3, bit 1 CPUHKU and RIO1_1 to RIO2_8).
  static int IsValidGroup(uint16_t group);
  static uint32_t GroupDevMaxMap(uint16_t group);
  static uint32_t GroupPrimaryDevMap(uint16_t group);
  static uint32_t GroupDefaultDevMap(uint16_t group);
  static uint32_t GroupHkuTypeMap(uint16_t group);

  /// The primary HKU of m_wGroup, which holds the station-wide elements: 17 for GROUP_A, 0
  /// for GROUP_X and GROUP_B to GROUP_P; -14 when the group has none (GROUP_Z, 17 to 0xFFFE).
  int QueryPrimaryHkuNo() const;

 private:
  // Raw element storage: no designation rule is applied. Reached by the members below and,
  // for the station line parsers, through zel::TgtStnAccess (src/model/tgt_stn_access.h).

  /// 1 when the element's bit is set, else 0: below 32 the bit of m_dwFlags whatever the
  /// HKU, else the bit in the HKU's block. 0 for an HKU outside 0 to 20 or an element above
  /// 88.
  int QueryElementBit(int hkuNo, uint32_t elementNo) const;
  /// Sets (flag != 0) or clears (flag == 0) the element's bit. Nothing for an HKU outside
  /// 0 to 20 or an element above 88; a station-wide element changes only at the primary HKU.
  void SetElementBit(int hkuNo, uint32_t elementNo, int flag);
  /// Set bit (m_dwValue & 0xF) of m_dwFlags for a performance (classes 8 to 13) or a
  /// notification (class 17) keyword entry. Nothing for a null entry.
  void SetPerfBit(const zel::TokenContext* entry);
  void SetNotifyBit(const zel::TokenContext* entry);
  /// Sets the bit of a status keyword entry (classes 14 to 16) in the block of `hkuNo`.
  /// Nothing for a null entry, an HKU outside 0 to 20 or a code beyond the block.
  void SetStatBit(const zel::TokenContext* entry, int hkuNo);

  friend struct zel::TgtStnAccess;

 public:
  /// @}

  /// \name Designation rules
  /// Each rule returns 0 when the designation is allowed, else a negative parse code (its
  /// message is the parse message of that code). `group` is a 16-bit group number (0xFFFF
  /// GROUP_X passes every rule that takes a group, except the range test of CheckHkuInGroup);
  /// `subGroups` is read in its low 16 bits (m_wSubGroup); `flags` is laid out like
  /// m_dwFlags; `entry` is a keyword table entry, which the caller keeps valid during the call.
  /// A null entry never passes a test that would read it.
  /// @{

  /// The first kind bit of `flags` (ICS, FCS, BCV, then HIS or none) against the group's
  /// station kind permissions: 0, -12 ICS, -13 FCS, -14 BCV, -15 HIS.
  static int CheckStnKindInGroup(uint16_t group, uint32_t flags);
  /// -16 when the group is not GROUP_X and `flags` has both the DUAL and the HIS bit, else 0.
  static int CheckDualInGroup(uint16_t group, uint32_t flags);
  /// 1 when the element's side marker admits the station's side (always on a dual station,
  /// always for an element without side marker), else 0.
  static int IsSideAllowed(uint32_t flags, const zel::TokenContext* entry);
  /// A performance element (classes 8 to 13): 0, -21 side, -19 sub-group, -20 station kind.
  static int CheckPerfElement(uint16_t group, uint32_t subGroups, uint32_t flags,
                              const zel::TokenContext* entry);
  /// A status element at the primary HKU (classes 14 to 16): 0, -21 side, -18 group.
  static int CheckStnStatElement(uint16_t group, uint32_t flags,
                                 const zel::TokenContext* entry);
  /// A notification element (class 17): 0, -32 group, -33 required sub-groups.
  static int CheckNotifyElement(uint16_t group, uint32_t subGroups,
                                const zel::TokenContext* entry);
  /// -28 when the group allows no HKU at all (GROUP_Z, invalid numbers), else 0.
  static int CheckGroupHasHku(uint16_t group);
  /// -29 for an HKU outside 0 to 20 (tested before the GROUP_X pass); -28 when the group does
  /// not allow the HKU; else 0.
  static int CheckHkuInGroup(uint16_t group, int hkuNo);
  /// -29 for an HKU outside 0 to 20; -28 when its bit is clear in `devMap`; else 0.
  static int CheckHkuInDevMap(uint32_t devMap, int hkuNo);
  /// A unit name entry (class 6 HKU0 to HKU3, class 7 CPUHKU and RIO1_1 to RIO2_8) against
  /// the group's HKU name map: 0 or -28 (also for any other class).
  static int CheckHkuNameInGroup(uint16_t group, const zel::TokenContext* entry);
  /// -26 when the HKU's bit is already set in `devMap`, else 0 (also for an HKU outside 0 to
  /// 20, which has no bit).
  static int CheckTbcRepeated(uint32_t devMap, int hkuNo);
  /// A status element on a TBC line: 0 (GROUP_X), -29 HKU outside 0 to 20, -18 when the
  /// group is not in the entry's HKU0-HKU3 map (HKU 17 to 20) or its CPUHKU/RIO map (0 to 16).
  static int CheckTbcStatElement(uint16_t group, int hkuNo, const zel::TokenContext* entry);
  /// 1 when the element may be designated at the HKU of a station with these values, else 0.
  /// At the primary HKU the element's own rule decides; elsewhere the HKU must be allowed by
  /// the group and present in `devMap`, and only status elements pass. Element numbers outside
  /// 0 to 88 or without element and HKUs outside 0 to 20 give 0.
  static int IsElementDesignatable(uint16_t group, uint32_t subGroups, uint32_t devMap,
                                   uint32_t flags, int hkuNo, uint32_t elementNo);

 private:
  /// IsElementDesignatable with this station's group, sub-groups, DevMap and flags.
  int IsValidElement(int hkuNo, uint32_t elementNo) const;

 public:
  /// @}

  /// \name Element operations
  /// Results are general codes: -2 bad pointer, -7 element not designatable, -11 no more
  /// data, -14 HKU not in the DevMap, -15 HKU not allowed by the group. Nothing changes when
  /// an operation fails. Pointer arguments are tested before anything else.
  /// @{

  /// Sets (flag != 0) or clears the element at the HKU. 0, or -7 when the element is not
  /// designatable there. m_dwDevMap is not changed.
  int SetElement(int hkuNo, uint32_t elementNo, int flag);
  /// 0 when the element is designatable at the HKU (the bit is not read), else -7. The
  /// one-argument form tests at QueryPrimaryHkuNo() (-7 on a GROUP_Z station).
  int TestElement(int hkuNo, uint32_t elementNo) const;
  int TestElement(uint32_t elementNo) const;
  /// Stores the element's bit (1 or 0) in *value and returns 0; -2 when `value` is null or
  /// not writable, -7 when the element is not designatable there (*value unchanged). The
  /// two-argument form reads at QueryPrimaryHkuNo().
  int QueryElement(int hkuNo, uint32_t elementNo, int* value) const;
  int QueryElement(uint32_t elementNo, int* value) const;
  /// Cursor over the set and designatable elements, HKU by HKU and element by element in
  /// rising order. Start with *hkuNo = -1 and *elementNo = 0xFFFFFFFF and pass each result
  /// back in. Returns 0 with the next position stored; -11 at the end (both values left as
  /// they were, also for a start HKU below -1 or above 20); -2 when a pointer is null or
  /// its 4 bytes are not readable and writable.
  int FindNextElement(int* hkuNo, uint32_t* elementNo) const;
  /// m_dwDevMap becomes every HKU the group allows (0x1FFFFF for GROUP_X, 0 for GROUP_Z).
  void SetEditableDevMap();
  /// Sets (flag != 0) or clears every designatable element of every HKU; HKUs other than the
  /// primary take part only when they are in m_dwDevMap.
  void SetEditableElements(int flag);
  /// Clears every element bit of every HKU. Station-wide bits are cleared through the primary
  /// HKU, so a station without one keeps them. m_dwDevMap is not changed.
  void ClearElements();
  /// Sets the default selection at every HKU of GroupDefaultDevMap(m_wGroup) (non-primary
  /// ones only when already in m_dwDevMap), then clears the elements the group, kind and
  /// station type leave out by default. Nothing is cleared first. Set m_wSubGroup, the kind
  /// and redundancy bits and m_wStnTypeId before calling.
  void SetDefaultElements();
  /// m_dwDevMap becomes the set of HKUs the group allows that carry at least one set and
  /// designatable element. Returns 0.
  int UpdateDevMap();
  /// Counts the set and designatable elements of the HKU into *counts (all counters set
  /// first). 0; -2 when `counts` is null or not writable; -15 when the group does not allow
  /// the HKU (or it is outside 0 to 20); -14 when an HKU other than 0 is missing from
  /// m_dwDevMap. *counts is unchanged on failure.
  int QueryElementsCount(int hkuNo, ZELELEMENTSCOUNT* counts) const;

  /// @}

  /// \name Editing kind, redundancy, sub-groups and units
  /// @{
  // These keep the record one that a load could give. A value the station's group does not
  // admit is refused with a general code and changes nothing; an accepted change clears
  // every element it leaves undesignatable (the ones Save would drop) and keeps the rest.

  /// Makes the station ZEL_KIND_ICS, ZEL_KIND_FCS, ZEL_KIND_BCV or ZEL_KIND_HIS, replacing
  /// its kind bit. Returns 0; -2 for any other number; -15 when the group does not admit the
  /// kind, or not with the station's redundancy (outside GROUP_X an ICS or HIS station is
  /// never SINGLE_L, a HIS station never dual: set the redundancy first).
  int SetStnKind(int kind);
  /// Sets the redundancy bits: ZEL_REDUNDANCY_SINGLE_R (also SINGLE), _SINGLE_L, _DUAL_R or
  /// _DUAL_L. Returns 0; -2 for any other number; -15 when the kind does not admit it in the
  /// group (as for SetStnKind).
  int SetRedundancy(int redundancy);
  /// Replaces the sub-groups by `subGroups`, ZEL_SUBGROUP_ECC .. ZEL_SUBGROUP_MEM ORed
  /// together (ZEL_SUBGROUP_NNN for none). Returns 0; -2 for any other bit; -15 on a GROUP_X
  /// station, which always has every sub-group (0xFFFF).
  int SetSubGroups(uint16_t subGroups);
  /// Takes unit `hkuNo` (ZEL_UNIT_...) into use: sets its bit of m_dwDevMap and clears its
  /// element bits, so that it starts with none (unless the unit that shares its storage, HKU0
  /// to HKU3 with RIO2_1 to RIO2_4, is in use: then their common bits stay). Returns 0, also
  /// when the unit is in use already (nothing changes then); -14 for a number outside 0 to
  /// 20; -15 when the group does not allow the unit.
  int AddUnit(int hkuNo);
  /// Takes the unit out of use: clears its bit of m_dwDevMap and its element bits (the
  /// common ones only when the unit sharing its storage is not in use). Station-wide
  /// elements stay. Returns 0; -14 for a number outside 0 to 20 or a unit not in m_dwDevMap.
  int RemoveUnit(int hkuNo);

  /// @}

  /// \name Dumps
  /// @{

  /// Writes every field to `out`, one line each ("m_wDomainNo  : 1" ... 68 lines of m_wData
  /// under "Unit%2d" block labels), then an empty line. Nothing when `out` is null.
  void DbgDump(FILE* out) const;

  /// @}

  /// \name Line writers
  /// @{
  // The writers put the station's lines in the grammar of the configuration files on `out`,
  // an open stream the caller owns; texts are written as stored (a "%" stays a "%"). They do
  // not test the stream for write errors and always return 0. `out` must not be null.

  /// "STN," followed by RawWriteTgtStn.
  int32_t WriteTgtStn(FILE* out) const;
  /// The STN line from the domain number on (domain, station, type, type id, group, six
  /// sub-group fields, kind, redundancy, the elements of HKU 0 and, when the primary HKU is
  /// another one that m_dwDevMap lacks, the elements of the primary HKU), its line end, and one
  /// TBC line for every HKU after 0 in m_dwDevMap, in ascending HKU number. The station list
  /// writes its own fields before it.
  int32_t RawWriteTgtStn(FILE* out) const;
  /// The STNI line: serial number, bus address, station name, station type, Ethernet host name
  /// and address, control network host name and address.
  int32_t WriteTgtStnSri(FILE* out) const;
  /// ",NAME" for every element designated at HKU number `hkuNo`, in ascending element number;
  /// nothing for an HKU number outside 0 to 20.
  int32_t WriteUnitElements(FILE* out, int hkuNo) const;

  /// @}

  /// \name Comparison
  /// The comparisons below take this station as the Local one and `remote` as the Remote one,
  /// write their tables to `out` (an open text stream; not tested) and return 1 when the two
  /// agree in everything compared, 0 otherwise. Neither station is changed.
  /// @{

  /// Compares the seventeen header items (bus address, station type and id, host names and
  /// addresses, group, the six sub-group bits, kind and redundancy). Writes the station header
  /// table with one "!!" line per differing item, and nothing when all are equal.
  int CompareHeader(const ZelTgtStn& remote, FILE* out) const;
  /// Compares the element bits of every unit that each station's group allows (as if both
  /// device maps were the editable ones) and writes one "!!" line per element that differs
  /// and is valid on at least one side; nothing when none differs.
  int CompareElements(const ZelTgtStn& remote, FILE* out) const;
  /// CompareHeader, then, only when the headers agree, CompareElements, each followed by its
  /// verdict line.
  int CompareTgtStn(const ZelTgtStn& remote, FILE* out) const;

  /// @}

 public:
  uint16_t m_wDomainNo;            ///< 1 to 64, or 255
  uint16_t m_wStnNo;               ///< 1 to 64, or 255
  char m_szStnType[9];             ///< station type name, at most 8 characters
  int32_t m_lSriSerial;            ///< serial number of the STNI line
  char m_szStnName[9];             ///< at most 8 characters
  char m_szEtherHostName[16];      ///< at most 15 characters
  char m_szEtherIpAddress[16];
  char m_szXnetHostName[16];
  char m_szXnetIpAddress[16];
  uint16_t m_wStnTypeId;           ///< 0 when the type name is not in the station type table
  uint16_t m_wGroup;               ///< 0xFFFF GROUP_X, 0 GROUP_Z, 1 to 16 GROUP_A to GROUP_P
  uint16_t m_wSubGroup;            ///< bit 0 ECC .. bit 5 MEM; 0xFFFF all
  uint32_t m_dwDevMap;             ///< bit h: HKU number h (0 to 20) in use
  uint32_t m_dwFlags;              ///< kind (31..28), dual (27), left (26), station-wide elements
  uint16_t m_wData[68];            ///< element bits per HKU: 17 blocks of 4 words
};

/// Runs DbgDump(out) for each record of `stations`, a list ended by a null pointer, up to
/// that pointer. Nothing when `stations` or `out` is null.
ZEL_CAPI void ZEL_STDCALL ZelADbgDumpTgtStns(ZelTgtStn* const* stations, FILE* out);

/// Writes "DevMap:0x%08X " with `devMap`, a label such as "(CPUHKU/HKU0) " for every set
/// bit from bit 0 up, and "\n". Nothing when `out` is null.
ZEL_CAPI void ZEL_STDCALL ZelADbgDumpDevMap(uint32_t devMap, FILE* out);

/// @}

/// \defgroup tgt_stn_config Target station configuration
/// @{

class ZEL_API ZelTgtStnInfo {
 public:
  /// \name Container, loader, writer
  /// @{
  // One target station configuration: the header of a target station file (format version,
  // creation time, project name, log path, remote text) and its stations in file order. The
  // object owns its station array.

  /// An empty configuration (Init0).
  ZelTgtStnInfo();
  /// Init0, then Import of `src`: the stations, version, creation time and log path of `src`;
  /// the project name and the remote text stay empty.
  ZelTgtStnInfo(const ZelTgtStnInfo& src);
  /// Releases the station array.
  ~ZelTgtStnInfo();
  /// Sets every field to zero without releasing anything.
  void Init0();
  /// Writes the version, creation time, log path and station count to `out`, one line each;
  /// nothing when `out` is null.
  void DbgDump(FILE* out) const;
  /// Copies the stations, version, creation time and log path of `src` (nothing when `src` is
  /// this object or null). The project name and remote text of this object stay as they are.
  /// When memory runs out this object is left unchanged. A source without stations leaves
  /// this object without station array (Enum then gives -3).
  void Import(const ZelTgtStnInfo* src);
  /// Import of this object into `dst`.
  void Export(ZelTgtStnInfo* dst) const;
  /// Import of `src`.
  ZelTgtStnInfo& operator=(const ZelTgtStnInfo& src);

  /// Loads a target station file. Returns 0 (the object holds the file), the positive number
  /// of faults found (the object is empty), -1 when memory ran out, -2 for an unusable path,
  /// -4 when the file cannot be opened or read or is no regular file, -5 when it cannot be
  /// closed, -12 when it is beyond the bounds of a load (see the conventions above). The old
  /// contents are discarded first in every case.
  int32_t Load(const char* path);
  /// Load, handing `sink` each line that gave a record (ZELRECORDLINE), in the order of the
  /// file, while it is read; a null sink loads as Load. Returns as Load.
  int32_t LoadWithLines(const char* path, ZelRecordLineSink sink, void* context);
  /// Checks a target station file and prints every fault to `out` (standard output when
  /// null): file name, line number, message, the line and a caret under the faulty field.
  /// Returns as Load (also -2 for an unusable stream), and leaves the object empty whatever
  /// the outcome.
  int32_t Examine(const char* path, FILE* out);
  /// Checks the file as Examine does, but hands every fault and warning to `sink` as a record
  /// (with `context`) instead of printing it; Examine's text report is made from the same
  /// records. Returns as Examine: the number of faults (warnings are not counted), -2 also for
  /// a null sink, -4 for a file that cannot be opened (no record is given for it). Leaves the
  /// object empty.
  int32_t ExamineFaults(const char* path, ZelFaultSink sink, void* context);
  /// The same for the `size` bytes at `data`, read as the contents of a file named `name`
  /// (used in the records; an editor's unsaved buffer, standard input), through the same
  /// reader as a file: the bytes are not changed and need no terminator. -2 also when `name`
  /// is not a readable string or `data` is null with a non-zero size.
  int32_t ExamineBufferFaults(const char* name, const char* data, uint32_t size,
                              ZelFaultSink sink, void* context);
  /// Load from the `size` bytes at `data` as if they were the file `name`. Returns as Load
  /// (-2 for an unusable name or buffer); the object then holds what Load of such a file gives.
  int32_t LoadBuffer(const char* name, const char* data, uint32_t size);

  /// Hands out the station at `index` through `*out`. Returns 0, -2 when `out` is null or not
  /// writable, -3 when the object holds no station array (nothing loaded or imported), -6
  /// when the index is out of range (then *out is null). The record stays owned by this
  /// configuration and is valid until its next Load, Import or destruction; the caller may
  /// change it in place.
  int32_t Enum(uint32_t index, ZelTgtStn** out);

  /// Editing the stations. A station is taken only when a load of the lines Save would write
  /// for it would take them, and it is refused with the parse code that load would give
  /// (ZelParseMsg gives the text): -6 / -7 a bad domain or station number (-6 also for a
  /// station off the bus whose type id is not 79), -8 a group number no keyword names, -9
  /// sub-group bits no keyword gives, -10 not exactly one kind bit, -12 to -17 a kind or
  /// redundancy the group does not admit, -28 / -29 a unit of m_dwDevMap the group does not
  /// admit or above HKU 20, -29 a group without a primary unit (GROUP_Z), -6 / -7 a unit
  /// besides HKU 0 on a station off the bus (TBC lines address stations on the bus only), -4
  /// a negative serial number (the STNI line's field is read as digits), -24 a station with
  /// the same bus address held already; and the general -2 for a text field that would not
  /// read back (see the text accessors of ZelTgtStn; also one without a terminator in its
  /// field). Element bits are not tested (Save writes the designatable ones). A refused call
  /// changes nothing.
  /// Adding and removing move the records: pointers handed out by Enum are valid only until
  /// the next AddStn or RemoveStn.
  ///
  /// Appends a copy of `*stn` after the last station. Returns 0; -2 when `stn` is null or not
  /// readable, or 4095 stations are held already; -1 when memory runs out; else a parse code.
  int32_t AddStn(const ZelTgtStn* stn);
  /// Replaces the station at `index` by a copy of `*stn` (its own address does not count as
  /// a repetition). Returns 0; -6 when the index is not below m_lNumStn (tested first, before
  /// `stn` is looked at); -2 when `stn` is null or not readable; else a parse code.
  int32_t ReplaceStn(uint32_t index, const ZelTgtStn* stn);
  /// Removes the station at `index`; the later ones move up by one. Returns 0, or -6 when the
  /// index is not below m_lNumStn.
  int32_t RemoveStn(uint32_t index);
  /// The index of the first station with exactly these numbers, or -10 when none has them.
  int32_t FindStnIndex(uint16_t domainNo, uint16_t stnNo) const;

  /// Stores at most 8 characters of `name` as the project name (no trimming). Returns 0, or
  /// -2 when `name` is null, unreadable or empty (no PROJECT line would be written, and a file
  /// without one does not load), or when its cut form would not read back from the PROJECT
  /// line: a line feed, a CR, a blank or tab at either end. Callers set it before Save: a
  /// new configuration has none.
  int32_t SetProjectName(const char* name);
  /// The project name; never null, owned by this object.
  const char* QueryProjectName() const;

  /// Writes the file to `path`: the header file `headerPath` (when it is a readable string)
  /// copied byte for byte but for its line ends, which become CR LF (a missing last one is
  /// added), or the comment "#Warning : Can't open '<headerPath>'." when it cannot be read;
  /// then the INFO, LOG, REMOTE and PROJECT lines and every station's STN, TBC and STNI
  /// lines. Once the new file is created, the version becomes 5 and the creation time now,
  /// also when finishing the file fails. An existing file is replaced only once the new one
  /// has been written completely, keeping its permissions (a symbolic link is followed); on
  /// failure it stays as it was. Returns 0, -2 for an unusable path, -4 when the file cannot
  /// be created or exists but may not be written, -5 when finishing it fails (a full disk
  /// while the header or the lines are written, too).
  /// Save writes only a file that loads again, and refuses with -2, the old file untouched
  /// and nothing written: an empty path; a station with a unit in use that holds no element
  /// (an edit's state: its bare TBC line would load as the unit not in use; give the unit an
  /// element or remove it); a header that a load of the saved file would not read as comment
  /// and blank lines only (a line with anything but blanks before its "#", a line of more
  /// than 2047 characters, more than 524,288 lines or 128 MiB); a header path with a CR or LF
  /// or of more than 2022 characters (the comment line naming an unreadable header would not
  /// stay one line).
  /// The header must be a regular file: a pipe, device or folder gets the comment line, and
  /// no more of the header is copied than it held when it was opened. When the header is the
  /// file being replaced (the same file under any name: `path` itself, another spelling of
  /// it, a link or a hard link), it is read from the old contents, and only their leading
  /// comment and blank lines (the header of the old file) are copied, not the configuration
  /// after them.
  /// Links are followed only where the system would follow them for the caller: on POSIX
  /// systems a link in a sticky folder that everybody may write (such as /tmp) that belongs
  /// neither to the caller nor to the folder's owner gives -4. The new file is written to
  /// "<file>.<process id>-<n>.tmp" beside the file, with the old file's permissions from the
  /// start, and moved over it; a save that is killed leaves that temporary behind, and the
  /// next save of the same file removes it (never one of a save still running). A pipe or
  /// device is written to where it is; a pipe that nobody reads gives -4 at once. A file this
  /// user may write in a folder that takes no new file, and a mount point (a file
  /// bind-mounted over another), cannot be replaced by a move: the complete new contents are
  /// prepared first and then copied over the old ones, after the disk's room for them has been
  /// reserved, and the old contents are put back when the copy fails (-5). Such a save is not
  /// atomic: a crash during the copy itself can leave old and new contents mixed.
  /// The file is composed in a buffer of 516 KiB that the calling thread keeps for its next
  /// save and releases when it ends (without it, when memory runs out, the save writes in
  /// small pieces).
  /// What a Load of the saved file does not give back (docs/formats.md): comments and line
  /// order; the version (5) and creation time (now); a final blank, tab or CR of a text; and
  /// the elements and units a check warns of with ZEL_WARN_NOT_SAVED and
  /// ZEL_WARN_UNIT_NOT_KEPT (RIO2_1 to RIO2_8 on a GROUP_K or GROUP_L station, outside the
  /// group's GroupDevMaxMap; status elements the CPU unit's TBC line admits that its group's
  /// rules for the primary unit do not; a CPU unit whose TBC line held no status element).
  int32_t Save(const char* path, const char* headerPath);
  /// The INFO line, then the LOG, REMOTE and PROJECT lines whose values are not empty, on
  /// `out` (an open stream owned by the caller). Returns 0.
  int32_t WriteInfo(FILE* out) const;

  /// @}

  /// \name Taken from a station list
  /// @{

  /// Replaces the stations by copies of the target station records of the first
  /// slot->m_lNumStn stations of `slot`, in entry order (null entries of a damaged array are
  /// skipped). With no station the array is released and m_pTgtStns becomes null. The header
  /// (version, times, names, paths) is not touched. Nothing changes when `slot` is null or
  /// memory runs out.
  void Import(const ZelStnSlot* slot);
  /// Import(&slot); returns this configuration.
  ZelTgtStnInfo& operator=(const ZelStnSlot& slot);

  /// @}

  /// \name Comparison
  /// The comparisons below take this configuration as the Local one and `remote` as the
  /// Remote one, write their account to `out` (an open text stream; not tested) and return 1
  /// when the two agree in everything that counts, 0 otherwise. Neither object is changed.
  /// @{

  /// Compares the file headers: format version, project name, station count, remote text and
  /// log path (texts case-sensitively); the creation date and time only choose their markers.
  /// Always writes the file header table.
  int CompareHeader(const ZelTgtStnInfo& remote, FILE* out) const;
  /// Matches the stations of both sides by domain and station number and compares each pair
  /// in ascending order, the station with bus address 255/255 first ("Non-Domain Station:").
  /// A station present on one side only makes the configurations different. Stations with
  /// any other bus address outside 1 to 64 are ignored; of two stations with the same bus
  /// address on one side, the later one is compared.
  int CompareTgtStns(const ZelTgtStnInfo& remote, FILE* out) const;
  /// CompareHeader and its verdict line, then CompareTgtStns (also when the headers differ).
  int CompareTgtStnInfo(const ZelTgtStnInfo& remote, FILE* out) const;

  /// @}

  /// \name Loader plug-in interface
  /// The parsers below are the line handlers of Load; they are public for the load machinery
  /// and return 0 or a parse code (its message is the parse message of that code); none
  /// throws. `table` is the temporary table of up to 4095 stations read so far (ended by a
  /// null entry), `tokens` the token list of the line (entry 0 the line keyword, ended by the
  /// end marker); neither may be null. They work on the calling thread's parse state: they
  /// move its error caret to the field at fault and count INFO and PROJECT lines there (only
  /// Load and Examine reset the counts). Faults of single elements are counted for the load
  /// running on the thread, not returned.
  /// @{

  /// Moves the first m_lNumStn records of `table` into a new array owned by this object.
  /// Returns 0, or -1 when memory runs out (the object is unchanged). The records stay the
  /// table's.
  int32_t Pack(ZelTgtStn** table);
  /// Dispatches one line on its first keyword: -3 when it is no keyword, -5 when the keyword
  /// does not begin a line of this file, else the result of the line's handler.
  int32_t ParseTokenBuf(ZelTgtStn** table, TokenItem* tokens);
  /// STN: a new station record at table[m_lNumStn] (m_lNumStn is raised; the record belongs
  /// to the table's owner). -2 when 4095 stations are held already, -1 no memory, -23 a
  /// missing field, -4 / -6 / -7 a bad domain or station number (-6 also for a station off
  /// the bus whose type id is not 79), -24 a station with that address read before, -3 a
  /// field that must be a keyword, -8 to -17 a group, sub-group, kind or redundancy the
  /// group does not admit.
  int32_t ParseTokenBufStn(ZelTgtStn** table, TokenItem* tokens);
  /// TBC: the elements of one unit of a station read before. -4 / -6 / -7 a bad domain or
  /// station number (1 to 64), -25 when no STN line gave that address, -23 / -3 a missing
  /// unit name or one that is no keyword, -27 a keyword that names no unit, -28 a group
  /// without units or a unit the group does not admit, -26 a unit already in the station's
  /// m_dwDevMap (given by a line before).
  int32_t ParseTokenBufTbc(ZelTgtStn** table, TokenItem* tokens);
  /// STNI: serial number, names and addresses of a station read before. -4 a serial number
  /// that is no number, -4 / -6 / -7 a bad domain or station number, -25 when no STN line
  /// gave that address, -23 a missing text field (the record is changed only when all six
  /// texts are there).
  int32_t ParseTokenBufSri(ZelTgtStn** table, TokenItem* tokens);
  /// INFO: the version and the creation time. -35 for a second INFO line, -4 when the version
  /// is no number, -36 for a version above 5 (nothing is stored; a load stops reading the
  /// file there).
  int32_t ParseTokenBufInfo(TokenItem* tokens);
  /// LOG / REMOTE: the rest of the line, trailing blanks removed, cut to the field; a later
  /// line replaces the value. -23 when the value is missing.
  int32_t ParseTokenBufLog(TokenItem* tokens);
  int32_t ParseTokenBufRemote(TokenItem* tokens);
  /// PROJECT: as LOG, into the project name; -42 for a second PROJECT line.
  int32_t ParseTokenBufProject(TokenItem* tokens);

  /// @}

  /// \name Fields
  /// @{
  int32_t m_lVersion;          ///< format version of the INFO line; 5 after Save
  SYSTEMTIME m_CreateTime;     ///< creation time of the INFO line; the time of saving after Save
  char m_szProjectName[9];     ///< at most 8 characters
  char m_szPath[260];          ///< log path, at most 259 characters
  char m_szRemote[80];         ///< remote text, at most 79 characters
  int32_t m_lNumStn;           ///< number of stations
  ZelTgtStn* m_pTgtStns;       ///< owned array of m_lNumStn stations; null when none is held
  /// @}
};

/// @}

/// \defgroup stn_list Monitoring station list
/// @{

/// One station of the monitoring station list: a complete target station record plus what the
/// manager keeps about it (a process-wide unique id, the station that monitors it, computer
/// name, remote-access text, log path and state flags). Stations live on the heap and are
/// held by pointer in a ZelStnSlot. A station owns its log path and nothing else.
class ZEL_API ZelStn {
 public:
  /// Bits of m_dwFlags (shift, mask). Only Disable is kept by the station list file; the
  /// other named fields are stored and copied but not interpreted by the library. Bits 10 to
  /// 30 have no named use and are reached through SetFlag/QueryFlag only.
  enum : uint32_t {
    kDisableShift = 0, kDisableMask = 0x00000001u,
    kBabyShift = 1, kBabyMask = 0x00000002u,
    kGhostShift = 2, kGhostMask = 0x00000004u,          ///< not written to the file
    kEqualityShift = 3, kEqualityMask = 0x00000038u,    ///< 0 to 7
    kAgentStatusShift = 6, kAgentStatusMask = 0x000001C0u,  ///< 0 to 7
    kTransmittedShift = 9, kTransmittedMask = 0x00000200u,
    kDirtyShift = 31, kDirtyMask = 0x80000000u,          ///< never changed by the library itself
  };

  /// Bits of the IsConsistent mask: which identifying texts (and the type id) to compare.
  enum : uint32_t {
    kConsistStnName = 0x01, kConsistStnType = 0x02, kConsistStnTypeId = 0x04,
    kConsistComputerName = 0x08, kConsistEtherHostName = 0x10, kConsistEtherIpAddress = 0x20,
    kConsistXnetHostName = 0x40, kConsistXnetIpAddress = 0x80,
  };

  /// All fields zero or empty, a zero target station record, and the next unique id.
  ZelStn();
  /// A new station with the next unique id, then Import(&src): the id is never copied.
  ZelStn(const ZelStn& src);
  /// Frees the log path and sets every field to zero.
  ~ZelStn();
  /// Import(&src); this station keeps its own id. Returns *this.
  ZelStn& operator=(const ZelStn& src);

  /// Sets every field but m_TgtStn to zero or empty (the log path pointer to null) without
  /// freeing anything.
  void Init0();
  /// Copies everything but the id from `src`: log path (as an own copy), monitor id and
  /// numbers, remote text, computer name, flags and the target station record. Nothing when
  /// `src` is null or this station, and nothing at all when memory for the log path copy
  /// cannot be had.
  void Import(const ZelStn* src);
  /// dst->Import(this); nothing when `dst` is null.
  void Export(ZelStn* dst) const;
  /// Copies the whole record `src` into m_TgtStn (nothing when null or m_TgtStn itself).
  void ImportTgtStn(const ZelTgtStn* src);
  /// Copies m_TgtStn into `dst` (nothing when null or m_TgtStn itself).
  void ExportTgtStn(ZelTgtStn* dst) const;

  /// m_dwFlags becomes (mask & (value << shift)) | (m_dwFlags & ~mask). Nothing for a shift
  /// outside 0 to 31.
  void SetFlag(int shift, uint32_t mask, int value);
  /// (m_dwFlags & mask) >> shift, without sign; 0 for a shift outside 0 to 31.
  int QueryFlag(int shift, uint32_t mask) const;

  /// Named flags. Each setter replaces only its own bits and keeps only the low bits of its
  /// argument that fit (one bit, or three for Equality and AgentStatus); each query returns
  /// the field shifted down to bit 0.
  void SetDisable(int value);
  int QueryDisable() const;
  void SetBaby(int value);
  int QueryBaby() const;
  void SetGhost(int value);
  int QueryGhost() const;
  void SetEquality(int value);
  int QueryEquality() const;
  void SetAgentStatus(int value);
  int QueryAgentStatus() const;
  void SetTransmitted(int value);
  int QueryTransmitted() const;
  void SetDirty(int value);
  int QueryDirty() const;

  /// Links this station to the station that monitors it: its domain and station number and
  /// its id. A null `monitor` clears the link (all three become 0).
  void SetMonitor(const ZelStn* monitor);

  /// Replaces the log path by a copy of `path` with trailing blanks and tabs removed (a path
  /// of blanks only becomes an empty string). A null or empty `path` removes the log path.
  /// Returns 0; -2 when `path` is unreadable or would not read back from its LOG line (a
  /// line feed, a CR, a leading blank or tab, or more than 2035 characters: "LOG,255,255,"
  /// and the path must fit the 2047 characters the reader reads as one line), -1 when memory
  /// runs out (the old path stays in both cases).
  int32_t SetLogPath(const char* path);
  /// The log path or null; owned by this station, valid until it is replaced or the station
  /// is destroyed.
  const char* QueryLogPath() const;

  /// 1 when every comparison selected by `mask` (kConsist... bits; bits above 7 ignored)
  /// finds this station and `other` equal, else 0. Texts are compared byte for byte,
  /// case-sensitively; a mask of 0 gives 1.
  int IsConsistent(const ZelStn& other, uint32_t mask) const;

  /// Writes the station's lines of the station list file to `out` (an open stream the caller
  /// owns): the STN line (name, computer name, Ethernet host name, ENABLE/DISABLE, monitoring
  /// domain and station, then the target station fields), the TBC lines, the STNI line, and
  /// the LOG and REMOTE lines when the station has a log path or remote text. Texts are
  /// written as stored. Write errors of the stream are not detected; returns 0.
  int32_t Write(FILE* out) const;
  /// "LOG,<domain>,<station>,<path>" when the station has a non-empty log path; returns 0.
  int32_t WriteLog(FILE* out) const;
  /// "REMOTE,<domain>,<station>,<text>" when the remote text is not empty; returns 0.
  int32_t WriteRemote(FILE* out) const;

  /// One line per field (not the target station record) to `out`; "Bad ZelStn ptr : <addr>"
  /// for an unusable object. Nothing when `out` is null.
  void DbgDump(FILE* out) const;

  /// The last id issued in this process (0 before the first station is constructed). Shared
  /// by all threads; changed only by the constructors, with an atomic increment, so that
  /// concurrent constructions never share an id. Callers read it, never write it. The
  /// counter wraps from 4294967295 to 0.
  static uint32_t sm_dwStnId;

 private:
  /// Atomically adds 1 to sm_dwStnId and returns the new value (the first id is 1).
  static uint32_t PublishUniqueId();

 public:
  uint32_t m_dwId;               ///< unique id of this object; fixed from construction on
  uint32_t m_dwMonitorId;        ///< m_dwId of the monitoring station; 0 none or unresolved
  char m_Remote[80];             ///< remote-access text, at most 79 characters; "" none
  char m_szComputerName[16];     ///< at most 15 characters
  char* m_pLogPath;              ///< owned heap string or null; never ""
  uint16_t m_wMonitorDomainNo;   ///< domain number of the monitoring station; 0 none
  uint16_t m_wMonitorStnNo;      ///< station number of the monitoring station; 0 none
  uint32_t m_dwFlags;            ///< state flags (k...Shift / k...Mask above)
  ZelTgtStn m_TgtStn;            ///< the station itself
};

/// Station counts per capability group, filled by ZelStnSlot::QueryGroupCount; owned by the
/// caller. 19 unsigned 16-bit counters (38 bytes) in this order; each wraps at 65536.
typedef struct _ZELGROUPCOUNT {
  uint16_t wGroupX;       ///< group number 0xFFFF (GROUP_X)
  uint16_t wGroupA;       ///< 1
  uint16_t wGroupB;       ///< 2
  uint16_t wGroupC;       ///< 3
  uint16_t wGroupD;       ///< 4
  uint16_t wGroupE;       ///< 5
  uint16_t wGroupZ;       ///< 0 (GROUP_Z)
  uint16_t wOtherGroup;   ///< 17 to 0xFFFE
  uint16_t wGroupF;       ///< 6
  uint16_t wGroupG;       ///< 7
  uint16_t wGroupH;       ///< 8
  uint16_t wGroupI;       ///< 9
  uint16_t wGroupJ;       ///< 10
  uint16_t wGroupK;       ///< 11
  uint16_t wGroupL;       ///< 12
  uint16_t wGroupM;       ///< 13
  uint16_t wGroupN;       ///< 14
  uint16_t wGroupO;       ///< 15
  uint16_t wGroupP;       ///< 16
} ZELGROUPCOUNT;
static_assert(sizeof(_ZELGROUPCOUNT) == 38, "_ZELGROUPCOUNT is 19 packed 16-bit counters");

/// The callback of ZelStnSlot::ForEach: gets each station and the caller's pointer; returning
/// 0 ends the walk.
typedef int (*ZelStnForEachProc)(ZelStn* stn, void* user);

/// The stations of a monitoring station list: a growable array of pointers to ZelStn, packed
/// at the front (entries 0 to m_lNumStn - 1 hold the stations, the rest are null) and, after
/// Insert, RemoveStn, DeleteStn and Sort, in the station order: domain number, then station
/// number (each compared by its low 8 bits as a signed value, so 255 sorts before 1), then the
/// Disable, Baby and Ghost flags (0 first). Stations equal in all keys keep their relative
/// order, and an inserted station goes after the stations it equals.
///
/// Ownership: the pointer array always belongs to the slot array. The stations belong to it
/// only while m_bAutoDelete is nonzero (0 after construction); then dropping them (destructor,
/// Import, DeepImport) destroys them. DeleteAll/DeleteStn always destroy, RemoveAll/RemoveStn
/// never do. Import shares stations between two arrays; of two arrays that share stations at
/// most one may own them. A station that an owning array drops in Import but also takes from
/// the source is kept, not destroyed.
///
/// The capacity (m_dwStnSize) is a multiple of 64: 64 after construction, growing by 64; after
/// Import/DeepImport the smallest multiple of 64 above the number of stations copied.
/// Entry addresses returned by FindNullSlot and FindStn point into the array and are valid
/// until it is reallocated (Append, Insert, Import, DeepImport) or freed; a caller that stores
/// through them must keep the array packed.
class ZEL_API ZelStnSlot {
 public:
  /// An empty array of 64 null entries that does not own its stations.
  ZelStnSlot();
  /// Shares the stations of `src` (Import) without owning them.
  ZelStnSlot(const ZelStnSlot& src);
  /// Drops the stations (destroying them when owning) and frees the array.
  ~ZelStnSlot();
  /// Import(&src); ownership (m_bAutoDelete) is not changed. Returns *this.
  ZelStnSlot& operator=(const ZelStnSlot& src);

  /// Sets all four fields to 0 without freeing anything.
  void Init0();
  /// Nonzero: this array owns (and destroys) its stations; zero: it only refers to them.
  void SetAutoDelete(int autoDelete);

  /// Makes this array hold the same station objects as the first src->m_lNumStn entries of
  /// `src`, in a new array sized to them; this array's old stations are dropped (destroyed
  /// when owning, except those it takes from `src`). m_bAutoDelete is not changed. From a
  /// source without array: no array, capacity 0. Nothing when `src` is null or this array, or
  /// when memory runs out.
  void Import(const ZelStnSlot* src);
  /// As Import, but holds new copies of the source's stations (each with a new id and the
  /// source's monitor ids until UpdateMonitorId). Copies that cannot be allocated are left out.
  void DeepImport(const ZelStnSlot* src);
  /// dst->Import(this); nothing when `dst` is null.
  void Export(ZelStnSlot* dst) const;

  /// Forgets all stations (never destroys them); keeps the capacity. Returns 0.
  int32_t RemoveAll();
  /// Destroys all stations whatever m_bAutoDelete says; keeps the capacity. Returns 0.
  int32_t DeleteAll();

  /// 1 when the array exists and is packed: the first m_lNumStn entries point to stations and
  /// the rest are null; else 0 (also for an array without pointer array).
  int IsValid() const;

  /// The address of the first free entry, or null when there is none (no array, or full).
  ZelStn** FindNullSlot();
  /// The address of the first entry whose station has id `id`, or null.
  ZelStn** FindStn(uint32_t id);
  /// The address of the first entry whose station's name equals `stnName` exactly
  /// (case-sensitive), or null (also for a null or unreadable name).
  ZelStn** FindStn(const char* stnName);
  /// The address of the first entry whose station has exactly these numbers, or null.
  ZelStn** FindStn(uint16_t domainNo, uint16_t stnNo);

  /// Packs the stations into the first m_lNumStn entries by moving stations from the end of
  /// the array into the holes (their order changes). Returns 0.
  int32_t Compress();
  /// Packs the array and puts the stations in the station order. Returns 0.
  int32_t Sort();
  /// Stores `stn` in the first free entry (growing the array by 64 when full) without
  /// sorting. Returns 0; -1 when memory runs out (nothing stored); -13 when no free entry can
  /// be found; -2 for a null `stn` or one that cannot be written (nothing stored). The array
  /// does not check for duplicates. Ownership of `stn` passes to this array only when it owns
  /// its stations.
  int32_t Append(ZelStn* stn);
  /// As Append, but places `stn` at its position in the station order (the array is sorted
  /// first when it was not). Returns as Append.
  int32_t Insert(ZelStn* stn);
  /// Forgets the station with id `id` (not destroyed) and keeps the array packed and sorted.
  /// Returns 0, or -10 when no station has that id.
  int32_t RemoveStn(uint32_t id);
  /// As RemoveStn, but destroys the station whatever m_bAutoDelete says.
  int32_t DeleteStn(uint32_t id);

  /// Sets each station's m_dwMonitorId to the id of the first station (in entry order) that
  /// has its monitoring domain and station numbers, or 0 when none has. Returns 0.
  int32_t UpdateMonitorId();
  /// Calls `proc(stn, user)` for the stations in entry order until it returns 0. Returns the
  /// number of calls that returned nonzero (0 when there is no array or `proc` is null).
  int32_t ForEach(ZelStnForEachProc proc, void* user);
  /// The entry at `index` (which may be null), or null when there is no array or the index is
  /// not below m_dwStnSize. Indexes 0 to m_lNumStn - 1 give the stations in order. The station
  /// stays owned as the array says and is valid until it is removed or deleted.
  ZelStn* Enum(uint32_t index);
  /// ZelStn::Write of every station whose Ghost flag is 0, in entry order. Returns the number
  /// of stations written.
  int32_t WriteAll(FILE* out);

  /// Presets the element bits of `target` (m_dwFlags and every m_wData word all ones, nothing
  /// else) and ANDs in each station's target station record (ZelTgtStn::operator&=), leaving
  /// the elements that all stations have. Returns 0, or -2 for a null `target`.
  int32_t MakeEditableElements(ZelTgtStn* target) const;
  /// Counts the stations per group into *counts (all counters set to 0 first). Nothing for a
  /// null `counts`.
  void QueryGroupCount(_ZELGROUPCOUNT* counts) const;

  /// The array's fields, then for every station its DbgDump and its target station's DbgDump.
  /// "Bad ZelStnSlot ptr : <addr>" for an unusable object. Nothing when `out` is null.
  void DbgDump(FILE* out) const;

 private:
  /// Grows the array by 64 null entries. Returns the new capacity, or -1 (nothing changed).
  int32_t ExtendArray();
  /// Sorts the first m_lNumStn entries in the station order. Returns 0.
  int32_t RawSort();
  /// Forget / destroy the station with id `id` without sorting: 0, or -10.
  int32_t RawRemoveStn(uint32_t id);
  int32_t RawDeleteStn(uint32_t id);

 public:
  int m_bAutoDelete;     ///< nonzero: the stations are owned and destroyed with the array
  ZelStn** m_ppStn;      ///< owned array of m_dwStnSize entries, or null
  int32_t m_lNumStn;     ///< number of stations held
  int32_t m_dwStnSize;   ///< capacity; a multiple of 64 (0 without array)
};

/// The monitoring station list and its file: a header (version, a count, a free text,
/// creation and modification time, comment, project name) and the stations in m_StnSlot.
/// A list made by the default constructor owns its stations. A copy made by the copy
/// constructor, assignment or Import shares the stations of its source and does not own them:
/// they stay valid while the source holds them (until its next Load, Import or destruction).
/// A list that imports its own stations back from such a copy keeps owning them.
class ZEL_API ZelStnInfo {
 public:
  /// Version 5, both times the current local time, no comment, empty names, and an empty
  /// slot array that owns its stations.
  ZelStnInfo();
  /// Shares the stations and copies the header of `src` (Import); does not own the stations.
  ZelStnInfo(const ZelStnInfo& src);
  /// Frees the comment and destroys the stations when it owns them.
  ~ZelStnInfo();
  /// Import(&src); returns *this.
  ZelStnInfo& operator=(const ZelStnInfo& src);

  /// Clears the header (version 0, zero times, empty texts, comment pointer null) without
  /// freeing anything; the slot array is not touched.
  void Init0();
  /// The header of a new list (version 5, both times now, empty texts, no comment, without
  /// freeing anything) and switches the slot array to owning its stations.
  void Init();
  /// Frees the comment, clears the header (Init0) and drops all stations: destroyed when this
  /// list owns them, forgotten when it shares them with another list. The emptied list then
  /// owns the stations it will hold. The slot array keeps its capacity.
  void DeleteContents();

  /// Copies the header and the comment of `src` and shares its stations (ZelStnSlot::Import).
  /// This list then does not own them, unless they were all its own stations already. Nothing
  /// when `src` is null or this list, or when memory for the comment runs out; when the new
  /// station array cannot be had, the header and comment are copied and this list keeps its
  /// stations and their ownership.
  void Import(const ZelStnInfo* src);
  /// Copies the header and the comment of `src` and holds new copies of its stations (new
  /// ids; their monitor ids still name the source's stations until
  /// m_StnSlot.UpdateMonitorId()), which this list owns. Nothing when `src` is null or this
  /// list, or when memory for the comment runs out; when the new station array cannot be had,
  /// the header and comment are copied and this list keeps its stations. Station copies that
  /// cannot be allocated are left out.
  void DeepImport(const ZelStnInfo* src);
  /// dst->Import(this); nothing when `dst` is null.
  void Export(ZelStnInfo* dst) const;

  /// The station with these numbers, or null. Owned by the list; valid until its next Load,
  /// Import or destruction, or until the station is removed.
  ZelStn* FindStn(uint16_t domainNo, uint16_t stnNo);

  /// The version becomes 5.
  void OverWriteVersion();
  /// The modification time becomes the current local time.
  void SetModifyDateTime();
  /// Replaces the comment by a copy of `cmnt` with trailing blanks and tabs removed; a null or
  /// empty `cmnt` removes it. Returns 0; -2 when `cmnt` is unreadable or would not read back
  /// from its CMNT line (a line feed, a CR, a leading blank or tab, or more than 2042
  /// characters), -1 when memory runs out (the old comment stays in both cases).
  int32_t SetCmnt(const char* cmnt);
  /// The comment or null; owned by the list, valid until it is replaced.
  const char* QueryCmnt() const;
  /// Stores at most 8 characters of `name` (not trimmed). Returns 0, or -2 for a null or
  /// unreadable name or one whose cut form would not read back from the PROJECT line (a line
  /// feed, a CR, a blank or tab at either end).
  int32_t SetProjectName(const char* name);
  /// The project name; never null, owned by the list.
  const char* QueryProjectName() const;

  /// Writes the INFO line, the CMNT line (when there is a comment) and the PROJECT line
  /// (always) to `out`, an open stream the caller owns. Returns 0.
  int32_t WriteInfo(FILE* out) const;
  /// Writes the whole file to `path`: WriteInfo, then every station whose Ghost flag is 0.
  /// Sets the version to 5 and the modification time to now once the file is open. An
  /// existing file is replaced only once the new one is complete (permissions kept, a symbolic
  /// link followed where the system would follow it, temporaries as ZelTgtStnInfo::Save
  /// writes and removes them); on failure it stays as it was. Returns 0; -2 for an unusable or
  /// empty path, or a station with a unit in use that holds no element (as for
  /// ZelTgtStnInfo::Save, before anything is written); -3
  /// when the slot array is not valid (nothing is opened); -4 when the file cannot be created
  /// or may not be written (the list is unchanged); -5 when finishing the file fails.
  /// What a Load of the saved file does not give back (docs/formats.md): as for
  /// ZelTgtStnInfo::Save (the elements and units a check warns of among them), and the
  /// stations whose Ghost flag is set, the station order, and every station flag but Disable.
  int32_t Save(const char* path);

  /// Loads a station list file: the list is emptied first, then filled with the file's header
  /// and stations (sorted in the station order, monitor ids resolved). Returns 0; the positive
  /// number of faults found (the list is then empty with a cleared header: version 0, zero
  /// times); -1 when memory runs out; -2 for an unusable path; -4 when the file cannot be
  /// opened or read or is no regular file (empty, cleared header); -5 when it cannot be
  /// closed; -12 when it is beyond the bounds of a load (see the conventions above).
  int32_t Load(const char* path);
  /// Load, handing `sink` each line that gave a record (ZELRECORDLINE), in the order of the
  /// file, while it is read; a null sink loads as Load. Returns as Load.
  int32_t LoadWithLines(const char* path, ZelRecordLineSink sink, void* context);
  /// Checks a station list file and prints every fault to `out` (standard output when null):
  /// "\"<file>\"(<line>):Error <message>", the line and a caret under the faulty field.
  /// Returns as Load (also -2 for an unusable stream) and leaves the list empty.
  int32_t Examine(const char* path, FILE* out);
  /// Checks the file as Examine does, but hands every fault and warning to `sink` as a record
  /// (with `context`) instead of printing it; Examine's text report is made from the same
  /// records. Returns as Examine: the number of faults (warnings are not counted), -2 also for
  /// a null sink, -4 for a file that cannot be opened (no record is given for it). Leaves the
  /// object empty.
  int32_t ExamineFaults(const char* path, ZelFaultSink sink, void* context);
  /// The same for the `size` bytes at `data`, read as the contents of a file named `name`
  /// (used in the records; an editor's unsaved buffer, standard input), through the same
  /// reader as a file: the bytes are not changed and need no terminator. -2 also when `name`
  /// is not a readable string or `data` is null with a non-zero size.
  int32_t ExamineBufferFaults(const char* name, const char* data, uint32_t size,
                              ZelFaultSink sink, void* context);
  /// Load from the `size` bytes at `data` as if they were the file `name`. Returns as Load
  /// (-2 for an unusable name or buffer); the object then holds what Load of such a file gives.
  int32_t LoadBuffer(const char* name, const char* data, uint32_t size);

  /// The header fields, one line each (not the stations); "Bad ZelStnInfo ptr : <addr>" for
  /// an unusable object. Nothing when `out` is null.
  void DbgDump(FILE* out) const;

  /// \name Loader plug-in interface
  /// @{

  /// The line handlers of Load; public for the load machinery. `tokens` is the token list of
  /// one line (entry 0 the line keyword, ended by the end marker; not null). Each returns 0
  /// or a parse code, never throws, and moves the calling thread's error caret to the field
  /// at fault. INFO and PROJECT lines are counted in the calling thread's parse state, which
  /// only Load and Examine reset; faults of single elements are counted for the load running
  /// on the thread, not returned.
  /// Dispatches on the first keyword: -3 when it is no keyword, -5 for a keyword that does
  /// not begin a line of this file.
  int32_t ParseTokenBuf(TokenItem* tokens);
  /// STN: a new station in the station order. -23 missing field, -3/-37 bad ENABLE/DISABLE,
  /// -4/-6/-7 bad monitoring numbers, -1 no memory (also when the slot array cannot grow),
  /// else the codes of the target station fields (-24 for a repeated station).
  int32_t ParseTokenBufStn(TokenItem* tokens);
  /// TBC and STNI: change the station the line names (-25 when it has no STN line before).
  int32_t ParseTokenBufTbc(TokenItem* tokens);
  int32_t ParseTokenBufSri(TokenItem* tokens);
  /// INFO: version, count, text and the two times; -35 for a second INFO line, -4 / -23 for
  /// a bad or missing field, -36 for a version above 5 (nothing is stored; a load stops
  /// reading the file there).
  int32_t ParseTokenBufInfo(TokenItem* tokens);
  /// LOG / REMOTE of a station read before: -38 / -41 when it has one already.
  int32_t ParseTokenBufLog(TokenItem* tokens);
  int32_t ParseTokenBufRemote(TokenItem* tokens);
  /// CMNT: -40 when the list has a comment already.
  int32_t ParseTokenBufCmnt(TokenItem* tokens);
  /// PROJECT: -42 for a second PROJECT line.
  int32_t ParseTokenBufProject(TokenItem* tokens);

  /// @}

 private:
  /// Copies the header and the comment: 0, -1 no memory (nothing changed), -2 for this list.
  int32_t RawImport(const ZelStnInfo* src);

 public:
  int32_t m_lVersion;          ///< 5 for a new list and after Save; a loaded file's version
  char m_szProjectName[9];     ///< at most 8 characters
  char m_szInfoText[260];      ///< free text of the INFO line, at most 259 characters
  SYSTEMTIME m_CreateTime;     ///< local time
  SYSTEMTIME m_ModifyTime;     ///< time of the last save, local time
  char* m_pCmnt;               ///< owned heap string or null; never ""
  int32_t m_lNumExStn;         ///< a count carried in the INFO line; kept, not used
  ZelStnSlot m_StnSlot;        ///< the stations
};

/// @}

/// \defgroup stn_types Station type catalogue
/// @{

namespace zel {
class StnTypeInfoClient;   ///< the catalogue's adapter to the common load driver (internal)
}  ///< namespace zel

/// The station type id of a designation of the built-in table ("ZEL_STNTYPE_T001" is 1 ...
/// "ZEL_STNTYPE_T143" is 143), the whole name compared without regard to ASCII case (nothing
/// is trimmed, no prefix matches). Returns 0 when no row has that name, and for a null or
/// unreadable name.
ZEL_API uint16_t ZelStnTypeIdValueFromName(const char* name);

/// The designation of station type id `id`, or null when `id` is 0 or above 143. The text is
/// constant and lives as long as the library; callers must neither change nor free it.
ZEL_API const char* ZelStnTypeIdNameFromValue(uint16_t id);

/// One station type of the station type definition file. A plain record: a new or destroyed
/// record is all zero, copies are byte for byte.
class ZEL_API ZelStnType {
 public:
  /// Both set every byte to zero.
  ZelStnType();
  ~ZelStnType();
  /// Copies the whole record.
  ZelStnType& operator=(const ZelStnType& other);

  /// Prints one line per field to `out`; does nothing when `out` is null.
  void DbgDump(FILE* out) const;
  /// Copies `source` into this record; nothing when it is null or this record.
  void Import(const ZelStnType* source);
  /// Copies this record into `target`; nothing when it is null or this record.
  void Export(ZelStnType* target) const;

 public:
  char m_szStnType[9];     ///< station type name, at most 8 characters
  char m_szDummy1[3];      ///< reserved, always empty
  uint16_t m_wStnTypeId;   ///< id of the designation in the file; 0 when it is not in the table
  uint16_t m_wGroup;       ///< 0xFFFF GROUP_X, 0 GROUP_Z, 1 to 16 GROUP_A to GROUP_P
  uint16_t m_wSubGroup;    ///< bit 0 ECC, 1 BUS, 2 CPU, 3 SMT, 4 DSK, 5 MEM; 0xFFFF for GROUP_X
  uint32_t m_dwFlags;      ///< kind bit 31 ICS .. 28 HIS; bit 27 dual, bit 26 left side
};

/// The catalogue of station types read from a station type definition file, one STN line per
/// type:  `STN,<name>,<designation>,<group>,<sg>,<sg>,<sg>,<sg>[,<sg>,<sg>],<kind>,<redundancy>`
/// The records keep the order of their lines.
class ZEL_API ZelStnTypeInfo {
 public:
  /// An empty catalogue.
  ZelStnTypeInfo();
  /// A deep copy of `other`.
  ZelStnTypeInfo(const ZelStnTypeInfo& other);
  ~ZelStnTypeInfo();
  /// Import of `other`; returns this object.
  ZelStnTypeInfo& operator=(const ZelStnTypeInfo& other);

  /// Sets the count to 0 and the array pointer to null without releasing anything.
  void Init0();
  /// Replaces the contents by a deep copy of `source`. Nothing when `source` is null or this
  /// object; when memory runs out this object is left unchanged. A source without types leaves
  /// this object without an array (Enum then gives -3).
  void Import(const ZelStnTypeInfo* source);
  /// `target`'s Import of this catalogue; nothing when `target` is null.
  void Export(ZelStnTypeInfo* target) const;

  /// Reads the file at `path`; its types replace the current contents. Returns 0 on success
  /// (a file without STN lines gives an empty catalogue that Enum answers with -6), the number
  /// of faulty lines (the object is then empty), -1 when memory runs out, -2 when `path` is
  /// not a readable string, -4 when the file cannot be opened or read or is no regular file,
  /// -5 when closing it failed (the types read are kept), -12 when it is beyond the bounds of
  /// a load (see the conventions above). At most 4095 types are read; every further STN line
  /// is a fault.
  int32_t Load(const char* path);
  /// Load, handing `sink` each line that gave a record (ZELRECORDLINE), in the order of the
  /// file, while it is read; a null sink loads as Load. Returns as Load.
  int32_t LoadWithLines(const char* path, ZelRecordLineSink sink, void* context);
  /// Checks the file at `path` as Load does and prints every faulty line to `out` (null means
  /// standard output): "\"<file>\"(<line>):Error <message>", the line and a caret under the
  /// faulty field. Returns as Load, also -2 for an unusable stream. Leaves the object empty.
  int32_t Examine(const char* path, FILE* out);
  /// Checks the file as Examine does, but hands every fault and warning to `sink` as a record
  /// (with `context`) instead of printing it; Examine's text report is made from the same
  /// records. Returns as Examine: the number of faults (warnings are not counted), -2 also for
  /// a null sink, -4 for a file that cannot be opened (no record is given for it). Leaves the
  /// object empty.
  int32_t ExamineFaults(const char* path, ZelFaultSink sink, void* context);
  /// The same for the `size` bytes at `data`, read as the contents of a file named `name`
  /// (used in the records; an editor's unsaved buffer, standard input), through the same
  /// reader as a file: the bytes are not changed and need no terminator. -2 also when `name`
  /// is not a readable string or `data` is null with a non-zero size.
  int32_t ExamineBufferFaults(const char* name, const char* data, uint32_t size,
                              ZelFaultSink sink, void* context);
  /// Load from the `size` bytes at `data` as if they were the file `name`. Returns as Load
  /// (-2 for an unusable name or buffer); the object then holds what Load of such a file gives.
  int32_t LoadBuffer(const char* name, const char* data, uint32_t size);

  /// Hands out the type at `index` through `*out`. Returns 0; -2 when `out` is not writable;
  /// -3 when the object holds no array (never loaded, failed, examined); -6 when the index is
  /// out of range (*out is null in every failure after the first). The record stays owned by
  /// the catalogue and is valid until its next Load, Examine, Import or destruction.
  int32_t Enum(uint32_t index, ZelStnType** out);
  /// The first type whose name equals `name` without regard to ASCII case, or null (also for
  /// a null or unreadable name). Owned as for Enum.
  ZelStnType* Find(const char* name) const;

  /// Number of types held (while a load runs: parsed so far).
  int32_t QueryNumStn() const { return m_lNumStn; }

  /// Prints the count to `out`; nothing when `out` is null.
  void DbgDump(FILE* out) const;
  /// ZelStnType::DbgDump of every type in array order; nothing when `out` is null.
  void DbgDumpStnTypes(FILE* out) const;

  /// \name Loader plug-in interface
  /// @{

  /// Replaces the array by copies of the first QueryNumStn() records of `table`, which stay
  /// the caller's. Returns 0; -1 when memory runs out (nothing is changed then); -2 when
  /// `table` is null while records are counted.
  int32_t Pack(ZelStnType** table);
  /// Parses one tokenised line of the file (`tokens` ends with its end marker) into `table`,
  /// the loader's temporary table of 4096 entries. Returns 0 or a parse code: -3 when the first
  /// field is no keyword, -5 for a line keyword other than STN, else as ParseTokenBufStn; -2
  /// when `table` or `tokens` is null. Moves the error caret of the calling thread's load to
  /// the field at fault.
  int32_t ParseTokenBuf(ZelStnType** table, TokenItem* tokens);
  /// Parses one STN line (`tokens` from its STN keyword) and appends its record to `table` at
  /// the index QueryNumStn(), raising the count; the record then belongs to the table's owner.
  /// Returns 0 or a parse code: -2 when 4095 types are held already (or an argument is null), -1 no
  /// memory, -23 a missing field, -3 a field that must be a keyword and is not, -8 / -9 / -10
  /// / -11 a wrong group / sub-group / kind / redundancy keyword, -12 to -15 a kind the group
  /// does not admit, -16 DUAL with HIS, -17 SINGLE_R or SINGLE_L with ICS or HIS, or SINGLE
  /// with FCS or BCV. Under GROUP_X the kind, DUAL and SINGLE tests all pass.
  int32_t ParseTokenBufStn(ZelStnType** table, TokenItem* tokens);

  /// @}

 public:
  /// Callers may read these directly; they change only through the operations above.
  int32_t m_lNumStn;          ///< number of types
  ZelStnType* m_pStnTypes;    ///< m_lNumStn records, owned; null when there is no array

 private:
  friend class zel::StnTypeInfoClient;  ///< empties the catalogue when a load starts or fails

  /// Releases the array and Init0.
  void DeleteContents();
};

/// @}

/// \defgroup sys_rev System revision information
/// @{

/// One station of a project's system revision file, from a line
///   `STNI,<serial>,<domain>,<station>,<name>,<type>,<ether host>,<ether ip>,<xnet host>,<xnet ip>`
/// A plain record: construction and destruction zero every byte, assignment copies them all.
class ZEL_API ZelSysStn {
 public:
  /// Both set every byte to zero.
  ZelSysStn();
  ~ZelSysStn();
  /// Copies every byte of `other`; returns *this.
  ZelSysStn& operator=(const ZelSysStn& other);

  /// Prints one line per field to `out`, which must not be null.
  void DbgDump(FILE* out) const;

 public:
  int32_t m_lStnSerial;
  uint16_t m_wDomainNo;             ///< as in the file, not range-tested
  uint16_t m_wStnNo;
  char m_szStnName[16];             ///< the text fields hold at most 15 characters
  char m_szStnType[16];
  char m_szEtherHostName[16];
  char m_szEtherIpAddress[16];
  uint8_t m_EtherIpAddress[4];      ///< the four numbers of m_szEtherIpAddress, first one first
  char m_szXnetHostName[16];
  char m_szXnetIpAddress[16];
  uint8_t m_XnetIpAddress[4];
  char m_szComputerName[16];        ///< never filled by the reader: for the caller
};

/// The stations and the project name of a system revision file. The reader only reads. Lines
/// that begin with "STNI" (case-sensitive) are stations; a line that begins with "PJTN" names
/// the project in its third field, in double quotes (`PJTN,<any>,"<name of 0 to 31 characters>"`);
/// other lines are ignored. Fields are split at every comma and are not trimmed. A station
/// line with a missing field or a text field of 16 or more characters, and a faulty project
/// line, are bad (-8); the load fails only when its last station or project line is bad.
class ZEL_API ZelSysStnInfo {
 public:
  /// An empty reader: no project name, no stations.
  ZelSysStnInfo();
  /// A deep copy of `other`.
  ZelSysStnInfo(const ZelSysStnInfo& other);
  ~ZelSysStnInfo();
  /// Import of `other`; returns this object.
  ZelSysStnInfo& operator=(const ZelSysStnInfo& other);

  /// Copies the stations and the project name of `source`. Nothing when `source` is null or
  /// this reader; when memory runs out this reader is left unchanged.
  void Import(const ZelSysStnInfo* source);

  /// Reads the file at `path`. Returns 0; -4 when `path` is null or unreadable or the file
  /// cannot be opened or is no regular file, and -1 when memory runs out before reading (the
  /// reader is unchanged in both cases); -4 when reading the file fails (the reader is then
  /// empty, project name included); -8 when the last station or project line is bad, -12
  /// when the file has more than 4100 station lines (reading stops at the 4101st) or is
  /// beyond the bounds of a load (see the conventions above), -1 when memory runs out while
  /// reading (in these cases the reader holds no stations; the project name keeps what a
  /// PJTN line before the failure set); -5 when closing the file failed (stations read are
  /// kept).
  /// A path of the form `\\host\share\rest` is opened through the computer's share: on
  /// Windows as it is; on other systems as `/net/host/share/rest`, the automounter's
  /// convention.
  int32_t Load(const char* path);
  /// Load, handing `sink` each line that gave a record (ZELRECORDLINE), in the order of the
  /// file, while it is read; a null sink loads as Load. Returns as Load.
  int32_t LoadWithLines(const char* path, ZelRecordLineSink sink, void* context);
  /// Reads `\\<computer>\<folder>\ETC\SystemRevisionInf.txt`. A null or empty `computer` means
  /// this computer (-9 when its name cannot be had); an unreadable one gives -2. When
  /// `folder` is not null (an empty folder is used as well) that path is tried first and 0 is
  /// returned when it loads; otherwise, and after any failure there,
  /// `\\<computer>\ZodORID\ETC\SystemRevisionInf.txt` is loaded and its result returned. A
  /// composed path longer than 259 characters is not opened: that attempt gives -2 (for the first
  /// path, the default folder is tried next). Otherwise returns as Load(path).
  int32_t Load(const char* computer, const char* folder);
  /// Load(computer, folder) with the record lines of the file it loads handed to `sink` (of a
  /// first path that fails too, as it is read).
  int32_t LoadWithLines(const char* computer, const char* folder, ZelRecordLineSink sink,
                        void* context);

  /// The project name; empty when the file had no good PJTN line. Valid while this reader.
  const char* QueryProjectName() const { return m_szProjectName; }

  /// Prints the project name, the count and the array pointer to `out`, which must not be null.
  void DbgDump(FILE* out) const;
  /// ZelSysStn::DbgDump of every station in order to `out`, which must not be null.
  void DbgDumpSysInfs(FILE* out) const;

 public:
  char m_szProjectName[32];   ///< at most 31 characters
  int32_t m_lNumStn;          ///< number of records in m_pSysInfs
  ZelSysStn* m_pSysInfs;      ///< the stations in file order, owned; null when there are none.
                              ///< Valid until the next Load, Import or destruction.

 private:
  /// Reads the lines of `in` into `table` (of kMaxSysStn entries), counting into `*count`;
  /// returns the result of the last station or project line, -12 or -1. Each line that gave
  /// a record goes to `sink` when it is not null.
  int32_t RawLoad(FILE* in, ZelSysStn** table, int32_t* count, ZelRecordLineSink sink,
                  void* context);
  /// Installs copies of the first `count` records of `table`: 0, or -1 when memory runs out.
  int32_t Pack(ZelSysStn* const* table, int32_t count);
  /// Releases the station array; no stations afterwards.
  void DeleteStations();
  /// The project line: sets m_szProjectName from field 2, else -8 with the name empty.
  int32_t ParseProjectName(char* line);
  /// The station line into `stn`: 0, or -8.
  static int32_t ParseStnInfLine(ZelSysStn* stn, char* line);
};

/// @}

/// \defgroup compare Configuration comparison
/// @{

/// Loads the target station files `localPath` and `remotePath`, compares them and writes the
/// comparison report to a new file at `reportPath` (lines end with CR LF): a title with the
/// time of the comparison, the two file names, how each load went (the fault listing of a
/// file with faulty lines; the result code and the system error of a failed load), the
/// comparison when both loaded, a summary and a closing block. An existing file at
/// `reportPath` is replaced only once the whole report has been written, as ZelTgtStnInfo::Save
/// replaces a file. A report path that names the local or the remote file (under any name:
/// another spelling, a link, a hard link) is refused with -2 before anything is written.
///
/// `*verdict` receives 1 when the files agree, 0 when they differ and -1 when they could not
/// be compared (a load failed or found faults).
/// Returns 0 when the report was written; -2 when a path is null or not a readable string,
/// `verdict` is null or not writable, or the report would replace an input (nothing is
/// created, `*verdict` untouched); -4 when the
/// report file cannot be created (`*verdict` untouched); -5 when the report could not be
/// completed on disk (`*verdict` set; an existing report stays as it was).
ZEL_CAPI int32_t ZEL_STDCALL ZelCompareTgtStnInfo(const char* reportPath, const char* localPath,
                                                  const char* remotePath, int32_t* verdict);

/// @}

/// \defgroup loader_plugin Loaders' plug-in interface
/// The load machinery hands each line of a file to the file class's line handlers
/// (ParseTokenBuf..., Pack: the "Loader plug-in interface" members of each class) as a list of
/// tokens. Callers that only load, check, edit and save files never need these.
/// @{

/// One field of the line being parsed, as handed to a file class's ParseTokenBuf. The text
/// points into the loader's working copy of the line and is valid only while that line is
/// parsed. A list of tokens always ends with an end marker (kind 1, value 0, null text).
struct TokenItem {
  int32_t m_lKind;    ///< 0 other text, 1 end of line, 2 keyword, 3 decimal number
  int32_t m_lValue;   ///< keyword: index in the keyword table; number: its value; else 0
  char* m_pszText;    ///< the field without leading and trailing blanks; null for the end marker
};

/// @}

#endif  ///< ZELCFG_H_
