#include "handlers/stored_encoding.h"

#include <exception>

#include "protocol/file_uri.h"
#include "zelcfg.h"
#include "zelcfg_toolkit/files/input_file.h"

namespace zelcfg_tool {

namespace {

bool IsEncodingWarning(const Fault& f) {
  return f.severity == ZEL_SEVERITY_WARNING &&
         (f.code == ZEL_WARN_UTF8_BOM || f.code == ZEL_WARN_WIDE_ENCODING ||
          f.code == ZEL_WARN_UTF8_TEXT);
}

// The document's byte column (1-based) of the stored UTF-8 line's byte column `column`.
int DocumentColumn(const std::string& utf8Line, int column) {
  if (column <= 1) return column;
  const std::string before = utf8Line.substr(0, static_cast<size_t>(column - 1));
  return static_cast<int>(LibraryBytesOfUtf8(before).size()) + 1;
}

// The record placed in the document (see StoredEncodingWarnings).
Fault Placed(Fault f, const std::string& lineText) {
  if (f.code == ZEL_WARN_UTF8_TEXT) {
    f.endColumn = DocumentColumn(lineText, f.endColumn);
    f.column = DocumentColumn(lineText, f.column);
  } else {
    f.line = 1;
    f.column = f.endColumn = 1;
  }
  return f;
}

// Line `line` (1-based) of `bytes` as the library reads it, without its line end.
std::string LibraryLine(const std::string& bytes, const std::vector<size_t>& starts, int line) {
  if (line <= 0 || static_cast<size_t>(line) > starts.size()) return "";
  const size_t begin = starts[static_cast<size_t>(line - 1)];
  const size_t end = static_cast<size_t>(line) < starts.size() ? starts[static_cast<size_t>(line)]
                                                               : bytes.size();
  std::string text = bytes.substr(begin, end - begin);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

}  // namespace

std::vector<Fault> StoredEncodingWarnings(const Document& doc) {
  std::string path, bytes;
  if (!PathOfFileUri(doc.uri(), &path)) return {};
  try {
    bytes = ReadInputFile(path);
  } catch (const std::exception&) {
    return {};  // not saved yet, or not readable: the editor's text is all there is
  }
  if (bytes == doc.libraryBytes()) return {};  // the document's own check says it all
  // The warnings are the same in every kind's check; a file whose kind the document does
  // not show (UTF-16 read as single bytes) is checked as a target station file.
  const FileKind kind = doc.kind() == FileKind::kUnknown ? FileKind::kTarget : doc.kind();
  std::vector<Fault> faults, warnings;
  ExamineBytes(kind, path, bytes, &faults);
  std::vector<size_t> starts;
  for (const Fault& f : faults) {
    if (!IsEncodingWarning(f)) continue;
    if (starts.empty()) starts = LibraryLineStarts(bytes);
    warnings.push_back(Placed(f, LibraryLine(bytes, starts, f.line)));
  }
  return warnings;
}

std::vector<Fault> NotAmong(const std::vector<Fault>& stored, const std::vector<Fault>& own) {
  std::vector<Fault> kept;
  for (const Fault& s : stored) {
    bool known = false;
    for (const Fault& o : own) known = known || (o.severity == s.severity && o.code == s.code);
    if (!known) kept.push_back(s);
  }
  return kept;
}

}  // namespace zelcfg_tool
