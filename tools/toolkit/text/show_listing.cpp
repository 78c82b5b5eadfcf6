#include "zelcfg_toolkit/text/show_listing.h"

#include <string>
#include <vector>

#include "zelcfg_toolkit/text/station_names.h"
#include "zelcfg_toolkit/text/station_units.h"
#include "zelcfg_toolkit/text/text_encoding.h"
#include "zelcfg_toolkit/text/text_table.h"
#include "zelcfg_toolkit/text/time_text.h"

namespace zelcfg_tool {

namespace {

// The file's time and the day of week it carries (which the date alone does not fix).
std::string TimeWithWeekday(const SYSTEMTIME& t) {
  return TimeText(t, ' ') + " (day of week " + std::to_string(t.wDayOfWeek) + ")";
}

// "name: value", or "name:" for an empty value (no trailing blank); the value, a text of the
// file, in the output's character set.
void Field(FILE* out, const char* indent, const char* name, const std::string& value) {
  WriteShown(out, std::string(indent) + name + ":" + (value.empty() ? "" : " ") +
                      Shown(out, value) + "\n");
}

std::string Text(const char* text) { return text != nullptr ? text : ""; }

std::string UnitsInUse(const ZelTgtStn& s) {
  std::vector<std::string> units;
  for (int hku = 0; hku <= ZEL_UNIT_HKU3; ++hku)
    if ((s.m_dwDevMap >> hku) & 1u) units.push_back(ZelQueryHkuName(s.QueryStnKind(), hku));
  return Join(units, " ");
}

void PrintStation(const ZelTgtStn& s, FILE* out) {
  const char* in = "  ";
  Field(out, in, "station name", s.StnName());
  Field(out, in, "station type", s.StnType());
  Field(out, in, "station type id", std::to_string(s.StnTypeId()));
  Field(out, in, "group", s.QueryGroupName());
  Field(out, in, "sub-groups", Join(SubGroupNames(s.m_wSubGroup), ","));
  Field(out, in, "kind", s.QueryStnKindName());
  Field(out, in, "redundancy", s.QueryRedundancyName());
  Field(out, in, "serial number", std::to_string(s.SriSerial()));
  Field(out, in, "Ethernet host name", s.EtherHostName());
  Field(out, in, "Ethernet IP address", s.EtherIpAddress());
  Field(out, in, "control network host name", s.XnetHostName());
  Field(out, in, "control network IP address", s.XnetIpAddress());
  Field(out, in, "units in use", UnitsInUse(s));
  for (const UnitElements& u : DesignatedElements(s))
    Field(out, in, ("unit " + u.unit).c_str(), Join(u.elements, " "));
}

void PrintStationHeading(const ZelTgtStn& s, FILE* out) {
  std::fprintf(out, "\nstation %u/%u\n", s.DomainNo(), s.StnNo());
}

}  // namespace

void PrintTargetListing(const ZelTgtStnInfo& info, FILE* out) {
  Field(out, "", "file", "target station file");
  Field(out, "", "format version", std::to_string(info.m_lVersion));
  Field(out, "", "created", TimeWithWeekday(info.m_CreateTime));
  Field(out, "", "project", info.QueryProjectName());
  Field(out, "", "log path", info.m_szPath);
  Field(out, "", "remote", info.m_szRemote);
  Field(out, "", "stations", std::to_string(info.m_lNumStn));
  for (int32_t i = 0; i < info.m_lNumStn; ++i) {
    PrintStationHeading(info.m_pTgtStns[i], out);
    PrintStation(info.m_pTgtStns[i], out);
  }
}

void PrintStationListListing(const ZelStnInfo& info, FILE* out) {
  const ZelStnSlot& slot = info.m_StnSlot;
  Field(out, "", "file", "station list file");
  Field(out, "", "format version", std::to_string(info.m_lVersion));
  Field(out, "", "INFO count", std::to_string(info.m_lNumExStn));
  Field(out, "", "INFO text", info.m_szInfoText);
  Field(out, "", "created", TimeWithWeekday(info.m_CreateTime));
  Field(out, "", "modified", TimeWithWeekday(info.m_ModifyTime));
  Field(out, "", "comment", Text(info.QueryCmnt()));
  Field(out, "", "project", info.QueryProjectName());
  Field(out, "", "stations", std::to_string(slot.m_lNumStn));
  for (int32_t i = 0; i < slot.m_lNumStn; ++i) {
    const ZelStn& s = *slot.m_ppStn[i];
    PrintStationHeading(s.m_TgtStn, out);
    Field(out, "  ", "enabled", s.QueryDisable() ? "no (DISABLE)" : "yes (ENABLE)");
    Field(out, "  ", "monitoring station",
          std::to_string(s.m_wMonitorDomainNo) + "/" + std::to_string(s.m_wMonitorStnNo));
    Field(out, "  ", "computer name", s.m_szComputerName);
    Field(out, "  ", "log path", Text(s.QueryLogPath()));
    Field(out, "  ", "remote", s.m_Remote);
    PrintStation(s.m_TgtStn, out);
  }
}

}  // namespace zelcfg_tool
