/** \file
 * zelcfg_faults.h: the fault records of a check, for C and C++ callers.
 *
 * Included by zelcfg.h and zelcfg_c.h; it may also be included alone.
 */
#ifndef ZELCFG_FAULTS_H_
#define ZELCFG_FAULTS_H_

#include <stdint.h>

#include "zelcfg_export.h"

/// \addtogroup fault_records
/// A check (ExamineFaults, ExamineBufferFaults of the three file classes) hands each fault
/// and warning to the caller's sink as a ZELFAULT record, in the order of the file. Examine
/// writes its text report from the same records (errors only), so the two always agree: for
/// an error, the text report's lines are
/// \code
/// "<pszFile>"(<lLine>):Error <pszMessage>
/// <pszLineText>
/// <lCaretColumn - 1 dashes>^
/// \endcode
/// (the last two only when pszLineText is not empty; "Error <lCode>" for a code without text).
/// @{

/// Severity of a fault record. Warnings report what a load keeps silently (a text cut to its
/// field, a designation the writer will drop); they are never counted as faults, never
/// change what Load or Examine returns and never appear in Examine's text report.
#define ZEL_SEVERITY_ERROR 0
#define ZEL_SEVERITY_WARNING 1

/// How a fault record's related line relates to it.
#define ZEL_RELATED_NONE 0
#define ZEL_RELATED_FIRST_DEFINITION 1   ///< the first line of a repeated station or unit, or
                                         ///< the earlier line whose value this line replaces
#define ZEL_RELATED_REJECTED_STATION 2   ///< the STN line whose rejection caused this fault: a
                                         ///< knock-on fault ("No STN configuration in the TBC.")
                                         ///< of a TBC, STNI, LOG or REMOTE line of that station

