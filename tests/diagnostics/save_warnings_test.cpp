// The warnings about designations that a save loses agree with what a save and a load really
// lose. For every group and station kind, a station with every element on its STN line and,
// for every unit, a station with a TBC line of every element are read; the elements the
// parsers accept make a clean file. That file is saved and loaded again: an accepted element
// that does not come back at its unit must carry ZEL_WARN_NOT_SAVED, or its unit
// ZEL_WARN_UNIT_NOT_KEPT, and every such warning must name an element that did not come back.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "fault_records.h"
#include "support/test_files.h"
#include "zelcfg.h"

namespace {

using diagnostics_test::CollectRecord;
using diagnostics_test::Record;

const char* const kGroups[] = {"GROUP_X", "GROUP_Z", "GROUP_A", "GROUP_B", "GROUP_C",
                               "GROUP_D", "GROUP_E", "GROUP_F", "GROUP_G", "GROUP_H",
                               "GROUP_I", "GROUP_J", "GROUP_K", "GROUP_L", "GROUP_M",
                               "GROUP_N", "GROUP_O", "GROUP_P"};
const char* const kKinds[] = {"ICS", "FCS", "BCV", "HIS"};
const char* const kUnits[] = {"CPUHKU", "RIO1_1", "RIO1_2", "RIO1_3", "RIO1_4", "RIO1_5",
                              "RIO1_6", "RIO1_7", "RIO1_8", "RIO2_1", "RIO2_2", "RIO2_3",
                              "RIO2_4", "RIO2_5", "RIO2_6", "RIO2_7", "RIO2_8", "HKU0",
                              "HKU1",   "HKU2",   "HKU3"};
constexpr int kUnitNumbers[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

std::string Redundancy(int kind) { return kind == 0 || kind == 3 ? "SINGLE" : "DUAL_R"; }

std::string AllElements() {
  std::string list;
  for (uint32_t e = 0; e <= 88; ++e) {
    if (ZelElementName(e) != nullptr) list += std::string(",") + ZelElementName(e);
  }
  return list;
}

std::string StnLine(int domain, int station, const char* group, int kind) {
  return "STN," + std::to_string(domain) + "," + std::to_string(station) + ",T,46," + group +
         ",SG_ECC,SG_BUS,SG_CPU,SG_SMT,SG_DSK,SG_MEM," + kKinds[kind] + "," + Redundancy(kind);
}

// One designation of the file: the line it is on, its field, its unit and element number.
struct Designation {
  int line;
  int column;
  int domain, station, hku;
  uint32_t element;
};

uint32_t ElementNumber(const std::string& name) {
  for (uint32_t e = 0; e <= 88; ++e) {
    if (ZelElementName(e) != nullptr && name == ZelElementName(e)) return e;
  }
  return 0xFFFFFFFFu;
}

// The lines of a file: header, then per kind an STN line with every element (station 1) and
// per unit an STN line without elements and a TBC line of every element (stations 2 on).
std::vector<std::string> FullLines(const char* group) {
  std::vector<std::string> lines = {"INFO,5", "PROJECT,P"};
  for (int kind = 0; kind < 4; ++kind) {
    lines.push_back(StnLine(kind + 1, 1, group, kind) + AllElements());
    for (int u = 0; u < 21; ++u) {
      lines.push_back(StnLine(kind + 1, u + 2, group, kind));
      lines.push_back("TBC," + std::to_string(kind + 1) + "," + std::to_string(u + 2) + "," +
                      kUnits[u] + AllElements());
    }
  }
  return lines;
}

std::vector<Record> Check(const std::string& text, int32_t* result) {
  std::vector<Record> records;
  ZelTgtStnInfo info;
  *result = info.ExamineBufferFaults("plant.cfg", text.data(), static_cast<uint32_t>(text.size()),
                                     CollectRecord, &records);
  return records;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

// The lines with every field that drew an error removed, and lines rejected as a whole
// (an error on one of their first fields) left out.
std::vector<std::string> AcceptedLines(const std::vector<std::string>& lines,
                                       const std::vector<Record>& records) {
  std::map<int, std::set<int>> faultyColumns;
  for (const Record& r : records) {
    if (r.severity == ZEL_SEVERITY_ERROR) faultyColumns[r.line].insert(r.column);
  }
  std::vector<std::string> kept;
  for (size_t i = 0; i < lines.size(); ++i) {
    const int lineNo = static_cast<int>(i) + 1;
    const std::string& line = lines[i];
    std::string out;
    size_t start = 0;
    int field = 0;
    bool rejected = false;
    while (start <= line.size()) {
      size_t comma = line.find(',', start);
      if (comma == std::string::npos) comma = line.size();
      const bool faulty = faultyColumns[lineNo].count(static_cast<int>(start) + 1) != 0;
      const bool isElement = (line.rfind("STN", 0) == 0 && field >= 14) ||
                             (line.rfind("TBC", 0) == 0 && field >= 4);
      if (faulty && !isElement) rejected = true;
      if (!faulty) out += (out.empty() ? "" : ",") + line.substr(start, comma - start);
      start = comma + 1;
      ++field;
    }
    if (!rejected) kept.push_back(out);
  }
  return kept;
}

// Every element designation of a clean file, with its place.
std::vector<Designation> DesignationsOf(const std::vector<std::string>& lines) {
  std::vector<Designation> all;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    std::vector<std::pair<std::string, int>> fields;
    size_t start = 0;
    while (start <= line.size()) {
      size_t comma = line.find(',', start);
      if (comma == std::string::npos) comma = line.size();
      fields.emplace_back(line.substr(start, comma - start), static_cast<int>(start) + 1);
      start = comma + 1;
    }
    const bool stn = fields[0].first == "STN";
    const bool tbc = fields[0].first == "TBC";
    if (!stn && !tbc) continue;
    const int domain = std::stoi(fields[1].first);
    const int station = std::stoi(fields[2].first);
    int hku = -1;  // the primary unit, filled in from the loaded station
    if (tbc) {
      for (int u = 0; u < 21; ++u) {
        if (fields[3].first == kUnits[u]) hku = kUnitNumbers[u];
      }
    }
    for (size_t f = stn ? 14 : 4; f < fields.size(); ++f) {
      all.push_back({static_cast<int>(i) + 1, fields[f].second, domain, station, hku,
                     ElementNumber(fields[f].first)});
    }
  }
  return all;
}

// What a station is after the first load: its primary unit and its DevMap, and after a save
// and a load: its DevMap and its designated elements.
struct StationState {
  int primary = -1;
  uint32_t devMap = 0;
  uint32_t devMapAfterSave = 0;
  std::set<std::pair<int, uint32_t>> designatedAfterSave;
};

std::map<std::pair<int, int>, StationState> SavedAndLoaded(const std::string& text) {
  ZelTgtStnInfo info;
  EXPECT_EQ(info.LoadBuffer("plant.cfg", text.data(), static_cast<uint32_t>(text.size())), 0);
  const std::string path = zel_test::TempPath("saved.cfg");
  EXPECT_EQ(info.Save(path.c_str(), nullptr), 0);
  ZelTgtStnInfo again;
  EXPECT_EQ(again.Load(path.c_str()), 0);
  std::map<std::pair<int, int>, StationState> states;
  for (int32_t i = 0; i < info.m_lNumStn; ++i) {
    ZelTgtStn* stn = nullptr;
    info.Enum(static_cast<uint32_t>(i), &stn);
    StationState& state = states[{stn->m_wDomainNo, stn->m_wStnNo}];
    state.primary = stn->QueryPrimaryHkuNo();
    state.devMap = stn->m_dwDevMap;
  }
  for (int32_t i = 0; i < again.m_lNumStn; ++i) {
    ZelTgtStn* stn = nullptr;
    again.Enum(static_cast<uint32_t>(i), &stn);
    StationState& state = states[{stn->m_wDomainNo, stn->m_wStnNo}];
    state.devMapAfterSave = stn->m_dwDevMap;
    int hku = -1;
    uint32_t element = 0xFFFFFFFFu;
    while (stn->FindNextElement(&hku, &element) == 0) state.designatedAfterSave.insert({hku, element});
  }
  return states;
}

class SaveWarningsTest : public testing::TestWithParam<const char*> {};

TEST_P(SaveWarningsTest, WarnExactlyAboutWhatASaveLoses) {
  const std::vector<std::string> full = FullLines(GetParam());
  int32_t result = 0;
  const std::vector<std::string> clean = AcceptedLines(full, Check(Join(full), &result));
  const std::string text = Join(clean);
  const std::vector<Record> records = Check(text, &result);
  ASSERT_EQ(result, 0) << text;

  std::set<std::pair<int, int>> warnedFields;  // line, column
  std::set<int> warnedUnitLines;
  for (const Record& r : records) {
    if (r.code == ZEL_WARN_NOT_SAVED) warnedFields.insert({r.line, r.column});
    if (r.code == ZEL_WARN_UNIT_NOT_KEPT) warnedUnitLines.insert(r.line);
  }
  auto states = SavedAndLoaded(text);
  std::map<int, std::pair<int, int>> unitLines;  // line of a unit's first element: station
  for (Designation d : DesignationsOf(clean)) {
    StationState& state = states[{d.domain, d.station}];
    if (d.hku < 0) d.hku = state.primary;
    const bool kept = state.designatedAfterSave.count({d.hku, d.element}) != 0;
    EXPECT_EQ(kept, warnedFields.count({d.line, d.column}) == 0)
        << "line " << d.line << ": " << clean[d.line - 1] << " element "
        << ZelElementName(d.element) << " at unit " << d.hku;
    unitLines[d.line] = {d.domain, d.station};
  }
  // A unit of the DevMap that a save loses is warned about on the line that gave it.
  for (const auto& [line, address] : unitLines) {
    const StationState& state = states[address];
    const bool unitLost = (state.devMap & ~state.devMapAfterSave) != 0;
    EXPECT_EQ(unitLost, warnedUnitLines.count(line) != 0)
        << "line " << line << ": " << clean[line - 1] << " DevMap " << std::hex << state.devMap
        << " after a save " << state.devMapAfterSave;
  }
}

INSTANTIATE_TEST_SUITE_P(Groups, SaveWarningsTest, testing::ValuesIn(kGroups),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

}  // namespace
