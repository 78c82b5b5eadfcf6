// The path of a document's file: the protocol names documents by URI, and a "file:" URI
// names a file of this machine.
#ifndef ZELCFG_TOOL_LSP_FILE_URI_H_
#define ZELCFG_TOOL_LSP_FILE_URI_H_

#include <string>

namespace zelcfg_tool {

// The local path of a "file:" URI ("file:///home/a%20b.cfg" -> "/home/a b.cfg",
// "file:///C:/a.cfg" -> "C:/a.cfg"). False for another scheme, a URI of another host, or an
// escape that is not two hexadecimal digits or stands for a zero byte.
bool PathOfFileUri(const std::string& uri, std::string* path);

// The "file:" URI of a local path: "\\" written "/", a path with a drive as "file:///C:/...",
// every byte but letters, digits, "-._~/:" percent-escaped.
std::string FileUriOfPath(const std::string& path);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_LSP_FILE_URI_H_
