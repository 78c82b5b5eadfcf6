// The table of the codes of fault records: what each means and how to mend it, for the
// callers that name codes (ZelCodeInfo). One row per code. A warning row is written here; an
// error's row is made from its English parse message once, at the first lookup.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "frame/messages.h"
#include "platform/platform.h"
#include "zelcfg_faults.h"

namespace {

// Leads each warning row. The number alone does not pick a row: ZelCodeInfo compares severity and
// code together.
constexpr int32_t kWarning = ZEL_SEVERITY_WARNING;

// Warnings, in code order. A new code takes the next row and the next id; ids never change.
const ZELCODEINFO kWarningRows[] = {
    {kWarning, ZEL_WARN_TEXT_CUT, "ZC101", "text-cut",
     "A text is longer than its field and is cut to the field's size in bytes.",
     "The load keeps the first bytes of the text that fit its field (a Shift-JIS double-byte "
     "character counts two). Shorten the text in the file; when the cut splits a double-byte "
     "character, the record gives the text cut at its last whole character."},
    {kWarning, ZEL_WARN_NOT_SAVED, "ZC102", "not-saved",
     "An element is accepted, but Save does not write it back.",
     "The designation rules that Save follows are stricter than the line parsers for this "
     "unit or station: the element is lost after a save and a load. Remove it from the line."},
    {kWarning, ZEL_WARN_UNIT_NOT_KEPT, "ZC103", "unit-not-kept",
     "A unit is accepted, but after a save and a load the station no longer has it.",
     "Save writes no element of the unit, or writes them where they do not set the unit's "
     "bit. Remove the unit, or designate it on a line that keeps it."},
    {kWarning, ZEL_WARN_FIELDS_IGNORED, "ZC104", "fields-ignored",
     "Fields that the line's type does not read are ignored.",
     "Remove the fields from the marked one to the end of the line."},
    {kWarning, ZEL_WARN_LINE_SPLIT, "ZC105", "line-split",
     "A line longer than 2047 characters is read in pieces, each as a line of its own.",
     "Shorten the line or break it into lines that each stand alone."},
    {kWarning, ZEL_WARN_NUMBER_CHANGED, "ZC106", "number-changed",
     "A number is read as another value.",
     "The number is larger than its field holds: the field keeps its low 16 bits, or the "
     "largest 32-bit number. Write a number in the field's range."},
    {kWarning, ZEL_WARN_VALUE_REPLACED, "ZC107", "value-replaced",
     "A later line replaces the value of an earlier one.",
     "Only the last LOG or REMOTE line counts. Remove the earlier line (the related line)."},
    {kWarning, ZEL_WARN_VALUE_NOT_USED, "ZC108", "value-not-used",
     "A text of an STNI line is not used: the station keeps its own.",
     "The station type always comes from the STN line, and the station name and Ethernet host "
     "name from where they were first set. Make the texts agree or remove this one."},
    {kWarning, ZEL_WARN_UTF8_BOM, "ZC109", "utf8-byte-order-mark",
     "The file starts with a UTF-8 byte-order mark.",
     "The files are Shift-JIS (code page 932) without a byte-order mark; the mark's bytes are "
     "read as part of the first line's keyword. Save the file as Shift-JIS, or run "
     "`zelcfg fmt --from-encoding utf-8 -i FILE`."},
    {kWarning, ZEL_WARN_WIDE_ENCODING, "ZC110", "wide-encoding",
     "The file is UTF-16 or UTF-32, not Shift-JIS.",
     "Its byte-order mark or its zero bytes between characters show a wide encoding, whose "
     "lines the load cannot read. Save the file as Shift-JIS (code page 932)."},
    {kWarning, ZEL_WARN_UTF8_TEXT, "ZC111", "utf8-text",
     "The file's text is UTF-8, not Shift-JIS.",
     "The file seems to have been saved as UTF-8: its Japanese texts are read as other "
     "characters, and cut texts may split them. Save the file as Shift-JIS (code page 932), "
     "or run `zelcfg fmt --from-encoding utf-8 -i FILE`."},
    {kWarning, ZEL_WARN_DUPLICATE_STATION_NAME, "ZC120", "duplicate-station-name",
     "A station name that another station has.",
     "The manager finds a station by its name; two stations with one name make its alarms and "
     "views ambiguous. Give each station its own name, as the control system's project has it."},
    {kWarning, ZEL_WARN_DUPLICATE_HOST_NAME, "ZC121", "duplicate-host-name",
     "A host name or computer name that another station has.",
     "Host names and computer names are how the manager reaches a station on its network; a "
     "name used twice sends one station's traffic to the other. Correct the name that was "
     "copied."},
    {kWarning, ZEL_WARN_DUPLICATE_IP_ADDRESS, "ZC122", "duplicate-ip-address",
     "An IP address that another station has on the same network.",
     "Two stations cannot share an address on one network: one of them is not watched. "
     "Addresses are compared by value, so 10.0.1.01 is 10.0.1.1."},
    {kWarning, ZEL_WARN_BAD_IP_ADDRESS, "ZC123", "bad-ip-address",
     "An IP address that is not four numbers 0 to 255 with dots between them.",
     "The file keeps any text as an address, but the manager cannot reach a station at it. "
     "Write the address as the control system's project has it, e.g. 10.0.1.1; leave the field"
     " empty when the station has none."},
    {kWarning, ZEL_WARN_REPEATED_ELEMENT, "ZC124", "repeated-element",
     "An element given twice on one STN or TBC line.",
     "An element is watched once however often it is given; the second one is usually a slip "
     "for another element (ECC_R twice where ECC_L was meant). Remove it or write the element "
     "intended."},
    {kWarning, ZEL_WARN_UNKNOWN_MONITOR, "ZC125", "unknown-monitoring-station",
     "A monitoring station that is no station of the station list.",
     "A station whose monitoring station does not exist is watched by nobody. Name a station "
     "of the list (domain and station number), or 0,0 for none."},
    {kWarning, ZEL_WARN_UNKNOWN_DESIGNATION, "ZC126", "unknown-type-designation",
     "A station type designation that is not in the built-in id table.",
     "A designation the table does not know gives the type id 0, which matches no station. The"
     " suggestions are the nearest designations of the table."},
    {kWarning, ZEL_WARN_SELF_MONITOR, "ZC127", "self-monitoring-station",
     "A station that names itself as its monitoring station.",
     "A station cannot watch itself: when it fails nobody reports it. Name the operator "
     "station that watches it, or 0,0 for none."},
    {kWarning, ZEL_WARN_DISABLED_MONITOR, "ZC128", "disabled-monitoring-station",
     "A monitoring station that is disabled.",
     "A station watched only by a DISABLE station is not watched. Enable the monitoring "
     "station or name another."},
    {kWarning, ZEL_WARN_DUPLICATE_TYPE_NAME, "ZC129", "duplicate-type-name",
     "A station type name defined twice in the station type file.",
     "A station type is found by its name, so only one of the two definitions is ever used. "
     "Remove one or rename it."},
    {kWarning, ZEL_WARN_NO_ADDRESSES, "ZC130", "station-without-addresses",
     "A station without an STNI line, so with no names or addresses.",
     "Without its STNI line the manager has no host name or IP address to reach the station "
     "by. Add the STNI line with the names and addresses of the control system's project."},
};
// Taken from the array, so a new row needs no count changed by hand. The count is also the index
// at which the error rows begin: with the present 22 rows (ZC101 to ZC111, ZC120 to ZC130), index
// 22 is the row of code -1.
constexpr uint32_t kWarningRowCount = sizeof kWarningRows / sizeof *kWarningRows;

// The lowest parse error code the table covers. Codes run from -1 down to this one without gaps,
// and a code below it gets no row until this value is lowered. Error ids are made from the code's
// number, so a code of -101 would take the id ZC101 that a warning row already has.
constexpr int32_t kLastParseCode = -43;
constexpr uint32_t kErrorRowCount = static_cast<uint32_t>(-kLastParseCode);

// "Invalid Station Number." becomes "invalid-station-number".
std::string NameOf(const char* message) {
  // Built one character at a time: letters and digits are kept in lower case, and a run of
  // anything else becomes a single hyphen. The message must not be null, since it is read up to
  // its terminator.
  std::string name;
  for (const char* p = message; *p != '\0'; ++p) {
    // The character functions take an unsigned char value or EOF; a plain char with its high bit
    // set could be negative, which is undefined for them.
    const unsigned char c = static_cast<unsigned char>(*p);
    if (std::isalnum(c)) {
      name += static_cast<char>(std::tolower(c));
    } else if (!name.empty() && name.back() != '-') {
      // Reached only after a letter or digit, so a name never starts with a hyphen or holds two in
      // a row: the ". " inside "A. b" gives "a-b".
      name += '-';
    }
  }
  while (!name.empty() && name.back() == '-') name.pop_back();
  // The final full stop of a message has left a hyphen, which the loop above has removed.
  return name;
}

// The error rows, -1 first; their texts live as long as the table.
struct ErrorRows {
  // The rows point into ids and names of this same object. A copied or moved ErrorRows would still
  // point into the old one, so the table has to stay where it was built.
  ZELCODEINFO rows[kErrorRowCount];
  // Room for seven characters and the terminator; "ZC043" needs six bytes in all.
  char ids[kErrorRowCount][8];
  // Owns the text behind each row's name. A string must not change once its row is filled, or the
  // pointer from c_str() may dangle.
  std::string names[kErrorRowCount];

