#include "zelcfg_toolkit/format/source_lines.h"

#include <cctype>
#include <cstring>

namespace zelcfg_tool {

namespace {

// The fields that name the station (and unit) of a station line, by line keyword.
struct KeyFields {
  const char* keyword;
  std::vector<size_t> fields;
};

const KeyFields kTargetKeyFields[] = {
    {"STN", {1, 2}},
    {"TBC", {1, 2, 3}},
    {"STNI", {2, 3}},
};

// A station list's STN line has the monitoring attributes before the address.
const KeyFields kStationListKeyFields[] = {
    {"STN", {7, 8}},
    {"TBC", {1, 2, 3}},
    {"STNI", {2, 3}},
    {"LOG", {1, 2}},
    {"REMOTE", {1, 2}},
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trimmed(const std::string& text, size_t begin, size_t end) {
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// The first `count` fields of the line (all when it has fewer), trimmed.
std::vector<std::string> SplitFields(const std::string& line, size_t count) {
  std::vector<std::string> fields;
  size_t begin = 0;
  while (fields.size() < count) {
    size_t comma = line.find(',', begin);
    size_t end = comma == std::string::npos ? line.size() : comma;
    fields.push_back(Trimmed(line, begin, end));
    if (comma == std::string::npos) break;
    begin = comma + 1;
  }
  return fields;
}

// A number without leading zeros (an empty field is 0, as the readers take it); any other
// field in capitals.
std::string NormalField(const std::string& field) {
  bool digits = true;
  for (char c : field) digits = digits && std::isdigit(static_cast<unsigned char>(c)) != 0;
  if (digits) {
    size_t first = field.find_first_not_of('0');
    return first == std::string::npos ? "0" : field.substr(first);
  }
  std::string upper = field;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

template <size_t N>
const KeyFields* FindKeyFields(const KeyFields (&table)[N], const std::string& keyword) {
  for (const KeyFields& k : table)
    if (keyword == k.keyword) return &k;
  return nullptr;
}

}  // namespace

std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t begin = 0;
  while (begin < bytes.size()) {
    size_t lf = bytes.find('\n', begin);
    size_t end = lf == std::string::npos ? bytes.size() : lf;
    size_t textEnd = end > begin && lf != std::string::npos && bytes[end - 1] == '\r' ? end - 1
                                                                                       : end;
    lines.push_back(bytes.substr(begin, textEnd - begin));
    begin = end + 1;
  }
  return lines;
}

bool IsCommentLine(const std::string& line) { return IsCommentLine(line.data(), line.size()); }

bool IsCommentLine(const char* text, size_t length) {
  size_t first = 0;
  while (first < length && IsBlank(text[first])) ++first;
  return first == length || text[first] == '#';
}

std::string RecordKeyword(const std::string& line) {
  return RecordKeyword(line.data(), line.size());
}

// Only the field before the first comma is looked at (and copied).
std::string RecordKeyword(const char* text, size_t length) {
  const void* comma = std::memchr(text, ',', length);
  const size_t end = comma == nullptr ? length : static_cast<const char*>(comma) - text;
  return NormalField(Trimmed(std::string(text, end), 0, end));
}

std::string RecordKey(const std::string& line, FileKind kind) {
  std::string keyword = RecordKeyword(line);
  const KeyFields* key = kind == FileKind::kStations
                             ? FindKeyFields(kStationListKeyFields, keyword)
                             : FindKeyFields(kTargetKeyFields, keyword);
  if (key == nullptr) return keyword;
  const std::vector<std::string> fields = SplitFields(line, key->fields.back() + 1);
  for (size_t index : key->fields)
    keyword += "|" + (index < fields.size() ? NormalField(fields[index]) : std::string());
  return keyword;
}

}  // namespace zelcfg_tool
