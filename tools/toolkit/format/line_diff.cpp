// Myers' greedy shortest edit script over lines, after the common beginning and end are set
// aside. An edit script longer than kMaxEdits (files with nearly every line changed) is not
// searched for: the middle is then shown as removed and added as a whole, which is still a
// correct diff.
#include "zelcfg_toolkit/format/line_diff.h"

#include <algorithm>
#include <vector>

namespace zelcfg_tool {

namespace {

constexpr int kContext = 3;
constexpr int kMaxEdits = 4000;

// Lines with their line ends; the last one may have none.
std::vector<std::string> LinesWithEnds(const std::string& text) {
  std::vector<std::string> lines;
  size_t begin = 0;
  while (begin < text.size()) {
    size_t lf = text.find('\n', begin);
    size_t end = lf == std::string::npos ? text.size() : lf + 1;
    lines.push_back(text.substr(begin, end - begin));
    begin = end;
  }
  return lines;
}

enum class Op { kKeep, kRemove, kAdd };

struct Edit {
  Op op;
  int before;  // index in the old lines (kKeep, kRemove)
  int after;   // index in the new lines (kKeep, kAdd)
};

// The edits that turn a[0..n) into b[0..m), or an empty list when more than kMaxEdits would
// be needed.
std::vector<Edit> MyersEdits(const std::vector<std::string>& a, int a0, int n,
                             const std::vector<std::string>& b, int b0, int m) {
  const int max = std::min(n + m, kMaxEdits);
  const int offset = max + 1;
  std::vector<int> v(2 * max + 3, 0);
  std::vector<std::vector<int>> trace;
  int found = -1;
  for (int d = 0; d <= max && found < 0; ++d) {
    trace.push_back(v);
    for (int k = -d; k <= d; k += 2) {
      int x = (k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1]))
                  ? v[offset + k + 1]
                  : v[offset + k - 1] + 1;
      int y = x - k;
      while (x < n && y < m && a[a0 + x] == b[b0 + y]) ++x, ++y;
      v[offset + k] = x;
      if (x >= n && y >= m) {
        found = d;
        break;
      }
    }
  }
  std::vector<Edit> edits;
  if (found < 0) return edits;
  int x = n, y = m;
  for (int d = found; d > 0; --d) {
    const std::vector<int>& pv = trace[d];
    int k = x - y;
    bool down = k == -d || (k != d && pv[offset + k - 1] < pv[offset + k + 1]);
    int prevK = down ? k + 1 : k - 1;
    int prevX = pv[offset + prevK];
    int prevY = prevX - prevK;
    while (x > prevX && y > prevY) edits.push_back({Op::kKeep, a0 + --x, b0 + --y});
    if (down) {
      edits.push_back({Op::kAdd, -1, b0 + --y});
    } else {
      edits.push_back({Op::kRemove, a0 + --x, -1});
    }
  }
  while (x > 0 && y > 0) edits.push_back({Op::kKeep, a0 + --x, b0 + --y});
  std::reverse(edits.begin(), edits.end());
  return edits;
}

std::vector<Edit> AllEdits(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
  int prefix = 0;
  while (prefix < n && prefix < m && a[prefix] == b[prefix]) ++prefix;
  int suffix = 0;
  while (suffix < n - prefix && suffix < m - prefix && a[n - 1 - suffix] == b[m - 1 - suffix])
    ++suffix;
  std::vector<Edit> edits;
  for (int i = 0; i < prefix; ++i) edits.push_back({Op::kKeep, i, i});
  int midA = n - prefix - suffix, midB = m - prefix - suffix;
  std::vector<Edit> middle = MyersEdits(a, prefix, midA, b, prefix, midB);
  if (middle.empty()) {
    for (int i = 0; i < midA; ++i) middle.push_back({Op::kRemove, prefix + i, -1});
    for (int i = 0; i < midB; ++i) middle.push_back({Op::kAdd, -1, prefix + i});
  }
  edits.insert(edits.end(), middle.begin(), middle.end());
  for (int i = 0; i < suffix; ++i)
    edits.push_back({Op::kKeep, n - suffix + i, m - suffix + i});
  return edits;
}

void AppendLine(std::string* out, char mark, const std::string& line) {
  *out += mark;
  *out += line;
  if (line.empty() || line.back() != '\n') *out += "\n\\ No newline at end of file\n";
}

// "-3,4": the first line (1-based; the line before for an empty range) and the count.
std::string Range(int first, int count) {
  std::string text = std::to_string(count == 0 ? first : first + 1);
  if (count != 1) text += "," + std::to_string(count);
  return text;
}

void AppendHunk(std::string* out, const std::vector<Edit>& edits, size_t begin, size_t end,
                const std::vector<std::string>& a, const std::vector<std::string>& b) {
  // The lines of each side before the hunk give where it starts there.
  int firstA = 0, firstB = 0, countA = 0, countB = 0;
  for (size_t i = 0; i < end; ++i) {
    int* first = i < begin ? &firstA : &countA;
    int* second = i < begin ? &firstB : &countB;
    if (edits[i].op != Op::kAdd) ++*first;
    if (edits[i].op != Op::kRemove) ++*second;
  }
  *out += "@@ -" + Range(firstA, countA) + " +" + Range(firstB, countB) + " @@\n";
  for (size_t i = begin; i < end; ++i) {
    const Edit& e = edits[i];
    if (e.op == Op::kKeep) AppendLine(out, ' ', a[e.before]);
    if (e.op == Op::kRemove) AppendLine(out, '-', a[e.before]);
    if (e.op == Op::kAdd) AppendLine(out, '+', b[e.after]);
  }
}

}  // namespace

std::string UnifiedDiff(const std::string& before, const std::string& after,
                        const std::string& beforeLabel, const std::string& afterLabel) {
  if (before == after) return std::string();
  std::vector<std::string> a = LinesWithEnds(before), b = LinesWithEnds(after);
  std::vector<Edit> edits = AllEdits(a, b);
  std::string out = "--- " + beforeLabel + "\n+++ " + afterLabel + "\n";
  size_t i = 0;
  while (i < edits.size()) {
    if (edits[i].op == Op::kKeep) {
      ++i;
      continue;
    }
    size_t begin = i >= kContext ? i - kContext : 0;
    // The hunk goes on while the next change is no further than twice the context away.
    size_t end = i;
    for (;;) {
      while (end < edits.size() && edits[end].op != Op::kKeep) ++end;
      size_t next = end;
      while (next < edits.size() && edits[next].op == Op::kKeep) ++next;
      if (next < edits.size() && next - end <= 2 * kContext) {
        end = next;
        continue;
      }
      end = std::min(edits.size(), end + kContext);
      break;
    }
    AppendHunk(&out, edits, begin, end, a, b);
    i = end;
  }
  return out;
}

}  // namespace zelcfg_tool