  // Fills row i for code -(i + 1): row 0 is code -1 with id "ZC001", row 42 is code -43 with id
  // "ZC043".
  ErrorRows() {
    for (uint32_t i = 0; i < kErrorRowCount; ++i) {
      const int32_t code = -static_cast<int32_t>(i + 1);
      // The pointer goes into the row without a copy, so the message text must live as long as the
      // table.
      const char* message = zel::ParseMessageEnglish(code);
      std::snprintf(ids[i], sizeof ids[i], "ZC%03d", static_cast<int>(i + 1));
      // Must come before the row is made, because the row takes the c_str() of this finished
      // string.
      names[i] = NameOf(message);
      rows[i] = ZELCODEINFO{ZEL_SEVERITY_ERROR, code, ids[i], names[i].c_str(), message, ""};
    }
  }
};

// The local static is built on the first call, once even when several threads arrive together, and
// is const from then on. Pointers to its rows therefore stay good after the lookup returns.
const ErrorRows& Errors() {
  static const ErrorRows rows;
  return rows;
}

}  // namespace

// Presents both tables as one sequence: 0 to 21 are the warnings, 22 to 64 the errors, and from 65
// on the result is null. The two lookups below rely on that null to end their loops. The rows are
// static, so the caller does not free them.
const ZELCODEINFO* ZEL_STDCALL ZelCodeInfoAt(uint32_t index) {
  if (index < kWarningRowCount) return &kWarningRows[index];
  // Cannot wrap below zero, since smaller indexes have already returned. Index 64 becomes 42, the
  // row of code -43.
  index -= kWarningRowCount;
  // The range is tested first, so an index past the end does not build the error rows.
  return index < kErrorRowCount ? &Errors().rows[index] : nullptr;
}

