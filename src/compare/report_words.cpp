// The short words and small formatting steps shared by the comparison tables and the
// comparison report.
#include "compare/report_words.h"

#include <cstdio>
#include <cstring>

namespace zel {

const char* const kReportWords[] = {
    "!!", "==", "No", "Yes", "Off", "On", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat",
};

const char* DayName(uint16_t day, char (&buf)[kDayNameSize]) {
  if (day > 6) {
    std::snprintf(buf, sizeof buf, "(?%d)", static_cast<int>(day));
    return buf;
  }
  return kReportWords[kWordSunday + day];
}

TextBuffer& WriteDate(TextBuffer& out, const SYSTEMTIME& time) {
  char day[kDayNameSize];
  out.Number(time.wYear, 4, '0').Char('/').Number(time.wMonth, 2, '0').Char('/');
  // "%3s": no day name is shorter than its column.
  return out.Number(time.wDay, 2, '0').Char(' ').Text(DayName(time.wDayOfWeek, day));
}

TextBuffer& WriteClockTime(TextBuffer& out, const SYSTEMTIME& time) {
  out.Number(time.wHour, 2, '0').Char(':').Number(time.wMinute, 2, '0').Char(':');
  return out.Number(time.wSecond, 2, '0');
}

TextBuffer& WriteTimeOfDay(TextBuffer& out, const SYSTEMTIME& time) {
  return WriteClockTime(out, time).Char('.').Number(time.wMilliseconds, 3, '0');
}

const char* BoundedText(const char* field, size_t capacity, char* buf, size_t size) {
  if (size == 0) return "";
  size_t len = 0;
  if (field != nullptr) {
    while (len < capacity && len + 1 < size && field[len] != '\0') ++len;
    std::memcpy(buf, field, len);
  }
  buf[len] = '\0';
  return buf;
}

}  // namespace zel
