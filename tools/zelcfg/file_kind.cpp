#include "file_kind.h"

#include <cctype>
#include <cstring>

#include "tool_error.h"
#include "zelcfg.h"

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

// The fields a cue is read from: the line keyword, and the fourth to sixth fields of an STN
// line (where the group keyword, or ENABLE and DISABLE, stand).
constexpr int kKeyField = 0;
constexpr int kFirstCueField = 3;
constexpr int kLastCueField = 5;
// The station list's INFO line carries two times (twenty fields), the target's one.
constexpr int kStationListInfoFields = 11;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool SameWord(const std::string& field, const char* word) {
  return field == word;
}

}  // namespace

void KindScanner::Feed(const char* data, size_t size) {
  const char* end = data + size;
  for (const char* p = data; p < end && !decided_; ++p) {
    const char c = *p;
    if (c == '\0') {
      hasNul_ = true;
      decided_ = true;
      return;
    }
    if (c == '\n' || c == '\r') {
      EndLine();
      continue;
    }
    if (skipping_) {
      // The rest of the line cannot change the cues: only its end and NUL bytes matter.
      while (p + 1 < end && p[1] != '\n' && p[1] != '\r' && p[1] != '\0') ++p;
      continue;
    }
    TakeChar(c);
  }
}

void KindScanner::TakeChar(char c) {
  if (!lineStarted_) {
    if (IsBlank(c)) return;
    lineStarted_ = true;
    if (c == '#') {
      comment_ = true;
      skipping_ = true;
      return;
    }
  }
  if (c == ',') {
    EndField();
    return;
  }
  if (word_.empty() && IsBlank(c)) return;  // leading blanks of a field
  if (word_.size() < kLongestWord)
    word_ += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  else
    tooLong_ = true;
}

void KindScanner::EndField() {
  while (!word_.empty() && IsBlank(word_.back())) word_.pop_back();
  if (tooLong_) word_ = "#";  // a field no keyword can match
  if (field_ == kKeyField) {
    key_ = word_;
  } else if (field_ >= kFirstCueField && field_ <= kLastCueField) {
    cueFields_[field_ - kFirstCueField] = word_;
  }
  ++field_;
  word_.clear();
  tooLong_ = false;
  // Past the fields that matter for this line's keyword only its end is of interest.
  const int needed = key_ == "STN" ? kLastCueField + 1 : key_ == "INFO" ? kStationListInfoFields : 1;
  if (field_ >= needed) skipping_ = true;
}

void KindScanner::EndLine() {
  if (lineStarted_ && !comment_) {
    if (!skipping_) EndField();
    NoteLine();
  }
  key_.clear();
  for (std::string& f : cueFields_) f.clear();
  field_ = kKeyField;
  word_.clear();
  tooLong_ = false;
  lineStarted_ = false;
  comment_ = false;
  skipping_ = false;
}

bool KindScanner::IsGroupField(const std::string& field) {
  uint16_t group = 0;
  return !field.empty() && ZelGroupFromName(field.c_str(), &group) == 0;
}

void KindScanner::NoteLine() {
  const int fields = field_;
  if (SameWord(key_, "STN")) {
    const std::string& fifth = cueFields_[4 - kFirstCueField];
    if (SameWord(fifth, "ENABLE") || SameWord(fifth, "DISABLE")) {
      stations_ = true;
    } else if (fields > 5 && IsGroupField(cueFields_[5 - kFirstCueField])) {
      target_ = true;
    } else if (fields > 3 && IsGroupField(cueFields_[3 - kFirstCueField])) {
      types_ = true;
    }
  } else if (SameWord(key_, "CMNT")) {
    stations_ = true;
  } else if (SameWord(key_, "INFO")) {
    if (fields >= kStationListInfoFields) stations_ = true; else target_ = true;
  } else if (SameWord(key_, "PROJECT") || SameWord(key_, "LOG") ||
             SameWord(key_, "REMOTE") || SameWord(key_, "TBC") || SameWord(key_, "STNI")) {
    target_ = true;
  }
  // A station list cue wins over every other: nothing later changes the answer.
  if (stations_) decided_ = true;
}

FileKind KindScanner::Finish() {
  if (!decided_) EndLine();  // a last line without line end
  if (hasNul_) return FileKind::kUnknown;
  if (stations_) return FileKind::kStations;
  if (target_) return FileKind::kTarget;
  if (types_) return FileKind::kTypes;
  return FileKind::kUnknown;
}

FileKind DetectFileKind(const std::string& content) {
  KindScanner scanner;
  scanner.Feed(content.data(), content.size());
  return scanner.Finish();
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
  return RequireKnownKind(path, DetectFileKind(content));
}

FileKind RequireKnownKind(const std::string& path, FileKind kind) {
  if (kind == FileKind::kUnknown)
    throw FileError(path, "not a configuration file of a known kind (use --kind to name it)");
  return kind;
}

}  // namespace zelcfg_tool
