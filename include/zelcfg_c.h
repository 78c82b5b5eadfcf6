/** \file
 * zelcfg_c.h: the plain C interface of ZelCfg, for every compiler and language.
 *
 * The same library as zelcfg.h (zelcfg.dll, libzelcfg.so), reached through plain-named
 * functions with the calling convention of the library's other plain functions
 * (ZEL_STDCALL: the Windows standard calling convention on Windows) and C types only. No
 * C++ type and no FILE* crosses this interface, so a program built with any Windows
 * compiler, a .NET program or a script (Python's ctypes) can use it; reports are written to
 * files the library opens itself.
 *
 * Conventions that hold for every function below unless its comment says otherwise:
 *  - Every function returns an int32_t result code: 0 success, negative failure (the general
 *    codes ZEL_RESULT_..., whose text ZelcMessage gives). Loads return 0, the positive
 *    number of faulty lines, or a negative code, as the C++ loaders do. Calls that take a
 *    station into a file refuse it with the parse code a load would give (ZEL_PARSE_...).
 *  - Every handle and pointer is checked: a null, destroyed or foreign handle, a handle of
 *    another kind, a null or unwritable output pointer and an unreadable string give
 *    ZEL_RESULT_INVALID_ARGUMENT (-2) and change nothing.
 *  - Handles are opaque. Each is made by its Create call and released by its Destroy call;
 *    a destroyed handle must not be used again (it is refused while no new handle happens
 *    to reuse its address). One handle must not be used by two threads at once.
 *  - Stations are addressed by handle and index (0 to count - 1, in file order; in the
 *    station list's station order). Adding or removing a station changes the indexes of the
 *    later ones.
 *  - Texts are copied out into the caller's buffer of `size` bytes, always terminated:
 *    ZEL_RESULT_BUFFER_TOO_SMALL (-12) when the text had to be cut (the buffer holds the cut
 *    text), ZEL_RESULT_INVALID_ARGUMENT for a null buffer or a size of 0. ZELC_TEXT_MAX bytes
 *    always suffice, except for a station list's comment and a station's log path (2043 and
 *    2036 bytes suffice). Texts are
 *    the library's bytes (the files' own bytes; messages in Shift-JIS when Japanese, unless
 *    asked for in UTF-8). Texts passed in are cut to their field as the C++ setters cut them.
 *  - Every setter takes only a value that Save writes as something a load reads back the
 *    same, and refuses any other with -2 (a number field with the parse code a load gives)
 *    and nothing changed: texts (after the cut) with a line feed or a CR anywhere (one
 *    before the line end belongs to it), with a comma where the text is a field between
 *    commas (station type, names, addresses, computer name, the INFO text), with a blank or
 *    tab at either end (the reader trims values), or longer than the 2047 characters of a
 *    line leave room for (a station list's comment 2042, a log path 2035).
 *  - Beside each text getter and setter stands a ...Utf8 one (group c_utf8_texts), which
 *    converts through code page 932 (Shift-JIS, the files' encoding) and never cuts a text
 *    passed in.
 */
#ifndef ZELCFG_C_H_
#define ZELCFG_C_H_

#include <stdint.h>

#include "zelcfg_constants.h"
#include "zelcfg_export.h"
#include "zelcfg_faults.h"

/** Enough for every text of a record and every message. */
#define ZELC_TEXT_MAX 260

/** \defgroup c_handles Handles
 * @{ */

typedef struct ZelcTgtFile ZelcTgtFile;     /**< a target station file (configuration) */
typedef struct ZelcStnList ZelcStnList;     /**< a monitoring station list */
typedef struct ZelcStnTypes ZelcStnTypes;   /**< a station type definition file */
typedef struct ZelcSysRev ZelcSysRev;       /**< a system revision file */

/** A date and time (local time): the layout of the platform's SYSTEMTIME. */
typedef struct ZELC_TIME {
  uint16_t wYear;
  uint16_t wMonth;
  uint16_t wDayOfWeek;
  uint16_t wDay;
  uint16_t wHour;
  uint16_t wMinute;
  uint16_t wSecond;
  uint16_t wMilliseconds;
} ZELC_TIME;

/** @} */

/** \defgroup c_messages Messages
 * @{ */

