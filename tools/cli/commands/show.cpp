// zelcfg show: the stations of a file as a table for reading or as JSON for scripts.
#include <CLI/CLI.hpp>
#include <functional>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "commands.h"
#include "zelcfg.h"
#include "zelcfg_toolkit/faults/load_failure.h"
#include "zelcfg_toolkit/files/config_files.h"
#include "zelcfg_toolkit/files/tool_error.h"
#include "zelcfg_toolkit/text/json_texts.h"
#include "zelcfg_toolkit/text/show_listing.h"
#include "zelcfg_toolkit/text/station_names.h"
#include "zelcfg_toolkit/text/station_units.h"
#include "zelcfg_toolkit/text/text_encoding.h"
#include "zelcfg_toolkit/text/text_table.h"
#include "zelcfg_toolkit/text/time_text.h"

namespace zelcfg_tool {

namespace {

using json = nlohmann::ordered_json;

// The "s" goes on for every count but 1: 0 gives "0 station types", 1 gives "1 station type". The
// word must be one that forms its plural with a plain "s".
std::string Plural(long n, const char* word) {
  return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

// Texts of the files are Shift-JIS (Japanese names); they are decoded to UTF-8.
void PrintJson(const json& doc) {
  std::string text = LibraryTextsAsUtf8(doc).dump(2, ' ', false, json::error_handler_t::replace);
  WriteUtf8Document(stdout, text + "\n");
}

json UnitsJson(const std::vector<UnitElements>& units) {
  // Started as an array so that a station without units prints [] and not null; the station and
  // type lists below do the same.
  json list = json::array();
  for (const UnitElements& u : units)
    list.push_back({{"hku", u.hku}, {"unit", u.unit}, {"elements", u.elements}});
  return list;
}

// The keys print in the order written here, since the json type is the ordered one. Both the
// target station file and the station list use this object, so a key added here appears in both.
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

int ShowTarget(const InputFile& file, bool asJson) {
  ZelTgtStnInfo info;
  // The load comes first: after a failure nothing has gone to standard output, and the half-filled
  // info is not read.
  if (ReportLoadFailure(file, LoadInput(info, file))) return kExitFaults;
  std::vector<const ZelTgtStn*> stations;
  // There is no count to go by: the first index for which Enum returns nonzero ends the loop. With
  // two stations, 0 and 1 are stored and 2 stops it. The pointers are used only while info exists
  // and are not freed here.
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
  PrintTargetListing(info, stdout);
  return kExitClean;
}

json StnJson(const ZelStn& s) {
  // Starts from the object of the embedded target station, so the keys added below follow "units"
  // in the output.
  json j = TgtStnJson(s.m_TgtStn);
  // May be null, which must not reach the json as a string; below it becomes "", so that scripts
  // find a text under "logPath" for every station.
  const char* log = s.QueryLogPath();
  j["computerName"] = s.m_szComputerName;
  // The library stores the opposite sense: 0 gives true, any other value false.
  j["enabled"] = s.QueryDisable() == 0;
  j["monitor"] = {{"domain", s.m_wMonitorDomainNo}, {"station", s.m_wMonitorStnNo}};
  j["logPath"] = log != nullptr ? log : "";
  j["remote"] = s.m_Remote;
  return j;
}

int ShowStations(const InputFile& file, bool asJson) {
  ZelStnInfo info;
  if (ReportLoadFailure(file, LoadInput(info, file))) return kExitFaults;
  const ZelStnSlot& slot = info.m_StnSlot;
  // The bound of the pointer array m_ppStn; at 0 the loop below does not run and "stations" is [].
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
  PrintStationListListing(info, stdout);
  return kExitClean;
}

// A station record carrying the type's group, sub-groups and flags, so that the library
// names them as it names a station's.
ZelTgtStn TypeAsStation(const ZelStnType& t) {
  // Only the three fields below come from the type. The result serves for the group, kind and
  // redundancy queries; its names, numbers and units say nothing about the type.
  ZelTgtStn s;
  s.m_wGroup = t.m_wGroup;
  s.m_wSubGroup = t.m_wSubGroup;
  s.m_dwFlags = t.m_dwFlags;
  return s;
}

std::string TypeDesignation(uint16_t id) {
  // The lookup gives null for an id it has no name for, and a std::string must not be built from
  // null; the column or key is then empty.
  const char* name = ZelStnTypeIdNameFromValue(id);
  return name != nullptr ? name : "";
}

int ShowTypes(const InputFile& file, bool asJson) {
  ZelStnTypeInfo info;
  if (ReportLoadFailure(file, LoadInput(info, file))) return kExitFaults;
  std::vector<const ZelStnType*> types;
  for (uint32_t i = 0;; ++i) {
    ZelStnType* t = nullptr;
    if (info.Enum(i, &t) != 0) break;
    types.push_back(t);
  }
  if (asJson) {
    json list = json::array();
    for (const ZelStnType* t : types) {
      // A fresh record for each type, so no flags carry over from the one before. It lives to the
      // end of the pass, long enough for the json to copy the texts its queries return.
      ZelTgtStn s = TypeAsStation(*t);
      list.push_back({{"name", t->m_szStnType}, {"typeId", t->m_wStnTypeId},
                      {"designation", TypeDesignation(t->m_wStnTypeId)},
                      {"group", s.QueryGroupName()}, {"subGroups", SubGroupNames(t->m_wSubGroup)},
                      {"kind", s.QueryStnKindName()}, {"redundancy", s.QueryRedundancyName()}});
    }
    PrintJson({{"file", file.path}, {"kind", FileKindWord(file.kind)}, {"types", list}});
    return kExitClean;
  }
  // No file name: the text form is also read by git as a textconv driver, which passes
  // the path of a temporary file.
  std::printf("%s, %s\n\n", FileKindTitle(file.kind),
              Plural(static_cast<long>(types.size()), "station type").c_str());
  // An empty file ends here with the heading "..., 0 station types" and this line, without a table
  // of column titles alone.
  if (types.empty()) {
    std::printf("no station types\n");
    return kExitClean;
  }
  // Seven titles, matched by position with the seven cells of each row below; a new column needs
  // both, in the same place.
  TextTable table({"NAME", "TYPE ID", "DESIGNATION", "GROUP", "SUB-GROUPS", "KIND",
                   "REDUNDANCY"});
  for (const ZelStnType* t : types) {
    ZelTgtStn s = TypeAsStation(*t);
    // The sub-groups share one cell, joined by commas, while the JSON form keeps them as an array.
    table.AddRow({t->m_szStnType, std::to_string(t->m_wStnTypeId),
                  TypeDesignation(t->m_wStnTypeId), s.QueryGroupName(),
                  Join(SubGroupNames(t->m_wSubGroup), ","), s.QueryStnKindName(),
                  s.QueryRedundancyName()});
  }
  table.Print(stdout);
  return kExitClean;
}

}  // namespace

// The choice goes by the kind that OpenInput sets in the file, not by the option's text. A
// ToolError from opening passes through to the caller. The textconv form calls this too, after its
// own check found no faults.
int RunShow(const ShowOptions& options) {
  InputFile file = OpenInput(options.file, options.kind);
  switch (file.kind) {
    case FileKind::kTarget:
      return ShowTarget(file, options.json);
    case FileKind::kStations:
      return ShowStations(file, options.json);
    // Station type files come here, and so would any kind added to FileKind without a case of its
    // own.
    default:
      return ShowTypes(file, options.json);
  }
}

void AddShow(CLI::App& app, ShowOptions& o, std::function<int()>* run) {
  CLI::App* cmd = app.add_subcommand(
      "show", "Print every stored field of a file, one per line, or as JSON");
  cmd->footer(
      "The file header, then per station its names, type, group, sub-groups, kind, "
      "redundancy, host names and IP texts, the monitoring attributes of a station list and, "
      "per unit, the designated elements (a table of the station types of a station type "
      "file). No file name and nothing that changes between runs. A file with faults prints "
      "its fault report on standard error, exit status 1. As git's textconv driver (--textconv, "
      "docs/git-diff.md) it never fails: the comment lines follow the listing, and a file "
      "with faults or of another kind is printed as its own lines after a line saying why.");
  cmd->add_option("FILE", o.file, "The configuration file")->required();
  cmd->add_flag("--json", o.json, "Print JSON instead of a table");
  cmd->add_flag("--textconv", o.textconv,
                "For git's textconv driver: the comments too, and a file that cannot be shown "
                "as its own lines; exit status 0");
  cmd->add_option("--kind", o.kind, kKindHelp)->check(CLI::IsMember(kKindWords));
  // Parsing only stores the work in run; the caller starts it later, once the character set and
  // colour are settled. Both o and run are held by reference or pointer, so they must outlive the
  // parse, and o also the call of run.
  cmd->callback([run, &o] { *run = [&o] { return o.textconv ? RunShowTextconv(o) : RunShow(o); }; });
}

}  // namespace zelcfg_tool
