// The comparison report: loads a Local and a Remote target station file, compares them and
// writes the whole account to a new text file.
#include <cstring>

#include "compare/report_words.h"
#include "frame/result_codes.h"
#include "platform/file_identity.h"
#include "platform/file_replace.h"
#include "platform/platform.h"
#include "zelcfg.h"

namespace zel {
namespace {

// The verdict of a report whose files could not both be loaded.
constexpr int32_t kNotCompared = -1;

const char kDoubleRule[] =
    "=============================================================================\n";
const char kStarRule[] =
    "*****************************************************************************\n";

// How one side's load went, with the system error code taken right after the load, so that
// the error shown belongs to that load and not to whatever ran later.
struct LoadOutcome {
  const char* path;
  const char* label;  // "Local " or "Remote", padded so the colons line up
  int32_t result;
  uint32_t systemError;
};

LoadOutcome LoadSide(ZelTgtStnInfo& info, const char* path, const char* label) {
  LoadOutcome outcome{path, label, 0, 0};
  outcome.result = info.Load(path);
  outcome.systemError = platform::LastErrorCode();
  return outcome;
}

void WriteTitle(FILE* out, const SYSTEMTIME& now) {
  char day[kDayNameSize];
  std::fputs(kDoubleRule, out);
  std::fputs("Zelmont\n", out);
  std::fputs("Configuration File Comparison Report\n", out);
  std::fputs("                                                      ", out);
  std::fprintf(out, "%04d/%02d/%02d %3s %02d:%02d:%02d", now.wYear, now.wMonth, now.wDay,
               DayName(now.wDayOfWeek, day), now.wHour, now.wMinute, now.wSecond);
  std::fputs("\n", out);
  std::fputs(kDoubleRule, out);
}

void WriteFileNames(FILE* out, const char* localPath, const char* remotePath) {
  std::fputs("  Target Configuration File :\n", out);
  std::fprintf(out, "    Local : \"%s\"\n", localPath);
  std::fprintf(out, "    Remote: \"%s\"\n", remotePath);
  std::fputs("\n", out);
}

// The system's text for `code` ends the line. Its own line break is replaced by ours: the
// Windows texts end with CR LF, which the report stream would turn into CR CR LF, and a text
// without a line break (or no text at all) must not run into the next line.
void WriteSystemErrorLine(FILE* out, uint32_t code) {
  char text[512];
  if (!platform::SystemErrorText(code, text, sizeof text)) text[0] = '\0';
  size_t len = std::strlen(text);
  while (len > 0 && (text[len - 1] == '\n' || text[len - 1] == '\r')) text[--len] = '\0';
  std::fprintf(out, "        Win32  Error Code: 0x%08X(%d) %s\n", static_cast<unsigned>(code),
               static_cast<int>(static_cast<int32_t>(code)), text);
}

void WriteLoadStatus(FILE* out, ZelTgtStnInfo& info, const LoadOutcome& outcome) {
  if (outcome.result > 0) {
    std::fprintf(out, "    %s: Syntax error.\n", outcome.label);
    // Reads the file again, listing every faulty line into the report.
    info.Examine(outcome.path, out);
    std::fputs("\n", out);
  } else if (outcome.result < 0) {
    const char* message = ZelErrMsg(outcome.result);
    std::fprintf(out, "    %s: Loading failed.\n", outcome.label);
    std::fprintf(out, "        ZelCfg Error Code: %d %s\n", static_cast<int>(outcome.result),
                 message != nullptr ? message : "");
    WriteSystemErrorLine(out, outcome.systemError);
  } else {
    std::fprintf(out, "    %s: Loading succeeded.\n", outcome.label);
  }
}

void WriteSummary(FILE* out, int32_t verdict) {
  std::fputs(kStarRule, out);
  if (verdict == 0) {
    std::fputs("Summary : Configuration files are different.\n", out);
  } else if (verdict == 1) {
    std::fputs("Summary : Configuration files seem identical.\n", out);
  } else {
    std::fputs("Summary : Couldn't compare configuration files for some reason.\n", out);
  }
  std::fputs(kStarRule, out);
  std::fputs("\n", out);
}

void WriteClosing(FILE* out) {
  std::fputs("                                                               End of Report.\n",
             out);
  std::fputs(kDoubleRule, out);
}

// Everything after the file is open; returns the verdict.
int32_t WriteReport(FILE* out, const char* localPath, const char* remotePath) {
  SYSTEMTIME now;
  std::memset(&now, 0, sizeof now);
  platform::LocalTime(&now);
  WriteTitle(out, now);
  WriteFileNames(out, localPath, remotePath);

  ZelTgtStnInfo local;
  ZelTgtStnInfo remote;
  const LoadOutcome localOutcome = LoadSide(local, localPath, "Local ");
  const LoadOutcome remoteOutcome = LoadSide(remote, remotePath, "Remote");
  WriteLoadStatus(out, local, localOutcome);
  WriteLoadStatus(out, remote, remoteOutcome);
  std::fputs("\n", out);

  int32_t verdict = kNotCompared;
  if (localOutcome.result == 0 && remoteOutcome.result == 0) {
    verdict = local.CompareTgtStnInfo(remote, out);
  }
  WriteSummary(out, verdict);
  WriteClosing(out);
  return verdict;
}

}  // namespace
}  // namespace zel

ZEL_CAPI int32_t ZEL_STDCALL ZelCompareTgtStnInfo(const char* reportPath, const char* localPath,
                                                  const char* remotePath, int32_t* verdict) {
  using namespace zel;
  if (!platform::IsReadableString(reportPath) || !platform::IsReadableString(localPath) ||
      !platform::IsReadableString(remotePath) ||
      !platform::IsWritable(verdict, sizeof *verdict)) {
    return general::kInvalidArgument;
  }
  platform::ReplacementFile file;
  if (platform::BeginReplace(reportPath, &file) != 0) return general::kFileOpenFailed;
  // The report must not replace a file it compares, whatever name either is given under.
  if (platform::IsSameFile(file.oldIdentity, platform::IdentityOfPath(localPath)) ||
      platform::IsSameFile(file.oldIdentity, platform::IdentityOfPath(remotePath))) {
    platform::AbandonReplace(&file);
    return general::kInvalidArgument;
  }

  const int32_t result = WriteReport(file.stream, localPath, remotePath);
  *verdict = result;
  // A report whose writing failed never replaces an existing one.
  if (std::ferror(file.stream) != 0) {
    platform::AbandonReplace(&file);
    return general::kFileCloseFailed;
  }
  return platform::CommitReplace(&file) == 0 ? general::kOk : general::kFileCloseFailed;
}
