/*
 * Picks the candidate that the fewest single-character insertions, deletions and replacements turn
 * into the word, ignoring case, or an empty string when none is near enough.
 */
#include "zelcfg_toolkit/text/nearest_word.h"

#include <algorithm>
#include <cctype>

namespace zelcfg_tool {

namespace {

size_t EditDistance(const std::string& a, const std::string& b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    // One row holds the whole table: diagonal keeps the previous row's value at j - 1, which row[j
    // - 1] has already lost.
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                        std::tolower(static_cast<unsigned char>(b[j - 1]));
      const size_t next = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = row[j];
      row[j] = next;
    }
  }
  return row[b.size()];
}

}  // namespace

std::string NearestWord(const std::string& word, const std::vector<std::string>& candidates,
                        size_t maxEdits) {
  std::string best;
  // One above the limit, so a distance of exactly maxEdits still passes the strict test below; on
  // a tie the earlier candidate stays.
  size_t bestDistance = maxEdits + 1;
  for (const std::string& c : candidates) {
    const size_t d = EditDistance(word, c);
    if (d < bestDistance) {
      best = c;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace zelcfg_tool
