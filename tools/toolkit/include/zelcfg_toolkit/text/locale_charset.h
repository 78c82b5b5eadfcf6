// The character set a locale's name says, for a machine where that locale is not installed
// (setlocale refuses it, as in most containers and fresh installs) and the user still reads
// what the name says.
#ifndef ZELCFG_TOOL_LOCALE_CHARSET_H_
#define ZELCFG_TOOL_LOCALE_CHARSET_H_

#include <string>

namespace zelcfg_tool {

// The charset of a POSIX locale name "language[_territory][.codeset][@modifier]" as the
// conversions take it: "ja_JP.UTF-8" and "ja_JP.utf8" give "UTF-8", "ja_JP.SJIS" and
// "ja_JP.Shift_JIS" "CP932" (the files' own code page), "ja_JP.eucJP" "EUC-JP"; another
// codeset as it is written. Empty when the name gives none ("ja_JP", "C", "").
std::string CharsetOfLocaleName(const std::string& name);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_LOCALE_CHARSET_H_
