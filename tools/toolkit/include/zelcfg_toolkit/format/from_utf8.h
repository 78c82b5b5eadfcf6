// A configuration file saved as UTF-8 by mistake, rewritten as the Shift-JIS (code page 932)
// text the library reads.
#ifndef ZELCFG_TOOL_FROM_UTF8_H_
#define ZELCFG_TOOL_FROM_UTF8_H_

#include <string>

namespace zelcfg_tool {

// The Shift-JIS form of `utf8`, the bytes of the file `path` (a UTF-8 byte-order mark at its
// start dropped). Throws FileError naming the line and the character when the bytes are no
// UTF-8 text or hold a character that code page 932 has no form for; a UTF-16 or UTF-32 file
// is refused as such.
std::string ShiftJisFromUtf8(const std::string& path, const std::string& utf8);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_FROM_UTF8_H_
