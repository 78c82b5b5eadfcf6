// The record lines of a LoadWithLines: each line that gave its reader a record, handed to the
// caller's sink with the station it belongs to, as the line is read.
#ifndef ZELCFG_FRAME_RECORD_LINES_H_
#define ZELCFG_FRAME_RECORD_LINES_H_

#include <cstdint>

#include "frame/keywords.h"
#include "frame/plant_lint.h"
#include "zelcfg.h"

namespace zel {

class LoadClient;
struct ParseState;

struct RecordLines {
  ZelRecordLineSink sink;
  void* context;
  LintFile file;                    // which fields give a line's station
  int32_t counts[kKeywordCount];    // record lines met of each keyword
};

// The current line of `ps` (its tokens) gave a record.
void ReportRecordLine(ParseState& ps, const TokenItem* tokens);
// Hands `sink` one record line: the count of its keyword is the caller's.
void SendRecordLine(ZelRecordLineSink sink, void* context, int32_t line, const char* keyword,
                    int32_t domainNo, int32_t stnNo, int32_t record);
// DriveLoad of `path` with the record lines handed to `sink` (none when it is null).
int32_t DriveLoadWithLines(LoadClient& client, const char* path, ZelRecordLineSink sink,
                           void* context);

}  // namespace zel

#endif  // ZELCFG_FRAME_RECORD_LINES_H_
