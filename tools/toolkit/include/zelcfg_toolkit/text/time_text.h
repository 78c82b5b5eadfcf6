// The times of the files' INFO lines as the tool prints them.
#ifndef ZELCFG_TOOL_TIME_TEXT_H_
#define ZELCFG_TOOL_TIME_TEXT_H_

#include <string>

#include "zelcfg.h"

namespace zelcfg_tool {

// "2004-03-15T09:30:00.000" with `dateTimeSeparator` between date and time ('T' or ' ').
std::string TimeText(const SYSTEMTIME& t, char dateTimeSeparator);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_TIME_TEXT_H_
