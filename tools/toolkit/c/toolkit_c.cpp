// The C interface of the toolkit (zelcfg_toolkit_c.h): the formatter, the comparison and the
// audit as `zelcfg fmt`, `zelcfg compare --json` and `zelcfg audit --format json` run them,
// with their refusals as texts.
#include "zelcfg_toolkit_c.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "audit.h"
#include "audit_records.h"
#include "zelcfg.h"
#include "zelcfg_toolkit/compare/compare_views.h"
#include "zelcfg_toolkit/compare/config_diff.h"
#include "zelcfg_toolkit/faults/check_report.h"
#include "zelcfg_toolkit/faults/load_failure.h"
#include "zelcfg_toolkit/files/config_files.h"
#include "zelcfg_toolkit/files/input_file.h"
#include "zelcfg_toolkit/files/temp_file.h"
#include "zelcfg_toolkit/files/tool_error.h"
#include "zelcfg_toolkit/format/fmt_core.h"
#include "zelcfg_toolkit/format/line_ends.h"
#include "zelcfg_toolkit/format/losses_text.h"
#include "zelcfg_toolkit/text/text_encoding.h"

namespace zelcfg_tool {
namespace {

// What a call gives back: the result code, the bytes it made and the text of a refusal.
struct Outcome {
  int32_t result = ZELT_DONE;
  std::string bytes;
  std::string refusal;
};

// Every text of these calls is UTF-8, chosen once per process.
void UseUtf8() {
  static bool chosen = false;
  if (chosen) return;
  ChooseOutputCharset("utf-8");
  chosen = true;
}

// A copy of `text` that the caller releases with ZeltFree.
char* CopyOut(const std::string& text) {
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (copy == nullptr) return nullptr;
  std::memcpy(copy, text.data(), text.size());
  copy[text.size()] = '\0';
  return copy;
}

// The fault report and closing line of a load that found faults, as `zelcfg fmt` and
// `zelcfg compare` write them on standard error (without colour).
std::string LoadFailureText(const InputFile& file, int32_t result) {
  TempFile temp(".txt");
  FILE* stream = std::fopen(temp.path().c_str(), "w+b");
  if (stream == nullptr) throw ToolError("cannot create a temporary file " + temp.path());
  WriteLoadFailure(file, result, stream, false);
  std::fclose(stream);
  return ReadInputFile(temp.path());
}

// For a load that did not succeed: the refusal (faults) or the failure (a negative code).
bool Refused(const InputFile& file, int32_t result, Outcome* out) {
  if (result == 0) return false;
  if (result < 0) throw FileError(file.path, ResultText(result));
  out->result = ZELT_REFUSED;
  out->refusal += LoadFailureText(file, result);
  return true;
}

// The losses with the library's message and the file's field as UTF-8.
std::vector<FormatLoss> Utf8Losses(std::vector<FormatLoss> losses) {
  for (FormatLoss& loss : losses) {
    loss.message = Utf8FromLibrary(loss.message);
    loss.field = Utf8FromLibrary(loss.field);
  }
  return losses;
}

Outcome Format(const InputFile& file, const std::string& bytes, bool allowLoss) {
  if (file.kind == FileKind::kTypes)
    throw FileError(file.path, "is a station type file, which the library only reads");
  Outcome out;
  FormatResult formatted = FormatConfig(file.path, bytes, file.kind);
  if (Refused(file, formatted.loadResult, &out)) return out;
  if (!formatted.losses.empty() && !allowLoss) {
    out.result = ZELT_REFUSED;
    out.refusal = LossesText(file.path, Utf8Losses(formatted.losses));
    return out;
  }
  // The file's own line ends, as `zelcfg fmt` keeps them by default.
  out.bytes = WithLineEnd(formatted.text, ChosenLineEnd(LineEndChoice::kKeep, bytes));
  return out;
}

Outcome Differences(const std::string& localPath, const std::string& remotePath) {
  InputFile local = OpenTargetInput(localPath);
  InputFile remote = OpenTargetInput(remotePath);
  Outcome out;
  ZelTgtStnInfo l, r;
  bool faulty = Refused(local, LoadInput(l, local), &out);
  faulty = Refused(remote, LoadInput(r, remote), &out) || faulty;
  if (faulty) return out;
  ConfigCompare c = CompareConfigs(l, r);
  out.result = c.Identical() ? ZELT_DONE : ZELT_DIFFERENT;
  out.bytes = JsonView(c, local.path, remote.path);
  return out;
}

std::string Given(const char* path) { return path != nullptr ? path : ""; }

Outcome Audited(const zelplant::AuditInput& input) {
  std::string error;
  if (!zelplant::CheckAuditInput(input, &error)) throw ToolError(error);
  const zelplant::AuditReport report = zelplant::Audit(input);
  const std::vector<FileCheck> checks = zelplant::AuditChecks(input, report);
  Outcome out;
  for (const FileCheck& check : checks) {
    if (check.failure.empty()) continue;
    out.result = ZELT_FAILED;
    out.refusal += Utf8FromUser(check.path) + ": " + check.failure + "\n";
  }
  if (out.result == ZELT_FAILED) return out;
  out.result = report.findings.empty() ? ZELT_DONE : ZELT_DIFFERENT;
  out.bytes = ChecksJson(checks);
  return out;
}

// ZELT_FAILED with the UTF-8 line `why`.
Outcome Failed(const std::string& why) {
  Outcome out;
  out.result = ZELT_FAILED;
  out.refusal = why + "\n";
  return out;
}

// Runs `call`, turning what it throws into ZELT_FAILED with its text (UTF-8: the C interface
// chooses it as the output character set, for the tool's own lines).
template <class Call>
Outcome Guarded(Call call) {
  try {
    UseUtf8();
    return call();
  } catch (const FileError& e) {
    return Failed(e.Utf8Line());
  } catch (const std::exception& e) {
    return Failed(e.what());
  }
}

// Hands the outcome over through the caller's pointers.
int32_t Give(const Outcome& out, char** bytes, size_t* size, char** refusal) {
  const bool made = out.result == ZELT_DONE || out.result == ZELT_DIFFERENT;
  if (bytes != nullptr) *bytes = made ? CopyOut(out.bytes) : nullptr;
  if (size != nullptr) *size = made ? out.bytes.size() : 0;
  if (refusal != nullptr) *refusal = out.refusal.empty() ? nullptr : CopyOut(out.refusal);
  return out.result;
}

std::string KindWord(const char* kind) { return kind != nullptr ? kind : ""; }

}  // namespace
}  // namespace zelcfg_tool

