// zelcfg show: the stations of a file as a table for reading or as JSON for scripts.
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "commands.h"
#include "config_files.h"
#include "station_names.h"
#include "station_units.h"
#include "text_table.h"
#include "tool_error.h"
#include "zelcfg.h"

namespace zelcfg_tool {

namespace {

using json = nlohmann::ordered_json;

std::string BusAddress(unsigned domain, unsigned station) {
  return std::to_string(domain) + "/" + std::to_string(station);
}

std::string TimeText(const SYSTEMTIME& t, char dateTimeSeparator) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04u-%02u-%02u%c%02u:%02u:%02u.%03u", t.wYear, t.wMonth,
                t.wDay, dateTimeSeparator, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds);
  return buf;
}

// A count of one leaves the word as given and any other count, zero included, adds an "s": 1 gives
// "1 station type", 0 gives "0 station types".
std::string Plural(long n, const char* word) {
  return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

// Texts of the files may hold bytes that are no UTF-8 (Japanese names in Shift-JIS); they
// are replaced rather than making the output fail.
void PrintJson(const json& doc) {
  std::string text = doc.dump(2, ' ', false, json::error_handler_t::replace);
  std::fprintf(stdout, "%s\n", text.c_str());
}

// Starting from json::array() matters: a station without units then gives [], where a default json
// value would print as null.
json UnitsJson(const std::vector<UnitElements>& units) {
  json list = json::array();
  for (const UnitElements& u : units)
    list.push_back({{"hku", u.hku}, {"unit", u.unit}, {"elements", u.elements}});
  return list;
}

// The units of a station as lines under its row of the table.
void AddUnitNotes(const std::vector<UnitElements>& units, TextTable* table) {
  for (const UnitElements& u : units) {
    std::string line = "    " + u.unit;
    line.append(u.unit.size() < 8 ? 8 - u.unit.size() : 1, ' ');
    table->AddNote(line + Join(u.elements, " "));
  }
}

// ordered_json keeps members in the order of insertion, so the order here is the order in the
// output. Scripts read these keys, and ShowStations gives the same ones through StnJson, so a
// renamed key changes the JSON of both kinds of file.
json TgtStnJson(const ZelTgtStn& s) {
  return json{{"domain", s.DomainNo()},
              {"station", s.StnNo()},
              {"type", s.StnType()},
              {"typeId", s.StnTypeId()},
              {"group", s.QueryGroupName()},
              {"subGroups", SubGroupNames(s.m_wSubGroup)},
              {"kind", s.QueryStnKindName()},
              {"redundancy", s.QueryRedundancyName()},
              {"serial", s.SriSerial()},
              {"name", s.StnName()},
              {"etherHostName", s.EtherHostName()},
              {"etherIpAddress", s.EtherIpAddress()},
              {"xnetHostName", s.XnetHostName()},
              {"xnetIpAddress", s.XnetIpAddress()},
              {"units", UnitsJson(DesignatedElements(s))}};
}

// The cells that target stations and station list stations share.
std::vector<std::string> TgtStnCells(const ZelTgtStn& s) {
  return {BusAddress(s.DomainNo(), s.StnNo()), s.StnType(), std::to_string(s.StnTypeId()),
          s.QueryGroupName(), Join(SubGroupNames(s.m_wSubGroup), ","), s.QueryStnKindName(),
          s.QueryRedundancyName(), s.StnName()};
}

const std::vector<std::string> kTgtStnHeading = {"ADDRESS", "TYPE", "TYPE ID", "GROUP",
                                                 "SUB-GROUPS", "KIND", "REDUNDANCY", "NAME"};

void PrintTableOrNone(const TextTable& table, long count) {
  std::printf("\n");
  if (count == 0) std::printf("no stations\n"); else table.Print(stdout);
}

int ShowTarget(const InputFile& file, bool asJson) {
  ZelTgtStnInfo info;
  if (ReportLoadFailure(file, info.Load(file.path.c_str()))) return kExitFaults;
  std::vector<const ZelTgtStn*> stations;
  for (uint32_t i = 0;; ++i) {
    ZelTgtStn* s = nullptr;
    if (info.Enum(i, &s) != 0) break;
    stations.push_back(s);
  }
  if (asJson) {
    json list = json::array();
    for (const ZelTgtStn* s : stations) list.push_back(TgtStnJson(*s));
    PrintJson({{"file", file.path}, {"kind", FileKindWord(file.kind)},
               {"version", info.m_lVersion}, {"created", TimeText(info.m_CreateTime, 'T')},
               {"project", info.QueryProjectName()}, {"logPath", info.m_szPath},
               {"remote", info.m_szRemote}, {"stations", list}});
    return kExitClean;
  }
  std::printf("%s: %s, project \"%s\", format version %d, created %s, %s\n", file.path.c_str(),
              FileKindTitle(file.kind), info.QueryProjectName(), static_cast<int>(info.m_lVersion),
              TimeText(info.m_CreateTime, ' ').c_str(),
              Plural(static_cast<long>(stations.size()), "station").c_str());
  if (info.m_szPath[0] != '\0') std::printf("  log path: %s\n", info.m_szPath);
  if (info.m_szRemote[0] != '\0') std::printf("  remote: %s\n", info.m_szRemote);
  TextTable table(kTgtStnHeading);
  for (const ZelTgtStn* s : stations) {
    table.AddRow(TgtStnCells(*s));
    AddUnitNotes(DesignatedElements(*s), &table);
  }
  PrintTableOrNone(table, static_cast<long>(stations.size()));
  return kExitClean;
}

std::string MonitorText(const ZelStn& s) {
  if (s.m_wMonitorDomainNo == 0 && s.m_wMonitorStnNo == 0) return std::string();
  return BusAddress(s.m_wMonitorDomainNo, s.m_wMonitorStnNo);
}

// Starts from the members of the embedded target station and appends those that only a station
// list has, so a reader of target stations finds the same keys here.
json StnJson(const ZelStn& s) {
  json j = TgtStnJson(s.m_TgtStn);
  // The log path may be null. A string cannot be built from a null pointer, so null becomes ""
  // below.
  const char* log = s.QueryLogPath();
  j["computerName"] = s.m_szComputerName;
  // The library keeps the opposite sense: a disable value of 0 gives "enabled": true.
  j["enabled"] = s.QueryDisable() == 0;
  j["monitor"] = {{"domain", s.m_wMonitorDomainNo}, {"station", s.m_wMonitorStnNo}};
  j["logPath"] = log != nullptr ? log : "";
  j["remote"] = s.m_Remote;
  return j;
}

int ShowStations(const InputFile& file, bool asJson) {
  ZelStnInfo info;
  if (ReportLoadFailure(file, info.Load(file.path.c_str()))) return kExitFaults;
  const ZelStnSlot& slot = info.m_StnSlot;
  long count = slot.m_lNumStn;
  const char* comment = info.QueryCmnt();
  if (asJson) {
    json list = json::array();
    for (long i = 0; i < count; ++i) list.push_back(StnJson(*slot.m_ppStn[i]));
    PrintJson({{"file", file.path}, {"kind", FileKindWord(file.kind)},
               {"version", info.m_lVersion}, {"created", TimeText(info.m_CreateTime, 'T')},
               {"modified", TimeText(info.m_ModifyTime, 'T')},
               {"project", info.QueryProjectName()},
               {"comment", comment != nullptr ? comment : ""}, {"stations", list}});
    return kExitClean;
  }
  std::printf("%s: %s, project \"%s\", format version %d, modified %s, %s\n",
              file.path.c_str(), FileKindTitle(file.kind), info.QueryProjectName(),
              static_cast<int>(info.m_lVersion), TimeText(info.m_ModifyTime, ' ').c_str(),
              Plural(count, "station").c_str());
  if (comment != nullptr) std::printf("  comment: %s\n", comment);
  std::vector<std::string> heading = kTgtStnHeading;
  heading.insert(heading.end(), {"STATE", "MONITOR", "COMPUTER"});
  TextTable table(heading);
  for (long i = 0; i < count; ++i) {
    const ZelStn& s = *slot.m_ppStn[i];
    std::vector<std::string> cells = TgtStnCells(s.m_TgtStn);
    cells.insert(cells.end(), {s.QueryDisable() ? "DISABLE" : "ENABLE", MonitorText(s),
                               s.m_szComputerName});
    table.AddRow(cells);
    const char* log = s.QueryLogPath();
    if (log != nullptr) table.AddNote(std::string("    log path: ") + log);
    if (s.m_Remote[0] != '\0') table.AddNote(std::string("    remote: ") + s.m_Remote);
    AddUnitNotes(DesignatedElements(s.m_TgtStn), &table);
  }
  PrintTableOrNone(table, count);
  return kExitClean;
}

// A station record carrying the type's group, sub-groups and flags, so that the library
// names them as it names a station's.
ZelTgtStn TypeAsStation(const ZelStnType& t) {
  // Nothing else is copied, so the result serves only for asking the group, kind and redundancy
  // names. Its address, type and names are not those of the type.
  ZelTgtStn s;
  s.m_wGroup = t.m_wGroup;
  s.m_wSubGroup = t.m_wSubGroup;
  s.m_dwFlags = t.m_dwFlags;
  return s;
}

// An id the library has no name for gives a null pointer, which becomes an empty text here, so the
// type is still listed, with its number.
std::string TypeDesignation(uint16_t id) {
  const char* name = ZelStnTypeIdNameFromValue(id);
  return name != nullptr ? name : "";
}

int ShowTypes(const InputFile& file, bool asJson) {
  ZelStnTypeInfo info;
  if (ReportLoadFailure(file, info.Load(file.path.c_str()))) return kExitFaults;
  std::vector<const ZelStnType*> types;
  for (uint32_t i = 0;; ++i) {
    ZelStnType* t = nullptr;
    if (info.Enum(i, &t) != 0) break;
    types.push_back(t);
  }
  if (asJson) {
    json list = json::array();
    for (const ZelStnType* t : types) {
      ZelTgtStn s = TypeAsStation(*t);
      list.push_back({{"name", t->m_szStnType}, {"typeId", t->m_wStnTypeId},
                      {"designation", TypeDesignation(t->m_wStnTypeId)},
                      {"group", s.QueryGroupName()}, {"subGroups", SubGroupNames(t->m_wSubGroup)},
                      {"kind", s.QueryStnKindName()}, {"redundancy", s.QueryRedundancyName()}});
    }
    PrintJson({{"file", file.path}, {"kind", FileKindWord(file.kind)}, {"types", list}});
    return kExitClean;
  }
  std::printf("%s: %s, %s\n\n", file.path.c_str(), FileKindTitle(file.kind),
              Plural(static_cast<long>(types.size()), "station type").c_str());
  if (types.empty()) {
    std::printf("no station types\n");
    return kExitClean;
  }
  TextTable table({"NAME", "TYPE ID", "DESIGNATION", "GROUP", "SUB-GROUPS", "KIND",
                   "REDUNDANCY"});
  for (const ZelStnType* t : types) {
    ZelTgtStn s = TypeAsStation(*t);
    table.AddRow({t->m_szStnType, std::to_string(t->m_wStnTypeId),
                  TypeDesignation(t->m_wStnTypeId), s.QueryGroupName(),
                  Join(SubGroupNames(t->m_wSubGroup), ","), s.QueryStnKindName(),
                  s.QueryRedundancyName()});
  }
  table.Print(stdout);
  return kExitClean;
}

}  // namespace

// The switch goes by the kind that OpenInput settled on, not by the text of the option. The
// default branch serves station type files and also gives every path a return value.
int RunShow(const ShowOptions& options) {
  InputFile file = OpenInput(options.file, options.kind);
  switch (file.kind) {
    case FileKind::kTarget:
      return ShowTarget(file, options.json);
    case FileKind::kStations:
      return ShowStations(file, options.json);
    default:
      return ShowTypes(file, options.json);
  }
}

}  // namespace zelcfg_tool
