#include "protocol/document.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>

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

// The text of a line end.
const char* LineEndText(LineEnd end) {
  switch (end) {
    case LineEnd::kLf: return "\n";
    case LineEnd::kCrLf: return "\r\n";
    case LineEnd::kCr: return "\r";
    case LineEnd::kNone: break;
  }
  return "";
}

// Splits UTF-8 text at the protocol's line ends and converts each line. There is always a
// line: the one after the last line end, empty when the text ends with one.
std::vector<DocLine> ConvertText(const std::string& utf8) {
  std::vector<DocLine> lines;
  size_t start = 0;
  for (;;) {
    size_t stop = utf8.find_first_of("\r\n", start);
    if (stop == std::string::npos) {
      lines.push_back(ConvertLine(utf8.substr(start)));
      return lines;
    }
    lines.push_back(ConvertLine(utf8.substr(start, stop - start)));
    if (utf8[stop] == '\n') {
      lines.back().end = LineEnd::kLf;
      start = stop + 1;
    } else if (stop + 1 < utf8.size() && utf8[stop + 1] == '\n') {
      lines.back().end = LineEnd::kCrLf;
      start = stop + 2;
    } else {
      lines.back().end = LineEnd::kCr;
      start = stop + 1;
    }
  }
}

// The UTF-16 column of every byte of the line and of its end.
std::vector<uint32_t> ColumnsOf(const DocLine& line) {
  if (!line.utf16.empty()) return line.utf16;
  std::vector<uint32_t> columns(line.bytes.size() + 1);
  for (size_t b = 0; b < columns.size(); ++b) columns[b] = static_cast<uint32_t>(b);
  return columns;
}

// The first `byte` bytes of a line, without a line end.
DocLine Prefix(const DocLine& line, size_t byte) {
  DocLine head;
  head.bytes = line.bytes.substr(0, byte);
  if (!line.utf16.empty()) head.utf16.assign(line.utf16.begin(), line.utf16.begin() + byte + 1);
  return head;
}

// Appends the bytes of `from` from byte `byte` on to `to`, their columns following on.
void AppendFrom(DocLine* to, const DocLine& from, size_t byte) {
  if (to->utf16.empty() && from.utf16.empty()) {
    to->bytes.append(from.bytes, byte, std::string::npos);
    return;
  }
  std::vector<uint32_t> columns = ColumnsOf(*to);
  const std::vector<uint32_t> added = ColumnsOf(from);
  const uint32_t base = columns.back() - added[byte];
  columns.pop_back();
  for (size_t b = byte; b < added.size(); ++b) columns.push_back(added[b] + base);
  to->bytes.append(from.bytes, byte, std::string::npos);
  to->utf16 = std::move(columns);
}

// Makes line `i` end with CR LF when it ends with a lone CR and the next line is nothing but
// an LF: the two were one line end in the text.
void JoinCrLf(std::vector<DocLine>* lines, size_t i) {
  if (i + 1 >= lines->size()) return;
  DocLine& line = (*lines)[i];
  const DocLine& next = (*lines)[i + 1];
  if (line.end != LineEnd::kCr || !next.bytes.empty() || next.end != LineEnd::kLf) return;
  line.end = LineEnd::kCrLf;
  lines->erase(lines->begin() + static_cast<std::ptrdiff_t>(i) + 1);
}

// The first byte at or after `i` that is no blank or tab (the line's end when none is).
size_t SkipBlanks(const std::string& s, size_t i) {
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  return i;
}

// A letter in upper case, as keywords are compared (the locale plays no part).
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// True when the line's first field is `word` (upper case), in any case.
bool FirstFieldIs(const std::string& line, const char* word) {
  size_t i = SkipBlanks(line, 0);
  for (; *word != '\0'; ++word, ++i)
    if (i >= line.size() || AsciiUpper(line[i]) != *word)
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
  KindScanner scanner;
  bool unitLineSeen = false;
  for (const DocLine& l : lines) {
    if (IsUnitOrInfoLine(l.bytes)) {
      if (unitLineSeen) continue;
      unitLineSeen = true;
    }
    scanner.Feed(l.bytes.data(), l.bytes.size());
    scanner.Feed("\n", 1);
    if (scanner.Decided()) break;
  }
  return scanner.Finish();
}

}  // namespace

std::vector<size_t> LibraryLineStarts(const std::string& bytes) {
  constexpr size_t kPiece = 2047;  // characters of a line the library reads at once
  std::vector<size_t> starts;
  size_t start = 0;
  while (start < bytes.size()) {
    const void* lf = std::memchr(bytes.data() + start, '\n', bytes.size() - start);
    const size_t next = lf == nullptr ? bytes.size()
                                      : static_cast<size_t>(static_cast<const char*>(lf) - bytes.data()) + 1;
    // The characters of the line, its CR LF counting as one.
    size_t characters = next - start;
    if (lf != nullptr && next - start >= 2 && bytes[next - 2] == '\r') --characters;
    for (size_t piece = 0; piece * kPiece < characters; ++piece) starts.push_back(start + piece * kPiece);
    start = next;
  }
  if (starts.empty()) starts.push_back(0);
  return starts;
}

