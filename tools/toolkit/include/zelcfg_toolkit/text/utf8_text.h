// Texts of the configuration files put into UTF-8 documents (JSON, HTML).
#ifndef ZELCFG_TOOL_UTF8_TEXT_H_
#define ZELCFG_TOOL_UTF8_TEXT_H_

#include <string>

namespace zelcfg_tool {

// Appends the UTF-8 `text` to `out`, each byte that starts no well-formed UTF-8 character
// (an overlong form and a surrogate included) as U+FFFD, so that the document stays valid.
// Texts of the files are Shift-JIS: they are decoded first (Utf8FromLibrary).
void AppendValidUtf8(std::string* out, const std::string& text);

// Appends `text` as a JSON string: in double quotes, with quote, backslash and control
// characters escaped, and as AppendValidUtf8 does. AppendLibraryJsonString takes a text of
// the files (Shift-JIS) and decodes it.
void AppendLibraryJsonString(std::string* out, const std::string& sjis);
void AppendJsonString(std::string* out, const std::string& text);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_UTF8_TEXT_H_
