/*
 * Copies text and puts the caller's line ending in place of each CR LF pair; a lone CR or LF is
 * copied unchanged.
 */
#include "zelcfg_toolkit/text/crlf_text.h"

#include <cstring>

namespace zelcfg_tool {

void AppendWithLineEnd(const char* data, size_t size, const std::string& lineEnd,
                       std::string* out) {
  const char* end = data + size;
  while (data < end) {
    const char* cr = static_cast<const char*>(std::memchr(data, '\r', end - data));
    if (cr == nullptr) cr = end;
    out->append(data, cr - data);
    if (cr == end) break;
    // The bound is tested first, so a CR as last byte is kept without reading past the end.
    if (cr + 1 < end && cr[1] == '\n') {
      *out += lineEnd;
      data = cr + 2;
    } else {
      *out += '\r';
      data = cr + 1;
    }
  }
}

}  // namespace zelcfg_tool
