// The answers of the requests that follow stations through a document: definition,
// references, rename, folding ranges, and the semantic tokens of its words. Each returns the
// request's result; positions have been checked against the document by the caller.
#ifndef ZELCFG_TOOL_LSP_STATION_HANDLERS_H_
#define ZELCFG_TOOL_LSP_STATION_HANDLERS_H_

#include <string>

#include "protocol/document.h"
#include "protocol/protocol.h"

namespace zelcfg_tool {

// textDocument/definition: the STN line of the station a TBC, STNI, LOG or REMOTE line
// belongs to, or of the monitoring station under the position; null when there is none.
json DefinitionResult(const Document& doc, const BytePosition& pos);

// textDocument/references: every line that names the station at the position (its STN
// lines only with `includeDeclaration`).
json ReferencesResult(const Document& doc, const BytePosition& pos, bool includeDeclaration);

// textDocument/prepareRename: the address fields at the position and the address as
// "domain/station", or null when the position names no station.
json PrepareRenameResult(const Document& doc, const BytePosition& pos);

// textDocument/rename: the edits that give the station at the position the address
// `newName` ("domain/station") on all its lines and in the monitoring fields that name it.
// Throws RpcError kRequestFailed, with the reason, for an address that is no bus address,
// that another line already uses, or that a TBC line cannot take.
json RenameResult(const Document& doc, const BytePosition& pos, const std::string& newName);

// textDocument/foldingRange: one range per station, from its STN line to the last of the
// lines of that station that follow it.
json FoldingRangesResult(const Document& doc);

// The legend of the semantic tokens, for the server's capabilities.
json SemanticTokensLegend();

// textDocument/semanticTokens/full: every keyword by its class, numbers, texts and comments.
json SemanticTokensResult(const Document& doc);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_LSP_STATION_HANDLERS_H_
