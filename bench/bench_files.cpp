// The benchmark files are written through the library's own station writers from records
// built with its element operations, so every element a station carries is one the loader
// admits; the benchmark program checks each file with Examine before it measures anything.
#include "bench_files.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "zelcfg.h"

namespace zelbench {

namespace {

constexpr uint32_t kIcsBit = 0x80000000u, kFcsBit = 0x40000000u, kBcvBit = 0x20000000u,
                   kHisBit = 0x10000000u, kDualBit = 0x08000000u;
constexpr uint16_t kAllSubGroups = 0x3F;  // ECC, BUS, CPU, SMT, DSK, MEM

// Station type ids of real station types, used in turn (any id is accepted on a bus address
// inside the domains).
constexpr uint16_t kTypeIds[] = {15, 25, 40, 46, 66, 81};

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// Groups whose stations may have units besides the primary one (TBC lines). GROUP_X, which
// admits every element everywhere, stands for no real station and is left out.
std::vector<uint16_t> GroupsWithUnits() {
  std::vector<uint16_t> groups;
  for (uint16_t g = 1; g <= 16; ++g) {
    const uint32_t others = ZelTgtStn::GroupDevMaxMap(g) & ~ZelTgtStn::GroupPrimaryDevMap(g);
    if (others != 0 && ZelTgtStn::GroupHkuTypeMap(g) != 0) groups.push_back(g);
  }
  return groups;
}

// The kind bit of the first kind the group admits, trying the kinds in turn from `start`.
uint32_t KindFor(uint16_t group, int start) {
  const uint32_t kinds[] = {kFcsBit, kIcsBit, kBcvBit, kHisBit};
  for (int k = 0; k < 4; ++k) {
    const uint32_t bit = kinds[(start + k) % 4];
    if (ZelTgtStn::CheckStnKindInGroup(group, bit) == 0) return bit;
  }
  return kFcsBit;
}

// Station `index` (0-based): bus address, group, kind, names and its elements.
ZelTgtStn MakeStation(const std::vector<uint16_t>& groups, int32_t index, ElementSet elements) {
  ZelTgtStn stn;
  const uint16_t domain = static_cast<uint16_t>(index / 64 + 1);
  const uint16_t number = static_cast<uint16_t>(index % 64 + 1);
  const uint16_t group = groups[static_cast<size_t>(index) % groups.size()];
  const uint32_t kind = KindFor(group, index / static_cast<int32_t>(groups.size()));
  stn.SetDomainNo(domain);
  stn.SetStnNo(number);
  stn.SetGroup(group);
  stn.m_wSubGroup = kAllSubGroups;
  // HIS stations are single; the others dual, so that elements of both sides are admitted.
  stn.m_dwFlags = kind | (kind == kHisBit ? 0u : kDualBit);
  stn.SetStnTypeId(kTypeIds[static_cast<size_t>(index) % (sizeof kTypeIds / sizeof kTypeIds[0])]);

  char text[32];
  std::snprintf(text, sizeof text, "T%03u", static_cast<unsigned>(stn.StnTypeId()));
  stn.CopyStnType(text);
  std::snprintf(text, sizeof text, "S%02u%02u", domain, number);
  stn.SetStnName(text);
  std::snprintf(text, sizeof text, "ETH%02u%02u", domain, number);
  stn.SetEtherHostName(text);
  std::snprintf(text, sizeof text, "10.0.%u.%u", domain, number);
  stn.SetEtherIpAddress(text);
  std::snprintf(text, sizeof text, "CTL%02u%02u", domain, number);
  stn.SetXnetHostName(text);
  std::snprintf(text, sizeof text, "10.1.%u.%u", domain, number);
  stn.SetXnetIpAddress(text);
  stn.SetSriSerial(index);

  stn.SetEditableDevMap();
  stn.SetEditableElements(1);
  if (elements == ElementSet::kTwoOfThree) {
    std::vector<std::pair<int, uint32_t>> set;
    int hku = -1;
    uint32_t element = 0xFFFFFFFFu;
    while (stn.FindNextElement(&hku, &element) == 0) set.emplace_back(hku, element);
    for (size_t i = 0; i < set.size(); i += 3) stn.SetElement(set[i].first, set[i].second, 0);
  }
  return stn;
}

void WriteTargetHeader(FILE* out) {
  std::fputs("# Generated benchmark file: the largest target station configuration.\n", out);
  std::fputs("INFO,5,2003,6,4,5,14,7,9,45\n", out);
  std::fputs("LOG,D:\\ZELMONT\\LOGS\n", out);
  std::fputs("REMOTE,remote engineering station\n", out);
  std::fputs("PROJECT,PJT1\n", out);
}

bool WriteTargetStations(FILE* out, int32_t stations, ElementSet elements) {
  const std::vector<uint16_t> groups = GroupsWithUnits();
  if (groups.empty()) return false;
  for (int32_t i = 0; i < stations; ++i) {
    const ZelTgtStn stn = MakeStation(groups, i, elements);
    stn.WriteTgtStn(out);
    stn.WriteTgtStnSri(out);
  }
  return true;
}

std::vector<std::string> SplitAtCommas(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    const size_t comma = line.find(',', start);
    fields.push_back(line.substr(start, comma - start));
    if (comma == std::string::npos) return fields;
    start = comma + 1;
  }
}

std::string JoinWithCommas(const std::vector<std::string>& fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += fields[i];
  }
  return line;
}

