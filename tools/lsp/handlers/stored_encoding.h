// The encoding mistakes of a document's stored file. An editor decodes a file saved as UTF-8
// (with or without a byte-order mark) or UTF-16 into the right characters, and the server,
// handed those characters, sees a proper Shift-JIS document: only the file's own bytes show
// that the next program to read it will not. Read when the document is opened or saved.
#ifndef ZELCFG_TOOL_LSP_STORED_ENCODING_H_
#define ZELCFG_TOOL_LSP_STORED_ENCODING_H_

#include <vector>

#include "handlers/diagnostics.h"
#include "protocol/document.h"

namespace zelcfg_tool {

// The library's encoding warnings (a UTF-8 byte-order mark, a UTF-16 or UTF-32 file, UTF-8
// text) of the file a "file:" URI names, placed in the document: a byte-order mark and a wide
// encoding at its start, UTF-8 text on its line at the document's columns of those
// characters. Empty when the document names no readable file.
std::vector<Fault> StoredEncodingWarnings(const Document& doc);

// `stored` without the warnings whose code a record of `own` already has.
std::vector<Fault> NotAmong(const std::vector<Fault>& stored, const std::vector<Fault>& own);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_LSP_STORED_ENCODING_H_
