// The subcommands of zelcfg. Each returns the exit status; a wrong call or a file that cannot
// be used throws ToolError (exit status 2) before anything is written to standard output.
#ifndef ZELCFG_TOOL_COMMANDS_H_
#define ZELCFG_TOOL_COMMANDS_H_

#include <string>
#include <vector>

namespace zelcfg_tool {

struct CheckOptions {
  std::vector<std::string> files;
  std::string kind;  // "target", "stations", "types" or empty: recognise each file
};

struct CompareOptions {
  std::string local;
  std::string remote;
  std::string report;  // empty: standard output
};

struct ShowOptions {
  std::string file;
  std::string kind;
  bool json = false;
};

struct FmtOptions {
  std::string file;
  std::string out;  // empty: standard output
  std::string kind;
};

struct ElementsOptions {
  std::string group;
  std::string kind;
  std::string redundancy;  // empty: SINGLE for ICS and HIS, SINGLE_R otherwise
  std::vector<std::string> subGroups;
  bool json = false;
};

// Examines every file and prints the library's fault report and one summary line per file.
// 0 all clean, 1 faults found.
int RunCheck(const CheckOptions& options);
// Writes the comparison report. 0 identical, 1 different, 2 not compared.
int RunCompare(const CompareOptions& options);
// Prints the stations of a file as a table or as JSON. 0, or 1 when the file has faults.
int RunShow(const ShowOptions& options);
// Writes a file in the writer's canonical form. 0, or 1 when the file has faults.
int RunFmt(const FmtOptions& options);
// Prints which elements may be designated on which units of such a station. 0.
int RunElements(const ElementsOptions& options);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_COMMANDS_H_
