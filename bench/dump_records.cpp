// Prints every field of every record that the checks of the three file classes give for each
// file named, read from its path and from memory, and what a Load keeps of it, so that two
// builds can be shown to hand out the same records and stations (bench/same_records.sh runs
// it for both and compares the dumps).
//
//   zelcfg_dump_records FILE...
//   zelcfg_dump_records --write_files=DIR    writes the benchmark's largest files and files
//                                            of every designation into DIR
//
// Every file is checked as a target station file, a station list and a station type file
// whatever it holds: a file of the wrong kind gives the faults of the wrong kind, which
// belong to the records as much as those of the right one.
#include <cstdio>
#include <cstring>
#include <string>

#include "bench_files.h"
#include "zelcfg.h"

namespace {

using zelbench::ElementSet;

// A text with every byte outside printable ASCII written as \xNN, so that a dump is one line
// per record whatever the file holds.
void PutEscaped(const char* text, FILE* out) {
  std::fputc('"', out);
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p) {
    if (*p >= 0x20 && *p < 0x7F && *p != '\\' && *p != '"') {
      std::fputc(*p, out);
    } else {
      std::fprintf(out, "\\x%02X", *p);
    }
  }
  std::fputc('"', out);
}

void ZEL_STDCALL PrintRecord(const ZELFAULT* f, void* context) {
  FILE* out = static_cast<FILE*>(context);
  std::fprintf(out, "%d %d line %d columns %d-%d caret %d related %d/%d limit %d file ",
               f->lSeverity, f->lCode, f->lLine, f->lColumn, f->lEndColumn, f->lCaretColumn,
               f->lRelatedLine, f->lRelatedKind, f->lLimit);
  const char* const texts[] = {f->pszFile,        f->pszLineText, f->pszField,
                               f->pszMessage,     f->pszMessageUtf8, f->pszKept};
  const char* const names[] = {"", " text ", " field ", " message ", " utf8 ", " kept "};
  for (size_t i = 0; i < sizeof texts / sizeof texts[0]; ++i) {
    std::fputs(names[i], out);
    PutEscaped(texts[i], out);
  }
  std::fprintf(out, " suggestions %u", f->dwSuggestionCount);
  for (uint32_t i = 0; i < f->dwSuggestionCount && i < ZEL_MAX_SUGGESTIONS; ++i) {
    std::fputc(' ', out);
    PutEscaped(f->apszSuggestions[i], out);
  }
  std::fputc('\n', out);
}

// The checks of one file class: from the path, then from memory under the same name.
template <typename FileClass>
void DumpClass(const char* className, const char* path, const std::string& bytes, FILE* out) {
  FileClass file;
  std::fprintf(out, "== %s %s from the path\n", className, path);
  const int32_t fromPath = file.ExamineFaults(path, PrintRecord, out);
  std::fprintf(out, "result %d\n== %s %s from memory\n", fromPath, className, path);
  const int32_t fromMemory = file.ExamineBufferFaults(
      path, bytes.data(), static_cast<uint32_t>(bytes.size()), PrintRecord, out);
  std::fprintf(out, "result %d\n", fromMemory);
}

// The lines `dump` writes to a stream, copied to `out` with the addresses of pointer fields
// ("m_p...: 0000...") left out: they differ from run to run.
template <typename Dump>
void PutWithoutAddresses(Dump dump, FILE* out) {
  FILE* lines = std::tmpfile();
  if (lines == nullptr) return;
  dump(lines);
  std::rewind(lines);
  char line[4096];
  while (std::fgets(line, sizeof line, lines) != nullptr) {
    const char* colon = std::strchr(line, ':');
    if (std::strncmp(line, "m_p", 3) == 0 && colon != nullptr) {
      std::fprintf(out, "%.*s: (address)\n", static_cast<int>(colon - line), line);
    } else {
      std::fputs(line, out);
    }
  }
  std::fclose(lines);
}

// What a Load without a sink keeps of the file, read as a target station file and as a
// station list: the header's fields and every station's.
void DumpLoads(const char* path, FILE* out) {
  ZelTgtStnInfo target;
  std::fprintf(out, "== target %s loaded\nresult %d\nproject ", path, target.Load(path));
  PutEscaped(target.m_szProjectName, out);
  std::fputs(" remote ", out);
  PutEscaped(target.m_szRemote, out);
  std::fputc('\n', out);
  PutWithoutAddresses([&](FILE* to) { target.DbgDump(to); }, out);
  ZelTgtStn* stn = nullptr;
  for (uint32_t i = 0; target.Enum(i, &stn) == 0; ++i)
    PutWithoutAddresses([&](FILE* to) { stn->DbgDump(to); }, out);
  ZelStnInfo list;
  std::fprintf(out, "== list %s loaded\nresult %d\n", path, list.Load(path));
  PutWithoutAddresses([&](FILE* to) {
    list.DbgDump(to);
    list.m_StnSlot.DbgDump(to);
  }, out);
}

void DumpFile(const char* path, FILE* out) {
  const std::string bytes = zelbench::FileContents(path, "rb");
  DumpClass<ZelTgtStnInfo>("target", path, bytes, out);
  DumpClass<ZelStnInfo>("list", path, bytes, out);
  DumpClass<ZelStnTypeInfo>("types", path, bytes, out);
  DumpLoads(path, out);
}

