// Reading the suppression comments.
#include "suppressions.h"

#include <cstring>
#include <vector>

#include "project_config.h"
#include "zelcfg_toolkit/files/input_file.h"

namespace zelplant {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The most of a line kept while its end is awaited: a comment the loader reads is a line of at
// most 2047 characters, so what lies beyond cannot hold a directive, and a file without line
// ends (a faulty or binary one) must not be held whole.
constexpr size_t kLongestKeptLine = 4096;

// Appends to `partial` what of `data` fits its bound.
void KeepPartial(std::string& partial, const char* data, size_t size) {
  const size_t room = kLongestKeptLine > partial.size() ? kLongestKeptLine - partial.size() : 0;
  partial.append(data, size < room ? size : room);
}

std::string Trimmed(const std::string& text) {
  size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  return text.substr(b, e - b);
}

// The codes of a list "ZC120, ZC123"; a word that is no code ends it.
std::set<int32_t> CodesOf(const std::string& list) {
  std::set<int32_t> codes;
  size_t at = 0;
  while (at < list.size()) {
    size_t end = list.find(',', at);
    if (end == std::string::npos) end = list.size();
    const int32_t code = ParseRuleCode(Trimmed(list.substr(at, end - at)));
    if (code == 0) break;
    codes.insert(code);
    at = end + 1;
  }
  return codes;
}

// The directive of a comment line: "ignore" or "ignore-file" with its list, or false.
bool Directive(const std::string& line, std::string* verb, std::string* list) {
  const std::string text = Trimmed(line);
  if (text.empty() || text[0] != '#') return false;
  const std::string body = Trimmed(text.substr(1));
  const std::string prefix = "zelcfg:";
  if (body.compare(0, prefix.size(), prefix) != 0) return false;
  const std::string rest = Trimmed(body.substr(prefix.size()));
  const size_t space = rest.find_first_of(" \t");
  *verb = rest.substr(0, space);
  *list = space == std::string::npos ? "" : rest.substr(space);
  return *verb == "ignore" || *verb == "ignore-file";
}

}  // namespace

void SuppressionReader::Feed(const char* data, size_t size) {
  const char* end = data + size;
  while (data < end) {
    const char* lineEnd = static_cast<const char*>(std::memchr(data, '\n', end - data));
    if (lineEnd == nullptr) {
      KeepPartial(partial_, data, end - data);
      return;
    }
    if (partial_.empty()) {
      Line(data, lineEnd - data);
    } else {
      KeepPartial(partial_, data, lineEnd - data);
      Line(partial_.data(), partial_.size());
      partial_.clear();
    }
    data = lineEnd + 1;
  }
}

Suppressions SuppressionReader::Finish() {
  Line(partial_.data(), partial_.size());
  partial_.clear();
  return out_;
}

void SuppressionReader::Line(const char* text, size_t size) {
  ++lineNo_;
  size_t first = 0;
  while (first < size && IsBlank(text[first])) ++first;
  if (first == size) return;  // a blank line
  if (text[first] != '#') {
    if (!pending_.empty()) {
      out_.byLine[lineNo_] = pending_;
      pending_.clear();
    }
    return;
  }
  std::string verb, list;
  if (Directive(std::string(text, size), &verb, &list)) {
    const std::set<int32_t> codes = CodesOf(list);
    (verb == "ignore" ? pending_ : out_.fileWide).insert(codes.begin(), codes.end());
  }
}

Suppressions ReadSuppressions(const std::string& bytes) {
  SuppressionReader reader;
  reader.Feed(bytes.data(), bytes.size());
  return reader.Finish();
}

Suppressions ReadFileSuppressions(const std::string& path) {
  SuppressionReader reader;
  zelcfg_tool::ReadInputBlocks(path, [&reader](const char* data, size_t size) {
    reader.Feed(data, size);
    return true;
  });
  return reader.Finish();
}

bool IsSuppressed(const Suppressions& s, int32_t code, int32_t line) {
  if (s.fileWide.count(code) != 0) return true;
  auto found = s.byLine.find(line);
  return found != s.byLine.end() && found->second.count(code) != 0;
}

}  // namespace zelplant
