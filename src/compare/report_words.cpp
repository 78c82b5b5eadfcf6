// The short words and small formatting steps shared by the comparison tables and the
// comparison report.
#include "compare/report_words.h"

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

void WriteDate(FILE* out, const SYSTEMTIME& time) {
  char day[kDayNameSize];
  std::fprintf(out, "%04d/%02d/%02d %3s", time.wYear, time.wMonth, time.wDay,
               DayName(time.wDayOfWeek, day));
}

void WriteTimeOfDay(FILE* out, const SYSTEMTIME& time) {
  std::fprintf(out, "%02d:%02d:%02d.%03d", time.wHour, time.wMinute, time.wSecond,
               time.wMilliseconds);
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
