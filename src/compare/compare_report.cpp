// The comparison report: loads a Local and a Remote target station file, compares them and
// writes the whole account to a new text file.
#include <cstdio>
#include <cstring>

#include "compare/compare_writers.h"
#include "compare/report_words.h"
#include "frame/file_write_buffer.h"
#include "frame/result_codes.h"
#include "frame/text_buffer.h"
#include "platform/file_identity.h"
#include "platform/file_replace.h"
#include "platform/platform.h"
#include "tgtfile/tgt_stn_info_internal.h"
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
  platform::FileIdentity identity;  // of the file read; unknown when none was opened
};

LoadOutcome LoadSide(ZelTgtStnInfo& info, const char* path, const char* label) {
  LoadOutcome outcome{path, label, 0, 0, platform::FileIdentity{false, 0, 0}};
  outcome.result = LoadTgtStnInfo(&info, path, &outcome.identity);
  outcome.systemError = platform::LastErrorCode();
  return outcome;
}

void WriteTitle(TextBuffer& out, const SYSTEMTIME& now) {
  out.Lines(kDoubleRule);
  out.Lines("Zelmont\nConfiguration File Comparison Report\n");
  out.Text("                                                      ");
  WriteDate(out, now).Char(' ');
  WriteClockTime(out, now).LineEnd();
  out.Lines(kDoubleRule);
}

void WriteFileNames(TextBuffer& out, const char* localPath, const char* remotePath) {
  out.Lines("  Target Configuration File :\n");
  out.Text("    Local : \"").Lines(localPath).Char('"').LineEnd();
  out.Text("    Remote: \"").Lines(remotePath).Char('"').LineEnd();
  out.LineEnd();
}

// The system's text for `code` ends the line. Its own line break is replaced by ours: the
// Windows texts end with CR LF, which the report's line end would turn into CR CR LF, and a
// text without a line break (or no text at all) must not run into the next line.
void WriteSystemErrorLine(TextBuffer& out, uint32_t code) {
  char text[512];
  if (!platform::SystemErrorText(code, text, sizeof text)) text[0] = '\0';
  size_t len = std::strlen(text);
  while (len > 0 && (text[len - 1] == '\n' || text[len - 1] == '\r')) text[--len] = '\0';
  out.Format("        Win32  Error Code: 0x%08X(%d) %s\n", static_cast<unsigned>(code),
             static_cast<int>(static_cast<int32_t>(code)), text);
}

// `stream` is the report file's own stream, for the fault report of Examine: what the buffer
// holds goes first, so that the faults follow it in the file.
void WriteLoadStatus(TextBuffer& out, FILE* stream, ZelTgtStnInfo& info,
                     const LoadOutcome& outcome) {
  out.Text("    ").Text(outcome.label);
  if (outcome.result > 0) {
    out.Text(": Syntax error.").LineEnd();
    // Reads the file again, listing every faulty line into the report.
    out.Flush();
    info.Examine(outcome.path, stream);
    out.LineEnd();
  } else if (outcome.result < 0) {
    const char* message = ZelErrMsg(outcome.result);
    out.Text(": Loading failed.").LineEnd();
    out.Text("        ZelCfg Error Code: ").Int(outcome.result).Char(' ');
    out.Lines(message != nullptr ? message : "").LineEnd();
    WriteSystemErrorLine(out, outcome.systemError);
  } else {
    out.Text(": Loading succeeded.").LineEnd();
  }
}

void WriteSummary(TextBuffer& out, int32_t verdict) {
  out.Lines(kStarRule);
  if (verdict == 0) {
    out.Lines("Summary : Configuration files are different.\n");
  } else if (verdict == 1) {
    out.Lines("Summary : Configuration files seem identical.\n");
  } else {
    out.Lines("Summary : Couldn't compare configuration files for some reason.\n");
  }
  out.Lines(kStarRule);
  out.LineEnd();
}