/// Warning codes (lCode of a record of severity warning). The message names what the load
/// did; its arguments are given in brackets.
///   ZEL_WARN_TEXT_CUT: a text longer than its field is cut ("<field> is longer than <size>
///     bytes; "\<kept\>" is kept."). lLimit is the size in bytes, pszKept the text kept,
///     pszField the whole text of the file. Texts: project name (8), station type (8),
///     station name (8), computer name (15), Ethernet and control network host names and IP
///     addresses (15), log path of the target station file (259), remote texts (79), the
///     station list's INFO text (259). Trailing blanks that a load drops anyway do not count.
///     The load cuts by bytes; when the cut splits a double-byte Shift-JIS character, the
///     kept text ends in that character's first byte, the message says so ("... is kept,
///     which ends in the first byte of a double-byte character (cut at the last whole
///     character: "\<whole\>").") and pszKeptWhole is the kept text without that byte: the
///     fix a tool can offer (the load itself keeps its cut).
///   ZEL_WARN_NOT_SAVED: an element accepted here that Save does not write back, so that it
///     is lost after a save and a load ("<element> is accepted, but Save does not write it
///     back."): the writer writes only what the designation rules admit, and these are
///     stricter than the line parsers for some units: remote I/O units of the second line
///     (RIO2_x) on GROUP_K and GROUP_L stations, whose group does not allow them; status
///     elements that a TBC line of the CPU unit admits by the rule of the units while the
///     station's primary unit, which the CPU unit is, does not (FAN_D1 on TBC,1,1,CPUHKU of a
///     GROUP_F station).
///   ZEL_WARN_UNIT_NOT_KEPT: a unit that a line gave its bit of the station's DevMap, which
///     a save and a load do not give back ("<unit> is accepted, but after a save and a load
///     the station no longer has this unit."): Save writes none of its elements (RIO2_x on
///     GROUP_K above), or writes them on the STN line, which sets the bit only for status
///     elements (TBC,1,1,CPUHKU,CPU on a GROUP_C station: CPU comes back, the unit does not).
///     Given at the unit field of a TBC line, or at the group field of an STN line for the
///     primary unit.
///   ZEL_WARN_FIELDS_IGNORED: fields that the line's type does not read (after the 255th
///     field of any line; after the ninth of an STNI line; after the redundancy of a station
///     type; after the time parts of an INFO line) are ignored ("The fields from here to the
///     end of the line are ignored."). The record marks the first ignored field.
///   ZEL_WARN_LINE_SPLIT: a line longer than 2047 characters is read in pieces, each as a
///     line of its own ("The line is longer than 2047 characters; the rest is read as a line
///     of its own."), given on the first piece.
///   ZEL_WARN_NUMBER_CHANGED: a number read as another value ("The number <text> is read as
///     <value>."): a domain, station or station type id number above 65535 keeps its low 16
///     bits, an INFO time part likewise, a number above 2147483647 is read as 2147483647.
///   ZEL_WARN_VALUE_REPLACED: a later LOG or REMOTE line of the target station file replaces
///     the value of an earlier one ("This line replaces the value of line <n>."); the related
///     line is the earlier one.
///   ZEL_WARN_VALUE_NOT_USED: a text of an STNI line that the station does not take because
///     it keeps its own ("\<field\> of this line is not used; the station keeps
///     "\<kept\>"."): the station type (always the STN line's), and the station name and
///     Ethernet host name once set (by the STN line of a station list, or an earlier STNI
///     line). Given only when the texts differ; pszKept is the station's text.
#define ZEL_WARN_TEXT_CUT 1
#define ZEL_WARN_NOT_SAVED 2
#define ZEL_WARN_UNIT_NOT_KEPT 3
#define ZEL_WARN_FIELDS_IGNORED 4
#define ZEL_WARN_LINE_SPLIT 5
#define ZEL_WARN_NUMBER_CHANGED 6
#define ZEL_WARN_VALUE_REPLACED 7
///   ZEL_WARN_UTF8_BOM: the file starts with a UTF-8 byte-order mark (EF BB BF), which a
///     load reads as part of the first line ("Wrong Keyword." at its keyword and the faults
///     that follow from it). Given on line 1, the record marks the mark's three bytes.
///   ZEL_WARN_WIDE_ENCODING: the file is UTF-16 or UTF-32 ("The file is <encoding>
///     (<evidence>), not Shift-JIS, ..."): it starts with the byte-order mark of UTF-16LE,
///     UTF-16BE, UTF-32LE or UTF-32BE (pszKept names the encoding), or, without a mark, zero
///     bytes stand at every other place (UTF-16) or at three places of four (UTF-32) of its
///     first line. Given on line 1, once.
///   ZEL_WARN_UTF8_TEXT: the file's non-ASCII text is UTF-8 and not plausible Shift-JIS: the
///     file was saved as UTF-8, and its Japanese texts are read as other characters. Given
///     once, at the first run of non-ASCII bytes of the first line that holds any (the record
///     marks the run), when that line's text is well-formed UTF-8 and holds a sequence of
///     three or four bytes or is not well-formed Shift-JIS; a line whose text is neither
///     well-formed UTF-8 nor such a text (half-width katakana that happen to be UTF-8 pairs)
///     ends the search. A UTF-8 byte-order mark is not counted as text.
///   Each of these three says how to mend the file: save it as Shift-JIS (code page 932), or
///   have the tool rewrite it (`zelcfg fmt --from-encoding utf-8 -i FILE`, for UTF-8).
///   A file in another encoding still gives the faults Examine reports; these warnings say
///   why.
#define ZEL_WARN_VALUE_NOT_USED 8
#define ZEL_WARN_UTF8_BOM 9
#define ZEL_WARN_WIDE_ENCODING 10
#define ZEL_WARN_UTF8_TEXT 11

