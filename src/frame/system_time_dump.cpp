// The one date-and-time layout of the diagnostic dumps.
#include <cstdio>

#include "zelcfg.h"
#include "platform/platform.h"

namespace {

// Weekday texts by day of week, 0 Sunday to 6 Saturday, as Shift-JIS bytes.
const char* const kWeekdayText[7] = {
    "(\x93\xFA)",  // (日)
    "(\x8C\x8E)",  // (月)
    "(\x89\xCE)",  // (火)
    "(\x90\x85)",  // (水)
    "(\x96\xD8)",  // (木)
    "(\x8B\xE0)",  // (金)
    "(\x93\x79)",  // (土)
};

// "%4d年%2d月%2d日%s %02d:%02d:%02d:%03d" with the Japanese characters in Shift-JIS.
const char kTimeFormat[] =
    "%4d\x94\x4E"  // 年
    "%2d\x8C\x8E"  // 月
    "%2d\x93\xFA"  // 日
    "%s %02d:%02d:%02d:%03d";

}  // namespace

void ZEL_STDCALL ZelDbgDumpSystemTime(const SYSTEMTIME* time, FILE* out) {
  if (out == nullptr || !zel::platform::IsReadableObject(time)) return;
  char number[16];
  const char* weekday = nullptr;
  if (time->wDayOfWeek <= 6) {
    weekday = kWeekdayText[time->wDayOfWeek];
  } else {
    std::snprintf(number, sizeof number, "(%d)", time->wDayOfWeek);
    weekday = number;
  }
  std::fprintf(out, kTimeFormat, time->wYear, time->wMonth, time->wDay, weekday, time->wHour,
               time->wMinute, time->wSecond, time->wMilliseconds);
}
