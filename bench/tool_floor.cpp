// The library call each command of the zelcfg tool makes, alone in a process: the floor
// that bench/tool_ratios.py times the tool against, whole process against whole process.
//   zelcfg_tool_floor check FILE            ExamineFaults, its errors written as the report
//                                           of Examine prints them
//   zelcfg_tool_floor show FILE             Load and the library's answers the listing shows
//   zelcfg_tool_floor fmt FILE              Load, the records' writers on standard output, and
//                                           the check that finds what formatting would lose
//   zelcfg_tool_floor fmt-allow-loss FILE   Load and the writers: fmt --allow-loss looks for
//                                           no loss
//   zelcfg_tool_floor compare LOCAL REMOTE REPORT   the comparison report to REPORT
// For a console the floor must write what the tool shows there (its colours, a listing the
// library does not write): with --shown FILE first, what the library call writes goes to the
// null device and the bytes of FILE then go to standard output, written as a plain program
// writes them (the C library's stdout, in pieces of its buffer).
#include <cstdio>
#include <cstring>
#include <string>

#include "zelcfg.h"

namespace {

// Where the library call writes: standard output, or the null device under --shown.
FILE* g_out = stdout;

// The lines of the library's text report of an error record, handed to standard output in
// one piece (a character at a time is slow in the C runtime of Windows).
void ZEL_STDCALL WriteError(const ZELFAULT* f, void*) {
  if (f->lSeverity != ZEL_SEVERITY_ERROR) return;
  static std::string text;
  text.assign("\"").append(f->pszFile).append("\"(").append(std::to_string(f->lLine));
  text.append("):Error ").append(f->pszMessage).append("\n");
  if (f->pszLineText[0] != '\0') {
    text.append(f->pszLineText).append("\n");
    text.append(f->lCaretColumn > 1 ? static_cast<size_t>(f->lCaretColumn - 1) : 0, '-');
    text.append("^\n");
  }
  std::fwrite(text.data(), 1, text.size(), g_out);
}

// The check the tool makes (the detailed records, with warnings and suggestions, which
// Examine does not work out), written as Examine writes its report.
int Check(const char* path) {
  ZelTgtStnInfo info;
  return info.ExamineFaults(path, WriteError, nullptr) < 0 ? 2 : 0;
}

// Every text the library gives for a station's fields and the walk over its designated
// elements: what `show` asks of the library beyond the Load. The lengths are summed so
// that nothing of it can be left out by the optimiser.
size_t AskStation(const ZelTgtStn& s) {
  size_t n = std::strlen(s.QueryGroupName()) + std::strlen(s.QueryStnKindName()) +
             std::strlen(s.QueryRedundancyName()) + std::strlen(s.StnName()) +
             std::strlen(s.StnType()) + std::strlen(s.EtherHostName()) +
             std::strlen(s.EtherIpAddress()) + std::strlen(s.XnetHostName()) +
             std::strlen(s.XnetIpAddress()) + s.StnTypeId() + s.SriSerial() + s.DomainNo() +
             s.StnNo();
  for (int b = 0; b < 16; ++b) {
    const char* name = (s.m_wSubGroup >> b) & 1u ? ZelSubGroupName(static_cast<uint16_t>(1u << b))
                                                  : nullptr;
    if (name != nullptr) n += std::strlen(name);
  }
  for (int hku = 0; hku <= ZEL_UNIT_HKU3; ++hku)
    if ((s.m_dwDevMap >> hku) & 1u) n += std::strlen(ZelQueryHkuName(s.QueryStnKind(), hku));
  int hku = -1;
  uint32_t element = 0xFFFFFFFFu;
  int last = -1;
  while (s.FindNextElement(&hku, &element) == 0) {
    if (hku != last) n += std::strlen(ZelQueryHkuName(s.QueryStnKind(), hku));
    last = hku;
    const char* name = ZelElementName(element);
    n += name != nullptr ? std::strlen(name) : element;
  }
  return n;
}

int Show(const char* path) {
  ZelTgtStnInfo info;
  if (info.Load(path) != 0) return 2;
  size_t n = std::strlen(info.QueryProjectName());
  for (uint32_t i = 0;; ++i) {
    ZelTgtStn* s = nullptr;
    if (info.Enum(i, &s) != 0) break;
    n += AskStation(*s);
  }
  volatile size_t sink = n;
  (void)sink;
  return 0;
}

void ZEL_STDCALL IgnoreRecord(const ZELFAULT*, void*) {}

// fmt must know what the canonical form leaves out (texts cut to their fields, elements the
// writer drops): the library's warnings, which only a check gives; with --allow-loss it
// need not.
int Fmt(const char* path, bool findLosses) {
  if (findLosses) {
    ZelTgtStnInfo losses;
    if (losses.ExamineFaults(path, IgnoreRecord, nullptr) != 0) return 2;
  }
  ZelTgtStnInfo info;
  if (info.Load(path) != 0) return 2;
  info.WriteInfo(g_out);
  for (int32_t i = 0; i < info.m_lNumStn; ++i) {
    info.m_pTgtStns[i].WriteTgtStn(g_out);
    info.m_pTgtStns[i].WriteTgtStnSri(g_out);
  }
  return std::fflush(g_out) == 0 ? 0 : 2;
}

int Compare(const char* local, const char* remote, const char* report) {
  int32_t verdict = -1;
  return ZelCompareTgtStnInfo(report, local, remote, &verdict) == 0 ? 0 : 2;
}

constexpr int kNoCommand = -1;

// The command that `argv` names; kNoCommand when it names none.
int Run(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "check") == 0) return Check(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "show") == 0) return Show(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "fmt") == 0) return Fmt(argv[2], true);
  if (argc == 3 && std::strcmp(argv[1], "fmt-allow-loss") == 0) return Fmt(argv[2], false);
  if (argc == 5 && std::strcmp(argv[1], "compare") == 0) return Compare(argv[2], argv[3], argv[4]);
  return kNoCommand;
}