/** Which table a code is read in, and which encoding a message is given in. */
enum ZelcMessageTable { ZELC_MESSAGE_RESULT = 0, ZELC_MESSAGE_PARSE = 1 };
enum ZelcEncoding {
  ZELC_ENCODING_NATIVE = 0,   /**< the library's own bytes: Shift-JIS when Japanese */
  ZELC_ENCODING_UTF8 = 1
};

/** Copies the message of `code` into `buffer` in the user's language: from the table of
 * result codes (0 to -15) or of parse codes (0 to -43, also the lCode of a fault record).
 * Returns 0 or -12; -2 for an unknown table or encoding; ZEL_RESULT_TARGET_NOT_FOUND (-10)
 * for a code outside the table (the buffer then holds ""). */
ZEL_CAPI int32_t ZEL_STDCALL ZelcMessage(int32_t table, int32_t code, int32_t encoding,
                                         char* buffer, uint32_t size);

/** Copies the keyword of element number `elementNo` (such as "FAN_D2" for 45), or of unit
 * number `hkuNo` on a station of kind `kind` (ZEL_KIND_...: "CPUHKU", "RIO1_1", "HKU0").
 * Returns 0 or -12; -7 / -14 for a number that names no element / unit. */
ZEL_CAPI int32_t ZEL_STDCALL ZelcElementName(uint32_t elementNo, char* buffer, uint32_t size);
ZEL_CAPI int32_t ZEL_STDCALL ZelcUnitName(int32_t kind, int32_t hkuNo, char* buffer,
                                          uint32_t size);

/** @} */

/** \defgroup c_station_fields Station fields
 * @{ */

/** The fields of a station, read and set by number or by text. Number fields are read as
 * int32_t; the group, sub-group, kind and redundancy values are the ZEL_GROUP_...,
 * ZEL_SUBGROUP_..., ZEL_KIND_... and ZEL_REDUNDANCY_... numbers. Setting a field of a station
 * held by a file keeps the file one that loads: the station with the new value must pass
 * the load's tests (its parse code otherwise, nothing changed), and a kind, redundancy or
 * sub-group change follows ZelTgtStn::SetStnKind, SetRedundancy and SetSubGroups (-2 for a
 * number that names none, -15 for one the group refuses; elements left undesignatable are
 * cleared). ZELC_FIELD_DEVMAP and ZELC_FIELD_FLAGS are read only (units change through
 * ZelcTgtStnAddUnit and ZelcTgtStnRemoveUnit); the group may be set only to a group that
 * admits the station's kind, redundancy and units, and has a primary unit (not GROUP_Z:
 * -29); a station off the bus (255) may have no unit but HKU 0 (-6 / -7); the serial number
 * is not negative (-4). The monitoring fields are those of a
 * station list's station and are refused (-2) for a target station file. */
enum ZelcField {
  /** numbers */
  ZELC_FIELD_DOMAIN_NO = 0,       /**< 1 to 64, or 255 */
  ZELC_FIELD_STN_NO = 1,          /**< 1 to 64, or 255 */
  ZELC_FIELD_STN_TYPE_ID = 2,     /**< 0 when the type is not in the table */
  ZELC_FIELD_GROUP = 3,
  ZELC_FIELD_SUB_GROUPS = 4,
  ZELC_FIELD_KIND = 5,
  ZELC_FIELD_REDUNDANCY = 6,
  ZELC_FIELD_SRI_SERIAL = 7,      /**< serial number of the STNI line; 0 to INT32_MAX */
  ZELC_FIELD_DEVMAP = 8,          /**< bit h: unit h in use (read only) */
  ZELC_FIELD_FLAGS = 9,           /**< the record's m_dwFlags (read only) */
  /** texts */
  ZELC_FIELD_STN_TYPE = 20,       /**< at most 8 characters */
  ZELC_FIELD_STN_NAME = 21,       /**< at most 8 characters */
  ZELC_FIELD_ETHER_HOST = 22,     /**< at most 15 characters each */
  ZELC_FIELD_ETHER_IP = 23,
  ZELC_FIELD_XNET_HOST = 24,
  ZELC_FIELD_XNET_IP = 25,
  /** monitoring attributes of a station list's station */
  ZELC_FIELD_MONITOR_DOMAIN_NO = 40,   /**< the monitoring station; 0 none */
  ZELC_FIELD_MONITOR_STN_NO = 41,
  ZELC_FIELD_DISABLE = 42,             /**< 1 DISABLE, 0 ENABLE */
  ZELC_FIELD_COMPUTER_NAME = 50,       /**< text, at most 15 characters, no comma */
  ZELC_FIELD_LOG_PATH = 51,            /**< text, at most 2035 characters; "" none */
  ZELC_FIELD_REMOTE = 52               /**< text, at most 79 characters */
};

