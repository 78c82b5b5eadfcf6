// Comparison of two target station configurations: the file headers, then the stations
// matched by bus address.
#include <cstdio>
#include <cstring>

#include "compare/compare_writers.h"
#include "compare/report_words.h"
#include "frame/text_buffer.h"
#include "zelcfg.h"

namespace zel {
namespace {

const char kFileHeaderRule[] =
    "        --------------------------------------- -------------- --------------\n";

bool SameDate(const SYSTEMTIME& a, const SYSTEMTIME& b) {
  return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay &&
         a.wDayOfWeek == b.wDayOfWeek;
}

bool SameTimeOfDay(const SYSTEMTIME& a, const SYSTEMTIME& b) {
  return a.wHour == b.wHour && a.wMinute == b.wMinute && a.wSecond == b.wSecond &&
         a.wMilliseconds == b.wMilliseconds;
}

// A header text field, read no further than its capacity, enclosed in double quotes.
template <size_t N>
const char* Quoted(const char (&field)[N], char (&buf)[N + 3]) {
  char text[N + 1];
  BoundedText(field, N, text, sizeof text);
  std::snprintf(buf, sizeof buf, "\"%s\"", text);
  return buf;
}

template <size_t N>
bool SameText(const char (&a)[N], const char (&b)[N]) {
  return std::strncmp(a, b, N) == 0;
}

// Matching state: one cell per bus address 1..64 / 1..64, plus the station without domain.
constexpr int kMaxDomainNo = 64;
constexpr int kMaxStnNo = 64;
constexpr uint16_t kUniqueNo = 255;

struct StationPair {
  const ZelTgtStn* local;
  const ZelTgtStn* remote;
};

struct StationGrid {
  StationPair cells[kMaxDomainNo][kMaxStnNo];
  int32_t domainCounts[kMaxDomainNo];
  StationPair unique;
};

enum Side { kLocal, kRemote };

void PutOnSide(StationPair& pair, Side side, const ZelTgtStn* station) {
  (side == kLocal ? pair.local : pair.remote) = station;
}

// Enters every station of `info` on `side`. Stations whose bus address is neither within
// 1..64 / 1..64 nor 255/255 have no cell and are left out; the numbers are range-tested
// here so that no record can index outside the grid.
void EnterStations(StationGrid& grid, const ZelTgtStnInfo& info, Side side) {
  if (info.m_pTgtStns == nullptr) return;
  for (int32_t i = 0; i < info.m_lNumStn; ++i) {
    const ZelTgtStn& station = info.m_pTgtStns[i];
    uint16_t domain = station.DomainNo();
    uint16_t stn = station.StnNo();
    if (domain >= 1 && domain <= kMaxDomainNo && stn >= 1 && stn <= kMaxStnNo) {
      PutOnSide(grid.cells[domain - 1][stn - 1], side, &station);
      ++grid.domainCounts[domain - 1];
    } else if (domain == kUniqueNo && stn == kUniqueNo) {
      PutOnSide(grid.unique, side, &station);
    }
  }
}

void WriteOneSidedTable(TextBuffer& out, bool definedLocally) {
  out.Lines("                                                Local          Remote\n");
  out.Lines("                                                Configuration  Configuration\n");
  out.Lines(kFileHeaderRule);
  out.Lines(definedLocally
                ? "     !!                                         Defined        Undefined\n"
                : "     !!                                         Undefined      Defined\n");
  out.Lines(kFileHeaderRule);
  out.Lines("\n        !!!! Both stations are not defined. !!!!\n\n");
}

// Compares one matched pair; returns 1 when it agrees (or is empty).
int ComparePair(const StationPair& pair, TextBuffer& out) {
  if (pair.local == nullptr && pair.remote == nullptr) return 1;
  if (pair.local != nullptr && pair.remote != nullptr) {
    return CompareStation(*pair.local, *pair.remote, out) != 0 ? 1 : 0;
  }
  WriteOneSidedTable(out, pair.local != nullptr);
  return 0;
}

int StationsIn(const StationPair& pair) {
  return (pair.local != nullptr ? 1 : 0) + (pair.remote != nullptr ? 1 : 0);
}

// "Domain#  : %2d", "Station# : %2d" and an empty line ahead of a station's tables.
void WriteStationHeading(TextBuffer& out, int domain, int stn) {
  out.Text("Domain#  : ").Number(domain, 2, ' ').LineEnd();
  out.Text("Station# : ").Number(stn, 2, ' ').LineEnd().LineEnd();
}

// Walks the cells of domain `domain` (1-based) in ascending station order, stopping once
// every station counted for the domain has been seen.
int CompareDomain(const StationGrid& grid, int domain, TextBuffer& out) {
  int result = 1;
  int32_t seen = 0;
  const int32_t count = grid.domainCounts[domain - 1];
  for (int stn = 1; stn <= kMaxStnNo && seen < count; ++stn) {
    const StationPair& pair = grid.cells[domain - 1][stn - 1];
    if (StationsIn(pair) == 0) continue;
    WriteStationHeading(out, domain, stn);
    if (ComparePair(pair, out) == 0) result = 0;
    seen += StationsIn(pair);
  }
  return result;
}

// One line of the file header table whose values are text fields of N bytes, each shown in
// double quotes and left-aligned in a column of 10.
template <size_t N>
void WriteQuotedItemLine(TextBuffer& out, const char* line, bool same, const char (&a)[N],
                         const char (&b)[N]) {
  char quotedA[N + 3];
  char quotedB[N + 3];
  out.Format(line, Marker(same), Quoted(a, quotedA), Quoted(b, quotedB));
}

// The Logging Path lines: both paths in double quotes, each on a line of its own.
template <size_t N>
void WriteLoggingPaths(TextBuffer& out, bool same, const char (&a)[N], const char (&b)[N]) {
  char textA[N + 1];
  char textB[N + 1];
  out.Format("     %s Logging Path :\n", Marker(same));
  out.Format("        Local : \"%s\"\n", BoundedText(a, N, textA, sizeof textA));
  out.Format("        Remote: \"%s\"\n", BoundedText(b, N, textB, sizeof textB));
}

}  // namespace

int CompareFileHeader(const ZelTgtStnInfo& local, const ZelTgtStnInfo& remote,
                      TextBuffer& out) {
  const bool sameVersion = local.m_lVersion == remote.m_lVersion;
  const bool sameDate = SameDate(local.m_CreateTime, remote.m_CreateTime);
  const bool sameTime = SameTimeOfDay(local.m_CreateTime, remote.m_CreateTime);
  const bool sameProject = SameText(local.m_szProjectName, remote.m_szProjectName);
  const bool sameCount = local.m_lNumStn == remote.m_lNumStn;
  const bool sameRemote = SameText(local.m_szRemote, remote.m_szRemote);
  const bool samePath = SameText(local.m_szPath, remote.m_szPath);

  out.Lines("                                                Local          Remote\n");
  out.Lines("        File Header Item(s)                     Configuration  Configuration\n");
  out.Lines(kFileHeaderRule);
  out.Format("     %s Configuration File Format Version ..... %4d           %4d\n",
             Marker(sameVersion), static_cast<int>(local.m_lVersion),
             static_cast<int>(remote.m_lVersion));
  out.Format("     %s Creation Date ......................... ", Marker(sameDate));
  WriteDate(out, local.m_CreateTime).Char(' ');
  WriteDate(out, remote.m_CreateTime).LineEnd();
  out.Format("     %s Creation Time ......................... ", Marker(sameTime));
  WriteTimeOfDay(out, local.m_CreateTime).Text("   ");
  WriteTimeOfDay(out, remote.m_CreateTime).LineEnd();
  WriteQuotedItemLine(out, "     %s VORTAN Project name ................... %-10s     %-10s\n",
                      sameProject, local.m_szProjectName, remote.m_szProjectName);
  out.Format("     %s The number of Monitoring Stations ..... %4d           %4d\n",
             Marker(sameCount), static_cast<int>(local.m_lNumStn),
             static_cast<int>(remote.m_lNumStn));
  WriteQuotedItemLine(out, "     %s Remote Access Station ................. %-10s     %-10s\n",
                      sameRemote, local.m_szRemote, remote.m_szRemote);
  out.Lines(kFileHeaderRule);
  out.Lines("        (The difference between time stamp is ignored.)\n\n");
  WriteLoggingPaths(out, samePath, local.m_szPath, remote.m_szPath);
  out.LineEnd();
  return sameVersion && sameProject && sameCount && sameRemote && samePath ? 1 : 0;
}

int CompareStations(const ZelTgtStnInfo& local, const ZelTgtStnInfo& remote, TextBuffer& out) {
  // 32 KiB on the 32-bit product; built once per call and discarded afterwards.
  StationGrid grid;
  std::memset(&grid, 0, sizeof grid);
  EnterStations(grid, local, kLocal);
  EnterStations(grid, remote, kRemote);

  int result = 1;
  if (StationsIn(grid.unique) != 0) {
    out.Lines("Non-Domain Station:\n\n");
    if (ComparePair(grid.unique, out) == 0) result = 0;
  }
  for (int domain = 1; domain <= kMaxDomainNo; ++domain) {
    if (grid.domainCounts[domain - 1] == 0) continue;
    if (CompareDomain(grid, domain, out) == 0) result = 0;
  }
  return result;
}

int CompareConfigurations(const ZelTgtStnInfo& local, const ZelTgtStnInfo& remote,
                          TextBuffer& out) {
  const int header = CompareFileHeader(local, remote, out);
  out.Lines(header != 0 ? "        ==== File Headers are the same. ====\n\n"
                        : "        !!!! File Headers are different. !!!!\n\n");
  const int stations = CompareStations(local, remote, out);
  return header != 0 && stations != 0 ? 1 : 0;
}

}  // namespace zel

int ZelTgtStnInfo::CompareHeader(const ZelTgtStnInfo& remote, FILE* out) const {
  zel::TextBuffer text(out);
  return zel::CompareFileHeader(*this, remote, text);
}

int ZelTgtStnInfo::CompareTgtStns(const ZelTgtStnInfo& remote, FILE* out) const {
  zel::TextBuffer text(out);
  return zel::CompareStations(*this, remote, text);
}

int ZelTgtStnInfo::CompareTgtStnInfo(const ZelTgtStnInfo& remote, FILE* out) const {
  zel::TextBuffer text(out);
  return zel::CompareConfigurations(*this, remote, text);
}