#ifdef _WIN32
const char kNullDevice[] = "NUL";
#else
const char kNullDevice[] = "/dev/null";
#endif

// Copies the file at `path` to standard output in pieces (nothing of it held beyond one);
// false when it cannot be read or written.
bool CopyToStdout(const char* path) {
  FILE* f = std::fopen(path, "rb");
  if (f == nullptr) return false;
  static char piece[64 * 1024];
  size_t n;
  while ((n = std::fread(piece, 1, sizeof piece, f)) > 0) std::fwrite(piece, 1, n, stdout);
  const bool read = std::ferror(f) == 0;
  std::fclose(f);
  return read && std::fflush(stdout) == 0;
}

// The library call with its own output set aside, then the bytes the tool shows written to
// standard output.
int RunShown(const char* shownPath, int argc, char** argv) {
  static char nullBuffer[64 * 1024];
  g_out = std::fopen(kNullDevice, "wb");
  if (g_out == nullptr) return 2;
  std::setvbuf(g_out, nullBuffer, _IOFBF, sizeof nullBuffer);
  const int status = Run(argc, argv);
  std::fclose(g_out);
  if (status == kNoCommand) return status;
  return CopyToStdout(shownPath) ? status : 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Standard output in large pieces, as the tool writes it (the C runtime of Windows would
  // write a character device such as NUL a byte at a time).
  static char buffer[64 * 1024];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  const int status = argc >= 3 && std::strcmp(argv[1], "--shown") == 0
                         ? RunShown(argv[2], argc - 2, argv + 2)
                         : Run(argc, argv);
  if (status != kNoCommand) return status;
  std::fprintf(stderr,
               "usage: %s [--shown FILE] check|show|fmt|fmt-allow-loss FILE | "
               "compare LOCAL REMOTE REPORT\n",
               argv[0]);
  return 2;
}
