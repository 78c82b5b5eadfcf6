// textDocument/formatting: the document in the form `zelcfg fmt` gives it (its formatter,
// comments kept), refused when formatting would lose something of it.
#include <string>

#include "handlers/handlers.h"
#include "zelcfg_toolkit/files/config_files.h"
#include "zelcfg_toolkit/files/tool_error.h"
#include "zelcfg_toolkit/format/fmt_core.h"
#include "zelcfg_toolkit/text/text_encoding.h"

namespace zelcfg_tool {

namespace {

// The reason the document cannot be formatted, or "" when `result` holds its formatted text.
std::string RefusalReason(const FormatResult& result) {
  if (result.loadResult < 0)
    return "the document cannot be loaded: " + Utf8FromLibrary(ResultText(result.loadResult));
  if (result.loadResult > 0)
    return "the document has " + std::to_string(result.loadResult) +
           (result.loadResult == 1 ? " fault" : " faults") +
           "; formatting would drop what the loader rejects";
  if (!result.losses.empty()) {
    const FormatLoss& loss = result.losses.front();
    return "formatting would change the content: line " + std::to_string(loss.line) + ": " +
           Utf8FromLibrary(loss.message);
  }
  return "";
}

// The editor's form of the formatter's text: UTF-8 and the line ends of the document's
// lines (LF; the editor keeps the file's own line ends when it saves).
std::string EditorText(const std::string& text) {
  std::string lf;
  lf.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lf += text[i];
  return Utf8FromLibrary(lf);
}

}  // namespace

json FormattingResult(const Document& doc) {
  if (doc.kind() == FileKind::kTypes)
    throw RpcError(kRequestFailed,
                   "not formatted: a station type file is only read by the library, never written");
  if (doc.kind() == FileKind::kUnknown)
    throw RpcError(kRequestFailed,
                   "not formatted: not recognised as a target station file or a station list file");
  FormatResult result;
  try {
    result = FormatConfig(doc.uri(), doc.libraryBytes(), doc.kind());
  } catch (const FileError& e) {
    // The stream for the library's writers could not be opened (the formatter writes no
    // file): no edit, which would replace the document with what little was written.
    throw RpcError(kRequestFailed, "not formatted: " + e.Utf8Line());
  } catch (const ToolError& e) {
    throw RpcError(kRequestFailed, "not formatted: " + Utf8FromShown(stderr, e.what()));
  }
  std::string reason = RefusalReason(result);
  if (!reason.empty()) throw RpcError(kRequestFailed, "not formatted: " + reason);
  const size_t last = doc.lines().size() - 1;
  json range = {{"start", PositionJson(0, 0)},
                {"end", PositionJson(last, doc.lines()[last].Utf16Length())}};
  return json::array({{{"range", range}, {"newText", EditorText(result.text)}}});
}

}  // namespace zelcfg_tool