// A faulty copy of one line of a valid target station file. A faulty STN line defines no
// station, so the TBC and STNI lines of that station fault as well (station not found).
std::string SpoilLine(const std::string& line, int32_t stationIndex) {
  std::vector<std::string> f = SplitAtCommas(line);
  if (f[0] == "INFO") return "INFO,x";            // version not a number
  if (f[0] == "LOG" || f[0] == "REMOTE" || f[0] == "PROJECT") return f[0];  // value missing
  if (f[0] != "STN" || f.size() < 14) return line;
  switch (stationIndex % 4) {
    case 0: f[2] = "99"; break;          // station number out of range
    case 1: f[1] = "0"; break;           // domain number out of range
    case 2: f[5] = "GROUP_Q"; break;     // group is no keyword
    default: f[12] = "CPUHKU"; break;    // station kind of the wrong class
  }
  return JoinWithCommas(f);
}

bool ReadLine(FILE* in, std::string* line) {
  line->clear();
  char buf[4096];
  while (std::fgets(buf, sizeof buf, in) != nullptr) {
    *line += buf;
    if (!line->empty() && line->back() == '\n') {
      line->pop_back();
      return true;
    }
  }
  return !line->empty();
}

// Writes a faulty copy of every line of the valid file `validPath` but its comments to `path`.
bool SpoilFile(const std::string& validPath, const std::string& path) {
  File valid(std::fopen(validPath.c_str(), "r"));
  File out(std::fopen(path.c_str(), "w"));
  if (!valid || !out) return false;
  std::string line;
  int32_t stationIndex = -1;
  while (ReadLine(valid.get(), &line)) {
    if (line.empty() || line[0] == '#') continue;  // comments are no lines with a fault
    if (line.compare(0, 4, "STN,") == 0) ++stationIndex;
    std::fputs(SpoilLine(line, stationIndex).c_str(), out.get());
    std::fputc('\n', out.get());
  }
  return std::ferror(out.get()) == 0;
}

}  // namespace

bool WriteTargetFile(const std::string& path, int32_t stations, ElementSet elements) {
  File out(std::fopen(path.c_str(), "w"));
  if (!out) return false;
  WriteTargetHeader(out.get());
  if (!WriteTargetStations(out.get(), stations, elements)) return false;
  return std::ferror(out.get()) == 0;
}

bool WriteStationList(const std::string& path, int32_t stations) {
  File out(std::fopen(path.c_str(), "w"));
  if (!out) return false;
  std::fputs("INFO,5,0,generated benchmark list,2003,6,4,5,14,7,9,45,2003,6,4,5,14,7,9,45\n",
             out.get());
  std::fputs("CMNT,the largest station list\n", out.get());
  std::fputs("PROJECT,PJT1\n", out.get());
  const std::vector<uint16_t> groups = GroupsWithUnits();
  if (groups.empty()) return false;
  for (int32_t i = 0; i < stations; ++i) {
    const ZelTgtStn stn = MakeStation(groups, i, ElementSet::kAll);
    std::fprintf(out.get(), "STN,%s,PC%02u%02u,%s,ENABLE,%u,1,", stn.StnName(),
                 static_cast<unsigned>(stn.DomainNo()), static_cast<unsigned>(stn.StnNo()),
                 stn.EtherHostName(), static_cast<unsigned>(stn.DomainNo()));
    stn.RawWriteTgtStn(out.get());
    stn.WriteTgtStnSri(out.get());
    // Engineers give every station the folder of its logs.
    std::fprintf(out.get(), "LOG,%u,%u,D:\\ZELMONT\\LOGS\\%s\n",
                 static_cast<unsigned>(stn.DomainNo()), static_cast<unsigned>(stn.StnNo()),
                 stn.StnName());
  }
  return std::ferror(out.get()) == 0;
}

bool WriteAllFaultsFile(const std::string& path, int32_t stations) {
  // The valid file is written beside the faulty one first and removed at the end (a
  // scratch file of the C library's tmpfile lands in the root folder on Windows).
  const std::string validPath = path + ".valid";
  bool ok = WriteTargetFile(validPath, stations, ElementSet::kAll);
  if (ok) ok = SpoilFile(validPath, path);
  std::remove(validPath.c_str());
  return ok;
}

size_t ReadAndSplitLines(const char* path) {
  File in(std::fopen(path, "r"));
  if (!in) return 0;
  char line[2048];
  size_t fields = 0;
  while (std::fgets(line, sizeof line, in.get()) != nullptr) {
    for (char* p = line; (p = std::strchr(p, ',')) != nullptr; ++fields) *p++ = '\0';
    ++fields;
  }
  return fields;
}

int64_t CountLines(const std::string& path) {
  File in(std::fopen(path.c_str(), "r"));
  if (!in) return -1;
  int64_t lines = 0;
  for (int c; (c = std::fgetc(in.get())) != EOF;) lines += c == '\n';
  return lines;
}

std::string FileContents(const std::string& path, const char* mode) {
  std::string text;
  FILE* in = std::fopen(path.c_str(), mode);
  if (in == nullptr) return text;
  char buf[65536];
  size_t got;
  while ((got = std::fread(buf, 1, sizeof buf, in)) > 0) text.append(buf, got);
  std::fclose(in);
  return text;
}

}  // namespace zelbench
