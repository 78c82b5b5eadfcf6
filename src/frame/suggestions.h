// Suggestions for a fault on a keyword field: the keywords valid at that place that are
// nearest to the field's text.
#ifndef ZELCFG_FRAME_SUGGESTIONS_H_
#define ZELCFG_FRAME_SUGGESTIONS_H_

#include <cstddef>
#include <cstdint>

#include "zelcfg_faults.h"

namespace zel {

struct ParseState;

// Bit of a keyword class in ParseState::m_dwExpectedClasses.
constexpr uint32_t ClassBit(int32_t keywordClass) { return 1u << keywordClass; }
// The element classes 8 to 17.
constexpr uint32_t kElementClassBits = 0x3FF00u;

// Fills `out` (room for ZEL_MAX_SUGGESTIONS names) with the keywords nearest to `word` among
// those valid where parse code `code` was given: the line keywords of the file for a line
// keyword, the keywords of the expected classes of the caret otherwise. Returns how many;
// 0 for a code that is no keyword fault. The names are constant texts of the keyword table.
uint32_t SuggestKeywords(const ParseState& ps, int32_t code, const char* word,
                         const char** out);

// The edit distance of two words: insertions, deletions, replacements and swaps of two
// neighbouring letters, each one edit; letters compared without regard to ASCII case. Words
// longer than 32 characters count as unlike anything.
int32_t KeywordDistance(const char* a, const char* b);

// The nearest of the words offered to `word` by KeywordDistance, within the distance that is
// still worth suggesting (2 edits, or a third of the word's length for longer words): those
// at the smallest distance found, in the order offered, at most ZEL_MAX_SUGGESTIONS. The
// word itself is never a suggestion. Keeps pointers to the texts offered.
class NearestWords {
 public:
  explicit NearestWords(const char* word);
  void Offer(const char* name);
  // Copies the nearest into `out` (room for ZEL_MAX_SUGGESTIONS); returns how many.
  uint32_t Take(const char** out) const;

 private:
  const char* m_pszWord;
  size_t m_length;
  int32_t m_limit;
  uint32_t m_count = 0;
  int32_t m_distances[ZEL_MAX_SUGGESTIONS] = {};
  const char* m_names[ZEL_MAX_SUGGESTIONS] = {};
};

}  // namespace zel

#endif  // ZELCFG_FRAME_SUGGESTIONS_H_
