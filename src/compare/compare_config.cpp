// Comparison of two target station configurations: the file headers, then the stations
// matched by bus address.
#include <cstring>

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

void WriteOneSidedTable(FILE* out, bool definedLocally) {
  std::fputs("                                                Local          Remote\n", out);
  std::fputs("                                                Configuration  Configuration\n",
             out);
  std::fputs(kFileHeaderRule, out);
  std::fputs(definedLocally
                 ? "     !!                                         Defined        Undefined\n"
                 : "     !!                                         Undefined      Defined\n",
             out);
  std::fputs(kFileHeaderRule, out);
  std::fputs("\n", out);
  std::fputs("        !!!! Both stations are not defined. !!!!\n", out);
  std::fputs("\n", out);
}

// Compares one matched pair; returns 1 when it agrees (or is empty).
int ComparePair(const StationPair& pair, FILE* out) {
  if (pair.local == nullptr && pair.remote == nullptr) return 1;
  if (pair.local != nullptr && pair.remote != nullptr) {
    return pair.local->CompareTgtStn(*pair.remote, out) != 0 ? 1 : 0;
  }
  WriteOneSidedTable(out, pair.local != nullptr);
  return 0;
}

int StationsIn(const StationPair& pair) {
  return (pair.local != nullptr ? 1 : 0) + (pair.remote != nullptr ? 1 : 0);
}

// "Domain#  : %2d", "Station# : %2d" and an empty line ahead of a station's tables.
void WriteStationHeading(FILE* out, int domain, int stn) {
  TextBuffer text(out);
  text.Text("Domain#  : ").Number(domain, 2, ' ').Char('\n');
  text.Text("Station# : ").Number(stn, 2, ' ').Text("\n\n");
}

// Walks the cells of domain `domain` (1-based) in ascending station order, stopping once
// every station counted for the domain has been seen.
int CompareDomain(const StationGrid& grid, int domain, FILE* out) {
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

}  // namespace
}  // namespace zel

int ZelTgtStnInfo::CompareHeader(const ZelTgtStnInfo& remote, FILE* out) const {
  using namespace zel;
  const bool sameVersion = m_lVersion == remote.m_lVersion;
  const bool sameDate = SameDate(m_CreateTime, remote.m_CreateTime);
  const bool sameTime = SameTimeOfDay(m_CreateTime, remote.m_CreateTime);
  const bool sameProject = SameText(m_szProjectName, remote.m_szProjectName);
  const bool sameCount = m_lNumStn == remote.m_lNumStn;
  const bool sameRemote = SameText(m_szRemote, remote.m_szRemote);
  const bool samePath = SameText(m_szPath, remote.m_szPath);

  std::fputs("                                                Local          Remote\n", out);
  std::fputs("        File Header Item(s)                     Configuration  Configuration\n",
             out);
  std::fputs(kFileHeaderRule, out);
  std::fprintf(out, "     %s Configuration File Format Version ..... %4d           %4d\n",
               Marker(sameVersion), static_cast<int>(m_lVersion),
               static_cast<int>(remote.m_lVersion));
  std::fprintf(out, "     %s Creation Date ......................... ", Marker(sameDate));
  WriteDate(out, m_CreateTime);
  std::fputs(" ", out);
  WriteDate(out, remote.m_CreateTime);
  std::fputs("\n", out);
  std::fprintf(out, "     %s Creation Time ......................... ", Marker(sameTime));
  WriteTimeOfDay(out, m_CreateTime);
  std::fputs("   ", out);
  WriteTimeOfDay(out, remote.m_CreateTime);
  std::fputs("\n", out);
  {
    char a[sizeof m_szProjectName + 3];
    char b[sizeof m_szProjectName + 3];
    std::fprintf(out, "     %s VORTAN Project name ................... %-10s     %-10s\n",
                 Marker(sameProject), Quoted(m_szProjectName, a),
                 Quoted(remote.m_szProjectName, b));
  }
  std::fprintf(out, "     %s The number of Monitoring Stations ..... %4d           %4d\n",
               Marker(sameCount), static_cast<int>(m_lNumStn),
               static_cast<int>(remote.m_lNumStn));
  {
    char a[sizeof m_szRemote + 3];
    char b[sizeof m_szRemote + 3];
    std::fprintf(out, "     %s Remote Access Station ................. %-10s     %-10s\n",
                 Marker(sameRemote), Quoted(m_szRemote, a), Quoted(remote.m_szRemote, b));
  }
  std::fputs(kFileHeaderRule, out);
  std::fputs("        (The difference between time stamp is ignored.)\n", out);
  std::fputs("\n", out);
  {
    char a[sizeof m_szPath + 1];
    char b[sizeof m_szPath + 1];
    std::fprintf(out, "     %s Logging Path :\n", Marker(samePath));
    std::fprintf(out, "        Local : \"%s\"\n", BoundedText(m_szPath, sizeof m_szPath, a,
                                                           sizeof a));
    std::fprintf(out, "        Remote: \"%s\"\n",
                 BoundedText(remote.m_szPath, sizeof remote.m_szPath, b, sizeof b));
  }
  std::fputs("\n", out);
  return sameVersion && sameProject && sameCount && sameRemote && samePath ? 1 : 0;
}

int ZelTgtStnInfo::CompareTgtStns(const ZelTgtStnInfo& remote, FILE* out) const {
  using namespace zel;
  // 32 KiB on the 32-bit product; built once per call and discarded afterwards.
  StationGrid grid;
  std::memset(&grid, 0, sizeof grid);
  EnterStations(grid, *this, kLocal);
  EnterStations(grid, remote, kRemote);

  int result = 1;
  if (StationsIn(grid.unique) != 0) {
    std::fputs("Non-Domain Station:\n", out);
    std::fputs("\n", out);
    if (ComparePair(grid.unique, out) == 0) result = 0;
  }
  for (int domain = 1; domain <= kMaxDomainNo; ++domain) {
    if (grid.domainCounts[domain - 1] == 0) continue;
    if (CompareDomain(grid, domain, out) == 0) result = 0;
  }
  return result;
}

int ZelTgtStnInfo::CompareTgtStnInfo(const ZelTgtStnInfo& remote, FILE* out) const {
  int header = CompareHeader(remote, out);
  std::fputs(header != 0 ? "        ==== File Headers are the same. ====\n"
                         : "        !!!! File Headers are different. !!!!\n",
             out);
  std::fputs("\n", out);
  int stations = CompareTgtStns(remote, out);
  return header != 0 && stations != 0 ? 1 : 0;
}
