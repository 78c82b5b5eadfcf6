// Reading a message body into a JSON value. The body is read with RapidJSON's event reader
// and the value built from its events: a string (a whole document's text) arrives in one
// piece and is copied once, and nesting is bounded, so that a body of a million "[" is
// refused at its first levels instead of becoming a tree a thousand times its size.
#ifndef ZELCFG_TOOL_LSP_JSON_READER_H_
#define ZELCFG_TOOL_LSP_JSON_READER_H_

#include <string>

#include "protocol/protocol.h"

namespace zelcfg_tool {

// Messages of the protocol nest a few levels (a change in its params in its list); a
// deeper body is no message of it.
constexpr unsigned kMaxJsonDepth = 64;

enum class JsonReadStatus {
  kValue,    // *value holds the body's value
  kInvalid,  // not JSON (or not UTF-8)
  kTooDeep,  // arrays and objects nested deeper than kMaxJsonDepth
};

JsonReadStatus ReadJson(const std::string& body, json* value);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_LSP_JSON_READER_H_
