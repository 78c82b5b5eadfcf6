// The lines of a configuration file as the formatter sees them: comments, and records known
// by what they describe rather than by how they are spelt.
#ifndef ZELCFG_TOOL_SOURCE_LINES_H_
#define ZELCFG_TOOL_SOURCE_LINES_H_

#include <string>
#include <vector>

#include "zelcfg_toolkit/files/file_kind.h"

namespace zelcfg_tool {

// The lines of `bytes` without their line ends (LF or CR LF); a last line without line end
// counts, an empty text has no line.
std::vector<std::string> SplitLines(const std::string& bytes);

// True for a line the readers skip: empty, only blanks and tabs, or "#" as the first
// character that is not a blank.
bool IsCommentLine(const std::string& line);

// What a record line describes, the same however it is spelt: "STN|1|5" for the STN line of
// station 1/5 (numbers without leading zeros, keywords in capitals, blanks around fields
// ignored), "TBC|1|5|RIO1_1" for one of its units, "INFO" for the INFO line. The fields that
// name the station depend on the kind of file.
std::string RecordKey(const std::string& line, FileKind kind);
// The keyword of a record line as its RecordKey begins: "STN", "TBC", "INFO".
std::string RecordKeyword(const std::string& line);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_SOURCE_LINES_H_
