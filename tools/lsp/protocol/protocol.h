// The pieces of the language server protocol that every handler shares: JSON-RPC errors,
// positions and ranges in the editor's UTF-16 columns, and reading the parameters a request
// must carry.
#ifndef ZELCFG_TOOL_LSP_PROTOCOL_H_
#define ZELCFG_TOOL_LSP_PROTOCOL_H_

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "protocol/document.h"

namespace zelcfg_tool {

using json = nlohmann::json;

// JSON-RPC and protocol error codes.
constexpr int kParseError = -32700;
constexpr int kInvalidRequest = -32600;
constexpr int kMethodNotFound = -32601;
constexpr int kInvalidParams = -32602;
constexpr int kInternalError = -32603;
constexpr int kServerNotInitialized = -32002;
constexpr int kRequestFailed = -32803;

// A request that cannot be answered; becomes the error of its response.
class RpcError : public std::runtime_error {
 public:
  RpcError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

// The JSON text of a message; texts that are no valid UTF-8 are repaired, never thrown at.
std::string DumpJson(const json& message);

// {"line": line, "character": column}.
json PositionJson(size_t line, uint32_t column);

// A range in the editor's positions: lines and UTF-16 columns.
struct LspRange {
  size_t startLine;
  uint32_t startCharacter;
  size_t endLine;
  uint32_t endCharacter;
};

json RangeJson(const LspRange& range);
// The range of bytes [begin, end) of a document line.
LspRange ByteRange(const Document& doc, size_t line, size_t begin, size_t end);
// The range of bytes [begin, end) of a document line, in UTF-16 columns.
json ByteRangeJson(const Document& doc, size_t line, size_t begin, size_t end);
// The whole of a line.
json LineRangeJson(const Document& doc, size_t line);

// A member that must be there with the given type; RpcError kInvalidParams otherwise.
const json& Member(const json& object, const char* name, json::value_t type);
const json& ObjectMember(const json& object, const char* name);
std::string StringMember(const json& object, const char* name);

// A position in a document, converted to a line and a byte column of the library's bytes.
struct BytePosition {
  size_t line;
  size_t byte;
};

// Reads params.position against the document. RpcError kInvalidParams for a line past the
// document's last line or a character past its line's end.
BytePosition ReadPosition(const Document& doc, const json& params);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_LSP_PROTOCOL_H_
