// The short words and small formatting steps shared by the comparison tables and the
// comparison report.
#ifndef ZELCFG_COMPARE_REPORT_WORDS_H_
#define ZELCFG_COMPARE_REPORT_WORDS_H_

#include <cstddef>
#include <cstdint>

#include "frame/text_buffer.h"
#include "zelcfg.h"

namespace zel {

// Indexes into kReportWords.
enum ReportWord {
  kWordDiffer = 0,  // "!!": the item differs (or a table lists only differences)
  kWordSame,        // "==": the item is equal on both sides
  kWordNo,          // a capability bit that is clear
  kWordYes,         // a capability bit that is set
  kWordOff,         // an element bit that is clear
  kWordOn,          // an element bit that is set
  kWordSunday,      // "Sun" .. "Sat" follow in day-of-week order
};

extern const char* const kReportWords[];

// The marker that starts a compared line.
inline const char* Marker(bool same) { return kReportWords[same ? kWordSame : kWordDiffer]; }
inline const char* YesNo(bool set) { return kReportWords[set ? kWordYes : kWordNo]; }
inline const char* OnOff(bool set) { return kReportWords[set ? kWordOn : kWordOff]; }

// Room for a day name: "Sun" .. "Sat", or "(?%d)" for a day of week above 6.
constexpr size_t kDayNameSize = 12;
// The name of day of week `day` (0 Sunday .. 6 Saturday) in `buf`; a number above 6 is shown
// as "(?n)", so that a damaged time stamp is visible rather than indexing past the names.
const char* DayName(uint16_t day, char (&buf)[kDayNameSize]);

// Writes the date of `time` as "YYYY/MM/DD Www" (no line end).
TextBuffer& WriteDate(TextBuffer& out, const SYSTEMTIME& time);
// Writes the time of day of `time` as "hh:mm:ss" (no line end).
TextBuffer& WriteClockTime(TextBuffer& out, const SYSTEMTIME& time);
// Writes the time of day of `time` as "hh:mm:ss.mmm" (no line end).
TextBuffer& WriteTimeOfDay(TextBuffer& out, const SYSTEMTIME& time);

// Copies the text field `field` of `capacity` bytes into `buf` of `size` bytes, stopping at
// the field's end even when the field lacks its terminator, so that a damaged record can
// neither be read past nor printed past.
const char* BoundedText(const char* field, size_t capacity, char* buf, size_t size);

}  // namespace zel

#endif  // ZELCFG_COMPARE_REPORT_WORDS_H_
