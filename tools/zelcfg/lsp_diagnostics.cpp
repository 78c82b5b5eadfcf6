#include "lsp_diagnostics.h"

#include "config_files.h"
#include "lsp_text_encoding.h"
#include "zelcfg.h"

namespace zelcfg_tool {

namespace {

constexpr int kLspError = 1;
constexpr int kLspWarning = 2;

void ZEL_STDCALL CollectFault(const ZELFAULT* f, void* context) {
  auto* faults = static_cast<std::vector<Fault>*>(context);
  Fault copy{f->lSeverity, f->lCode, f->lLine, f->lColumn, f->lEndColumn, f->lRelatedLine,
             f->lRelatedKind, f->pszMessageUtf8 != nullptr ? f->pszMessageUtf8 : "", {}};
  for (uint32_t i = 0; i < f->dwSuggestionCount && i < ZEL_MAX_SUGGESTIONS; ++i)
    if (f->apszSuggestions[i] != nullptr) copy.suggestions.emplace_back(f->apszSuggestions[i]);
  faults->push_back(std::move(copy));
}

template <class Info>
int32_t ExamineWith(const Document& doc, std::vector<Fault>* faults) {
  Info info;
  const std::string& bytes = doc.libraryBytes();
  return info.ExamineBufferFaults(doc.uri().c_str(), bytes.data(),
                                  static_cast<uint32_t>(bytes.size()), CollectFault, faults);
}

int32_t ExamineByKind(const Document& doc, std::vector<Fault>* faults) {
  switch (doc.kind()) {
    case FileKind::kTarget: return ExamineWith<ZelTgtStnInfo>(doc, faults);
    case FileKind::kStations: return ExamineWith<ZelStnInfo>(doc, faults);
    case FileKind::kTypes: return ExamineWith<ZelStnTypeInfo>(doc, faults);
    case FileKind::kUnknown: break;
  }
  return 0;
}

// The related line's part of a diagnostic: where the first definition or the rejected
// station line stands.
json RelatedJson(const Document& doc, const Fault& f) {
  size_t line = static_cast<size_t>(f.relatedLine - 1);
  if (f.relatedLine <= 0 || line >= doc.lines().size()) return json();
  const char* what = f.relatedKind == ZEL_RELATED_REJECTED_STATION
                         ? "the rejected STN line of this station"
                         : "the first definition";
  return json::array({{{"location", {{"uri", doc.uri()}, {"range", LineRangeJson(doc, line)}}},
                       {"message", what}}});
}

}  // namespace

std::vector<Fault> ExamineDocument(const Document& doc) {
  std::vector<Fault> faults;
  int32_t result = ExamineByKind(doc, &faults);
  if (result < 0 && faults.empty())
    faults.push_back(Fault{ZEL_SEVERITY_ERROR, result, 0, 1, 1, 0, ZEL_RELATED_NONE,
                           ShiftJisToUtf8(ResultText(result)), {}});
  return faults;
}

json FaultRange(const Document& doc, const Fault& f) {
  if (f.line <= 0 || static_cast<size_t>(f.line) > doc.lines().size())
    return {{"start", PositionJson(0, 0)}, {"end", PositionJson(0, 0)}};
  const size_t line = static_cast<size_t>(f.line - 1);
  const size_t begin = f.column > 0 ? static_cast<size_t>(f.column - 1) : 0;
  const size_t end = f.endColumn > f.column ? static_cast<size_t>(f.endColumn - 1) : begin;
  return ByteRangeJson(doc, line, begin, end);
}

json DiagnosticsJson(const Document& doc, const std::vector<Fault>& faults) {
  json list = json::array();
  for (const Fault& f : faults) {
    json d = {{"range", FaultRange(doc, f)},
              {"severity", f.severity == ZEL_SEVERITY_WARNING ? kLspWarning : kLspError},
              {"code", f.code},
              {"source", "zelcfg"},
              {"message", f.message}};
    json related = RelatedJson(doc, f);
    if (!related.is_null()) d["relatedInformation"] = related;
    if (!f.suggestions.empty()) d["data"] = {{"suggestions", f.suggestions}};
    list.push_back(std::move(d));
  }
  return list;
}

}  // namespace zelcfg_tool
