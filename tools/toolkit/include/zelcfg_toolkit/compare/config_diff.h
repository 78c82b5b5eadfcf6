// The differences of two target station configurations as data, for the comparison views
// beside the library's report. What counts as a difference is what the library's
// comparison counts: the file header items, the station header items, and the elements
// designated on every unit a station's group allows.
#ifndef ZELCFG_TOOL_CONFIG_DIFF_H_
#define ZELCFG_TOOL_CONFIG_DIFF_H_

#include <string>
#include <vector>

#include <cstdint>

#include "zelcfg.h"

namespace zelcfg_tool {

// One item whose values differ. `item` is the item's word in the JSON output
// ("projectName", "stationType", "subGroupEcc", ...); the views name it in the user's
// language (ItemTitle).
struct ItemDiff {
  std::string item;
  std::string local;
  std::string remote;
};

// Element numbers (0 to 88) of one unit, ascending.
using ElementList = std::vector<uint8_t>;

// The elements of one unit on both sides.
struct UnitCompare {
  int hku = 0;
  const char* unit = "";   // its name (the local station's kind when it has one); constant
  ElementList local;       // designated on the local side
  ElementList remote;      // designated on the remote side
  ElementList onlyLocal;   // local but not remote
  ElementList onlyRemote;  // remote but not local
  bool Differs() const { return !onlyLocal.empty() || !onlyRemote.empty(); }
};

// The keyword of an element number ("AIRIN"), or the number when it has none.
std::string ElementKeyword(uint8_t element);
// The keywords of `elements` joined with `separator`.
std::string ElementKeywords(const ElementList& elements, const char* separator);

enum class Presence { kBoth, kLocalOnly, kRemoteOnly };

// "both", "local" (only local), "remote" (only remote): the word of the JSON and HTML views.
const char* PresenceWord(Presence presence);

// One bus address and what each side has there.
struct StationCompare {
  int domain = 0;
  int station = 0;
  Presence presence = Presence::kBoth;
  const ZelTgtStn* local = nullptr;    // null when only the remote side has it
  const ZelTgtStn* remote = nullptr;   // null when only the local side has it
  std::vector<ItemDiff> header;        // differing station header items
  // Every unit with an element on either side. Left empty for a station whose two records
  // agree in their header and in every element bit (sameElements): nothing of it differs,
  // and SameStationUnits lists its units when a view shows them.
  std::vector<UnitCompare> units;
  bool sameElements = false;
  bool Differs() const;
};

// The units of a station whose sides agree (sameElements), with the elements of each.
std::vector<UnitCompare> SameStationUnits(const StationCompare& s);

struct ConfigCompare {
  std::vector<ItemDiff> header;            // differing file header items
  ItemDiff created;                        // both creation times ("created"); never counted
  std::vector<StationCompare> stations;    // every bus address, 255/255 first, then ascending
  bool Identical() const;
  // Counts for the summaries.
  size_t CountDiffering() const;
  size_t CountPresence(Presence presence) const;
};

// Every station header item the comparison compares, in its order, with both values (all
// items, differing or not; a side that is null gives empty values).
std::vector<ItemDiff> StationHeaderValues(const ZelTgtStn* local, const ZelTgtStn* remote);

// Compares `local` with `remote`. Stations are matched by bus address; of two with the same
// address on one side the later counts; addresses outside 1 to 64 other than 255/255 are
// left out. The result points into both configurations, which must outlive it.
ConfigCompare CompareConfigs(const ZelTgtStnInfo& local, const ZelTgtStnInfo& remote);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_CONFIG_DIFF_H_
