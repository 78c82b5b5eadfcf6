// An open document of the language server: the editor's UTF-8 text, the bytes the library
// reads for it and the mapping between the library's byte columns and the editor's UTF-16
// positions.
#ifndef ZELCFG_TOOL_LSP_DOCUMENT_H_
#define ZELCFG_TOOL_LSP_DOCUMENT_H_

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "zelcfg_toolkit/files/file_kind.h"

namespace zelcfg_tool {

// One line as the library reads it: code page 932 bytes, without its line end.
struct DocLine {
  std::string bytes;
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

class Document {
 public:
  Document(const std::string& uri, const std::string& utf8Text);

  // Takes a new full text (full-document synchronisation).
  void Replace(const std::string& utf8Text);

  const std::string& uri() const { return uri_; }
  const std::string& utf8Text() const { return utf8_; }
  // The document as the library reads it: the converted lines joined by LF.
  const std::string& libraryBytes() const { return bytes_; }
  const std::vector<DocLine>& lines() const { return lines_; }
  FileKind kind() const { return kind_; }

  // The line of the first STN line of the station at this bus address, or -1.
  int StationLine(uint32_t domain, uint32_t station) const;

 private:
  void IndexStations();

  std::string uri_;
  std::string utf8_;
  std::string bytes_;
  std::vector<DocLine> lines_;
  FileKind kind_ = FileKind::kUnknown;
  std::map<uint32_t, int> stationLines_;  // (domain << 16 | station) -> line
};

// The bus address fields of an STN line and the first field after them (the domain number's
// index: 1 in a target station file, 7 in a station list; 0 when STN lines carry none).
size_t StnDomainField(FileKind kind);

// A field that holds a number as the loaders read one: digits only, the empty field 0.
bool FieldNumber(const LineField& field, uint32_t* value);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_LSP_DOCUMENT_H_
