// An open document of the language server: the bytes the library reads for it (the editor's
// text in code page 932, its line ends as they stand), its lines under the protocol's line
// ends, and the mapping between the library's lines and byte columns and the editor's lines
// and UTF-16 positions.
#ifndef ZELCFG_TOOL_LSP_DOCUMENT_H_
#define ZELCFG_TOOL_LSP_DOCUMENT_H_

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "zelcfg_toolkit/files/file_kind.h"

namespace zelcfg_tool {

// The line ends of the protocol: CR LF, LF and a CR alone all end a line.
enum class LineEnd : uint8_t { kNone, kLf, kCrLf, kCr };

// One line of the editor: code page 932 bytes, without its line end.
struct DocLine {
  std::string bytes;
  LineEnd end = LineEnd::kNone;
  // The UTF-16 column of every byte and of the end (bytes.size() + 1 entries); empty when
  // the line is ASCII only and the two columns agree.
  std::vector<uint32_t> utf16;

  uint32_t Utf16Length() const;
  // The UTF-16 column of byte column `byte` (0-based), clamped to the end of the line.
  uint32_t Utf16Column(size_t byte) const;
  // The byte column where the character at UTF-16 column `column` starts (the end for a
  // column at or past it; the next character for a column inside a surrogate pair).
  size_t ByteColumn(uint32_t column) const;
};

// One comma-separated field of a line: its byte range between the commas and its text
// without the blanks and tabs around it, as the loaders read it.
struct LineField {
  size_t begin;     // first byte of the trimmed text (where an empty field stands)
  size_t end;       // just past the trimmed text
  size_t rawBegin;  // just after the comma before it (0 for the first field)
  size_t rawEnd;    // at the comma after it (the line's end for the last field)
  std::string text;
};

// The fields of a line. A comment line (empty, blank or starting with "#") has none.
std::vector<LineField> SplitLineFields(const std::string& line);

// The field's text in upper case, as keywords are compared.
std::string UpperText(const std::string& text);

// A place in the document: a line of the editor and a byte column of its bytes.
struct DocPlace {
  size_t line;
  size_t byte;
};

// The first byte of every line the library reads in `bytes`: a line ends at LF (a CR LF pair
// counting as one character, a CR alone being an ordinary one), and a line longer than 2047
// characters is read as pieces of 2047, each a line of its own.
std::vector<size_t> LibraryLineStarts(const std::string& bytes);

// The library's bytes of UTF-8 text (code page 932; a character without a form there keeps
// its UTF-8 bytes).
std::string LibraryBytesOfUtf8(const std::string& utf8);

class Document {
 public:
  Document(const std::string& uri, const std::string& utf8Text);

  // Takes a new full text.
  void Replace(const std::string& utf8Text);
  // Replaces the text between two places (in the editor's positions: lines and UTF-16
  // columns, `from` not after `to`) with `utf8Text`. False, and nothing changed, when a
  // place is past the document's last line or past the end of its line.
  bool Change(size_t fromLine, uint32_t fromColumn, size_t toLine, uint32_t toColumn,
              const std::string& utf8Text);

  const std::string& uri() const { return uri_; }
  // The document as the library reads it: the converted lines, each with its line end.
  const std::string& libraryBytes() const { return bytes_; }
  const std::vector<DocLine>& lines() const { return lines_; }
  FileKind kind() const { return kind_; }

  // Where byte column `column` (0-based) of the library's line `line` (1-based) stands; a
  // column past that line's end stands at its end.
  DocPlace PlaceOfLibraryColumn(size_t line, size_t column) const;
  // The number of lines the library reads.
  size_t LibraryLineCount() const { return libraryLines_.size(); }

  // The line of the first STN line of the station at this bus address, or -1.
  int StationLine(uint32_t domain, uint32_t station) const;

 private:
  // Derives the bytes from the lines, then reindexes.
  void Refresh();
  // Derives the line starts, the library's lines and the kind from the lines and the bytes.
  void Reindex();
  void IndexStations() const;

  std::string uri_;
  std::string bytes_;
  std::vector<DocLine> lines_;
  std::vector<size_t> lineStarts_;     // the first byte of each line of lines_ in bytes_
  std::vector<size_t> libraryLines_;   // the first byte of each line the library reads
  std::vector<size_t> libraryDocLines_;  // the line of lines_ where each of those starts
  FileKind kind_ = FileKind::kUnknown;
  mutable bool stationsIndexed_ = false;
  mutable std::map<uint32_t, int> stationLines_;  // (domain << 16 | station) -> line
};

// The bus address fields of an STN line and the first field after them (the domain number's
// index: 1 in a target station file, 7 in a station list; 0 when STN lines carry none).
size_t StnDomainField(FileKind kind);

// A field that holds a number as the loaders read one: digits only, the empty field 0.
bool FieldNumber(const LineField& field, uint32_t* value);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_LSP_DOCUMENT_H_
