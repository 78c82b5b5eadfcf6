// The nearest valid keywords to a misspelt or misplaced one, by edit distance over the
// library's keyword table.
#include "frame/suggestions.h"

#include <algorithm>
#include <cstring>

#include "frame/keywords.h"
#include "frame/parse_state.h"
#include "frame/result_codes.h"
#include "zelcfg.h"

namespace zel {
namespace {

constexpr size_t kLongestWord = 32;

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The classes valid where a fault of a keyword of the wrong class was given; the faults of a
// keyword field that says its class itself.
uint32_t ClassesOfFault(int32_t code) {
  switch (code) {
    case parse::kNotGroupKeyword: return ClassBit(kClassGroup);
    case parse::kNotSubGroupKeyword: return ClassBit(kClassSubGroup);
    case parse::kNotStnKind: return ClassBit(kClassStnKind);
    case parse::kNotRedundancy: return ClassBit(kClassRedundancy);
    case parse::kNotHkuRio: return ClassBit(kClassHkuName) | ClassBit(kClassRioName);
    case parse::kNotElement: return kElementClassBits;
    case parse::kNotEnableDisable: return ClassBit(kClassSwitch);
    default: return 0;
  }
}

// Whether keyword `index` may stand where the fault was given.
bool IsCandidate(int32_t index, uint32_t classes, uint32_t lineKeywords) {
  const int32_t cls = TokenContextAt(index)->m_lClass;
  if (cls == kClassLine) return (lineKeywords >> index) & 1u;
  return (classes >> cls) & 1u;
}

// The largest distance still worth suggesting for a word of `length` characters.
int32_t DistanceLimit(size_t length) {
  return std::max<int32_t>(2, static_cast<int32_t>(length / 3));
}

// The edit distance of `a` (of `n` characters) and `b` when it is at most `limit`; some
// number above `limit` otherwise. A fault's word is measured against every keyword valid at
// its place, so keywords whose length alone puts them out of reach are not measured, and a
// measure stops once every path through the table costs more than `limit`.
int32_t BoundedDistance(const char* a, size_t n, const char* b, int32_t limit) {
  const size_t m = std::strlen(b);
  if (n > kLongestWord || m > kLongestWord) return limit + 1;
  if ((n > m ? n - m : m - n) > static_cast<size_t>(limit)) return limit + 1;
  // Three rows of the distance table: the two before the current one, for transpositions.
  int32_t rows[3][kLongestWord + 1];
  int32_t* older = rows[0];
  int32_t* previous = rows[1];
  int32_t* current = rows[2];
  for (size_t j = 0; j <= m; ++j) previous[j] = static_cast<int32_t>(j);
  for (size_t i = 1; i <= n; ++i) {
    current[0] = static_cast<int32_t>(i);
    int32_t rowBest = current[0];
    const char ai = Upper(a[i - 1]);
    for (size_t j = 1; j <= m; ++j) {
      const bool same = ai == Upper(b[j - 1]);
      int32_t d = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (same ? 0 : 1)});
      if (i > 1 && j > 1 && ai == Upper(b[j - 2]) && Upper(a[i - 2]) == Upper(b[j - 1]))
        d = std::min(d, older[j - 2] + 1);
      current[j] = d;
      rowBest = std::min(rowBest, d);
    }
    if (rowBest > limit) return limit + 1;
    int32_t* spare = older;
    older = previous;
    previous = current;
    current = spare;
  }
  return previous[m];
}

}  // namespace

int32_t KeywordDistance(const char* a, const char* b) {
  return BoundedDistance(a, std::strlen(a), b, 1 << 20);
}

uint32_t SuggestKeywords(const ParseState& ps, int32_t code, const char* word,
                         const char** out) {
  uint32_t classes = ClassesOfFault(code);
  uint32_t lineKeywords = 0;
  if (code == parse::kInvalidMainKeyword) {
    lineKeywords = ps.m_dwLineKeywords;
  } else if (code == parse::kWrongKeyword) {
    classes = ps.m_dwExpectedClasses;
    if (classes & ClassBit(kClassLine)) lineKeywords = ps.m_dwLineKeywords;
  }
  if (classes == 0 && lineKeywords == 0) return 0;
  NearestWords nearest(word);
  for (int32_t index = 0; index < kKeywordCount; ++index) {
    if (IsCandidate(index, classes, lineKeywords)) nearest.Offer(TokenContextAt(index)->m_pszName);
  }
  return nearest.Take(out);
}

NearestWords::NearestWords(const char* word)
    : m_pszWord(word), m_length(std::strlen(word)), m_limit(DistanceLimit(m_length)) {}

void NearestWords::Offer(const char* name) {
  if (m_length == 0 || m_length > kLongestWord) return;
  const int32_t d = BoundedDistance(m_pszWord, m_length, name, m_limit);
  if (d == 0 || d > m_limit) return;  // the word itself is no suggestion
  if (m_count == ZEL_MAX_SUGGESTIONS && d >= m_distances[m_count - 1]) return;
  uint32_t at = m_count < ZEL_MAX_SUGGESTIONS ? m_count++ : m_count - 1;
  while (at > 0 && m_distances[at - 1] > d) {
    m_distances[at] = m_distances[at - 1];
    m_names[at] = m_names[at - 1];
    --at;
  }
  m_distances[at] = d;
  m_names[at] = name;
}

uint32_t NearestWords::Take(const char** out) const {
  // Only the nearest are worth showing: a farther word beside them is noise.
  uint32_t count = m_count;
  while (count > 1 && m_distances[count - 1] > m_distances[0]) --count;
  for (uint32_t i = 0; i < count; ++i) out[i] = m_names[i];
  return count;
}

}  // namespace zel
