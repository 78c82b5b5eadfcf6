// JSON documents of the tool hold the configuration files' texts as the library gives them
// (Shift-JIS bytes); this turns them into the UTF-8 that JSON requires.
#ifndef ZELCFG_TOOL_JSON_TEXTS_H_
#define ZELCFG_TOOL_JSON_TEXTS_H_

#include <nlohmann/json.hpp>

namespace zelcfg_tool {

// A copy of `doc` with every string decoded from the library's Shift-JIS to UTF-8, except
// the value of a top-level "file" member: the file's name as the user gave it, which is
// decoded from the user's character set.
nlohmann::ordered_json LibraryTextsAsUtf8(const nlohmann::ordered_json& doc);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_JSON_TEXTS_H_
