#include "zelcfg_toolkit/text/time_text.h"

#include <cstdio>

namespace zelcfg_tool {

std::string TimeText(const SYSTEMTIME& t, char dateTimeSeparator) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04u-%02u-%02u%c%02u:%02u:%02u.%03u", t.wYear, t.wMonth,
                t.wDay, dateTimeSeparator, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds);
  return buf;
}

}  // namespace zelcfg_tool