using namespace zelcfg_tool;

extern "C" int32_t ZeltFormatFile(const char* path, const char* kind, int32_t allowLoss,
                                  char** formatted, size_t* formattedSize, char** refusal) {
  if (path == nullptr) return Give(Failed("no file named"), formatted, formattedSize, refusal);
  Outcome out = Guarded([&] {
    if (std::string(path) == kStdinPath) throw FileError(path, "is no file to read here");
    InputFile file = OpenInput(path, KindWord(kind));
    return Format(file, ReadInputFile(path), allowLoss != 0);
  });
  return Give(out, formatted, formattedSize, refusal);
}

extern "C" int32_t ZeltFormatBytes(const char* name, const char* data, size_t size,
                                   const char* kind, int32_t allowLoss, char** formatted,
                                   size_t* formattedSize, char** refusal) {
  if (data == nullptr && size != 0)
    return Give(Failed("no bytes given"), formatted, formattedSize, refusal);
  Outcome out = Guarded([&] {
    std::string bytes(data != nullptr ? data : "", size);
    InputFile file = InputFromBytes(name != nullptr ? name : kStdinName, bytes, KindWord(kind));
    return Format(file, bytes, allowLoss != 0);
  });
  return Give(out, formatted, formattedSize, refusal);
}

extern "C" int32_t ZeltDifferences(const char* localPath, const char* remotePath, char** json,
                                   char** refusal) {
  if (localPath == nullptr || remotePath == nullptr)
    return Give(Failed("no file named"), json, nullptr, refusal);
  Outcome out = Guarded([&] { return Differences(localPath, remotePath); });
  return Give(out, json, nullptr, refusal);
}

extern "C" int32_t ZeltAudit(const char* target, const char* list, const char* sysrev,
                             const char* types, char** json, char** refusal) {
  zelplant::AuditInput input;
  input.target = Given(target);
  input.list = Given(list);
  input.sysrev = Given(sysrev);
  input.types = Given(types);
  Outcome out = Guarded([&] { return Audited(input); });
  return Give(out, json, nullptr, refusal);
}

extern "C" void ZeltFree(void* p) { std::free(p); }