std::string LibraryBytesOfUtf8(const std::string& utf8) { return ConvertLine(utf8).bytes; }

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
  lines_ = ConvertText(utf8Text);
  Refresh();
}

bool Document::Change(size_t fromLine, uint32_t fromColumn, size_t toLine, uint32_t toColumn,
                      const std::string& utf8Text) {
  if (toLine >= lines_.size() || fromLine > toLine) return false;
  const DocLine& first = lines_[fromLine];
  const DocLine& last = lines_[toLine];
  if (fromColumn > first.Utf16Length() || toColumn > last.Utf16Length()) return false;
  const size_t fromByte = first.ByteColumn(fromColumn);
  const size_t toByte = last.ByteColumn(toColumn);
  if (fromLine == toLine && fromByte > toByte) return false;
  std::vector<DocLine> middle = ConvertText(utf8Text);
  DocLine head = Prefix(first, fromByte);
  AppendFrom(&head, middle.front(), 0);
  head.end = middle.front().end;
  middle.front() = std::move(head);
  DocLine& tail = middle.back();
  AppendFrom(&tail, last, toByte);
  tail.end = last.end;
  const size_t count = middle.size();
  // The bytes of the lines replaced, and those of the new ones in their place; the CR LF
  // joins below change no byte.
  const size_t byteFrom = lineStarts_[fromLine];
  const size_t byteTo = lineStarts_[toLine] + last.bytes.size() + std::strlen(LineEndText(last.end));
  std::string replacement;
  for (const DocLine& l : middle) {
    replacement += l.bytes;
    replacement += LineEndText(l.end);
  }
  bytes_.replace(byteFrom, byteTo - byteFrom, replacement);
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(fromLine),
               lines_.begin() + static_cast<std::ptrdiff_t>(toLine) + 1);
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(fromLine),
                std::make_move_iterator(middle.begin()), std::make_move_iterator(middle.end()));
  // A CR that now stands before an LF makes one line end with it: at the line before the
  // change, or where the new text's lines meet.
  for (size_t i = fromLine + count; i-- > (fromLine > 0 ? fromLine - 1 : 0);) JoinCrLf(&lines_, i);
  Reindex();
  return true;
}

void Document::Refresh() {
  size_t size = 0;
  for (const DocLine& l : lines_) size += l.bytes.size() + 2;
  bytes_.clear();
  bytes_.reserve(size);
  for (const DocLine& l : lines_) {
    bytes_ += l.bytes;
    bytes_ += LineEndText(l.end);
  }
  Reindex();
}

void Document::Reindex() {
  lineStarts_.resize(lines_.size());
  size_t start = 0;
  for (size_t i = 0; i < lines_.size(); ++i) {
    lineStarts_[i] = start;
    start += lines_[i].bytes.size() + std::strlen(LineEndText(lines_[i].end));
  }
  libraryLines_ = LibraryLineStarts(bytes_);
  // Both lists of starts ascend: one walk finds each library line's editor line.
  libraryDocLines_.resize(libraryLines_.size());
  size_t docLine = 0;
  for (size_t i = 0; i < libraryLines_.size(); ++i) {
    while (docLine + 1 < lineStarts_.size() && lineStarts_[docLine + 1] <= libraryLines_[i]) ++docLine;
    libraryDocLines_[i] = docLine;
  }
  kind_ = KindOfLines(lines_, bytes_.find('\0') != std::string::npos);
  stationsIndexed_ = false;  // indexed again when asked: most changes are never asked
}

DocPlace Document::PlaceOfLibraryColumn(size_t line, size_t column) const {
  if (line == 0 || line > libraryLines_.size()) {
    const size_t lastLine = lines_.size() - 1;
    return DocPlace{lastLine, lines_[lastLine].bytes.size()};
  }
  const size_t lineEnd = line < libraryLines_.size() ? libraryLines_[line] : bytes_.size();
  const size_t offset = std::min(libraryLines_[line - 1] + column, lineEnd);
  // The editor's line that holds the offset: the last one starting at or before it, from
  // the one where the library's line starts (further only after lone CRs).
  size_t docLine = libraryDocLines_[line - 1];
  while (docLine + 1 < lineStarts_.size() && lineStarts_[docLine + 1] <= offset) ++docLine;
  const size_t byte = std::min(offset - lineStarts_[docLine], lines_[docLine].bytes.size());
  return DocPlace{docLine, byte};
}

void Document::IndexStations() const {
  stationLines_.clear();
  stationsIndexed_ = true;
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
  if (!stationsIndexed_) IndexStations();
  auto it = stationLines_.find((domain << 16) | (station & 0xFFFF));
  return it == stationLines_.end() ? -1 : it->second;
}

}  // namespace zelcfg_tool
