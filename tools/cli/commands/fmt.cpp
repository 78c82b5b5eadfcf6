// zelcfg fmt: files in the canonical form of the library's writers, comments kept; or which
// files are not, and what formatting would change.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "commands.h"
#include "folder_walk.h"
#include "project_config.h"
#include "zelcfg.h"
#include "zelcfg_toolkit/faults/load_failure.h"
#include "zelcfg_toolkit/files/binary_stdout.h"
#include "zelcfg_toolkit/files/config_files.h"
#include "zelcfg_toolkit/files/input_file.h"
#include "zelcfg_toolkit/files/output_file.h"
#include "zelcfg_toolkit/files/tool_error.h"
#include "zelcfg_toolkit/format/fmt_core.h"
#include "zelcfg_toolkit/format/from_utf8.h"
#include "zelcfg_toolkit/format/line_diff.h"
#include "zelcfg_toolkit/format/line_ends.h"
#include "zelcfg_toolkit/format/losses_text.h"
#include "zelcfg_toolkit/text/text_encoding.h"

namespace zelcfg_tool {

namespace {

// What became of one file named on the command line.
enum class Outcome {
  kFormatted,  // formatted: the canonical form is in `text`
  kRefused,    // faults, losses or characters Shift-JIS lacks: named on standard error
  kUnusable,   // unreadable, or of a kind fmt does not format: named on standard error
};

struct FormattedFile {
  InputFile file;
  std::string bytes;     // as read
  std::string text;      // the canonical form with the chosen line ends
  std::string lineEnd;   // those line ends
  Outcome outcome = Outcome::kUnusable;
};

const std::vector<std::string> kLineEndWords = {"keep", "crlf", "lf"};
const std::vector<std::string> kFromEncodingWords = {"sjis", "utf-8"};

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

LineEndChoice ParseLineEnds(const std::string& word) {
  if (word == "crlf") return LineEndChoice::kCrLf;
  if (word == "lf") return LineEndChoice::kLf;
  return LineEndChoice::kKeep;
}

// Names every loss on standard error: "PATH(LINE): MESSAGE: FIELD".
void ReportLosses(const FormattedFile& f, const FormatResult& result) {
  std::fputs(LossesText(f.file.path, result.losses).c_str(), stderr);
}

void ReportProblem(const ToolError& e) {
  std::fflush(stdout);
  WriteShown(stderr, std::string("zelcfg: ") + e.what() + "\n");
}

// The file as the library reads it: its own bytes, or those of its UTF-8 text in Shift-JIS
// (kept in *converted).
const std::string& SourceBytes(const FormattedFile& f, const FmtOptions& o,
                               std::string* converted) {
  if (o.fromEncoding != "utf-8") return f.bytes;
  *converted = ShiftJisFromUtf8(f.file.path, f.bytes);
  return *converted;
}

// Formats `f`, already opened; throws ToolError for a file fmt cannot use.
void Format(FormattedFile& f, const FmtOptions& o) {
  if (f.file.kind == FileKind::kTypes)
    throw FileError(f.file.path, "is a station type file, which the library only reads");
  if (f.file.fromStdin && o.inPlace)
    throw FileError(f.file.path, "standard input cannot be formatted in place");
  f.bytes = f.file.fromStdin ? f.file.content : ReadInputFile(f.file.path);
  f.outcome = Outcome::kRefused;
  std::string converted;
  FormatResult result = FormatConfig(f.file.path, SourceBytes(f, o, &converted), f.file.kind);
  if (ReportLoadFailure(f.file, result.loadResult)) return;
  if (!result.losses.empty() && !o.allowLoss) {
    ReportLosses(f, result);
    return;
  }
  f.lineEnd = ChosenLineEnd(ParseLineEnds(o.lineEnds), f.bytes);
  f.text = f.lineEnd == "\r\n" ? std::move(result.text) : WithLineEnd(result.text, f.lineEnd);
  f.outcome = Outcome::kFormatted;
}

// The options for the file at `path`: a kind or line ends the call does not give are those of
// its project file. Throws ToolError for a faulty project file.
FmtOptions WithProjectSettings(const FmtOptions& o, const std::string& path) {
  FmtOptions own = o;
  zelplant::ProjectConfig config;
  std::string error;
  if (path == kStdinPath) return own;
  if (!zelplant::FindProjectConfig(path, &config, &error)) throw ToolError(error);
  if (own.kind.empty()) own.kind = zelplant::KindOfFile(config, path);
  if (own.lineEnds.empty()) own.lineEnds = config.lineEnds;
  return own;
}

// Every file is formatted, whatever became of the others; each one refused is named.
// `o` holds no files: it is copied for each.
FormattedFile FormatOne(const std::string& path, const FmtOptions& o) {
  FormattedFile f;
  try {
    const FmtOptions own = WithProjectSettings(o, path);
    f.file = OpenInput(path, own.kind);
    Format(f, own);
  } catch (const ToolError& e) {
    ReportProblem(e);
    if (f.outcome == Outcome::kRefused) return f;  // its text was the problem, not the file
    f.outcome = Outcome::kUnusable;
  }
  return f;
}

bool Canonical(const FormattedFile& f) { return f.text == f.bytes; }

// True when formatting changes a line end of the file (or gives the last line one).
bool ChangesLineEnds(const FormattedFile& f) {
  const LineEnds had = FindLineEnds(f.bytes);
  const bool same = (had == LineEnds::kCrLf && f.lineEnd == "\r\n") ||
                    (had == LineEnds::kLf && f.lineEnd == "\n");
  return !same || (!f.bytes.empty() && f.bytes.back() != '\n');
}

// The exit status of the run: 2 when a file could not be used, 1 when one was refused or
// (checking) would change, else 0.
int Status(const std::vector<FormattedFile>& files, bool anyChange) {
  bool unusable = false;
  bool refused = false;
  for (const FormattedFile& f : files) {
    unusable = unusable || f.outcome == Outcome::kUnusable;
    refused = refused || f.outcome == Outcome::kRefused;
  }
  if (unusable) return kExitBadCall;
  return refused || anyChange ? kExitFaults : kExitClean;
}

// --check and --diff: the names or the diffs of the files that are not canonical.
int Report(const std::vector<FormattedFile>& files, const FmtOptions& o) {
  bool anyChange = false;
  for (const FormattedFile& f : files) {
    if (f.outcome != Outcome::kFormatted || Canonical(f)) continue;
    anyChange = true;
    if (o.diff) {
      const std::string& path = f.file.path;
      WriteStdoutBytes(UnifiedDiff(f.bytes, f.text, "a/" + path, "b/" + path));
      // A diff shows a changed line end only as a changed line; say it once in words.
      if (ChangesLineEnds(f))
        std::fprintf(stderr, "%s: the line ends become %s\n", path.c_str(),
                     LineEndName(f.lineEnd));
    } else {
      WriteStdoutBytes(f.file.path + "\n");
    }
  }
  return Status(files, anyChange);
}

// Writing: each file formatted is written (-i: only when it changes); a refused one is left
// as it was.
int Write(const std::vector<FormattedFile>& files, const FmtOptions& o) {
  for (const FormattedFile& f : files) {
    if (f.outcome != Outcome::kFormatted) continue;
    if (o.inPlace) {
      if (!Canonical(f)) ReplaceFileBytes(f.file.path, f.text);
    } else if (!o.out.empty()) {
      ReplaceFileBytes(o.out, f.text);
    } else {
      WriteStdoutBytes(f.text);
    }
  }
  return Status(files, false);
}

}  // namespace

int RunFmt(const FmtOptions& options) {
  std::vector<std::string> paths;
  std::string error;
  if (!zelplant::ExpandFolders(options.files, &paths, &error)) throw ToolError(error);
  CheckCall(options, std::max(paths.size(), options.files.size()));
  if (!options.out.empty()) CheckOutputPath(options.out);
  FmtOptions settings = options;
  settings.files.clear();
  std::vector<FormattedFile> files;
  for (const std::string& path : paths) files.push_back(FormatOne(path, settings));
  if (!WritesFiles(options)) return Report(files, options);
  return Write(files, options);
}

void AddFmt(CLI::App& app, FmtOptions& o, std::function<int()>* run) {
  CLI::App* cmd = app.add_subcommand(
      "fmt", "Write files in the canonical form of the library's writers, comments kept");
  cmd->footer(
      "For target station files and station lists. The records are written as the library "
      "writes them (the INFO line keeps the file's own times), comment lines stay before the "
      "record they preceded, and the lines keep the file's own line ends (CR LF or LF; a "
      "file of mixed line ends gets CR LF, the line end of the library's writers) unless "
      "--line-ends says otherwise. Every file named is formatted but those refused, each "
      "named on standard error and left as it was: a file with faults, or one that "
      "formatting would lose parts of (texts cut to their fields, designations the writer "
      "drops, ignored fields, replaced values: the library's warnings, each named). Exit "
      "status 0 when done; 1 when a file was refused or (--check, --diff) would change; 2 "
      "when a file cannot be read or is of a kind fmt does not format (the others are still "
      "formatted).");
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
                "Write nothing; print a unified diff of what formatting would change, exit "
                "status 1 when there is any");
  cmd->add_flag("--allow-loss", o.allowLoss,
                "Format also what the library's warnings say formatting would lose");
  cmd->add_option("--line-ends", o.lineEnds,
                  "Line ends of the formatted files: keep (each file's own), crlf or lf")
      ->default_str("keep")
      ->check(CLI::IsMember(kLineEndWords));
  cmd->add_option("--from-encoding", o.fromEncoding,
                  "Character set the file was saved in: sjis (code page 932, the files' own) "
                  "or utf-8 (with or without a byte-order mark), which fmt writes as "
                  "Shift-JIS, refusing a character that code page 932 cannot hold")
      ->default_str("sjis")
      ->check(CLI::IsMember(kFromEncodingWords));
  cmd->add_option("--kind", o.kind, kFmtKindHelp)->check(CLI::IsMember(kFmtKindWords));
  cmd->callback([run, &o] { *run = [&o] { return RunFmt(o); }; });
}

}  // namespace zelcfg_tool