/** @} */

/** \defgroup c_target_station_file Target station file
 * @{ */

/** A new empty configuration in `*out`. Returns 0, -1 when memory runs out, -2 for a null
 * `out`. */
ZEL_CAPI int32_t ZEL_STDCALL ZelcTgtFileCreate(ZelcTgtFile** out);
/** Releases the configuration. Returns 0 or -2. */
ZEL_CAPI int32_t ZEL_STDCALL ZelcTgtFileDestroy(ZelcTgtFile* file);

/** Loads the file at `path` (ZelTgtStnInfo::Load): 0, the number of faulty lines (the
 * configuration is then empty), or -1 / -2 / -4 / -5. */
ZEL_CAPI int32_t ZEL_STDCALL ZelcTgtFileLoad(ZelcTgtFile* file, const char* path);
/** Checks the file at `path` and hands every fault and warning to `sink` (ExamineFaults);
 * the configuration is empty afterwards. Returns as Load. */
ZEL_CAPI int32_t ZEL_STDCALL ZelcTgtFileExamine(ZelcTgtFile* file, const char* path,
                                                ZelFaultSink sink, void* context);
/** The same for the `size` bytes at `data`, read as the contents of a file named `name`. */
ZEL_CAPI int32_t ZEL_STDCALL ZelcTgtFileExamineBuffer(ZelcTgtFile* file, const char* name,
                                                      const char* data, uint32_t size,
                                                      ZelFaultSink sink, void* context);
/** Checks the file at `path` and writes the text fault report that Examine prints to a new
 * file at `reportPath` (replaced when it exists). Returns as Load; -2 before anything is
 * written when `reportPath` names the checked file under any name (the same path, another
 * spelling, a link, a hard link: the file identities are compared); -4 when the report file
 * cannot be created. */
ZEL_CAPI int32_t ZEL_STDCALL ZelcTgtFileReport(ZelcTgtFile* file, const char* path,
                                               const char* reportPath);
/** Saves the configuration to `path` with the header file `headerPath` (null for none), as
 * ZelTgtStnInfo::Save: 0, -2, -4 or -5. -2, with nothing written, also for an empty path, a
 * station with a unit in use that holds no element (ZelcTgtStnAddUnit takes a unit into use
 * empty: give it an element before saving), and a header that would not load as comments. */
ZEL_CAPI int32_t ZEL_STDCALL ZelcTgtFileSave(ZelcTgtFile* file, const char* path,
                                             const char* headerPath);

/** The number of stations in `*count`. Returns 0 or -2. */
ZEL_CAPI int32_t ZEL_STDCALL ZelcTgtFileCount(ZelcTgtFile* file, uint32_t* count);
/** The format version and the creation time of the INFO line. Returns 0, or -2 (nothing
 * written) when either output is null or unwritable. */
ZEL_CAPI int32_t ZEL_STDCALL ZelcTgtFileInfo(ZelcTgtFile* file, int32_t* version,
                                             ZELC_TIME* created);

/** The header texts of a target station file. */
enum ZelcTgtFileText {
  ZELC_TGT_PROJECT = 0,   /**< at most 8 characters */
  ZELC_TGT_LOG = 1,       /**< at most 259 characters */
  ZELC_TGT_REMOTE = 2     /**< at most 79 characters */
};
/** Copies a header text out / stores it (cut to its field). Returns 0, -12 or -2 (also for
 * an unknown `which`, a text refused as the conventions above say, and an empty project:
 * a file without PROJECT line does not load). */
ZEL_CAPI int32_t ZEL_STDCALL ZelcTgtFileGetText(ZelcTgtFile* file, int32_t which,
                                                char* buffer, uint32_t size);
ZEL_CAPI int32_t ZEL_STDCALL ZelcTgtFileSetText(ZelcTgtFile* file, int32_t which,
                                                const char* text);

