#include "handlers/diagnostics.h"

#include <unordered_map>

#include "zelcfg.h"
#include "zelcfg_toolkit/faults/fault_records.h"
#include "zelcfg_toolkit/files/config_files.h"
#include "zelcfg_toolkit/text/text_encoding.h"

namespace zelcfg_tool {

namespace {

constexpr int kLspError = 1;
constexpr int kLspWarning = 2;

// The record's message as UTF-8. The library's own message bytes and the texts of the
// document it quotes (a station name that is cut) share one encoding, code page 932, since
// the server handed the library the document in it; converted together they give the
// editor readable text, where pszMessageUtf8 would show the quoted bytes as \xNN.
std::string MessageText(const ZELFAULT& f) {
  if (f.pszMessage != nullptr && f.pszMessage[0] != '\0') return Utf8FromLibrary(f.pszMessage);
  if (f.pszMessageUtf8 != nullptr && f.pszMessageUtf8[0] != '\0') return f.pszMessageUtf8;
  return "fault " + std::to_string(f.lCode);
}

void ZEL_STDCALL CollectFault(const ZELFAULT* f, void* context) {
  auto* faults = static_cast<std::vector<Fault>*>(context);
  Fault copy{f->lSeverity, f->lCode, f->lLine, f->lColumn, f->lEndColumn, f->lRelatedLine,
             f->lRelatedKind, MessageText(*f), {}, 0, "", ""};
  for (uint32_t i = 0; i < f->dwSuggestionCount && i < ZEL_MAX_SUGGESTIONS; ++i)
    if (f->apszSuggestions[i] != nullptr) copy.suggestions.emplace_back(f->apszSuggestions[i]);
  if (f->lSeverity == ZEL_SEVERITY_WARNING && f->lCode == ZEL_WARN_TEXT_CUT) {
    copy.limit = f->lLimit;
    copy.kept = f->pszKept != nullptr ? f->pszKept : "";
    copy.keptWhole = f->pszKeptWhole != nullptr ? f->pszKeptWhole : "";
  }
  faults->push_back(std::move(copy));
}

template <class Info>
int32_t ExamineWith(const std::string& name, const std::string& bytes, std::vector<Fault>* faults) {
  Info info;
  return info.ExamineBufferFaults(name.c_str(), bytes.data(), static_cast<uint32_t>(bytes.size()),
                                  CollectFault, faults);
}

// Writes diagnostics as JSON text directly: a file in which every line has a fault gives
// tens of thousands of them, and building a JSON tree of each would cost more than the
// check itself.
class DiagnosticWriter {
 public:
  DiagnosticWriter(const Document& doc, const std::string& ruleDocs)
      : doc_(doc), uri_(Quoted(doc.uri())), ruleDocs_(ruleDocs) {}

  void Write(const Fault& f, std::string* out) {
    *out += "{\"range\":";
    AppendRange(FaultRange(doc_, f), out);
    *out += ",\"severity\":";
    const bool shownAsWarning = f.severity == ZEL_SEVERITY_WARNING && !f.raised;
    *out += std::to_string(shownAsWarning ? kLspWarning : kLspError);
    const std::string id = CodeId(f.severity == ZEL_SEVERITY_WARNING, f.code);
    *out += ",\"code\":\"" + id + "\"";
    // The rules' pages are those of the warnings; a fault's message is its description.
    if (!ruleDocs_.empty() && f.severity == ZEL_SEVERITY_WARNING)
      *out += ",\"codeDescription\":{\"href\":" + Quoted(ruleDocs_ + id + ".md") + "}";
    *out += ",\"source\":\"zelcfg\",\"message\":";
    *out += Cached(f.message);
    AppendRelated(f, out);
    if (!f.suggestions.empty()) {
      *out += ",\"data\":{\"suggestions\":";
      *out += DumpJson(f.suggestions);
      *out += "}";
    }
    *out += "}";
  }

 private:
  static std::string Quoted(const std::string& text) { return DumpJson(json(text)); }

  // Messages repeat from fault to fault: each is quoted once.
  const std::string& Cached(const std::string& text) {
    auto it = quoted_.find(text);
    if (it == quoted_.end()) it = quoted_.emplace(text, Quoted(text)).first;
    return it->second;
  }

