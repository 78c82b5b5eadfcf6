// zelcfg fmt: files in the canonical form of the library's writers, comments kept; or which
// files are not, and what formatting would change.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "commands.h"
#include "folder_walk.h"
#include "project_config.h"
#include "zelcfg.h"
#include "zelcfg_toolkit/faults/load_failure.h"
#include "zelcfg_toolkit/files/binary_stdout.h"
#include "zelcfg_toolkit/files/config_files.h"
#include "zelcfg_toolkit/files/file_stamp.h"
#include "zelcfg_toolkit/files/input_file.h"
#include "zelcfg_toolkit/files/output_file.h"
#include "zelcfg_toolkit/files/std_output.h"
#include "zelcfg_toolkit/files/tool_error.h"
#include "zelcfg_toolkit/format/fmt_core.h"
#include "zelcfg_toolkit/format/from_utf8.h"
#include "zelcfg_toolkit/format/line_diff.h"
#include "zelcfg_toolkit/format/line_ends.h"
#include "zelcfg_toolkit/format/losses_text.h"
#include "zelcfg_toolkit/format/source_scan.h"
#include "zelcfg_toolkit/text/text_encoding.h"

namespace zelcfg_tool {

namespace {

// What became of one file named on the command line.
enum class Outcome {
  kFormatted,  // formatted: the canonical form is in `text`, or was written to standard output
  kRefused,    // faults, losses or characters Shift-JIS lacks: named on standard error
  kUnusable,   // unreadable, or of a kind fmt does not format: named on standard error
};

struct FormattedFile {
  InputFile file;
  std::string bytes;     // as read; empty when the library read the file from its path
  std::string text;      // the canonical form with the chosen line ends, unless streamed
  std::string lineEnd;   // those line ends
  Outcome outcome = Outcome::kUnusable;
};

// The file on disk is no longer the one whose first read was stamped: a streamed run read
// parts of two versions of it.
struct FileChanged {};

// Standard output failed while a file's canonical form went to it: the end of the run, not
// a fault of that file.
struct StdoutFailure {
  ToolError error;
};

const std::vector<std::string> kLineEndWords = {"keep", "crlf", "lf"};
const std::vector<std::string> kFromEncodingWords = {"sjis", "utf-8"};

bool WritesFiles(const FmtOptions& o) { return !o.check && !o.diff; }

// The canonical form goes to standard output as it is made (one file, nothing compared with
// it, nothing replaced).
bool StreamsToStdout(const FmtOptions& o) {
  return WritesFiles(o) && !o.inPlace && o.out.empty();
}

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

// True when the file is refused before it is written: faults (their report on standard
// error) or, unless --allow-loss, what formatting would lose (each loss named).
// `confirmRead` runs after the library's check and before anything is reported.
bool Refused(const FormattedFile& f, const FormatSource& source, const FmtOptions& o,
             const std::function<void()>& confirmRead) {
  if (o.allowLoss) return false;
  std::vector<FormatLoss> losses;
  const int32_t result = FindLosses(source, f.file.kind, &losses);
  confirmRead();
  if (ReportLoadFailure(f.file, result)) return true;
  if (losses.empty()) return false;
  std::fputs(LossesText(f.file.path, losses).c_str(), stderr);
  return true;
}

// The comment blocks and line ends of the file on disk, read a block at a time.
void ScanFile(const std::string& path, SourceScan* scan) {
  ReadInputBlocks(path, [scan](const char* data, size_t size) {
    scan->Feed(data, size);
    return true;
  });
  scan->Finish();
}

#ifndef NDEBUG
// For the tests that change a streamed file between its reads: with ZELCFG_FMT_PAUSE=DIR
// (builds with assertions only), fmt creates DIR/paused once the comments are scanned and
// waits, up to 30 s, for DIR/go before it reads the file again.
void PauseBetweenReads() {
  const char* dir = std::getenv("ZELCFG_FMT_PAUSE");
  if (dir == nullptr) return;
  const std::filesystem::path folder(dir);
  std::fclose(std::fopen((folder / "paused").string().c_str(), "wb"));
  for (int i = 0; i < 3000 && !std::filesystem::exists(folder / "go"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}
#else
void PauseBetweenReads() {}
#endif

// Throws ToolError for a file fmt does not format.
void CheckFormattable(const FormattedFile& f, const FmtOptions& o) {
  if (f.file.kind == FileKind::kTypes)
    throw FileError(f.file.path, "is a station type file, which the library only reads");
  if (f.file.fromStdin && o.inPlace)
    throw FileError(f.file.path, "standard input cannot be formatted in place");
}

// The canonical form of the source, its comments scanned, into f.text or to `out`.
// `confirmRead` runs once the library is done with the source, before anything is reported.
void WriteFormatted(FormattedFile& f, const FmtOptions& o, const FormatSource& source,
                    SourceScan& scan, LineEnds had, const ByteSink* out,
                    const std::function<void()>& confirmRead) {
  f.lineEnd = ChosenLineEnd(ParseLineEnds(o.lineEnds), had);
  const ByteSink toText = [&f](const char* data, size_t size) { f.text.append(data, size); };
  const int32_t result =
      WriteCanonical(source, f.file.kind, scan.comments(), f.lineEnd, out ? *out : toText);
  confirmRead();
  if (ReportLoadFailure(f.file, result)) return;
  f.outcome = Outcome::kFormatted;
}

// Formats f.bytes, held whole: the file read once.
void FormatHeld(FormattedFile& f, const FmtOptions& o, const ByteSink* out) {
  f.outcome = Outcome::kRefused;
  std::string converted;
  const FormatSource source{f.file.path, &SourceBytes(f, o, &converted)};
  SourceScan scan(f.file.kind);
  scan.Feed(*source.bytes);
  scan.Finish();
  if (Refused(f, source, o, [] {})) return;
  WriteFormatted(f, o, source, scan, FindLineEnds(f.bytes), out, [] {});
}

// Formats the file on disk to `out` without holding it: its comments are scanned, and the
// library checks and loads it, each reading it from its path. Throws FileChanged, before
// anything is written or reported, when the file is no longer the one `stamp` was taken of
// (the load is over when the first piece comes).
void FormatStreamed(FormattedFile& f, const FmtOptions& o, const ByteSink& out,
                    const FileStamp& stamp) {
  bool confirmed = false;  // the file was found unchanged after the load
  bool changed = false;
  const auto confirmRead = [&] {
    if (changed || (!confirmed && !SameStamp(stamp, StampOfFile(f.file.path))))
      throw FileChanged{};
  };
  const ByteSink guarded = [&](const char* data, size_t size) {
    if (!confirmed && !changed) {
      changed = !SameStamp(stamp, StampOfFile(f.file.path));
      confirmed = !changed;
    }
    if (!changed) out(data, size);
  };
  SourceScan scan(f.file.kind);
  ScanFile(f.file.path, &scan);
  PauseBetweenReads();
  f.outcome = Outcome::kRefused;
  const FormatSource source{f.file.path, nullptr};
  if (Refused(f, source, o, confirmRead)) return;
  WriteFormatted(f, o, source, scan, scan.lineEnds(), &guarded, confirmRead);
}

// Formats `f`, already opened, into f.text or (`out` not null) to `out` as it is made; throws
// ToolError for a file fmt cannot use. A file on disk written to standard output is not held:
// the library reads it from its path. Should it change between those reads (`stamp`: the
// file before the first), the run is done again from one copy of it, read whole, so that the
// output is that of one version of the file; a file gone by then cannot be opened.
void Format(FormattedFile& f, const FmtOptions& o, const ByteSink* out, const FileStamp& stamp) {
  CheckFormattable(f, o);
  const bool held = f.file.fromStdin || o.fromEncoding == "utf-8" || out == nullptr;
  if (!held) {
    try {
      FormatStreamed(f, o, *out, stamp);
      return;
    } catch (const FileChanged&) {
      f.outcome = Outcome::kUnusable;
      // Held as standard input is: the fault report, too, is of this copy.
      f.file = InputFromBytes(f.file.path, ReadInputFile(f.file.path), o.kind);
      CheckFormattable(f, o);
      f.bytes = f.file.content;
    }
  } else {
    f.bytes = f.file.fromStdin ? f.file.content : ReadInputFile(f.file.path);
  }
  FormatHeld(f, o, out);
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
FormattedFile FormatOne(const std::string& path, const FmtOptions& o, const ByteSink* out) {
  FormattedFile f;
  try {
    const FmtOptions own = WithProjectSettings(o, path);
    const FileStamp stamp = out != nullptr ? StampOfFile(path) : FileStamp();
    f.file = OpenInput(path, own.kind);
    Format(f, own, out, stamp);
  } catch (const ToolError& e) {
    ReportProblem(e);
    if (f.outcome == Outcome::kRefused) return f;  // its text was the problem, not the file
    f.outcome = Outcome::kUnusable;
  }
  return f;
}

// Standard output as the formatter's sink; its failure ends the run.
ByteSink StdoutSink() {
  return [](const char* data, size_t size) {
    static std::string piece;
    piece.assign(data, size);
    try {
      WriteStdoutBytes(piece);
    } catch (const ToolError& e) {
      throw StdoutFailure{e};
    }
  };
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

// Writing to files: each file formatted is written (-i: only when it changes); a refused one
// is left as it was.
int Write(const std::vector<FormattedFile>& files, const FmtOptions& o) {
  for (const FormattedFile& f : files) {
    if (f.outcome != Outcome::kFormatted) continue;
    if (o.inPlace) {
      if (!Canonical(f)) ReplaceFileBytes(f.file.path, f.text);
    } else {
      ReplaceFileBytes(o.out, f.text);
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
  if (StreamsToStdout(options)) {
    const ByteSink out = StdoutSink();
    try {
      for (const std::string& path : paths) files.push_back(FormatOne(path, settings, &out));
      FinishStdout();
    } catch (const StdoutFailure& failure) {
      throw failure.error;
    }
    return Status(files, false);
  }
  for (const std::string& path : paths) files.push_back(FormatOne(path, settings, nullptr));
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
