// The subcommands of zelcfg. Each returns the exit status; a wrong call or a file that cannot
// be used throws ToolError (exit status 2) before anything is written to standard output.
#ifndef ZELCFG_TOOL_COMMANDS_H_
#define ZELCFG_TOOL_COMMANDS_H_

#include <functional>
#include <string>
#include <vector>

namespace CLI {
class App;
}  // namespace CLI

namespace zelcfg_tool {

// The --kind option of check, show and fmt.
inline const char kKindHelp[] =
    "Kind of the file instead of recognising it from its content: target (target station "
    "file), stations (station list file) or types (station type file)";
inline const std::vector<std::string> kKindWords = {"target", "stations", "types"};
// The --kind option of fmt, which writes the two kinds that the library writes.
inline const char kFmtKindHelp[] =
    "Kind of the file instead of recognising it from its content: target (target station "
    "file) or stations (station list file)";
inline const std::vector<std::string> kFmtKindWords = {"target", "stations"};

struct CheckOptions {
  std::vector<std::string> files;
  std::string kind;    // "target", "stations", "types" or empty: recognise each file
  std::string format;  // text, gnu, msvc, json, sarif (empty: text)
  bool quiet = false;  // no summary lines
  bool warningsAsErrors = false;
  std::vector<std::string> enable, disable;  // rule codes ("ZC123")
  bool encodingGiven = false;  // --encoding was given: the project file's encoding yields
};

struct CompareOptions {
  std::string local;
  std::string remote;
  std::string report;  // empty: standard output
  bool brief = false;  // one line per difference instead of the library's report
  bool json = false;   // the differences as JSON
  std::string html;    // write the differences as an HTML page to this file
  bool encodingGiven = false;  // --encoding was given: the project file's encoding yields
};

struct ShowOptions {
  std::string file;
  std::string kind;
  bool json = false;
  bool textconv = false;  // as git's textconv driver: never fails, comments shown
};

struct FmtOptions {
  std::vector<std::string> files;
  std::string out;  // empty: standard output
  std::string kind;
  bool check = false;      // name the files that are not in canonical form
  bool diff = false;       // print what formatting would change
  bool inPlace = false;    // replace each file that is not in canonical form
  bool allowLoss = false;  // write even when a text would be cut or a designation dropped
  std::string lineEnds;               // keep, crlf, lf; empty: the project file's, else keep
  std::string fromEncoding = "sjis";  // sjis, utf-8: the character set of the files read
};

struct ElementsOptions {
  std::string group;
  std::string kind;
  std::string redundancy;  // empty: SINGLE for ICS and HIS, SINGLE_R otherwise
  std::vector<std::string> subGroups;
  bool json = false;
};

struct AuditOptions {
  std::string target, list, sysrev, computer, folder, types;  // none: the project file's
  std::string format;  // as for check
  bool warningsAsErrors = false;
  std::vector<std::string> enable, disable;  // rule codes ("ZC152")
  bool encodingGiven = false;
};

struct InitOptions {
  std::string sysrev, types;
  std::string out;
  bool list = false;    // a station list instead of a target station file
  bool dryRun = false;  // print instead of writing
};

// Examines every file and prints its faults in the chosen format and, unless quiet, one
// summary line per file. 0 all clean, 1 faults found, 2 when a file could not be checked
// (the others are).
int RunCheck(const CheckOptions& options);
// Writes the comparison report, or one of the views of the differences. 0 identical,
// 1 different, 2 not compared.
int RunCompare(const CompareOptions& options);
// Prints the stations of a file as a table or as JSON. 0, or 1 when the file has faults.
int RunShow(const ShowOptions& options);
// The form of a file for git's textconv driver: the listing of RunShow and the comment lines
// of a clean file; the file's own lines after a line saying why for any other. Always 0.
int RunShowTextconv(const ShowOptions& options);
// Writes files in the writers' canonical form, or checks or shows what that would change.
// 0; 1 when a file has faults, would lose something, or (--check, --diff) is not canonical;
// 2 when a file cannot be read or formatted at all (the others are).
int RunFmt(const FmtOptions& options);
// Holds the files of a plant against each other and prints the findings in a format of
// check. 0 they agree, 1 findings, 2 a file unusable or fewer than two given.
int RunAudit(const AuditOptions& options);
// Writes a first target station file or station list of a project. 0, or 2.
int RunInit(const InitOptions& options);
// Prints which elements may be designated on which units of such a station. 0.
int RunElements(const ElementsOptions& options);
// Prints what rule `code` means and how to mend it, or every rule when `code` is empty. 0;
// throws ToolError for an unknown code.
int RunExplain(const std::string& code);
// Serves the language server protocol on standard input and output until the client's exit
// notification or the end of input. 0 after an orderly shutdown, 1 otherwise.
int RunLsp();

// Whether the global option `name` (--encoding) was given, to `cmd` or before it.
bool GlobalOptionGiven(const CLI::App& app, const CLI::App& cmd, const char* name);
// The report's character set from the project files of `files` ([output] encoding), when
// they name one; returns it as a value of --encoding ("sjis", "utf-8"), or "" when none
// names one. Throws ToolError when two of them name different ones.
std::string UseProjectEncoding(const std::vector<std::string>& files);

// Each command's options on `app`, in the order that --help lists them: parsing them sets
// `run` to the command with its options.
void AddCheck(CLI::App& app, CheckOptions& o, std::function<int()>* run);
void AddCompare(CLI::App& app, CompareOptions& o, std::function<int()>* run);
void AddShow(CLI::App& app, ShowOptions& o, std::function<int()>* run);
void AddFmt(CLI::App& app, FmtOptions& o, std::function<int()>* run);
void AddElements(CLI::App& app, ElementsOptions& o, std::function<int()>* run);
void AddAudit(CLI::App& app, AuditOptions& o, std::function<int()>* run);
void AddInit(CLI::App& app, InitOptions& o, std::function<int()>* run);
void AddExplain(CLI::App& app, std::string& code, std::function<int()>* run);
void AddLsp(CLI::App& app, std::function<int()>* run);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_COMMANDS_H_
