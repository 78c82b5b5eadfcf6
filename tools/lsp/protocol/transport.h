// The framing of the language server protocol on a byte stream: a header of
// "Name: value" lines ended by an empty line, of which Content-Length counts the bytes of the
// JSON body that follows.
#ifndef ZELCFG_TOOL_LSP_TRANSPORT_H_
#define ZELCFG_TOOL_LSP_TRANSPORT_H_

#include <cstdio>
#include <string>

namespace zelcfg_tool {

enum class ReadStatus {
  kMessage,    // *body holds one message body
  kBadHeader,  // a header without a usable Content-Length; *body holds the reason
  kEnd,        // the input ended (also in the middle of a message)
};

// Bodies above this size are read and thrown away rather than kept.
constexpr size_t kMaxBodySize = 64u << 20;

// Reads the next message from `in`, which must be in binary mode. After kBadHeader the
// stream stands after that header's empty line, so the next call reads on from there.
ReadStatus ReadMessage(FILE* in, std::string* body);

// Writes `body` with its Content-Length header and flushes `out`.
void WriteMessage(FILE* out, const std::string& body);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_LSP_TRANSPORT_H_