/// Lint rules: warnings of a detailed check about what loads but is plainly wrong for a
/// plant. Like every warning they are never counted as faults and never change a load. The
/// first line of a repeated value is the related line (ZEL_RELATED_FIRST_DEFINITION).
///   ZEL_WARN_DUPLICATE_STATION_NAME: a station name (STNI line; STN line of a station list)
///     that another station has ("Station name <name> is also the name of station <d>/<s>
///     (line <n>).").
///   ZEL_WARN_DUPLICATE_HOST_NAME: an Ethernet or control network host name, or a station
///     list's computer name, that another station has (same message shape, compared without
///     regard to ASCII case).
///   ZEL_WARN_DUPLICATE_IP_ADDRESS: an Ethernet or control network IP address that another
///     station has on the same network (compared by value: 10.0.1.01 is 10.0.1.1).
///   ZEL_WARN_BAD_IP_ADDRESS: an IP address that is not four numbers 0 to 255 with dots
///     between them; an empty field is not warned.
///   ZEL_WARN_REPEATED_ELEMENT: an element keyword given twice on one STN or TBC line (at its
///     first repeat only).
///   ZEL_WARN_UNKNOWN_MONITOR: a station list's monitoring station (not 0,0) that is no
///     station of the list; given at the end of the file on the STN line.
///   ZEL_WARN_UNKNOWN_DESIGNATION: a station type designation of the station type file that
///     is not in the built-in id table (the type id is then 0); the suggestions are the
///     nearest designations.
///   ZEL_WARN_SELF_MONITOR: a station of the station list that names itself as its
///     monitoring station.
///   ZEL_WARN_DISABLED_MONITOR: a station of the station list whose monitoring station is
///     DISABLE; given at the end of the file.
///   ZEL_WARN_DUPLICATE_TYPE_NAME: a station type name defined twice in the station type
///     file.
///   ZEL_WARN_NO_ADDRESSES: a station of a target station file or station list without an
///     STNI line, so with no names or addresses; given at the end of the file on its STN
///     line.
#define ZEL_WARN_DUPLICATE_STATION_NAME 20
#define ZEL_WARN_DUPLICATE_HOST_NAME 21
#define ZEL_WARN_DUPLICATE_IP_ADDRESS 22
#define ZEL_WARN_BAD_IP_ADDRESS 23
#define ZEL_WARN_REPEATED_ELEMENT 24
#define ZEL_WARN_UNKNOWN_MONITOR 25
#define ZEL_WARN_UNKNOWN_DESIGNATION 26
#define ZEL_WARN_SELF_MONITOR 27
#define ZEL_WARN_DISABLED_MONITOR 28
#define ZEL_WARN_DUPLICATE_TYPE_NAME 29
#define ZEL_WARN_NO_ADDRESSES 30

/// At most this many suggestions are given for an unknown or misplaced keyword.
#define ZEL_MAX_SUGGESTIONS 4

/// One fault or warning of a check, handed to a ZelFaultSink. Every text is NUL-terminated and
/// valid only during the call that hands the record out; the sink copies what it keeps.
/// Columns are 1-based and count bytes of the line as it stands in the file; they are 0 for a
/// fault of the whole file (an INFO or PROJECT line missing at its end), which has the line
/// number after the last line, as the text report prints it, and an empty line text.
typedef struct _ZELFAULT {
  int32_t lSeverity;      ///< ZEL_SEVERITY_ERROR or ZEL_SEVERITY_WARNING
  int32_t lCode;          ///< an error's parse code (negative); a warning's code (positive)
  int32_t lLine;          ///< the line's number (1 for the first)
  int32_t lColumn;        ///< where the faulty field begins (its first character after blanks)
  int32_t lEndColumn;     ///< just past the faulty field (equal to lColumn for an empty one,
                          ///< and for a missing field, which stands just past the line)
  int32_t lCaretColumn;   ///< the column under which the text report prints its caret
  int32_t lRelatedLine;   ///< the related line's number, 0 when there is none
  int32_t lRelatedKind;   ///< ZEL_RELATED_NONE, ZEL_RELATED_FIRST_DEFINITION, ...
  const char* pszFile;         ///< the path as the caller gave it (its first 259 bytes), or
                               ///< the name given with a buffer
  const char* pszLineText;     ///< the line without its line end; "" for a fault of the whole
                               ///< file
  const char* pszField;        ///< the faulty field's text; "" when there is none
  const char* pszMessage;      ///< the message in the user's language, the library's own bytes
                               ///< (Shift-JIS when Japanese), exactly as the text report prints
                               ///< it; "" for a code without text
  const char* pszMessageUtf8;  ///< the same message as UTF-8; texts of the file quoted in it
                               ///< are decoded from Shift-JIS (code page 932), and a byte
                               ///< that starts no character of it appears as `\xNN`
  uint32_t dwSuggestionCount;  ///< 0 to ZEL_MAX_SUGGESTIONS
  const char* apszSuggestions[ZEL_MAX_SUGGESTIONS];  ///< nearest valid keywords, nearest first
  int32_t lLimit;              ///< ZEL_WARN_TEXT_CUT: the field's size in bytes; else 0
  const char* pszKept;         ///< ZEL_WARN_TEXT_CUT: the text the load keeps (the file's
                               ///< bytes); ZEL_WARN_VALUE_NOT_USED: the station's text;
                               ///< ZEL_WARN_WIDE_ENCODING: the encoding ("UTF-16LE", ...);
                               ///< else ""
  const char* pszKeptWhole;    ///< ZEL_WARN_TEXT_CUT: pszKept without a first byte of a
                               ///< double-byte character at its end (the same text when the
                               ///< cut fell between characters); else ""
} ZELFAULT;