/** The index of the station with these numbers in `*index`. Returns 0, -2, or -10 when no
 * station has them. */
ZEL_CAPI int32_t ZEL_STDCALL ZelcTgtFileFindStn(ZelcTgtFile* file, uint16_t domainNo,
                                                uint16_t stnNo, uint32_t* index);
/** Appends a station with these numbers, group, kind (ZEL_KIND_...) and redundancy
 * (ZEL_REDUNDANCY_...), no sub-group (all on GROUP_X), no unit, no element and empty texts,
 * and stores its index in `*index` (which may be null). Returns 0, -1, -2 (also for a kind
 * or redundancy number that names none), -15 when the group does not admit the kind or the
 * redundancy (as ZelTgtStn::SetStnKind), or the parse code of ZelTgtStnInfo::AddStn that
 * refuses the station. */
ZEL_CAPI int32_t ZEL_STDCALL ZelcTgtFileAddStn(ZelcTgtFile* file, uint16_t domainNo,
                                               uint16_t stnNo, uint16_t group, int32_t kind,
                                               int32_t redundancy, uint32_t* index);
/** Removes the station at `index`. Returns 0, -2, or -6 for an index out of range. */
ZEL_CAPI int32_t ZEL_STDCALL ZelcTgtFileRemoveStn(ZelcTgtFile* file, uint32_t index);

/** Reads a number field / a text field of the station at `index`. Returns 0 (-12 for a cut
 * text), -2 for a field of the other sort or a monitoring field, -6 for an index out of
 * range. */
ZEL_CAPI int32_t ZEL_STDCALL ZelcTgtStnGetNumber(ZelcTgtFile* file, uint32_t index,
                                                 int32_t field, int32_t* value);
ZEL_CAPI int32_t ZEL_STDCALL ZelcTgtStnGetText(ZelcTgtFile* file, uint32_t index,
                                               int32_t field, char* buffer, uint32_t size);
/** Sets a number field / a text field (see ZelcField). Returns 0, -2, -6, -15, or the parse
 * code that refuses the changed station. */
ZEL_CAPI int32_t ZEL_STDCALL ZelcTgtStnSetNumber(ZelcTgtFile* file, uint32_t index,
                                                 int32_t field, int32_t value);
ZEL_CAPI int32_t ZEL_STDCALL ZelcTgtStnSetText(ZelcTgtFile* file, uint32_t index,
                                               int32_t field, const char* text);

/** The element `elementNo` (ZEL_ELEMENT_...) at unit `hkuNo` (ZEL_UNIT_...): reads its bit
 * into `*value` (1 or 0) / sets or clears it (value != 0 / 0), under the designation rules.
 * Returns 0, -2, -6, or -7 when the element may not be designated there. Setting a status
 * element (ZEL_ELEMENT_NEST_R and up) at the primary unit while that unit is not in use takes
 * it into use, as a load of the station's lines would. */
ZEL_CAPI int32_t ZEL_STDCALL ZelcTgtStnGetElement(ZelcTgtFile* file, uint32_t index,
                                                  int32_t hkuNo, uint32_t elementNo,
                                                  int32_t* value);
ZEL_CAPI int32_t ZEL_STDCALL ZelcTgtStnSetElement(ZelcTgtFile* file, uint32_t index,
                                                  int32_t hkuNo, uint32_t elementNo,
                                                  int32_t value);
/** Cursor over the set elements: start with *hkuNo = -1 and *elementNo = 0xFFFFFFFF and pass
 * each result back in (ZelTgtStn::FindNextElement). Returns 0 with the next position,
 * ZEL_RESULT_NO_MORE_DATA (-11) at the end, -2, -6. */
ZEL_CAPI int32_t ZEL_STDCALL ZelcTgtStnNextElement(ZelcTgtFile* file, uint32_t index,
                                                   int32_t* hkuNo, uint32_t* elementNo);
/** Cursor over the units in use (the bits of the DevMap) in rising number: start with
 * *hkuNo = -1 (any value below 0 starts there). Returns 0 with the next unit in *hkuNo, -11
 * at the end (also for any cursor from 20 up to INT32_MAX), -2, -6. */
ZEL_CAPI int32_t ZEL_STDCALL ZelcTgtStnNextUnit(ZelcTgtFile* file, uint32_t index,
                                                int32_t* hkuNo);
