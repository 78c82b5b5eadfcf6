// Texts of the configuration files put into UTF-8 documents (JSON, HTML).
#ifndef ZELCFG_TOOL_UTF8_TEXT_H_
#define ZELCFG_TOOL_UTF8_TEXT_H_

#include <string>

namespace zelcfg_tool {

// Appends `text` to `out` as UTF-8: as it is when it is well-formed UTF-8, else decoded from
// the library's Shift-JIS (a Japanese name of the files), so that the document stays valid.
void AppendValidUtf8(std::string* out, const std::string& text);

// Appends `text` as a JSON string: in double quotes, with quote, backslash and control
// characters escaped, and as AppendValidUtf8 does.
void AppendJsonString(std::string* out, const std::string& text);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_UTF8_TEXT_H_
