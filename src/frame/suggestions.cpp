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

}  // namespace

int32_t KeywordDistance(const char* a, const char* b) {
  const size_t n = std::strlen(a);
  const size_t m = std::strlen(b);
  if (n > kLongestWord || m > kLongestWord) return 1 << 20;
  int32_t row[kLongestWord + 1];
  for (size_t j = 0; j <= m; ++j) row[j] = static_cast<int32_t>(j);
  for (size_t i = 1; i <= n; ++i) {
    int32_t diagonal = row[0];
    row[0] = static_cast<int32_t>(i);
    for (size_t j = 1; j <= m; ++j) {
      const int32_t above = row[j];
      const int32_t replace = diagonal + (Upper(a[i - 1]) == Upper(b[j - 1]) ? 0 : 1);
      row[j] = std::min({above + 1, row[j - 1] + 1, replace});
      diagonal = above;
    }
  }
  return row[m];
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
  const size_t length = std::strlen(word);
  if (length == 0 || length > kLongestWord) return 0;
  const int32_t limit = DistanceLimit(length);

  // The nearest ZEL_MAX_SUGGESTIONS, kept sorted by distance and then by table order.
  int32_t distances[ZEL_MAX_SUGGESTIONS];
  uint32_t count = 0;
  for (int32_t index = 0; index < kKeywordCount; ++index) {
    if (!IsCandidate(index, classes, lineKeywords)) continue;
    const char* name = TokenContextAt(index)->m_pszName;
    const int32_t d = KeywordDistance(word, name);
    if (d == 0 || d > limit) continue;  // the word itself is no suggestion
    if (count == ZEL_MAX_SUGGESTIONS && d >= distances[count - 1]) continue;
    uint32_t at = count < ZEL_MAX_SUGGESTIONS ? count++ : count - 1;
    while (at > 0 && distances[at - 1] > d) {
      distances[at] = distances[at - 1];
      out[at] = out[at - 1];
      --at;
    }
    distances[at] = d;
    out[at] = name;
  }
  return count;
}

}  // namespace zel