/** Takes a unit into use / out of use (ZelTgtStn::AddUnit, RemoveUnit): 0, -2, -6, -14,
 * -15. A unit taken into use holds no element until one is set, and Save refuses such a
 * configuration (its bare TBC line would load as the unit not in use). */
ZEL_CAPI int32_t ZEL_STDCALL ZelcTgtStnAddUnit(ZelcTgtFile* file, uint32_t index,
                                               int32_t hkuNo);
ZEL_CAPI int32_t ZEL_STDCALL ZelcTgtStnRemoveUnit(ZelcTgtFile* file, uint32_t index,
                                                  int32_t hkuNo);

/** @} */

/** \defgroup c_comparison Comparison
 * @{ */

/** Compares the target station files `localPath` and `remotePath` and writes the comparison
 * report to `reportPath` (ZelCompareTgtStnInfo); `*verdict` receives 1 equal, 0 different,
 * -1 not compared. Returns 0, -2, -4 or -5. */
ZEL_CAPI int32_t ZEL_STDCALL ZelcCompareFiles(const char* reportPath, const char* localPath,
                                              const char* remotePath, int32_t* verdict);

/** @} */

/** \defgroup c_monitoring_station_list Monitoring station list
 * @{ */

/** Create, Destroy, Load, Examine, ExamineBuffer, Report, Save and Count as for a target
 * station file (ZelStnInfo; Save takes no header file). */
ZEL_CAPI int32_t ZEL_STDCALL ZelcStnListCreate(ZelcStnList** out);
ZEL_CAPI int32_t ZEL_STDCALL ZelcStnListDestroy(ZelcStnList* list);
ZEL_CAPI int32_t ZEL_STDCALL ZelcStnListLoad(ZelcStnList* list, const char* path);
ZEL_CAPI int32_t ZEL_STDCALL ZelcStnListExamine(ZelcStnList* list, const char* path,
                                                ZelFaultSink sink, void* context);
ZEL_CAPI int32_t ZEL_STDCALL ZelcStnListExamineBuffer(ZelcStnList* list, const char* name,
                                                      const char* data, uint32_t size,
                                                      ZelFaultSink sink, void* context);
ZEL_CAPI int32_t ZEL_STDCALL ZelcStnListReport(ZelcStnList* list, const char* path,
                                               const char* reportPath);
ZEL_CAPI int32_t ZEL_STDCALL ZelcStnListSave(ZelcStnList* list, const char* path);
ZEL_CAPI int32_t ZEL_STDCALL ZelcStnListCount(ZelcStnList* list, uint32_t* count);
/** The format version and the creation and modification times. Returns 0, or -2 (nothing
 * written) when any output is null or unwritable. */
ZEL_CAPI int32_t ZEL_STDCALL ZelcStnListInfo(ZelcStnList* list, int32_t* version,
                                             ZELC_TIME* created, ZELC_TIME* modified);

/** The header texts of a station list. */
enum ZelcStnListText {
  ZELC_LIST_PROJECT = 0,   /**< at most 8 characters */
  ZELC_LIST_COMMENT = 1,   /**< the CMNT line, at most 2042 characters; "" none */
  ZELC_LIST_INFO = 2       /**< the free text of the INFO line, at most 259 characters, no
                                comma */
};
ZEL_CAPI int32_t ZEL_STDCALL ZelcStnListGetText(ZelcStnList* list, int32_t which,
                                                char* buffer, uint32_t size);
ZEL_CAPI int32_t ZEL_STDCALL ZelcStnListSetText(ZelcStnList* list, int32_t which,
                                                const char* text);

/** The station fields of a list's station at `index` (in the station order), the monitoring
 * fields included, and its elements and units; as the ZelcTgtStn... calls. Setting the
 * domain or station number re-sorts the list (the station's index may change); a number
 * that another station has already is refused (-24). Setting the monitoring station
 * numbers updates the monitor links of the whole list. */
ZEL_CAPI int32_t ZEL_STDCALL ZelcListStnGetNumber(ZelcStnList* list, uint32_t index,
                                                  int32_t field, int32_t* value);
ZEL_CAPI int32_t ZEL_STDCALL ZelcListStnGetText(ZelcStnList* list, uint32_t index,
                                                int32_t field, char* buffer, uint32_t size);
