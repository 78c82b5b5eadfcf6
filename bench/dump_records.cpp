// Prints every field of every record that the checks of the three file classes give for each
// file named, read from its path and from memory, so that two builds can be shown to hand out
// the same records (bench/same_records.sh runs it for both and compares the dumps).
//
//   zelcfg_dump_records FILE...
//   zelcfg_dump_records --write_files=DIR    writes the benchmark's largest files into DIR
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

std::string Contents(const char* path) {
  std::string bytes;
  FILE* in = std::fopen(path, "rb");
  if (in == nullptr) return bytes;
  char buf[65536];
  size_t got;
  while ((got = std::fread(buf, 1, sizeof buf, in)) > 0) bytes.append(buf, got);
  std::fclose(in);
  return bytes;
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

void DumpFile(const char* path, FILE* out) {
  const std::string bytes = Contents(path);
  DumpClass<ZelTgtStnInfo>("target", path, bytes, out);
  DumpClass<ZelStnInfo>("list", path, bytes, out);
  DumpClass<ZelStnTypeInfo>("types", path, bytes, out);
}

bool WriteFiles(const std::string& dir) {
  const int32_t n = zelbench::kLargestStationCount;
  return zelbench::WriteTargetFile(dir + "/target_4095.txt", n, ElementSet::kAll) &&
         zelbench::WriteTargetFile(dir + "/target_two_of_three.txt", n, ElementSet::kTwoOfThree) &&
         zelbench::WriteStationList(dir + "/stations_4095.txt", n) &&
         zelbench::WriteAllFaultsFile(dir + "/all_faults.txt", n);
}

}  // namespace

int main(int argc, char** argv) {
  const char kWrite[] = "--write_files=";
  if (argc == 2 && std::strncmp(argv[1], kWrite, sizeof kWrite - 1) == 0)
    return WriteFiles(argv[1] + sizeof kWrite - 1) ? 0 : 1;
  for (int i = 1; i < argc; ++i) DumpFile(argv[i], stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
