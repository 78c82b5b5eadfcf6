// zelcfg fmt: files in the canonical form of the library's writers, comments kept; or which
// files are not, and what formatting would change.
#include <CLI/CLI.hpp>
#include <functional>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "commands.h"
#include "folder_walk.h"
#include "zelcfg.h"
#include "zelcfg_toolkit/faults/load_failure.h"
#include "zelcfg_toolkit/files/binary_stdout.h"
#include "zelcfg_toolkit/files/config_files.h"
#include "zelcfg_toolkit/files/input_file.h"
#include "zelcfg_toolkit/files/output_file.h"
#include "zelcfg_toolkit/files/tool_error.h"
#include "zelcfg_toolkit/format/fmt_core.h"
#include "zelcfg_toolkit/format/line_diff.h"
#include "zelcfg_toolkit/format/losses_text.h"

namespace zelcfg_tool {

namespace {

struct FormattedFile {
  InputFile file;
  std::string bytes;    // as read
  FormatResult result;
  bool usable = false;  // loaded, and nothing would be lost (or loss allowed)
};

bool WritesFiles(const FmtOptions& o) { return !o.check && !o.diff; }

// `files`: how many files the paths named stand for (a folder, those it holds).
void CheckCall(const FmtOptions& o, size_t files) {
  if (o.inPlace && (o.check || o.diff))
    throw ToolError("fmt: -i cannot be combined with --check or --diff");
  if (!o.out.empty() && (o.inPlace || o.check || o.diff))
    throw ToolError("fmt: -o cannot be combined with -i, --check or --diff");
  if (files > 1 && WritesFiles(o) && !o.inPlace)
    throw ToolError("fmt: several files need -i, --check or --diff");
}

// Names every loss on standard error: "PATH(LINE): MESSAGE: FIELD".
void ReportLosses(const FormattedFile& f) {
  std::fputs(LossesText(f.file.path, f.result.losses).c_str(), stderr);
}

FormattedFile FormatOne(const std::string& path, const FmtOptions& o) {
  FormattedFile f{OpenInput(path, o.kind), std::string(), FormatResult(), false};
  if (f.file.kind == FileKind::kTypes)
    throw FileError(path, "is a station type file, which the library only reads");
  if (f.file.fromStdin && o.inPlace)
    throw FileError(path, "standard input cannot be formatted in place");
  f.bytes = f.file.fromStdin ? f.file.content : ReadInputFile(path);
  f.result = FormatConfig(f.file.path, f.bytes, f.file.kind);
  if (ReportLoadFailure(f.file, f.result.loadResult)) return f;
  if (!f.result.losses.empty() && !o.allowLoss) {
    ReportLosses(f);
    return f;
  }
  f.usable = true;
  return f;
}

bool Canonical(const FormattedFile& f) { return f.result.text == f.bytes; }

// True when a line of `bytes` ends with a bare LF (or the last line has no line end), so
// that formatting changes its line end to CR LF.
bool HasOtherLineEnds(const std::string& bytes) {
  for (size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return true;
  return !bytes.empty() && bytes.back() != '\n';
}

// --check and --diff: the names or the diffs of the files that are not canonical.
int Report(const std::vector<FormattedFile>& files, const FmtOptions& o, bool anyFailed) {
  bool anyChange = false;
  for (const FormattedFile& f : files) {
    if (f.result.loadResult != 0 || Canonical(f)) continue;
    anyChange = true;
    if (o.diff) {
      const std::string& path = f.file.path;
      WriteStdoutBytes(UnifiedDiff(f.bytes, f.result.text, "a/" + path, "b/" + path));
      // A diff shows a changed line end only as a changed line; say it once in words.
      if (HasOtherLineEnds(f.bytes))
        std::fprintf(stderr, "%s: the line ends become CR LF\n", path.c_str());
    } else {
      WriteStdoutBytes(f.file.path + "\n");
    }
  }
  if (anyFailed || (o.check && anyChange)) return kExitFaults;
  return kExitClean;
}

// Writing: all files are formatted before the first is written, so a refused one leaves
// every file as it was.
int Write(const std::vector<FormattedFile>& files, const FmtOptions& o) {
  for (const FormattedFile& f : files) {
    if (o.inPlace) {
      if (!Canonical(f)) ReplaceFileContents(f.file.path, f.result.text);
    } else if (!o.out.empty()) {
      ReplaceFileContents(o.out, f.result.text);
    } else {
      WriteStdoutBytes(f.result.text);
    }
  }
  return kExitClean;
}

}  // namespace

int RunFmt(const FmtOptions& options) {
  std::vector<std::string> paths;
  std::string error;
  if (!zelplant::ExpandFolders(options.files, &paths, &error)) throw ToolError(error);
  CheckCall(options, std::max(paths.size(), options.files.size()));
  if (!options.out.empty()) CheckOutputPath(options.out);
  std::vector<FormattedFile> files;
  bool anyFailed = false;
  for (const std::string& path : paths) {
    files.push_back(FormatOne(path, options));
    anyFailed = anyFailed || !files.back().usable;
  }
  if (!WritesFiles(options)) return Report(files, options, anyFailed);
  if (anyFailed) return kExitFaults;
  return Write(files, options);
}

void AddFmt(CLI::App& app, FmtOptions& o, std::function<int()>* run) {
  CLI::App* cmd = app.add_subcommand(
      "fmt", "Write files in the canonical form of the library's writers, comments kept");
  cmd->footer(
      "For target station files and station lists. The records are written as the library "
      "writes them (the INFO line keeps the file's own times), comment lines stay before the "
      "record they preceded, and every line ends with CR LF, on standard output as in files. "
      "A file with faults, or one that formatting would lose parts of (texts cut to their "
      "fields, designations the writer drops, ignored fields, replaced values: the library's "
      "warnings, each named), is refused: exit status 1 and nothing written.");
  cmd->add_option("FILE", o.files,
                  "The configuration files, or folders (the files their walk takes)")
      ->required();
  cmd->add_option("-o,--output", o.out,
                  "Write to this file (replaced) instead of standard output");
  cmd->add_flag("-i,--in-place", o.inPlace,
                "Replace each file that is not in canonical form (safely: a failed write "
                "leaves it as it was)");
  cmd->add_flag("--check", o.check,
                "Write nothing; print the names of the files that are not in canonical form, "
                "exit status 1 when there is any");
  cmd->add_flag("--diff", o.diff,
                "Write nothing; print a unified diff of what formatting would change");
  cmd->add_flag("--allow-loss", o.allowLoss,
                "Format also what the library's warnings say formatting would lose");
  cmd->add_option("--kind", o.kind, kKindHelp)->check(CLI::IsMember(std::vector<std::string>{"target", "stations"}));
  cmd->callback([run, &o] { *run = [&o] { return RunFmt(o); }; });
}

}  // namespace zelcfg_tool