  static void AppendPosition(size_t line, uint32_t character, std::string* out) {
    *out += "{\"line\":" + std::to_string(line) + ",\"character\":" + std::to_string(character) + "}";
  }

  static void AppendRange(const LspRange& r, std::string* out) {
    *out += "{\"start\":";
    AppendPosition(r.startLine, r.startCharacter, out);
    *out += ",\"end\":";
    AppendPosition(r.endLine, r.endCharacter, out);
    *out += "}";
  }

  // The related line: where the first definition or the rejected station line stands.
  void AppendRelated(const Fault& f, std::string* out) {
    if (f.relatedLine <= 0 || static_cast<size_t>(f.relatedLine) > doc_.LibraryLineCount()) return;
    const size_t line = doc_.PlaceOfLibraryColumn(static_cast<size_t>(f.relatedLine), 0).line;
    const char* what = f.relatedKind == ZEL_RELATED_REJECTED_STATION
                           ? "the rejected STN line of this station"
                           : "the first definition";
    *out += ",\"relatedInformation\":[{\"location\":{\"uri\":" + uri_ + ",\"range\":";
    AppendRange(ByteRange(doc_, line, 0, doc_.lines()[line].bytes.size()), out);
    *out += "},\"message\":" + Quoted(what) + "}]";
  }

  const Document& doc_;
  std::string uri_;
  std::string ruleDocs_;
  std::unordered_map<std::string, std::string> quoted_;
};

}  // namespace

int32_t ExamineBytes(FileKind kind, const std::string& name, const std::string& bytes,
                     std::vector<Fault>* faults) {
  switch (kind) {
    case FileKind::kTarget: return ExamineWith<ZelTgtStnInfo>(name, bytes, faults);
    case FileKind::kStations: return ExamineWith<ZelStnInfo>(name, bytes, faults);
    case FileKind::kTypes: return ExamineWith<ZelStnTypeInfo>(name, bytes, faults);
    case FileKind::kUnknown: break;
  }
  return 0;
}

std::vector<Fault> ExamineDocument(const Document& doc) {
  std::vector<Fault> faults;
  int32_t result = ExamineBytes(doc.kind(), doc.uri(), doc.libraryBytes(), &faults);
  if (result < 0 && faults.empty())
    faults.push_back(Fault{ZEL_SEVERITY_ERROR, result, 0, 1, 1, 0, ZEL_RELATED_NONE,
                           Utf8FromLibrary(ResultText(result)), {}, 0, "", ""});
  return faults;
}

LspRange FaultRange(const Document& doc, const Fault& f) {
  // A fault of the whole document (a line missing at its end) stands at the end.
  if (f.line <= 0 || static_cast<size_t>(f.line) > doc.LibraryLineCount()) {
    const size_t last = doc.lines().size() - 1;
    const uint32_t end = doc.lines()[last].Utf16Length();
    return LspRange{last, end, last, end};
  }
  const size_t line = static_cast<size_t>(f.line);
  const size_t begin = f.column > 0 ? static_cast<size_t>(f.column - 1) : 0;
  const size_t end = f.endColumn > f.column ? static_cast<size_t>(f.endColumn - 1) : begin;
  const DocPlace from = doc.PlaceOfLibraryColumn(line, begin);
  const DocPlace to = doc.PlaceOfLibraryColumn(line, end);
  return LspRange{from.line, doc.lines()[from.line].Utf16Column(from.byte), to.line,
                  doc.lines()[to.line].Utf16Column(to.byte)};
}

std::string DiagnosticsText(const Document& doc, const std::vector<Fault>& faults,
                            const std::string& ruleDocs) {
  DiagnosticWriter writer(doc, ruleDocs);
  std::string out = "[";
  for (size_t i = 0; i < faults.size(); ++i) {
    if (i > 0) out += ',';
    writer.Write(faults[i], &out);
  }
  out += "]";
  return out;
}

json DiagnosticJson(const Document& doc, const Fault& fault) {
  return json::parse(DiagnosticsText(doc, {fault}, ""))[0];
}

}  // namespace zelcfg_tool
