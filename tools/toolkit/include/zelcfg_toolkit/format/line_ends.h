// The line ends of a formatted file: those the file had (CR LF or LF), or those the user
// chose. The formatter itself gives CR LF, as the library's writers do.
#ifndef ZELCFG_TOOL_LINE_ENDS_H_
#define ZELCFG_TOOL_LINE_ENDS_H_

#include <cstddef>
#include <string>

namespace zelcfg_tool {

// What a file's lines end with. kMixed: CR LF and LF both, or a CR alone before a line's
// end; kNone: a single line without a line end, or nothing.
enum class LineEnds { kCrLf, kLf, kMixed, kNone };

// The words of --line-ends: keep (the file's own), crlf, lf.
enum class LineEndChoice { kKeep, kCrLf, kLf };

LineEnds FindLineEnds(const std::string& bytes);
// The same from the counts of a file's lines: those ended by CR LF, those ended by LF alone,
// and the CRs that end no line.
LineEnds LineEndsOf(size_t crlf, size_t lf, size_t loneCr);

// The line end formatting gives a file of `bytes`: the chosen one, or under kKeep the file's
// own; a file of mixed line ends or none gets CR LF, the line end of the library's writers.
const char* ChosenLineEnd(LineEndChoice choice, const std::string& bytes);
// The same for a file whose line ends are `had`.
const char* ChosenLineEnd(LineEndChoice choice, LineEnds had);

// `crlfText` (every line ended by CR LF) with each CR LF replaced by `lineEnd`.
std::string WithLineEnd(const std::string& crlfText, const std::string& lineEnd);

// "CR LF" or "LF", as the tool's messages name a line end.
const char* LineEndName(const std::string& lineEnd);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_LINE_ENDS_H_
