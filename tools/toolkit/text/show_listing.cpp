/*
 * Prints a target station file or a station list file as "name: value" lines on a stream. Each of
 * the two entry points makes a ShownLines for the stream, writes the fields of the file itself,
 * and then goes through the stations in stored order. PrintStation writes the fields that both
 * kinds of file have; the station list puts its own fields between the heading and that block.
 * Single values, numbers included, end up in the Field overload for C strings, so empty ones look
 * the same everywhere.
 */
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
void Field(ShownLines& out, const char* indent, const char* name, const char* value) {
  out.Append(indent);
  out.Append(name);
  out.Append(":");
  if (value[0] != '\0') {
    out.Append(" ");
    out.AppendLibrary(value);
  }
  out.EndLine();
}

// The value is passed on as a C string, so it ends at the first null character inside it.
void Field(ShownLines& out, const char* indent, const char* name, const std::string& value) {
  Field(out, indent, name, value.c_str());
}

void NumberField(ShownLines& out, const char* indent, const char* name, long value) {
  Field(out, indent, name, std::to_string(value));
}

// Field reads the first character of its value, so a pointer that may be null has to pass through
// here; null then prints as an empty value.
const char* Text(const char* text) { return text != nullptr ? text : ""; }

// Bit n of the device map stands for unit n: a map of 1 lists unit 0 alone. Bits above
// ZEL_UNIT_HKU3 are ignored, and with no bit set the label stands by itself.
void UnitsInUse(ShownLines& out, const char* indent, const ZelTgtStn& s) {
  out.Append(indent);
  out.Append("units in use:");
  for (int hku = 0; hku <= ZEL_UNIT_HKU3; ++hku) {
    if (((s.m_dwDevMap >> hku) & 1u) == 0) continue;
    out.Append(" ");
    out.AppendLibrary(ZelQueryHkuName(s.QueryStnKind(), hku));
  }
  out.EndLine();
}

// A line per unit with designated elements: "unit HKU0: ECC_R ECC_L BUS".
void UnitLines(ShownLines& out, const char* indent, const ZelTgtStn& s) {
  // The unit whose line is open, or -1 before the first element.
  int unit = -1;
  ForEachDesignatedElement(s, [&](int hku, uint32_t element) {
    // A line is opened whenever the unit differs from that of the previous call, so the elements
    // of a unit share a line only if they arrive together: units in the order 0, 1, 0 would give
    // three lines.
    if (hku != unit) {
      if (unit >= 0) out.EndLine();
      unit = hku;
      out.Append(indent);
      out.Append("unit ");
      out.Append(ZelQueryHkuName(s.QueryStnKind(), hku));
      out.Append(":");
    }
    out.Append(" ");
    const char* name = ZelElementName(element);
    // An element without a name is shown as its number. The temporary string lives until the end
    // of this statement, so its pointer holds for the call.
    out.AppendLibrary(name != nullptr ? name : std::to_string(element).c_str());
  });
  // Ends the last unit's line; without designated elements no line was opened and nothing is
  // printed.
  if (unit >= 0) out.EndLine();
}

void PrintStation(ShownLines& out, const ZelTgtStn& s) {
  const char* in = "  ";
  Field(out, in, "station name", s.StnName());
  Field(out, in, "station type", s.StnType());
  NumberField(out, in, "station type id", s.StnTypeId());
  Field(out, in, "group", s.QueryGroupName());
  Field(out, in, "sub-groups", SubGroupList(s.m_wSubGroup, ","));
  Field(out, in, "kind", s.QueryStnKindName());
  Field(out, in, "redundancy", s.QueryRedundancyName());
  NumberField(out, in, "serial number", s.SriSerial());
  Field(out, in, "Ethernet host name", s.EtherHostName());
  Field(out, in, "Ethernet IP address", s.EtherIpAddress());
  Field(out, in, "control network host name", s.XnetHostName());
  Field(out, in, "control network IP address", s.XnetIpAddress());
  UnitsInUse(out, in, s);
  UnitLines(out, in, s);
}

void PrintStationHeading(ShownLines& out, const ZelTgtStn& s) {
  // The line before has already been ended, so this makes a blank line ahead of the station.
  out.EndLine();
  out.Append("station " + std::to_string(s.DomainNo()) + "/" + std::to_string(s.StnNo()));
  out.EndLine();
}

}  // namespace

void PrintTargetListing(const ZelTgtStnInfo& info, FILE* stream) {
  ShownLines out(stream);
  Field(out, "", "file", "target station file");
  NumberField(out, "", "format version", info.m_lVersion);
  Field(out, "", "created", TimeWithWeekday(info.m_CreateTime));
  Field(out, "", "project", info.QueryProjectName());
  Field(out, "", "log path", info.m_szPath);
  Field(out, "", "remote", info.m_szRemote);
  NumberField(out, "", "stations", info.m_lNumStn);
  // The count must match the array that m_pTgtStns points to; with a count of 0 only the fields
  // above are printed.
  for (int32_t i = 0; i < info.m_lNumStn; ++i) {
    PrintStationHeading(out, info.m_pTgtStns[i]);
    PrintStation(out, info.m_pTgtStns[i]);
  }
}

void PrintStationListListing(const ZelStnInfo& info, FILE* stream) {
  ShownLines out(stream);
  const ZelStnSlot& slot = info.m_StnSlot;
  Field(out, "", "file", "station list file");
  NumberField(out, "", "format version", info.m_lVersion);
  // Shown as stored. The loop below runs on the slot's own count, printed as "stations", so the
  // two numbers may differ.
  NumberField(out, "", "INFO count", info.m_lNumExStn);
  Field(out, "", "INFO text", info.m_szInfoText);
  Field(out, "", "created", TimeWithWeekday(info.m_CreateTime));
  Field(out, "", "modified", TimeWithWeekday(info.m_ModifyTime));
  Field(out, "", "comment", Text(info.QueryCmnt()));
  Field(out, "", "project", info.QueryProjectName());
  NumberField(out, "", "stations", slot.m_lNumStn);
  for (int32_t i = 0; i < slot.m_lNumStn; ++i) {
    // The slot holds pointers, and each of the first m_lNumStn must point to a station.
    const ZelStn& s = *slot.m_ppStn[i];
    PrintStationHeading(out, s.m_TgtStn);
    Field(out, "  ", "enabled", s.QueryDisable() ? "no (DISABLE)" : "yes (ENABLE)");
    Field(out, "  ", "monitoring station",
          std::to_string(s.m_wMonitorDomainNo) + "/" + std::to_string(s.m_wMonitorStnNo));
    Field(out, "  ", "computer name", s.m_szComputerName);
    Field(out, "  ", "log path", Text(s.QueryLogPath()));
    Field(out, "  ", "remote", s.m_Remote);
    PrintStation(out, s.m_TgtStn);
  }
}

}  // namespace zelcfg_tool