/// Receives the records of a check one at a time, in the order of the file: the faults and
/// warnings of a line in the order the line is read, the faults of the whole file last.
/// `context` is the caller's pointer, passed through unchanged. A sink must not start
/// another load or check in the same thread. A null sink is refused (-2); on Windows so is
/// an address that is not code (the page is probed), elsewhere such an address cannot be
/// told and is called.
typedef void(ZEL_STDCALL* ZelFaultSink)(const ZELFAULT* fault, void* context);

// Suggestions: a fault on a keyword field ("Wrong Keyword.", "Invalid Main Keyword.", "Not a
// Group keyword." and the other faults of a keyword of the wrong kind) carries the keywords
// valid at that place that are nearest to the field's text by edit distance (letters
// compared without regard to case, a swap of two neighbouring letters one edit; at most 2
// edits, or a third of the field's length for longer fields): those at the smallest
// distance found, in the keyword table's order, at most ZEL_MAX_SUGGESTIONS.

/// What a code of a fault record means, for every caller that names codes (the tool's
/// `ZCnnn`, SARIF rules, the language server): one row per code, described per code, not per
/// record. Ids are stable: a warning's id is "ZC" and 100 + its code ("ZC101" for
/// ZEL_WARN_TEXT_CUT), an error's "ZC" and its parse code without the sign ("ZC008" for -8).
/// Texts are English UTF-8 (plain ASCII); a record's own message is the text in the user's
/// language. Constant data, valid for the life of the library.
typedef struct _ZELCODEINFO {
  int32_t lSeverity;       ///< ZEL_SEVERITY_ERROR or ZEL_SEVERITY_WARNING
  int32_t lCode;           ///< the record's lCode
  const char* pszId;       ///< "ZC101"
  const char* pszName;     ///< a short name of lower-case words joined by '-' ("text-cut")
  const char* pszSummary;  ///< one sentence: what the code reports
  const char* pszHelp;     ///< what it means for the file and how to mend it; for an error,
                           ///< "" (its message, ZelParseMsg, says it)
} ZELCODEINFO;

/// The row of the code of severity `severity` (ZEL_SEVERITY_...) and number `code`; null for
/// a code without row (a parse code outside 0 to -43, 0, a warning code not defined).
ZEL_CAPI const ZELCODEINFO* ZEL_STDCALL ZelCodeInfo(int32_t severity, int32_t code);
/// The row with id `id` ("ZC101", letters in either case); null for none or a null id.
ZEL_CAPI const ZELCODEINFO* ZEL_STDCALL ZelCodeInfoById(const char* id);
/// The rows one at a time, warnings first in code order, then the errors from -1 down:
/// index 0 up to the first null.
ZEL_CAPI const ZELCODEINFO* ZEL_STDCALL ZelCodeInfoAt(uint32_t index);

/// The message of parse code `code` (0 to -43) in the user's language (Shift-JIS bytes when
/// Japanese), as the fault report prints it; null outside that range. Constant text. Unlike
/// ZelErrMsg, which reads the table of operation results, this reads the table of line
/// faults: what a record's lCode or a rule check (ZelTgtStn::Check...) returns.
ZEL_CAPI const char* ZEL_STDCALL ZelParseMsg(int32_t code);
/// The same message as UTF-8; null outside 0 to -43. Constant text.
ZEL_CAPI const char* ZEL_STDCALL ZelParseMsgUtf8(int32_t code);

/// One line of a file that gave its reader a record, handed to a ZelRecordLineSink by the
/// LoadWithLines of the four reader classes, in the order of the file. A line with a fault
/// gives none (a station line whose elements had faults but whose station was kept does).
typedef struct _ZELRECORDLINE {
  int32_t lLine;            ///< the line's number (1 for the first)
  const char* pszKeyword;   ///< the line keyword in capitals: "STN", "TBC", "STNI", "INFO",
                            ///< "LOG", "REMOTE", "PROJECT", "CMNT"; "PJTN" of a system revision
  int32_t lDomainNo;        ///< the bus address of the station the line belongs to; 0 and 0
  int32_t lStnNo;           ///< for a line of no station (header lines, station types)
  int32_t lRecord;          ///< how many lines of this keyword gave a record before it: the
                            ///< index of a station type or of a system revision station
} ZELRECORDLINE;

/// Receives the record lines of a LoadWithLines; `context` is the caller's pointer.
typedef void(ZEL_STDCALL* ZelRecordLineSink)(const ZELRECORDLINE* line, void* context);

/// @}

#endif /* ZELCFG_FAULTS_H_ */