void WriteClosing(TextBuffer& out) {
  out.Lines("                                                               End of Report.\n");
  out.Lines(kDoubleRule);
}

// The identity of a file compared: as its load found it, else asked of its path (a file that
// its load could not open may still be the one the report is to replace).
platform::FileIdentity IdentityOfInput(const LoadOutcome& outcome) {
  return outcome.identity.known ? outcome.identity : platform::IdentityOfPath(outcome.path);
}

// Whether the report `file` would replace the file compared in `outcome`, whatever names
// they are given under. Their indexes tell most files apart; the volumes are asked only when
// the indexes match.
bool ReplacesInput(const platform::ReplacementFile& file, const LoadOutcome& outcome) {
  return file.oldIdentity.known && platform::IsSameFileAt(file.oldIdentity, file.finalPath,
                                                          IdentityOfInput(outcome), outcome.path);
}

// What writing a report came to.
enum class ReportOutcome { kWritten, kWriteFailed, kReplacesInput };

// Everything after the file is open, into `out`, whose bytes go to the report `file`; the
// verdict into `*verdict`. False, with nothing more written, when the report would replace
// one of the files it compares: whatever names they are given under, the loads tell which
// files they read.
bool WriteReport(TextBuffer& out, const platform::ReplacementFile& file, const char* localPath,
                 const char* remotePath, int32_t* verdict) {
  SYSTEMTIME now;
  std::memset(&now, 0, sizeof now);
  platform::LocalTime(&now);
  WriteTitle(out, now);
  WriteFileNames(out, localPath, remotePath);

  ZelTgtStnInfo local;
  ZelTgtStnInfo remote;
  const LoadOutcome localOutcome = LoadSide(local, localPath, "Local ");
  const LoadOutcome remoteOutcome = LoadSide(remote, remotePath, "Remote");
  if (ReplacesInput(file, localOutcome) || ReplacesInput(file, remoteOutcome)) return false;
  WriteLoadStatus(out, file.stream, local, localOutcome);
  WriteLoadStatus(out, file.stream, remote, remoteOutcome);
  out.LineEnd();

  *verdict = kNotCompared;
  if (localOutcome.result == 0 && remoteOutcome.result == 0) {
    *verdict = CompareConfigurations(local, remote, out);
  }
  WriteSummary(out, *verdict);
  WriteClosing(out);
  return true;
}

// Writes the whole report into the replacement `file`, composed in the thread's file write
// buffer and handed on in pieces of its size; the verdict into `*verdict` once it is known.
ReportOutcome WriteReportInto(platform::ReplacementFile& file, const char* localPath,
                              const char* remotePath, int32_t* verdict) {
  const FileWriteBuffer buffer;
  TextBuffer out(ReplacementSink(&file), buffer.Data(), buffer.Piece());
  int32_t result = kNotCompared;
  if (!WriteReport(out, file, localPath, remotePath, &result)) {
    return ReportOutcome::kReplacesInput;
  }
  *verdict = result;
  out.Flush();
  // The stream took the fault reports of Examine, if any: its error flag tells for those.
  const bool written = !out.Failed() && std::ferror(file.stream) == 0;
  return written ? ReportOutcome::kWritten : ReportOutcome::kWriteFailed;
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
  if (platform::BeginReplace(reportPath, &file, platform::OldFileIdentity::kIndexOnly) != 0) {
    return general::kFileOpenFailed;
  }
  const ReportOutcome outcome = WriteReportInto(file, localPath, remotePath, verdict);
  if (outcome != ReportOutcome::kWritten) {
    // The report must not replace a file it compares, and a report whose writing failed
    // never replaces an existing one.
    platform::AbandonReplace(&file);
    return outcome == ReportOutcome::kReplacesInput ? general::kInvalidArgument
                                                    : general::kFileCloseFailed;
  }
  return platform::CommitReplace(&file) == 0 ? general::kOk : general::kFileCloseFailed;
}
