// Texts whose lines end with CR LF, as the library writes them, given other line ends.
#ifndef ZELCFG_TOOL_CRLF_TEXT_H_
#define ZELCFG_TOOL_CRLF_TEXT_H_

#include <cstddef>
#include <string>

namespace zelcfg_tool {

// Appends the `size` bytes at `data` to *out with each CR LF replaced by `lineEnd`; a CR
// without LF after it, and an LF without CR before it, stay as they are. A CR LF split
// between two calls is not seen.
void AppendWithLineEnd(const char* data, size_t size, const std::string& lineEnd,
                       std::string* out);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_CRLF_TEXT_H_
