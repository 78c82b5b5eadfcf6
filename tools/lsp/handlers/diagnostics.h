// The library's fault and warning records of a document, and their form as the protocol's
// diagnostics.
#ifndef ZELCFG_TOOL_LSP_DIAGNOSTICS_H_
#define ZELCFG_TOOL_LSP_DIAGNOSTICS_H_

#include <string>
#include <vector>

#include "protocol/document.h"
#include "protocol/protocol.h"

namespace zelcfg_tool {

// One record of a check, copied out of the library's sink call.
struct Fault {
  int severity;        // ZEL_SEVERITY_ERROR or ZEL_SEVERITY_WARNING
  int code;
  int line;            // 1-based; 0 for a fault of the whole document
  int column;          // 1-based byte columns of the library's bytes
  int endColumn;
  int relatedLine;     // 0 when there is none
  int relatedKind;
  std::string message;  // UTF-8, in the user's language
  std::vector<std::string> suggestions;
  int limit = 0;           // a text cut to its field: the field's size in bytes
  std::string kept;        // ... the text the load keeps (library bytes)
  std::string keptWhole;   // ... that text without a half character at its end
  bool raised = false;     // a warning the project file raises to an error: shown as one,
                           // still named by its warning code
};

// Examines `bytes` with the library class of `kind` (nothing for kUnknown), appending every
// record to *faults; the library's result.
int32_t ExamineBytes(FileKind kind, const std::string& name, const std::string& bytes,
                     std::vector<Fault>* faults);

// Examines the document's bytes with the library class of its kind. A document whose kind
// cannot be told gives no record; a check that fails as a whole gives one record of the
// whole document with the library's message.
std::vector<Fault> ExamineDocument(const Document& doc);

// The range a record covers in the document: its field, the start of its line for a field
// past the line, the document's start for a fault of the whole document.
LspRange FaultRange(const Document& doc, const Fault& fault);

// The "diagnostics" array of textDocument/publishDiagnostics, as JSON text. Each carries its
// rule's id as "code" ("ZC003", as the tool prints it) and, for a warning when `ruleDocs` is
// not empty, a "codeDescription" whose href is `ruleDocs` followed by "ZC101.md" (the rules'
// pages of docs/rules; faults have none).
std::string DiagnosticsText(const Document& doc, const std::vector<Fault>& faults,
                            const std::string& ruleDocs);

// One diagnostic of that array.
json DiagnosticJson(const Document& doc, const Fault& fault);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_LSP_DIAGNOSTICS_H_
