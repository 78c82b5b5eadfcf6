// Counting and reporting of line faults and warnings as fault records, the text report made
// from them, and the end-of-file checks of the header lines.
#ifndef ZELCFG_FRAME_REPORTER_H_
#define ZELCFG_FRAME_REPORTER_H_

#include <cstddef>
#include <cstdint>

#include "zelcfg.h"

namespace zel {

struct ParseState;

// Counts a non-zero parse code (the count stops at INT32_MAX) and, with a sink, hands it over
// as a record: the message, the line and the place of the current token.
void ReportParseError(int32_t code);
// With the text report's sink, prints that the file cannot be opened. Does not count; a
// detailed sink learns it from the result (-4) alone.
void ReportOpenError(const char* path);
// End-of-file checks: throw ZelCfgErr{-34} / ZelCfgErr{-43} when no INFO / PROJECT line.
void CheckInfoSeen();
void CheckProjectSeen();

// The sink of Examine: writes an error record in the text report's format into the
// TextBuffer `context`, which collects the report for its stream; warnings are not part of
// that report.
void ZEL_STDCALL WriteFaultText(const ZELFAULT* fault, void* context);

// Whether the sink of the load running in this thread takes warnings and the details of a
// record (UTF-8 message, suggestions, related lines): any sink but the text report's.
bool WantsDetails(const ParseState& ps);

// Hands a warning over to a detailed sink. `column` (0-based) and `field` place it on the
// current line; the messages are complete texts. `record` brings the warning's own fields
// (code, related line, limit, kept text, suggestions); the rest is filled here.
void ReportWarning(ZELFAULT& record, int32_t column, const char* field, const char* message,
                   const char* messageUtf8);

}  // namespace zel

#endif  // ZELCFG_FRAME_REPORTER_H_
