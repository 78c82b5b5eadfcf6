// zelcfg elements: which elements a station of a given group, kind, redundancy and sub-groups
// may carry on which of its units, answered by the library's designation rules.
#include <CLI/CLI.hpp>
#include <functional>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "commands.h"
#include "zelcfg.h"
#include "zelcfg_toolkit/files/tool_error.h"
#include "zelcfg_toolkit/text/station_names.h"
#include "zelcfg_toolkit/text/station_units.h"
#include "zelcfg_toolkit/text/text_encoding.h"
#include "zelcfg_toolkit/text/text_table.h"

namespace zelcfg_tool {

namespace {

// A station record with the header the options describe and every unit its group allows.
ZelTgtStn StationFromOptions(const ElementsOptions& o) {
  ZelTgtStn stn;
  uint16_t group = 0;
  uint32_t kind = 0;
  uint32_t redundancy = 0;
  if (!ParseGroup(o.group, &group))
    throw ToolError("--group: \"" + o.group + "\" is none of " + GroupWords());
  if (!ParseKind(o.kind, &kind))
    throw ToolError("--kind: \"" + o.kind + "\" is none of " + KindWords());
  if (!o.redundancy.empty() && !ParseRedundancy(o.redundancy, &redundancy))
    throw ToolError("--redundancy: \"" + o.redundancy + "\" is none of " + RedundancyWords());
  uint16_t subGroups = 0;
  for (const std::string& word : o.subGroups) {
    uint16_t bit = 0;
    if (!ParseSubGroup(word, &bit))
      throw ToolError("--subgroups: \"" + word + "\" is none of " + SubGroupWords());
    subGroups |= bit;
  }
  stn.SetGroup(group);
  // A GROUP_X station has every sub-group, as the station line parser gives it.
  stn.m_wSubGroup = group == ZEL_GROUP_X ? 0xFFFF : subGroups;
  stn.m_dwFlags = kind | redundancy;
  stn.SetEditableDevMap();
  return stn;
}

// "GROUP_D HIS DUAL_R: " and the library's message of a rule's parse code, shown on
// standard error.
ToolError RuleError(const std::string& header, int code) {
  const char* message = ZelParseMsg(code);
  return ToolError(header + ": " + Shown(stderr, message != nullptr ? message : ""));
}

// The station kind and DUAL rules that a station line of this header would have to pass.
void CheckStationHeader(const ZelTgtStn& stn) {
  const std::string header = std::string(stn.QueryGroupName()) + " " + stn.QueryStnKindName();
  int code = ZelTgtStn::CheckStnKindInGroup(stn.m_wGroup, stn.m_dwFlags);
  if (code != 0) throw RuleError(header, code);
  code = ZelTgtStn::CheckDualInGroup(stn.m_wGroup, stn.m_dwFlags);
  if (code != 0) throw RuleError(header + " " + stn.QueryRedundancyName(), code);
}

}  // namespace

int RunElements(const ElementsOptions& options) {
  ZelTgtStn stn = StationFromOptions(options);
  CheckStationHeader(stn);
  std::vector<UnitElements> units = DesignatableElements(stn);
  std::vector<std::string> subGroups = SubGroupNames(stn.m_wSubGroup);

  if (options.json) {
    using json = nlohmann::ordered_json;
    json list = json::array();
    for (const UnitElements& u : units)
      list.push_back({{"hku", u.hku}, {"unit", u.unit}, {"primary", u.primary},
                      {"elements", u.elements}});
    json doc = {{"group", stn.QueryGroupName()}, {"kind", stn.QueryStnKindName()},
                {"redundancy", stn.QueryRedundancyName()}, {"subGroups", subGroups},
                {"units", list}};
    std::printf("%s\n", doc.dump(2).c_str());
    return kExitClean;
  }
  std::printf("%s %s station, %s, sub-groups: %s\n\n", stn.QueryGroupName(),
              stn.QueryStnKindName(), stn.QueryRedundancyName(),
              subGroups.empty() ? "none" : Join(subGroups, ",").c_str());
  if (units.empty()) {
    std::printf("no element may be designated on such a station\n");
    return kExitClean;
  }
  TextTable table({"HKU", "UNIT", "ELEMENTS"});
  for (const UnitElements& u : units)
    table.AddRow({std::to_string(u.hku), u.primary ? u.unit + " (primary)" : u.unit,
                  Join(u.elements, " ")});
  table.Print(stdout);
  return kExitClean;
}

void AddElements(CLI::App& app, ElementsOptions& o, std::function<int()>* run) {
  CLI::App* cmd = app.add_subcommand(
      "elements", "List the elements that may be designated on each unit of a station");
  cmd->footer(
      "For a station of the given group, kind, redundancy and sub-groups, by the library's "
      "designation rules.");
  cmd->add_option("--group", o.group, "GROUP_X, GROUP_Z or GROUP_A to GROUP_P")->required();
  cmd->add_option("--kind", o.kind, "ICS, FCS, BCV or HIS")->required();
  cmd->add_option("--redundancy", o.redundancy,
                  "SINGLE_R, SINGLE_L, DUAL_R, DUAL_L or SINGLE (default: SINGLE for ICS "
                  "and HIS, SINGLE_R otherwise)");
  cmd->add_option("--subgroups", o.subGroups,
                  "Enabled sub-groups: ECC, BUS, CPU, SMT, DSK, MEM (SG_ prefix allowed; "
                  "several values or a comma-separated list)")
      ->delimiter(',');
  cmd->add_flag("--json", o.json, "Print JSON instead of a table");
  cmd->callback([run, &o] { *run = [&o] { return RunElements(o); }; });
}

}  // namespace zelcfg_tool