ZEL_CAPI int32_t ZEL_STDCALL ZelcListStnSetNumber(ZelcStnList* list, uint32_t index,
                                                  int32_t field, int32_t value);
ZEL_CAPI int32_t ZEL_STDCALL ZelcListStnSetText(ZelcStnList* list, uint32_t index,
                                                int32_t field, const char* text);
ZEL_CAPI int32_t ZEL_STDCALL ZelcListStnGetElement(ZelcStnList* list, uint32_t index,
                                                   int32_t hkuNo, uint32_t elementNo,
                                                   int32_t* value);
ZEL_CAPI int32_t ZEL_STDCALL ZelcListStnSetElement(ZelcStnList* list, uint32_t index,
                                                   int32_t hkuNo, uint32_t elementNo,
                                                   int32_t value);
ZEL_CAPI int32_t ZEL_STDCALL ZelcListStnNextElement(ZelcStnList* list, uint32_t index,
                                                    int32_t* hkuNo, uint32_t* elementNo);
ZEL_CAPI int32_t ZEL_STDCALL ZelcListStnNextUnit(ZelcStnList* list, uint32_t index,
                                                 int32_t* hkuNo);
ZEL_CAPI int32_t ZEL_STDCALL ZelcListStnAddUnit(ZelcStnList* list, uint32_t index,
                                                int32_t hkuNo);
ZEL_CAPI int32_t ZEL_STDCALL ZelcListStnRemoveUnit(ZelcStnList* list, uint32_t index,
                                                   int32_t hkuNo);

/** @} */

/** \defgroup c_station_type_definition_file Station type definition file
 * @{ */

/** Create, Destroy, Load, Examine, ExamineBuffer and Count as for a target station file
 * (ZelStnTypeInfo). */
ZEL_CAPI int32_t ZEL_STDCALL ZelcStnTypesCreate(ZelcStnTypes** out);
ZEL_CAPI int32_t ZEL_STDCALL ZelcStnTypesDestroy(ZelcStnTypes* types);
ZEL_CAPI int32_t ZEL_STDCALL ZelcStnTypesLoad(ZelcStnTypes* types, const char* path);
ZEL_CAPI int32_t ZEL_STDCALL ZelcStnTypesExamine(ZelcStnTypes* types, const char* path,
                                                 ZelFaultSink sink, void* context);
ZEL_CAPI int32_t ZEL_STDCALL ZelcStnTypesExamineBuffer(ZelcStnTypes* types, const char* name,
                                                       const char* data, uint32_t size,
                                                       ZelFaultSink sink, void* context);
ZEL_CAPI int32_t ZEL_STDCALL ZelcStnTypesCount(ZelcStnTypes* types, uint32_t* count);
/** The type at `index`: its name (at most 8 characters) and its type id, group, sub-groups,
 * kind and redundancy numbers (ZELC_FIELD_STN_TYPE_ID .. ZELC_FIELD_REDUNDANCY and
 * ZELC_FIELD_FLAGS; ZELC_FIELD_STN_TYPE for the name). Returns 0, -12, -2, -6. */
ZEL_CAPI int32_t ZEL_STDCALL ZelcStnTypeGetNumber(ZelcStnTypes* types, uint32_t index,
                                                  int32_t field, int32_t* value);
ZEL_CAPI int32_t ZEL_STDCALL ZelcStnTypeGetText(ZelcStnTypes* types, uint32_t index,
                                                int32_t field, char* buffer, uint32_t size);
/** The index of the first type named `name`, compared as ZelStnTypeInfo::Find compares
 * (without regard to ASCII case), in `*index`. Returns 0; -10 when no type has that name
 * (also for an empty catalogue); -2 for an unreadable name or an unwritable `index`. */
ZEL_CAPI int32_t ZEL_STDCALL ZelcStnTypesFind(ZelcStnTypes* types, const char* name,
                                              uint32_t* index);

/** The built-in station type id table, which gives a type's designation its id (the
 * ZELC_FIELD_STN_TYPE_ID of a type or station; ids run from 1 without a gap).
 * ZelcStnTypeIdFromName puts the id of designation `name` in `*id` (the whole name compared
 * without regard to ASCII case, as ZelStnTypeIdValueFromName does; 0 when no row has that
 * name) and returns 0, or -2 for an unreadable name or an unwritable `id`.
 * ZelcStnTypeIdName copies the designation of id `id` ("ZEL_STNTYPE_T001" for 1) and returns
 * 0 or -12; ZEL_RESULT_TARGET_NOT_FOUND (-10) for an id that names none (the buffer then
 * holds ""). */
