// The nearest of a few words to a mistyped one, for "did you mean" hints of the tool itself.
#ifndef ZELCFG_TOOL_NEAREST_WORD_H_
#define ZELCFG_TOOL_NEAREST_WORD_H_

#include <string>
#include <vector>

namespace zelcfg_tool {

// The candidate with the fewest single-character insertions, deletions and substitutions
// from `word` (case ignored), the first of equals; empty when even that one needs more than
// `maxEdits` of them.
std::string NearestWord(const std::string& word, const std::vector<std::string>& candidates,
                        size_t maxEdits);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_NEAREST_WORD_H_