const ZELCODEINFO* ZEL_STDCALL ZelCodeInfo(int32_t severity, int32_t code) {
  // The row declared in the condition ends the loop when it is null. Warnings are scanned first,
  // so finding one leaves the error rows unbuilt, while an error or an unknown pair goes on into
  // them.
  for (uint32_t i = 0; const ZELCODEINFO* row = ZelCodeInfoAt(i); ++i) {
    if (row->lSeverity == severity && row->lCode == code) return row;
  }
  return nullptr;
}

const ZELCODEINFO* ZEL_STDCALL ZelCodeInfoById(const char* id) {
  // Has to precede the loop, which takes the length of id at its first row.
  if (!zel::platform::IsReadableString(id)) return nullptr;
  for (uint32_t i = 0; const ZELCODEINFO* row = ZelCodeInfoAt(i); ++i) {
    // Equal lengths come first: they guarantee that id[0], id[1] and id + 2 lie within the text,
    // even for an empty id. The two letters match in either case and the rest exactly, so "zc101"
    // finds ZC101, but "ZC1" does not find ZC001.
    if (std::strlen(id) == std::strlen(row->pszId) &&
        std::toupper(static_cast<unsigned char>(id[0])) == 'Z' &&
        std::toupper(static_cast<unsigned char>(id[1])) == 'C' &&
        std::strcmp(id + 2, row->pszId + 2) == 0)
      return row;
  }
  // Every row has been compared by now, so an unknown id gives the same null as an unreadable one.
  return nullptr;
}
