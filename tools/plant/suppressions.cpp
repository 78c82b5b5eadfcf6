// Reading the suppression comments.
#include "suppressions.h"

#include <vector>

#include "project_config.h"

namespace zelplant {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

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

bool IsCommentOrBlank(const std::string& line) {
  const std::string text = Trimmed(line);
  return text.empty() || text[0] == '#';
}

}  // namespace

Suppressions ReadSuppressions(const std::string& bytes) {
  Suppressions out;
  std::set<int32_t> pending;  // for the next line that is no comment
  int32_t lineNo = 0;
  size_t at = 0;
  while (at <= bytes.size()) {
    size_t end = bytes.find('\n', at);
    if (end == std::string::npos) end = bytes.size();
    const std::string line = bytes.substr(at, end - at);
    ++lineNo;
    std::string verb, list;
    if (Directive(line, &verb, &list)) {
      const std::set<int32_t> codes = CodesOf(list);
      (verb == "ignore" ? pending : out.fileWide).insert(codes.begin(), codes.end());
    } else if (!IsCommentOrBlank(line) && !pending.empty()) {
      out.byLine[lineNo] = pending;
      pending.clear();
    }
    if (end == bytes.size()) break;
    at = end + 1;
  }
  return out;
}

bool IsSuppressed(const Suppressions& s, int32_t code, int32_t line) {
  if (s.fileWide.count(code) != 0) return true;
  auto found = s.byLine.find(line);
  return found != s.byLine.end() && found->second.count(code) != 0;
}

}  // namespace zelplant
