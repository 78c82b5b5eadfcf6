#include "protocol/document.h"

#include <cctype>

#include "zelcfg_toolkit/text/text_encoding.h"

namespace zelcfg_tool {

namespace {

// The length of the UTF-8 sequence that starts with `lead`; 1 for a byte that starts none,
// which is then taken as one character of its own.
size_t Utf8Length(const std::string& s, size_t i) {
  unsigned char lead = static_cast<unsigned char>(s[i]);
  size_t n = lead < 0xC2 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 1;
  if (i + n > s.size()) return 1;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  return n;
}

bool IsAscii(const std::string& s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// Converts one UTF-8 line to the library's bytes, recording the UTF-16 column of each byte.
// A character without a code page 932 form keeps its UTF-8 bytes.
DocLine ConvertLine(const std::string& utf8) {
  DocLine line;
  if (IsAscii(utf8)) {
    line.bytes = utf8;
    return line;
  }
  uint32_t column = 0;
  for (size_t i = 0; i < utf8.size();) {
    size_t n = Utf8Length(utf8, i);
    size_t before = line.bytes.size();
    if (n == 1 || !AppendLibraryChar(&utf8[i], n, &line.bytes))
      line.bytes.append(utf8, i, n);
    line.utf16.resize(line.bytes.size(), column);
    for (size_t b = before; b < line.bytes.size(); ++b) line.utf16[b] = column;
    column += n == 4 ? 2 : 1;  // characters beyond U+FFFF take a surrogate pair
    i += n;
  }
  line.utf16.push_back(column);
  return line;
}

// The first byte at or after `i` that is no blank or tab (the line's end when none is).
size_t SkipBlanks(const std::string& s, size_t i) {
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  return i;
}

// True when the line's first field is `word` (upper case), in any case.
bool FirstFieldIs(const std::string& line, const char* word) {
  size_t i = SkipBlanks(line, 0);
  for (; *word != '\0'; ++word, ++i)
    if (i >= line.size() || std::toupper(static_cast<unsigned char>(line[i])) != *word)
      return false;
  i = SkipBlanks(line, i);
  return i == line.size() || line[i] == ',';
}

// True for a TBC or STNI line: the bulk of a file, and all alike for telling its kind.
bool IsUnitOrInfoLine(const std::string& line) {
  return FirstFieldIs(line, "TBC") || FirstFieldIs(line, "STNI");
}

// The kind of the document as DetectFileKind tells it. TBC and STNI lines only ever say
// "target station file", so one of them is handed on and the others are skipped: the
// answer is the same, and a change of a large document does not pay for scanning them all.
FileKind KindOfLines(const std::vector<DocLine>& lines, bool hasNul) {
  if (hasNul) return FileKind::kUnknown;
  std::string cues;
  bool unitLineSeen = false;
  for (const DocLine& l : lines) {
    if (IsUnitOrInfoLine(l.bytes)) {
      if (unitLineSeen) continue;
      unitLineSeen = true;
    }
    cues += l.bytes;
    cues += '\n';
  }
  return DetectFileKind(cues);
}

}  // namespace

uint32_t DocLine::Utf16Length() const {
  return utf16.empty() ? static_cast<uint32_t>(bytes.size()) : utf16.back();
}

uint32_t DocLine::Utf16Column(size_t byte) const {
  if (byte > bytes.size()) byte = bytes.size();
  return utf16.empty() ? static_cast<uint32_t>(byte) : utf16[byte];
}

size_t DocLine::ByteColumn(uint32_t column) const {
  if (utf16.empty()) return column < bytes.size() ? column : bytes.size();
  for (size_t b = 0; b < bytes.size(); ++b)
    if (utf16[b] >= column) return b;
  return bytes.size();
}

std::vector<LineField> SplitLineFields(const std::string& line) {
  std::vector<LineField> fields;
  size_t first = line.find_first_not_of(" \t");
  if (first == std::string::npos || line[first] == '#') return fields;
  size_t start = 0;
  for (;;) {
    size_t comma = line.find(',', start);
    size_t stop = comma == std::string::npos ? line.size() : comma;
    size_t b = start;
    while (b < stop && (line[b] == ' ' || line[b] == '\t')) ++b;
    size_t e = stop;
    while (e > b && (line[e - 1] == ' ' || line[e - 1] == '\t')) --e;
    fields.push_back(LineField{b, e, start, stop, line.substr(b, e - b)});
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return fields;
}

std::string UpperText(const std::string& text) {
  std::string s = text;
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool FieldNumber(const LineField& field, uint32_t* value) {
  uint64_t n = 0;
  for (char c : field.text) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + static_cast<uint64_t>(c - '0');
    if (n > 0xFFFFFFFFu) n = 0xFFFFFFFFu;
  }
  *value = static_cast<uint32_t>(n);
  return true;
}

size_t StnDomainField(FileKind kind) {
  switch (kind) {
    case FileKind::kTarget: return 1;
    case FileKind::kStations: return 7;
    default: return 0;
  }
}

Document::Document(const std::string& uri, const std::string& utf8Text) : uri_(uri) {
  Replace(utf8Text);
}

void Document::Replace(const std::string& utf8Text) {
  utf8_ = utf8Text;
  lines_.clear();
  bytes_.clear();
  size_t start = 0;
  for (;;) {
    size_t nl = utf8_.find('\n', start);
    size_t stop = nl == std::string::npos ? utf8_.size() : nl;
    size_t end = stop > start && utf8_[stop - 1] == '\r' ? stop - 1 : stop;
    lines_.push_back(ConvertLine(utf8_.substr(start, end - start)));
    if (lines_.size() > 1) bytes_ += '\n';
    bytes_ += lines_.back().bytes;
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  kind_ = KindOfLines(lines_, bytes_.find('\0') != std::string::npos);
  IndexStations();
}

void Document::IndexStations() {
  stationLines_.clear();
  const size_t d = StnDomainField(kind_);
  if (d == 0) return;
  for (size_t i = 0; i < lines_.size(); ++i) {
    const std::string& b = lines_[i].bytes;
    // Most lines are TBC and STNI lines: look at the fields of STN lines only.
    if (!FirstFieldIs(b, "STN")) continue;
    std::vector<LineField> f = SplitLineFields(b);
    uint32_t domain, station;
    if (f.size() <= d + 1 || !FieldNumber(f[d], &domain) ||
        !FieldNumber(f[d + 1], &station))
      continue;
    stationLines_.emplace((domain << 16) | (station & 0xFFFF), static_cast<int>(i));
  }
}

int Document::StationLine(uint32_t domain, uint32_t station) const {
  auto it = stationLines_.find((domain << 16) | (station & 0xFFFF));
  return it == stationLines_.end() ? -1 : it->second;
}

}  // namespace zelcfg_tool