ZEL_CAPI int32_t ZEL_STDCALL ZelcStnTypeIdFromName(const char* name, int32_t* id);
ZEL_CAPI int32_t ZEL_STDCALL ZelcStnTypeIdName(int32_t id, char* buffer, uint32_t size);

/** @} */

/** \defgroup c_system_revision_file System revision file
 * @{ */

/** Create, Destroy and Count as above; Load reads the file at `path`, LoadComputer the file
 * of a computer's share (ZelSysStnInfo::Load(computer, folder); either may be null). Both
 * return as ZelSysStnInfo::Load. */
ZEL_CAPI int32_t ZEL_STDCALL ZelcSysRevCreate(ZelcSysRev** out);
ZEL_CAPI int32_t ZEL_STDCALL ZelcSysRevDestroy(ZelcSysRev* rev);
ZEL_CAPI int32_t ZEL_STDCALL ZelcSysRevLoad(ZelcSysRev* rev, const char* path);
ZEL_CAPI int32_t ZEL_STDCALL ZelcSysRevLoadComputer(ZelcSysRev* rev, const char* computer,
                                                    const char* folder);
ZEL_CAPI int32_t ZEL_STDCALL ZelcSysRevCount(ZelcSysRev* rev, uint32_t* count);
/** The project name (at most 31 characters). Returns 0, -12 or -2. */
ZEL_CAPI int32_t ZEL_STDCALL ZelcSysRevProject(ZelcSysRev* rev, char* buffer, uint32_t size);

/** The fields of a system revision station. */
enum ZelcSysField {
  ZELC_SYS_SERIAL = 0,          /**< numbers */
  ZELC_SYS_DOMAIN_NO = 1,
  ZELC_SYS_STN_NO = 2,
  ZELC_SYS_STN_NAME = 10,       /**< texts, at most 15 characters each */
  ZELC_SYS_STN_TYPE = 11,
  ZELC_SYS_ETHER_HOST = 12,
  ZELC_SYS_ETHER_IP = 13,
  ZELC_SYS_XNET_HOST = 14,
  ZELC_SYS_XNET_IP = 15
};
/** A number / a text of the station at `index`. Returns 0, -12, -2 (also for a field of
 * the other sort), -6. */
ZEL_CAPI int32_t ZEL_STDCALL ZelcSysStnGetNumber(ZelcSysRev* rev, uint32_t index,
                                                 int32_t field, int32_t* value);
ZEL_CAPI int32_t ZEL_STDCALL ZelcSysStnGetText(ZelcSysRev* rev, uint32_t index,
                                               int32_t field, char* buffer, uint32_t size);

/** @} */

/** \defgroup c_utf8_texts Texts as UTF-8
 * The texts of the files are Shift-JIS bytes (code page 932). These calls read and set them
 * as UTF-8, converted through code page 932 by the platform's converter (the same rules on
 * every platform: a character counts as held by the code page only when its bytes read back
 * as that character, so look-alikes such as U+301C WAVE DASH, U+2212 MINUS SIGN and U+00A5
 * YEN SIGN are refused; U+FF5E FULLWIDTH TILDE, U+FF0D FULLWIDTH HYPHEN-MINUS, U+005C and
 * U+007E are held, the last two as the bytes 0x5C and 0x7E).
 *  - Getters take the arguments of their byte getter and return what it returns, except
 *    that the buffer receives UTF-8 and is cut at a whole UTF-8 character when too small
 *    (-12). A byte of the file that starts no character of code page 932 appears as `\xNN`
 *    and the call returns ZELC_RESULT_NOT_CP932 (the buffer still holds the whole text).
 *  - Setters take the arguments of their byte setter. The text must be UTF-8 and every
 *    character must be one of code page 932, and its Shift-JIS form must fit the field
 *    whole (ZelcTextLimit): a text too long is refused, never cut, so that no field ends in
 *    half a character. A refused text changes nothing. Otherwise the setter returns what the
 *    byte setter returns for the Shift-JIS form.
 * @{ */

