#include "file_kind.h"

#include <cctype>
#include <vector>

#include "tool_error.h"

namespace zelcfg_tool {

namespace {

struct KindName {
  FileKind kind;
  const char* word;
  const char* title;
};

const KindName kKindNames[] = {
    {FileKind::kTarget, "target", "target station file"},
    {FileKind::kStations, "stations", "station list file"},
    {FileKind::kTypes, "types", "station type file"},
};

// What the lines of a file say about its kind.
struct KindCues {
  bool stations = false;  // a line only a station list has
  bool target = false;    // a line a station type file never has
  bool types = false;     // an STN line of the station type form
};

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return std::string();
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The fields of a line as the loaders split it: at commas, blanks and tabs trimmed, upper case.
std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    size_t comma = line.find(',', start);
    fields.push_back(Upper(Trim(line.substr(start, comma - start))));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return fields;
}

bool IsGroupKeyword(const std::string& field) {
  if (field == "GROUP_X" || field == "GROUP_Z") return true;
  return field.size() == 7 && field.compare(0, 6, "GROUP_") == 0 && field[6] >= 'A' &&
         field[6] <= 'P';
}

bool FieldIs(const std::vector<std::string>& f, size_t i, const char* word) {
  return f.size() > i && f[i] == word;
}

void NoteStnLine(const std::vector<std::string>& f, KindCues* cues) {
  if (FieldIs(f, 4, "ENABLE") || FieldIs(f, 4, "DISABLE")) {
    cues->stations = true;
  } else if (f.size() > 5 && IsGroupKeyword(f[5])) {
    cues->target = true;
  } else if (f.size() > 3 && IsGroupKeyword(f[3])) {
    cues->types = true;
  }
}

void NoteLine(const std::string& line, KindCues* cues) {
  std::string text = Trim(line);
  if (text.empty() || text[0] == '#') return;
  std::vector<std::string> f = SplitFields(text);
  const std::string& key = f[0];
  if (key == "STN") {
    NoteStnLine(f, cues);
  } else if (key == "CMNT") {
    cues->stations = true;
  } else if (key == "INFO") {
    // The station list's INFO line carries two times (twenty fields), the target's one.
    if (f.size() > 10) cues->stations = true; else cues->target = true;
  } else if (key == "PROJECT" || key == "LOG" || key == "REMOTE" || key == "TBC" ||
             key == "STNI") {
    cues->target = true;
  }
}

}  // namespace

FileKind DetectFileKind(const std::string& content) {
  if (content.find('\0') != std::string::npos) return FileKind::kUnknown;
  KindCues cues;
  size_t start = 0;
  while (start < content.size()) {
    size_t end = content.find_first_of("\r\n", start);
    if (end == std::string::npos) end = content.size();
    NoteLine(content.substr(start, end - start), &cues);
    start = end + 1;
  }
  if (cues.stations) return FileKind::kStations;
  if (cues.target) return FileKind::kTarget;
  if (cues.types) return FileKind::kTypes;
  return FileKind::kUnknown;
}

FileKind ParseFileKind(const std::string& word) {
  for (const KindName& k : kKindNames)
    if (word == k.word) return k.kind;
  return FileKind::kUnknown;
}

const char* FileKindTitle(FileKind kind) {
  for (const KindName& k : kKindNames)
    if (k.kind == kind) return k.title;
  return "unknown file";
}

const char* FileKindWord(FileKind kind) {
  for (const KindName& k : kKindNames)
    if (k.kind == kind) return k.word;
  return "unknown";
}

FileKind ResolveFileKind(const std::string& path, const std::string& content, FileKind forced) {
  if (forced != FileKind::kUnknown) return forced;
  FileKind kind = DetectFileKind(content);
  if (kind == FileKind::kUnknown)
    throw FileError(path, "not a configuration file of a known kind (use --kind to name it)");
  return kind;
}

}  // namespace zelcfg_tool
