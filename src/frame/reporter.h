// Counting and printing of line faults.
#ifndef ZELCFG_FRAME_REPORTER_H_
#define ZELCFG_FRAME_REPORTER_H_

#include <cstdint>

namespace zel {

// Counts a non-zero parse code and, with a report stream, prints the message, the line and a
// caret under the current token.
void ReportParseError(int32_t code);
// With a report stream, prints that the file cannot be opened. Does not count.
void ReportOpenError(const char* path);
// End-of-file checks: throw ZelCfgErr{-34} / ZelCfgErr{-43} when no INFO / PROJECT line.
void CheckInfoSeen();
void CheckProjectSeen();

}  // namespace zel

#endif  // ZELCFG_FRAME_REPORTER_H_
