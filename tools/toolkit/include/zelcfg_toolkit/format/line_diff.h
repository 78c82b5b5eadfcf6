// A unified diff of two texts, line by line, as `diff -u` and `git diff` write it.
#ifndef ZELCFG_TOOL_LINE_DIFF_H_
#define ZELCFG_TOOL_LINE_DIFF_H_

#include <string>

namespace zelcfg_tool {

// The unified diff that turns `before` into `after`, with three lines of context and the
// headers "--- <beforeLabel>" and "+++ <afterLabel>"; empty when the texts are equal. Lines
// are compared with their line ends, so a line whose CR LF replaces an LF is a changed line;
// each diff line keeps the line end it has in its text, and a last line without one is
// followed by "\ No newline at end of file". Unchanged regions longer than the context are
// left out; far apart changes become separate hunks.
std::string UnifiedDiff(const std::string& before, const std::string& after,
                        const std::string& beforeLabel, const std::string& afterLabel);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_LINE_DIFF_H_
