// compare --json: every difference as a JSON document for scripts (docs/compare-json.md).
#include <nlohmann/json.hpp>

#include "compare_views.h"

namespace zelcfg_tool {

namespace {

using json = nlohmann::ordered_json;

// Written next to the format name, so that a script can tell which layout it is reading.
constexpr int kJsonVersion = 1;

json ItemsJson(const std::vector<ItemDiff>& items) {
  json list = json::array();
  for (const ItemDiff& d : items)
    list.push_back({{"item", d.item}, {"local", d.local}, {"remote", d.remote}});
  return list;
}

const char* PresenceWord(Presence p) {
  switch (p) {
    case Presence::kLocalOnly:
      return "local";
    case Presence::kRemoteOnly:
      return "remote";
    case Presence::kBoth:
      break;
  }
  return "both";
}

json UnitsJson(const std::vector<UnitCompare>& units) {
  json list = json::array();
  for (const UnitCompare& u : units) {
    if (!u.Differs()) continue;
    list.push_back({{"hku", u.hku}, {"unit", u.unit}, {"onlyLocal", u.onlyLocal},
                    {"onlyRemote", u.onlyRemote}});
  }
  return list;
}

json StationJson(const StationCompare& s) {
  return {{"domain", s.domain},
          {"station", s.station},
          {"presence", PresenceWord(s.presence)},
          {"localName", s.local != nullptr ? s.local->StnName() : ""},
          {"remoteName", s.remote != nullptr ? s.remote->StnName() : ""},
          {"header", ItemsJson(s.header)},
          {"units", UnitsJson(s.units)}};
}

}  // namespace

std::string JsonView(const ConfigCompare& c, const std::string& localPath,
                     const std::string& remotePath) {
  json stations = json::array();
  for (const StationCompare& s : c.stations)
    if (s.Differs()) stations.push_back(StationJson(s));
  json doc = {
      {"format", "zelcfg-compare"},
      {"version", kJsonVersion},
      {"local", {{"path", localPath}, {"created", c.created.local}}},
      {"remote", {{"path", remotePath}, {"created", c.created.remote}}},
      {"identical", c.Identical()},
      {"summary",
       {{"stations", c.stations.size()},
        {"differing", c.CountDiffering()},
        {"onlyLocal", c.CountPresence(Presence::kLocalOnly)},
        {"onlyRemote", c.CountPresence(Presence::kRemoteOnly)}}},
      {"header", ItemsJson(c.header)},
      {"stations", stations},
  };
  // Texts of the files may hold bytes that are no UTF-8 (Shift-JIS names); they are
  // replaced rather than making the output fail.
  return doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace zelcfg_tool
