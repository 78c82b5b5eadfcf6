// The answers of the language server's requests about one document. Each returns the
// request's result; positions have been checked against the document by the caller.
#ifndef ZELCFG_TOOL_LSP_FEATURES_H_
#define ZELCFG_TOOL_LSP_FEATURES_H_

#include <vector>

#include "handlers/diagnostics.h"
#include "protocol/document.h"
#include "protocol/protocol.h"

namespace zelcfg_tool {

// textDocument/hover: what the keyword under the position is (null when it is none).
json HoverResult(const Document& doc, const BytePosition& pos);

// textDocument/completion: the words the field at the position admits.
json CompletionResult(const Document& doc, const BytePosition& pos);

// textDocument/documentSymbol: one symbol per station with its TBC and STNI lines inside.
json SymbolsResult(const Document& doc);

// textDocument/formatting: one edit that replaces the document with the formatted text.
// Throws RpcError kRequestFailed, with the reason, when the document cannot be formatted.
json FormattingResult(const Document& doc);

// textDocument/codeAction: the replacements that the records of `faults` within `range`
// suggest for unknown keywords.
json CodeActionsResult(const Document& doc, const std::vector<Fault>& faults, const json& range);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_LSP_FEATURES_H_
