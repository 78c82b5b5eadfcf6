// textDocument/formatting: the document in the form `zelcfg fmt` gives it, refused when the
// writer would lose something of it.
#include <string>

#include "config_files.h"
#include "input_file.h"
#include "lsp_features.h"
#include "lsp_text_encoding.h"
#include "temp_file.h"
#include "zelcfg.h"

namespace zelcfg_tool {

namespace {

// The reason the document cannot be formatted without loss, or "" when it can: faults make
// the writer refuse it, and warnings mark what it would cut or drop.
std::string RefusalReason(const Document& doc) {
  if (doc.kind() == FileKind::kTypes)
    return "a station type file is only read by the library, never written";
  if (doc.kind() == FileKind::kUnknown)
    return "not recognised as a target station file or a station list file";
  std::vector<Fault> faults = ExamineDocument(doc);
  size_t errors = 0;
  const Fault* warning = nullptr;
  for (const Fault& f : faults) {
    if (f.severity == ZEL_SEVERITY_WARNING) {
      if (warning == nullptr) warning = &f;
    } else {
      ++errors;
    }
  }
  if (errors > 0)
    return "the document has " + std::to_string(errors) + (errors == 1 ? " fault" : " faults") +
           "; formatting would drop what the loader rejects";
  if (warning != nullptr)
    return "formatting would change the content: line " + std::to_string(warning->line) + ": " +
           warning->message;
  return "";
}

// The writer's form of the document's bytes, with LF line ends.
std::string WriterForm(const Document& doc) {
  const std::string& bytes = doc.libraryBytes();
  TempFile temp(".cfg");
  int32_t loaded, saved;
  if (doc.kind() == FileKind::kTarget) {
    ZelTgtStnInfo info;
    loaded = info.LoadBuffer(doc.uri().c_str(), bytes.data(), static_cast<uint32_t>(bytes.size()));
    saved = loaded == 0 ? info.Save(temp.path().c_str(), nullptr) : 0;
  } else {
    ZelStnInfo info;
    loaded = info.LoadBuffer(doc.uri().c_str(), bytes.data(), static_cast<uint32_t>(bytes.size()));
    saved = loaded == 0 ? info.Save(temp.path().c_str()) : 0;
  }
  if (loaded != 0) throw RpcError(kRequestFailed, "the document cannot be loaded (" +
                                                      std::to_string(loaded) + ")");
  if (saved != 0)
    throw RpcError(kRequestFailed, "cannot write the formatted text: " +
                                       ShiftJisToUtf8(ResultText(saved)));
  std::string written = ReadInputFile(temp.path());
  std::string text;
  text.reserve(written.size());
  for (char c : written)
    if (c != '\r') text += c;
  return text;
}

}  // namespace

json FormattingResult(const Document& doc) {
  std::string reason = RefusalReason(doc);
  if (!reason.empty()) throw RpcError(kRequestFailed, "not formatted: " + reason);
  std::string text = ShiftJisToUtf8(WriterForm(doc));
  const size_t last = doc.lines().size() - 1;
  json range = {{"start", PositionJson(0, 0)},
                {"end", PositionJson(last, doc.lines()[last].Utf16Length())}};
  return json::array({{{"range", range}, {"newText", text}}});
}

}  // namespace zelcfg_tool