/** Codes of the UTF-8 calls, outside the ranges of the result and parse codes. */
#define ZELC_RESULT_NOT_UTF8 (-100)       /**< a text passed in is not well-formed UTF-8 */
#define ZELC_RESULT_NOT_CP932 (-101)      /**< a character code page 932 does not hold */
#define ZELC_RESULT_TEXT_TOO_LONG (-102)  /**< the Shift-JIS form is longer than the field */

/** Which texts a ZelcTextLimit `which` names. */
enum ZelcTextScope {
  ZELC_SCOPE_STATION = 0,       /**< ZelcField text fields (monitoring ones included) */
  ZELC_SCOPE_TGT_FILE = 1,      /**< ZelcTgtFileText */
  ZELC_SCOPE_STN_LIST = 2,      /**< ZelcStnListText */
  ZELC_SCOPE_SYS_STATION = 3,   /**< ZelcSysField text fields */
  ZELC_SCOPE_SYS_PROJECT = 4    /**< the system revision file's project name; `which` 0 */
};
/** The size in bytes of a text field in `*bytes` (0: no limit, as the log path of a list's
 * station and the list's CMNT). Returns 0, or -2 for a field that is no text field. */
ZEL_CAPI int32_t ZEL_STDCALL ZelcTextLimit(int32_t scope, int32_t which, uint32_t* bytes);

/** Converts the library's bytes `text` (Shift-JIS) to UTF-8 into `buffer`: as a getter. */
ZEL_CAPI int32_t ZEL_STDCALL ZelcTextToUtf8(const char* text, char* buffer, uint32_t size);
/** Converts UTF-8 `utf8` to Shift-JIS into `buffer`: 0, -2, -12 when the whole Shift-JIS
 * text does not fit (nothing useful in the buffer then), ZELC_RESULT_NOT_UTF8,
 * ZELC_RESULT_NOT_CP932. */
ZEL_CAPI int32_t ZEL_STDCALL ZelcTextFromUtf8(const char* utf8, char* buffer, uint32_t size);

ZEL_CAPI int32_t ZEL_STDCALL ZelcTgtFileGetTextUtf8(ZelcTgtFile* file, int32_t which,
                                                    char* buffer, uint32_t size);
ZEL_CAPI int32_t ZEL_STDCALL ZelcTgtFileSetTextUtf8(ZelcTgtFile* file, int32_t which,
                                                    const char* text);
ZEL_CAPI int32_t ZEL_STDCALL ZelcTgtStnGetTextUtf8(ZelcTgtFile* file, uint32_t index,
                                                   int32_t field, char* buffer, uint32_t size);
ZEL_CAPI int32_t ZEL_STDCALL ZelcTgtStnSetTextUtf8(ZelcTgtFile* file, uint32_t index,
                                                   int32_t field, const char* text);
ZEL_CAPI int32_t ZEL_STDCALL ZelcStnListGetTextUtf8(ZelcStnList* list, int32_t which,
                                                    char* buffer, uint32_t size);
ZEL_CAPI int32_t ZEL_STDCALL ZelcStnListSetTextUtf8(ZelcStnList* list, int32_t which,
                                                    const char* text);
ZEL_CAPI int32_t ZEL_STDCALL ZelcListStnGetTextUtf8(ZelcStnList* list, uint32_t index,
                                                    int32_t field, char* buffer,
                                                    uint32_t size);
ZEL_CAPI int32_t ZEL_STDCALL ZelcListStnSetTextUtf8(ZelcStnList* list, uint32_t index,
                                                    int32_t field, const char* text);
ZEL_CAPI int32_t ZEL_STDCALL ZelcStnTypeGetTextUtf8(ZelcStnTypes* types, uint32_t index,
                                                    int32_t field, char* buffer,
                                                    uint32_t size);
ZEL_CAPI int32_t ZEL_STDCALL ZelcSysRevProjectUtf8(ZelcSysRev* rev, char* buffer,
                                                   uint32_t size);
ZEL_CAPI int32_t ZEL_STDCALL ZelcSysStnGetTextUtf8(ZelcSysRev* rev, uint32_t index,
                                                   int32_t field, char* buffer, uint32_t size);

/** @} */

#endif /* ZELCFG_C_H_ */
