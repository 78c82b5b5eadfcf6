#include "zelcfg_toolkit/files/file_kind.h"

#include <algorithm>
#include <cstring>

#include "zelcfg.h"
#include "zelcfg_toolkit/files/tool_error.h"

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

// A line's cues stand in its first fields: the line keyword, and the fourth to sixth fields
// of an STN line (where the group keyword, or ENABLE and DISABLE, stand); only the station
// list's INFO line, which carries two times (twenty fields), is told by its field count.
constexpr size_t kCueFields = 6;
// The fields of an STN line up to its station list cue (ENABLE or DISABLE in the fifth).
constexpr size_t kStationListStnFields = 5;
constexpr size_t kStationListInfoFields = 11;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// One field of a line without the blanks around it.
struct Field {
  const char* text = nullptr;
  size_t length = 0;

  // The field spells `word` (upper case) in any case.
  template <size_t N>
  bool Is(const char (&word)[N]) const {
    if (length != N - 1) return false;
    for (size_t i = 0; i < length; ++i) {
      const char c = text[i];
      if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != word[i]) return false;
    }
    return true;
  }
  bool IsGroup() const {
    char word[24];
    if (length == 0 || length >= sizeof word) return false;
    std::memcpy(word, text, length);
    word[length] = '\0';
    uint16_t group = 0;
    return ZelGroupFromName(word, &group) == 0;
  }
};

Field Trimmed(const char* begin, const char* end) {
  while (begin < end && IsBlank(*begin)) ++begin;
  while (end > begin && IsBlank(end[-1])) --end;
  return Field{begin, static_cast<size_t>(end - begin)};
}

// The first `max` fields of the line at `text` (`length` bytes) into `fields`; the number of
// fields, counted up to `countTo`.
size_t SplitHead(const char* text, size_t length, Field* fields, size_t max, size_t countTo) {
  const char* end = text + length;
  const char* start = text;
  size_t n = 0;
  for (;;) {
    const void* comma = std::memchr(start, ',', static_cast<size_t>(end - start));
    const char* stop = comma != nullptr ? static_cast<const char*>(comma) : end;
    if (n < max) fields[n] = Trimmed(start, stop);
    ++n;
    if (comma == nullptr || n >= countTo) return n;
    start = stop + 1;
  }
}

// Whether the line from `p` to `end` may be an STN, CMNT or INFO line, the only lines that
// can still change the answer once a target cue is seen: its first byte after the blanks
// is an S, C or I.
bool MayCueStationList(const char* p, const char* end) {
  while (p < end && IsBlank(*p)) ++p;
  if (p == end) return false;
  const char c = *p;
  return c == 'S' || c == 's' || c == 'C' || c == 'c' || c == 'I' || c == 'i';
}

}  // namespace

void KindScanner::Feed(const char* data, size_t size) {
  if (decided_) return;
  // The lines before a NUL byte are read as any others: a station list cue among them
  // decides. Without one, the NUL makes the kind unknown, wherever the blocks split.
  const void* nul = std::memchr(data, '\0', size);
  if (nul == nullptr) {
    ReadLines(data, size);
    return;
  }
  ReadLines(data, static_cast<size_t>(static_cast<const char*>(nul) - data));
  if (!decided_) {
    hasNul_ = true;
    decided_ = true;
  }
}

void KindScanner::ReadLines(const char* data, size_t size) {
  const char* p = data;
  const char* end = data + size;
  while (p < end && !decided_) {
    const void* found = std::memchr(p, '\n', static_cast<size_t>(end - p));
    const char* lineEnd = found != nullptr ? static_cast<const char*>(found) : end;
    if (lineOpen_ || found == nullptr) {
      // A line that began in an earlier block, or goes on in the next: its head is kept.
      const size_t room = kLineHead - std::min(kLineHead, head_.size());
      head_.append(p, std::min(room, static_cast<size_t>(lineEnd - p)));
      lineOpen_ = found == nullptr;
      if (!lineOpen_) {
        NoteLine(head_.data(), head_.size());
        head_.clear();
      }
    } else if (!target_ || MayCueStationList(p, lineEnd)) {
      NoteLine(p, static_cast<size_t>(lineEnd - p));
    }
    p = lineEnd + 1;
  }
}

void KindScanner::NoteLine(const char* text, size_t length) {
  length = std::min(length, kLineHead);
  // A carriage return ends what is read of the line (CR LF line ends).
  const void* cr = std::memchr(text, '\r', length);
  if (cr != nullptr) length = static_cast<size_t>(static_cast<const char*>(cr) - text);
  const Field line = Trimmed(text, text + length);
  if (line.length == 0 || line.text[0] == '#') return;

  // The key first; only STN and INFO lines are split further, as far as their cue needs.
  // Once a target cue is seen, only a station list cue can change the answer: an STN line
  // is then read to its fifth field, its group keyword not looked up.
  Field f[kCueFields];
  SplitHead(line.text, line.length, f, 1, 1);
  const bool stn = f[0].Is("STN");
  const bool info = !stn && f[0].Is("INFO");
  const size_t stnFields = target_ ? kStationListStnFields : kCueFields;
  const size_t fields = stn ? SplitHead(line.text, line.length, f, stnFields, stnFields)
                        : info ? SplitHead(line.text, line.length, f, 1, kStationListInfoFields)
                               : 1;
  if (stn) {
    if (fields > 4 && (f[4].Is("ENABLE") || f[4].Is("DISABLE"))) {
      stations_ = true;
    } else if (target_) {
      // Already a target station file, unless a station list cue comes.
    } else if (fields > 5 && f[5].IsGroup()) {
      target_ = true;
    } else if (fields > 3 && f[3].IsGroup()) {
      types_ = true;
    }
  } else if (f[0].Is("CMNT")) {
    stations_ = true;
  } else if (info) {
    if (fields >= kStationListInfoFields) stations_ = true; else target_ = true;
  } else if (f[0].Is("PROJECT") || f[0].Is("LOG") || f[0].Is("REMOTE") || f[0].Is("TBC") ||
             f[0].Is("STNI")) {
    target_ = true;
  }
  // A station list cue wins over every other: nothing later changes the answer.
  if (stations_) decided_ = true;
}

FileKind KindScanner::Finish() {
  if (lineOpen_ && !decided_) NoteLine(head_.data(), head_.size());  // no line end at the end
  lineOpen_ = false;
  head_.clear();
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
