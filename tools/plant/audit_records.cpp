// Audit findings as fault records.
#include "audit_records.h"

#include "zelcfg.h"
#include "zelcfg_toolkit/files/config_files.h"
#include "zelcfg_toolkit/text/text_encoding.h"

namespace zelplant {
namespace {

using zelcfg_tool::FaultRecord;
using zelcfg_tool::FileCheck;
using zelcfg_tool::FileKind;

// Turns an audit's input and report into one check per file, with the findings as records.
// GivenFiles settles which paths take part and in what order; AuditChecks makes a check of each,
// then places failures and findings by comparing path texts. CheckAuditInput only judges the
// options, and no function here calls it.
struct GivenFile {
  std::string path;
  FileKind kind;
};

std::vector<GivenFile> GivenFiles(const AuditInput& input) {
  std::vector<GivenFile> files;
  if (!input.target.empty()) files.push_back({input.target, FileKind::kTarget});
  if (!input.list.empty()) files.push_back({input.list, FileKind::kStations});
  const std::string sysrev = SystemRevisionName(input);
  if (!sysrev.empty()) files.push_back({sysrev, FileKind::kUnknown});
  if (!input.types.empty()) files.push_back({input.types, FileKind::kTypes});
  return files;
}

// Why a file that did not load cannot be audited.
std::string UnusableReason(int32_t result) {
  // A negative result is an error code with its own text; a positive one is a number of faults, so
  // 1 reads "has 1 fault" and 3 "has 3 faults".
  if (result < 0) return zelcfg_tool::Utf8FromLibrary(zelcfg_tool::ResultText(result));
  return "has " + std::to_string(result) + (result == 1 ? " fault" : " faults") +
         " and cannot be audited";
}

}  // namespace

bool CheckAuditInput(const AuditInput& input, std::string* error) {
  if (!input.sysrev.empty() && (!input.computer.empty() || !input.folder.empty())) {
    *error = "audit: --sysrev cannot be combined with --computer and --folder";
    return false;
  }
  if (input.computer.empty() != input.folder.empty()) {
    *error = "audit: --computer and --folder go together";
    return false;
  }
  // Each test adds 0 or 1. A computer with its folder counts once, through the name built from
  // both, so these and a type file make 2, which is enough.
  const int given = !input.target.empty() + !input.list.empty() +
                    !SystemRevisionName(input).empty() + !input.types.empty();
  if (given < 2) {
    *error = "audit: give two or more of --target, --list, --sysrev (or --computer and "
             "--folder), --types";
    return false;
  }
  return true;
}

std::string SystemRevisionName(const AuditInput& input) {
  if (!input.sysrev.empty()) return input.sysrev;
  if (input.computer.empty()) return std::string();
  return "\\\\" + input.computer + "\\" + input.folder;
}

FaultRecord FindingRecord(const Finding& finding) {
  FaultRecord r;
  r.warning = true;
  r.code = finding.code;
  r.file = finding.at.file;
  r.line = finding.at.line;
  r.message = finding.message;
  r.messageUtf8 = finding.message;
  if (finding.related.line != 0) {
    r.relatedLine = finding.related.line;
    r.relatedFile = finding.related.file;
    r.relatedText = "the other side";
  }
  r.fix = finding.fix;
  r.raised = finding.raised;
  return r;
}

std::vector<FileCheck> AuditChecks(const AuditInput& input, const AuditReport& report) {
  std::vector<FileCheck> checks;
  for (const GivenFile& given : GivenFiles(input)) {
    FileCheck check;
    check.path = given.path;
    check.kind = given.kind;
    checks.push_back(check);
  }
  for (const Unusable& u : report.unusable) {
    // The report can name a share by its computer alone, while the check's path is
    // "\\computer\folder", so the full name is rebuilt before the comparison.
    const std::string path = u.path == input.computer && input.sysrev.empty()
                                 ? SystemRevisionName(input)
                                 : u.path;
    for (FileCheck& check : checks)
      if (check.path == path) check.failure = UnusableReason(u.result);
  }
  for (const Finding& f : report.findings) {
    // Looked up anew for each finding, because push_back below can move the checks and leave an
    // older pointer dangling.
    FileCheck* owner = nullptr;
    for (FileCheck& check : checks)
      if (check.path == f.at.file) owner = &check;
    // A file that was not given gets a check of its own at the end, which later findings in it
    // then join.
    if (owner == nullptr) {
      checks.push_back(FileCheck());
      owner = &checks.back();
      owner->path = f.at.file;
    }
    owner->records.push_back(FindingRecord(f));
  }
  return checks;
}

}  // namespace zelplant