// ---- the designation files ----
// Per group a file of every station kind, side and redundancy with two sets of sub-groups,
// each giving every element to every unit: on an STN line in ascending and in descending
// element order (the status elements of an STN line change the DevMap on the way), on a TBC
// line of each unit alone, and on TBC lines of all units of one station (units that share a
// block of element bits). What the parsers refuse gives faults, what Save would lose gives
// warnings: the records of every decision about designations.

const char* const kGroups[] = {"GROUP_X", "GROUP_Z", "GROUP_A", "GROUP_B", "GROUP_C",
                               "GROUP_D", "GROUP_E", "GROUP_F", "GROUP_G", "GROUP_H",
                               "GROUP_I", "GROUP_J", "GROUP_K", "GROUP_L", "GROUP_M",
                               "GROUP_N", "GROUP_O", "GROUP_P"};
const char* const kUnits[] = {"CPUHKU", "RIO1_1", "RIO1_2", "RIO1_3", "RIO1_4", "RIO1_5",
                              "RIO1_6", "RIO1_7", "RIO1_8", "RIO2_1", "RIO2_2", "RIO2_3",
                              "RIO2_4", "RIO2_5", "RIO2_6", "RIO2_7", "RIO2_8", "HKU0",
                              "HKU1",   "HKU2",   "HKU3"};
// A station kind with the redundancies its stations are written with.
struct KindSides {
  const char* kind;
  const char* redundancies[4];
};
const KindSides kKindSides[] = {{"ICS", {"SINGLE", "DUAL_R", "DUAL_L", nullptr}},
                                {"FCS", {"SINGLE_R", "SINGLE_L", "DUAL_R", "DUAL_L"}},
                                {"BCV", {"SINGLE_R", "SINGLE_L", "DUAL_R", "DUAL_L"}},
                                {"HIS", {"SINGLE", nullptr, nullptr, nullptr}}};
const char* const kSubGroupSets[] = {"SG_ECC,SG_BUS,SG_CPU,SG_SMT,SG_DSK,SG_MEM",
                                     "SG_CPU,SG_NNN,SG_NNN,SG_NNN"};
constexpr uint32_t kLastElementNo = 88;

std::string Elements(bool descending) {
  std::string list;
  for (uint32_t i = 0; i <= kLastElementNo; ++i) {
    const char* name = ZelElementName(descending ? kLastElementNo - i : i);
    if (name != nullptr) list += std::string(",") + name;
  }
  return list;
}

// Writes the lines of one kind of station, from station number `*next` on.
void PutStations(FILE* out, const std::string& head, int* next) {
  const std::string ascending = Elements(false);
  auto address = [](int n) { return std::to_string(1 + n / 64) + "," + std::to_string(1 + n % 64); };
  auto stn = [&](int n) { return "STN," + address(n) + ",T,46," + head; };
  std::fprintf(out, "%s%s\n", stn((*next)++).c_str(), ascending.c_str());
  std::fprintf(out, "%s%s\n", stn((*next)++).c_str(), Elements(true).c_str());
  for (const char* unit : kUnits) {
    const int n = (*next)++;
    std::fprintf(out, "%s\nTBC,%s,%s%s\n", stn(n).c_str(), address(n).c_str(), unit,
                 ascending.c_str());
  }
  const int all = (*next)++;
  std::fprintf(out, "%s\n", stn(all).c_str());
  for (const char* unit : kUnits)
    std::fprintf(out, "TBC,%s,%s%s\n", address(all).c_str(), unit, ascending.c_str());
}

bool WriteDesignationFile(const std::string& path, const char* group) {
  FILE* out = std::fopen(path.c_str(), "w");
  if (out == nullptr) return false;
  std::fprintf(out, "INFO,5\nPROJECT,P\n");
  int next = 0;
  for (const char* subGroups : kSubGroupSets) {
    for (const KindSides& k : kKindSides) {
      for (const char* redundancy : k.redundancies) {
        if (redundancy == nullptr) continue;
        PutStations(out, std::string(group) + "," + subGroups + "," + k.kind + "," + redundancy,
                    &next);
      }
    }
  }
  return std::fclose(out) == 0;
}

bool WriteFiles(const std::string& dir) {
  const int32_t n = zelbench::kLargestStationCount;
  bool ok = zelbench::WriteTargetFile(dir + "/target_4095.txt", n, ElementSet::kAll) &&
            zelbench::WriteTargetFile(dir + "/target_two_of_three.txt", n, ElementSet::kTwoOfThree) &&
            zelbench::WriteStationList(dir + "/stations_4095.txt", n) &&
            zelbench::WriteAllFaultsFile(dir + "/all_faults.txt", n);
  for (const char* group : kGroups)
    ok = ok && WriteDesignationFile(dir + "/designations_" + group + ".txt", group);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const char kWrite[] = "--write_files=";
  if (argc == 2 && std::strncmp(argv[1], kWrite, sizeof kWrite - 1) == 0)
    return WriteFiles(argv[1] + sizeof kWrite - 1) ? 0 : 1;
  for (int i = 1; i < argc; ++i) DumpFile(argv[i], stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
