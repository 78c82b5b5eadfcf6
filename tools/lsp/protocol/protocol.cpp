/*
 * Converts between the byte columns a Document works in and the line and UTF-16 positions of the
 * protocol, and picks typed members out of request params. Going out, ByteRange converts the
 * columns and RangeJson gives them their JSON shape; coming in, ReadPosition takes members through
 * Member and checks them against the document. Bad params leave as an RpcError, which the caller
 * turns into a response.
 */
#include "protocol/protocol.h"

namespace zelcfg_tool {

std::string DumpJson(const json& message) {
  // An indent of -1 keeps the text on one line, and the replace handler puts U+FFFD for bytes that
  // are not UTF-8.
  return message.dump(-1, ' ', false, json::error_handler_t::replace);
}

json PositionJson(size_t line, uint32_t column) {
  return {{"line", line}, {"character", column}};
}

json RangeJson(const LspRange& r) {
  return {{"start", PositionJson(r.startLine, r.startCharacter)},
          {"end", PositionJson(r.endLine, r.endCharacter)}};
}

LspRange ByteRange(const Document& doc, size_t line, size_t begin, size_t end) {
  // `line` must be a valid index, as nothing checks it here; byte columns past the end are clamped
  // by Utf16Column.
  const DocLine& l = doc.lines()[line];
  return LspRange{line, l.Utf16Column(begin), line, l.Utf16Column(end)};
}

json ByteRangeJson(const Document& doc, size_t line, size_t begin, size_t end) {
  return RangeJson(ByteRange(doc, line, begin, end));
}

json LineRangeJson(const Document& doc, size_t line) {
  return ByteRangeJson(doc, line, 0, doc.lines()[line].bytes.size());
}

const json& Member(const json& object, const char* name, json::value_t type) {
  if (!object.is_object()) throw RpcError(kInvalidParams, "params must be an object");
  auto it = object.find(name);
  // A signed integer passes for number_unsigned when it is not negative, so 5 is taken in either
  // form while -1 and 5.0 are refused.
  bool ok = it != object.end() &&
            (it->type() == type ||
             (type == json::value_t::number_unsigned && it->is_number_integer() &&
              it->get<long long>() >= 0));
  if (!ok) throw RpcError(kInvalidParams, std::string("missing or wrong member \"") + name + "\"");
  return *it;
}

const json& ObjectMember(const json& object, const char* name) {
  return Member(object, name, json::value_t::object);
}

std::string StringMember(const json& object, const char* name) {
  return Member(object, name, json::value_t::string).get<std::string>();
}

BytePosition ReadPosition(const Document& doc, const json& params) {
  const json& pos = ObjectMember(params, "position");
  unsigned long long line = Member(pos, "line", json::value_t::number_unsigned).get<unsigned long long>();
  unsigned long long character =
      Member(pos, "character", json::value_t::number_unsigned).get<unsigned long long>();
  if (line >= doc.lines().size())
    throw RpcError(kInvalidParams, "position: line " + std::to_string(line) +
                                       " is past the document's last line " +
                                       std::to_string(doc.lines().size() - 1));
  const DocLine& l = doc.lines()[line];
  // A character equal to the length is accepted: it is the place after the last character.
  if (character > l.Utf16Length())
    throw RpcError(kInvalidParams, "position: character " + std::to_string(character) +
                                       " is past the end of line " + std::to_string(line) +
                                       " (" + std::to_string(l.Utf16Length()) + ")");
  return BytePosition{static_cast<size_t>(line), l.ByteColumn(static_cast<uint32_t>(character))};
}

}  // namespace zelcfg_tool
