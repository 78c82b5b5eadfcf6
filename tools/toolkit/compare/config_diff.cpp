/*
 * Pairs the stations of two configurations by bus address and finds the header items and elements
 * in which each pair differs. CompareConfigs puts both station tables into maps sorted by address,
 * merges them and passes each pair to CompareStation. That reads the header items through a table
 * of readers and walks the elements only if the raw bits don't already prove them equal. The
 * result keeps pointers into both station tables, so these must outlive it, and SameStationUnits
 * reads them again later. Verdict and counts are not stored but worked out from the result at each
 * call.
 */
#include "zelcfg_toolkit/compare/config_diff.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <utility>

#include "zelcfg_toolkit/text/time_text.h"

namespace zelcfg_tool {

namespace {

constexpr int kOffBus = 255;
constexpr int kMaxBusNo = 64;

using BusAddress = std::pair<int, int>;

// 255/255 sorts before every address of the domains.
BusAddress SortKey(int domain, int station) {
  // The lowest other address that Compared lets through is 1/1, so -1/-1 comes before them all and
  // collides with none.
  if (domain == kOffBus && station == kOffBus) return {-1, -1};
  return {domain, station};
}

// Lets through 255/255 and addresses from 1/1 to 64/64; 0/5, 65/1 and 255/3 are left out. A record
// left out is in no list or count of stations, though it still counts in the file header's
// stationCount.
bool Compared(const ZelTgtStn& s) {
  if (s.DomainNo() == kOffBus && s.StnNo() == kOffBus) return true;
  return s.DomainNo() >= 1 && s.DomainNo() <= kMaxBusNo && s.StnNo() >= 1 &&
         s.StnNo() <= kMaxBusNo;
}

std::map<BusAddress, const ZelTgtStn*> ByAddress(const ZelTgtStnInfo& info) {
  std::map<BusAddress, const ZelTgtStn*> stations;
  for (int32_t i = 0; i < info.m_lNumStn; ++i) {
    const ZelTgtStn& s = info.m_pTgtStns[i];
    // Keeps a pointer into the file's own table, not a copy. If two records have the same address,
    // the later one replaces the earlier.
    if (Compared(s)) stations[SortKey(s.DomainNo(), s.StnNo())] = &s;
  }
  return stations;
}

std::string YesNo(bool yes) { return yes ? "yes" : "no"; }
std::string Number(long n) { return std::to_string(n); }

// --- file header ---

void AddIfDiffers(std::vector<ItemDiff>* diffs, const char* item, const std::string& local,
                  const std::string& remote) {
  if (local != remote) diffs->push_back(ItemDiff{item, local, remote});
}

std::vector<ItemDiff> CompareFileHeader(const ZelTgtStnInfo& l, const ZelTgtStnInfo& r) {
  std::vector<ItemDiff> d;
  AddIfDiffers(&d, "version", Number(l.m_lVersion), Number(r.m_lVersion));
  AddIfDiffers(&d, "projectName", l.QueryProjectName(), r.QueryProjectName());
  AddIfDiffers(&d, "stationCount", Number(l.m_lNumStn), Number(r.m_lNumStn));
  AddIfDiffers(&d, "remote", l.m_szRemote, r.m_szRemote);
  AddIfDiffers(&d, "logPath", l.m_szPath, r.m_szPath);
  return d;
}

// --- station header: the items the library compares, in its order ---

struct StationItem {
  // The key names the item in the JSON and HTML output and finds its title in view_words.cpp. An
  // item without an entry there is shown under its key.
  const char* item;
  std::string (*read)(const ZelTgtStn&);
};

template <int Bit>
std::string SubGroup(const ZelTgtStn& s) {
  // SubGroup<2>, for example, tests the mask 0x4. The bit is a template argument because the table
  // holds plain function pointers, which can't carry a captured value.
  return YesNo(((s.m_wSubGroup >> Bit) & 1) != 0);
}

const StationItem kStationItems[] = {
    {"stationType", [](const ZelTgtStn& s) { return std::string(s.StnType()); }},
    {"etherHostName", [](const ZelTgtStn& s) { return std::string(s.EtherHostName()); }},
    {"etherIpAddress", [](const ZelTgtStn& s) { return std::string(s.EtherIpAddress()); }},
    {"xnetHostName", [](const ZelTgtStn& s) { return std::string(s.XnetHostName()); }},
    {"xnetIpAddress", [](const ZelTgtStn& s) { return std::string(s.XnetIpAddress()); }},
    {"stationTypeId", [](const ZelTgtStn& s) { return Number(s.StnTypeId()); }},
    {"group", [](const ZelTgtStn& s) { return std::string(s.QueryGroupName()); }},
    {"subGroupEcc", SubGroup<0>},
    {"subGroupBus", SubGroup<1>},
    {"subGroupCpu", SubGroup<2>},
    {"subGroupSmt", SubGroup<3>},
    {"subGroupDsk", SubGroup<4>},
    {"subGroupMem", SubGroup<5>},
    {"kind", [](const ZelTgtStn& s) { return std::string(s.QueryStnKindName()); }},
    // SINGLE_R and SINGLE_L differ: the name of the redundancy tells them apart.
    {"redundancy", [](const ZelTgtStn& s) { return std::string(s.QueryRedundancyName()); }},
};

std::vector<ItemDiff> CompareStationHeader(const ZelTgtStn& l, const ZelTgtStn& r) {
  std::vector<ItemDiff> d;
  // Taken by non-const reference so that the differing items can be moved out of the temporary
  // list.
  for (ItemDiff& item : StationHeaderValues(&l, &r))
    if (item.local != item.remote) d.push_back(std::move(item));
  return d;
}

// --- elements ---

constexpr int kUnitCount = ZEL_UNIT_HKU3 + 1;

// The elements on every unit the station's group allows, as the library's comparison sees
// them: the record's device map widened to the editable one. Indexed by HKU number.
struct StationElements {
  ElementList units[kUnitCount];
};

// True when both records hold the same element bits (station-wide and per unit).
bool SameElementBits(const ZelTgtStn& l, const ZelTgtStn& r) {
  return l.m_dwFlags == r.m_dwFlags &&
         std::memcmp(l.m_wData, r.m_wData, sizeof l.m_wData) == 0;
}

void CollectElements(const ZelTgtStn* s, StationElements* out) {
  // A missing station leaves the lists empty, so all elements of the other side come out as
  // one-sided.
  if (s == nullptr) return;
  // Works on a copy because widening changes the record, and the original belongs to the caller's
  // configuration.
  ZelTgtStn widened(*s);
  widened.SetEditableDevMap();
  // Start values for the walk. FindNextElement gets the addresses of both variables and goes on
  // from what they hold, so they must not be touched inside the loop.
  int hku = -1;
  uint32_t element = 0xFFFFFFFFu;
  while (widened.FindNextElement(&hku, &element) == 0)
    out->units[hku].push_back(static_cast<uint8_t>(element));
}

// a without b; both ascending.
ElementList Without(const ElementList& a, const ElementList& b) {
  ElementList out;
  // set_difference needs both inputs in ascending order and keeps that order: 1 4 7 without 4
  // gives 1 7.
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
  return out;
}

// With `same`, the remote side is taken to hold what the local one holds, unread.
std::vector<UnitCompare> CompareUnits(const ZelTgtStn* l, const ZelTgtStn* r, bool same) {
  StationElements le, re;
  CollectElements(l, &le);
  if (same) {
    re = le;
  } else {
    CollectElements(r, &re);
  }
  // At least one of the two pointers must be set. If the kinds differ, the units are named after
  // the local station's kind.
  const int kind = (l != nullptr ? l : r)->QueryStnKind();
  std::vector<UnitCompare> list;
  for (int hku = 0; hku < kUnitCount; ++hku) {
    if (le.units[hku].empty() && re.units[hku].empty()) continue;
    UnitCompare c;
    c.hku = hku;
    c.unit = ZelQueryHkuName(kind, hku);
    // Both differences have to be taken before the moves below, which empty the lists they read.
    c.onlyLocal = Without(le.units[hku], re.units[hku]);
    c.onlyRemote = Without(re.units[hku], le.units[hku]);
    c.local = std::move(le.units[hku]);
    c.remote = std::move(re.units[hku]);
    list.push_back(std::move(c));
  }
  return list;
}

// One pointer may be null, but not both. CompareConfigs ensures this, as each address it passes on
// comes from at least one of the files.
StationCompare CompareStation(const ZelTgtStn* l, const ZelTgtStn* r) {
  StationCompare s;
  const ZelTgtStn* any = l != nullptr ? l : r;
  s.domain = any->DomainNo();
  s.station = any->StnNo();
  s.local = l;
  s.remote = r;
  s.presence = l == nullptr ? Presence::kRemoteOnly : r == nullptr ? Presence::kLocalOnly
                                                                    : Presence::kBoth;
  if (l != nullptr && r != nullptr) s.header = CompareStationHeader(*l, *r);
  // Equal headers (group, sub-groups, kind, side) and equal bits designate the same
  // elements: the walk over the designation rules is spared.
  s.sameElements = l != nullptr && r != nullptr && s.header.empty() && SameElementBits(*l, *r);
  // With sameElements set, units stays empty and Differs() is false. A view that wants to list the
  // units must then call SameStationUnits.
  if (!s.sameElements) s.units = CompareUnits(l, r, false);
  return s;
}

}  // namespace

std::vector<ItemDiff> StationHeaderValues(const ZelTgtStn* local, const ZelTgtStn* remote) {
  std::vector<ItemDiff> items;
  for (const StationItem& item : kStationItems) {
    items.push_back(ItemDiff{item.item, local != nullptr ? item.read(*local) : std::string(),
                             remote != nullptr ? item.read(*remote) : std::string()});
  }
  return items;
}

// These words go into the JSON and into an HTML attribute, so they stay the same in both
// languages.
const char* PresenceWord(Presence presence) {
  switch (presence) {
    case Presence::kLocalOnly:
      return "local";
    case Presence::kRemoteOnly:
      return "remote";
    case Presence::kBoth:
      break;
  }
  return "both";
}

// An element for which the library has no name is shown by its number.
std::string ElementKeyword(uint8_t element) {
  const char* name = ZelElementName(element);
  return name != nullptr ? name : std::to_string(element);
}

std::string ElementKeywords(const ElementList& elements, const char* separator) {
  std::string text;
  for (uint8_t e : elements) {
    if (!text.empty()) text += separator;
    text += ElementKeyword(e);
  }
  return text;
}

// Only valid when sameElements is set: the remote lists are copied from the local ones, so a real
// difference would not show.
std::vector<UnitCompare> SameStationUnits(const StationCompare& s) {
  return CompareUnits(s.local, s.remote, true);
}

bool StationCompare::Differs() const {
  if (presence != Presence::kBoth || !header.empty()) return true;
  for (const UnitCompare& u : units)
    if (u.Differs()) return true;
  return false;
}

// The creation times are left out of the verdict, so two files that differ only in them are
// identical.
bool ConfigCompare::Identical() const { return header.empty() && CountDiffering() == 0; }

// Stations on one side only are included, since Differs() is true for them.
size_t ConfigCompare::CountDiffering() const {
  return static_cast<size_t>(std::count_if(stations.begin(), stations.end(),
                                           [](const StationCompare& s) { return s.Differs(); }));
}

size_t ConfigCompare::CountPresence(Presence presence) const {
  return static_cast<size_t>(
      std::count_if(stations.begin(), stations.end(),
                    [presence](const StationCompare& s) { return s.presence == presence; }));
}

ConfigCompare CompareConfigs(const ZelTgtStnInfo& local, const ZelTgtStnInfo& remote) {
  ConfigCompare c;
  c.header = CompareFileHeader(local, remote);
  c.created = ItemDiff{"created", TimeText(local.m_CreateTime, 'T'),
                       TimeText(remote.m_CreateTime, 'T')};
  std::map<BusAddress, const ZelTgtStn*> l = ByAddress(local), r = ByAddress(remote);
  // A new entry starts with two null pointers, and each loop fills its own side. An address found
  // only in the remote file keeps a null local pointer and so becomes kRemoteOnly.
  std::map<BusAddress, std::pair<const ZelTgtStn*, const ZelTgtStn*>> both;
  for (const auto& e : l) both[e.first].first = e.second;
  for (const auto& e : r) both[e.first].second = e.second;
  c.stations.reserve(both.size());
  // The map's order becomes the order of the output: 255/255 first, then by domain and by station.
  for (const auto& e : both) c.stations.push_back(CompareStation(e.second.first, e.second.second));
  return c;
}

}  // namespace zelcfg_tool
