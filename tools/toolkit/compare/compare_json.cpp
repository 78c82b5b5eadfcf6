// compare --json: every difference as a JSON document for scripts (docs/compare-json.md).
// Written directly rather than through a document tree: a whole plant's differences are
// several megabytes, and the view must stay as fast as the library's report.
#include <string>

#include "zelcfg_toolkit/compare/compare_views.h"
#include "zelcfg_toolkit/text/text_encoding.h"
#include "zelcfg_toolkit/text/utf8_text.h"

namespace zelcfg_tool {

namespace {

// Written as the "version" member at the top of the document.
constexpr int kJsonVersion = 1;

// The key is written without escaping, so it must be plain text with no quote or backslash; the
// callers pass literals.
void Key(std::string* out, const char* key) {
  *out += '"';
  *out += key;
  *out += "\": ";
}

// Every text of the view but the paths is the library's (Shift-JIS) or plain ASCII.
void StringMember(std::string* out, const char* key, const std::string& value) {
  // Like NumberMember, this writes no comma. The caller places the separators, so a member added
  // to an object needs its own ", " before or after it.
  Key(out, key);
  AppendLibraryJsonString(out, value);
}

void NumberMember(std::string* out, const char* key, size_t value) {
  Key(out, key);
  *out += std::to_string(value);
}

// One item a line, each line starting with `indent`; "[]" when there is none.
void Items(std::string* out, const std::vector<ItemDiff>& items, const char* indent) {
  *out += '[';
  // With an indent of two spaces, one item gives "[", a line of four spaces and the object, then a
  // line of two spaces and "]". The comma goes before each item but the first, so none trails the
  // last.
  for (size_t i = 0; i < items.size(); ++i) {
    *out += i == 0 ? "\n" : ",\n";
    *out += indent;
    *out += "  {";
    StringMember(out, "item", items[i].item);
    *out += ", ";
    StringMember(out, "local", items[i].local);
    *out += ", ";
    StringMember(out, "remote", items[i].remote);
    *out += '}';
  }
  if (!items.empty()) {
    *out += '\n';
    *out += indent;
  }
  *out += ']';
}

void Elements(std::string* out, const ElementList& elements) {
  *out += '[';
  for (size_t i = 0; i < elements.size(); ++i) {
    if (i != 0) *out += ", ";
    AppendJsonString(out, ElementKeyword(elements[i]));
  }
  *out += ']';
}

void Units(std::string* out, const std::vector<UnitCompare>& units) {
  *out += '[';
  // The position in the list can't decide about the comma, because agreeing units are skipped. If
  // the first of three units agrees, the second is still the first one written and must open
  // without a comma. If none is written, the flag also closes the array as "[]" on the same line.
  bool first = true;
  for (const UnitCompare& u : units) {
    if (!u.Differs()) continue;
    *out += first ? "\n      {" : ",\n      {";
    first = false;
    NumberMember(out, "hku", static_cast<size_t>(u.hku));
    *out += ", ";
    StringMember(out, "unit", u.unit);
    *out += ", ";
    Key(out, "onlyLocal");
    Elements(out, u.onlyLocal);
    *out += ", ";
    Key(out, "onlyRemote");
    Elements(out, u.onlyRemote);
    *out += '}';
  }
  *out += first ? "]" : "\n    ]";
}

void Station(std::string* out, const StationCompare& s) {
  *out += "{\n    ";
  // The line breaks and spaces in this function are fixed for an entry of the top-level "stations"
  // array. They affect the layout only, not the meaning.
  NumberMember(out, "domain", static_cast<size_t>(s.domain));
  *out += ", ";
  NumberMember(out, "station", static_cast<size_t>(s.station));
  *out += ", ";
  StringMember(out, "presence", PresenceWord(s.presence));
  *out += ",\n    ";
  // A side without the station gives "", the same as a station with an empty name; "presence"
  // tells the two apart.
  StringMember(out, "localName", s.local != nullptr ? s.local->StnName() : "");
  *out += ", ";
  StringMember(out, "remoteName", s.remote != nullptr ? s.remote->StnName() : "");
  *out += ",\n    ";
  Key(out, "header");
  // Empty for a one-sided station, whose header values are not compared. Its elements do appear,
  // under the side that has them.
  Items(out, s.header, "    ");
  *out += ",\n    ";
  Key(out, "units");
  Units(out, s.units);
  *out += "\n  }";
}

// Ends with a comma and a line break, so another member must follow it in the enclosing object.
void Side(std::string* out, const char* key, const std::string& path,
          const std::string& created) {
  Key(out, key);
  *out += '{';
  Key(out, "path");
  // The path comes from the user and not from a file, so it is converted on its own instead of
  // going through StringMember.
  AppendJsonString(out, Utf8FromUser(path));
  *out += ", ";
  StringMember(out, "created", created);
  *out += "},\n  ";
}

}  // namespace

std::string JsonView(const ConfigCompare& c, const std::string& localPath,
                     const std::string& remotePath) {
  std::string out = "{\n  ";
  StringMember(&out, "format", "zelcfg-compare");
  out += ",\n  ";
  NumberMember(&out, "version", kJsonVersion);
  out += ",\n  ";
  Side(&out, "local", localPath, c.created.local);
  Side(&out, "remote", remotePath, c.created.remote);
  Key(&out, "identical");
  out += c.Identical() ? "true" : "false";
  out += ",\n  ";
  Key(&out, "summary");
  out += '{';
  // This "stations" is a number inside the summary; the array of the same name is a member of the
  // outer object.
  NumberMember(&out, "stations", c.stations.size());
  out += ", ";
  NumberMember(&out, "differing", c.CountDiffering());
  out += ", ";
  NumberMember(&out, "onlyLocal", c.CountPresence(Presence::kLocalOnly));
  out += ", ";
  NumberMember(&out, "onlyRemote", c.CountPresence(Presence::kRemoteOnly));
  out += "},\n  ";
  Key(&out, "header");
  Items(&out, c.header, "  ");
  out += ",\n  ";
  Key(&out, "stations");
  out += '[';
  bool first = true;
  for (const StationCompare& s : c.stations) {
    // Identical stations show up only in the counts: the summary's "stations" minus its
    // "differing".
    if (!s.Differs()) continue;
    out += first ? "\n  " : ",\n  ";
    first = false;
    Station(&out, s);
  }
  out += first ? "]\n}\n" : "\n  ]\n}\n";
  return out;
}

}  // namespace zelcfg_tool
