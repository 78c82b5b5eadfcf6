// The character conversions of the language server. Editors send and receive UTF-8, but the
// library reads a file's own bytes, and the Japanese texts of these files (station names, the
// manager's comments) are Shift-JIS, code page 932. The server therefore hands the library
// the document converted to code page 932 and maps the library's byte columns back to the
// editor's characters. One implementation per platform (platform/lsp_text_encoding_*.cpp).
#ifndef ZELCFG_TOOL_LSP_TEXT_ENCODING_H_
#define ZELCFG_TOOL_LSP_TEXT_ENCODING_H_

#include <cstddef>
#include <string>

namespace zelcfg_tool {

// Puts standard input and output in binary mode, so that the byte counts of the protocol's
// headers hold on every platform.
void UseBinaryStdio();

// Appends to *out the code page 932 bytes of the one character whose UTF-8 form is the `size`
// bytes at `utf8`. False (nothing appended) when code page 932 has no such character.
bool AppendShiftJisChar(const char* utf8, size_t size, std::string* out);

// The UTF-8 form of code page 932 text. A byte sequence that is no character becomes U+FFFD.
std::string ShiftJisToUtf8(const std::string& text);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_LSP_TEXT_ENCODING_H_
