// compare --brief: one line per difference.
#include <string>

#include "zelcfg_toolkit/compare/compare_views.h"
#include "zelcfg_toolkit/compare/view_words.h"
#include "zelcfg_toolkit/text/text_encoding.h"

namespace zelcfg_tool {

namespace {

// The word for empty is already UTF-8, so it bypasses the decoding that a value from the files
// needs.
std::string Value(const std::string& v) { return v.empty() ? Words().empty : Utf8FromLibrary(v); }

std::string ItemLine(const std::string& where, const ItemDiff& d) {
  const ViewWords& w = Words();
  return where + ", " + ItemTitle(d.item) + ": " + w.local + " " + Value(d.local) + ", " +
         w.remote + " " + Value(d.remote) + "\n";
}

// Gives for example "station 1/5 (A / B)" when the two sides name the station differently. Without
// a name the brackets are left out.
std::string StationWhere(const StationCompare& s) {
  std::string where = std::string(Words().station) + " " + BusAddressText(s);
  std::string name = StationName(s);
  if (!name.empty()) where += " (" + Utf8FromLibrary(name) + ")";
  return where;
}

// With two elements only local and one only remote the line ends "only local X Y; only remote Z".
// The semicolon appears only when both lists have entries.
std::string UnitLine(const std::string& where, const UnitCompare& u) {
  const ViewWords& w = Words();
  std::string line = where + ", " + w.unit + " " + u.unit + ":";
  if (!u.onlyLocal.empty())
    line += std::string(" ") + w.onlyLocal + " " + ElementKeywords(u.onlyLocal, " ");
  if (!u.onlyLocal.empty() && !u.onlyRemote.empty()) line += ";";
  if (!u.onlyRemote.empty())
    line += std::string(" ") + w.onlyRemote + " " + ElementKeywords(u.onlyRemote, " ");
  return line + "\n";
}

std::string StationLines(const StationCompare& s) {
  const ViewWords& w = Words();
  std::string where = StationWhere(s);
  // A one-sided station gets this single line. Going on would list each of its elements as a
  // difference, since the other side has none.
  if (s.presence == Presence::kLocalOnly) return where + ": " + w.onlyLocal + "\n";
  if (s.presence == Presence::kRemoteOnly) return where + ": " + w.onlyRemote + "\n";
  std::string lines;
  for (const ItemDiff& d : s.header) lines += ItemLine(where, d);
  for (const UnitCompare& u : s.units)
    if (u.Differs()) lines += UnitLine(where, u);
  return lines;
}

}  // namespace

std::string BriefView(const ConfigCompare& c) {
  // Files that agree still give one line, so the output is not empty.
  if (c.Identical()) return std::string(Words().identical) + "\n";
  std::string out;
  for (const ItemDiff& d : c.header) out += ItemLine(Words().fileHeader, d);
  for (const StationCompare& s : c.stations)
    if (s.Differs()) out += StationLines(s);
  return out;
}

}  // namespace zelcfg_tool
