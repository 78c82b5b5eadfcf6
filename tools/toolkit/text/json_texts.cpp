/*
 * Copies a JSON document and converts its string values, at any depth, with Utf8FromLibrary;
 * object keys stay as they are.
 */
#include "zelcfg_toolkit/text/json_texts.h"

#include <string>

#include "zelcfg_toolkit/text/text_encoding.h"

namespace zelcfg_tool {

namespace {

using json = nlohmann::ordered_json;

void DecodeStrings(json* value) {
  if (value->is_string()) {
    *value = Utf8FromLibrary(value->get<std::string>());
  } else if (value->is_structured()) {
    for (json& item : *value) DecodeStrings(&item);
  }
}

}  // namespace

json LibraryTextsAsUtf8(const json& doc) {
  json out = doc;
  DecodeStrings(&out);
  // Converted from doc, since out's "file" has already been through DecodeStrings and would be
  // converted twice.
  if (doc.is_object() && doc.contains("file") && doc["file"].is_string())
    out["file"] = Utf8FromUser(doc["file"].get<std::string>());
  return out;
}

}  // namespace zelcfg_tool
