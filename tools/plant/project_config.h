// The project file of a plant's configuration folder, .zelcfg.toml, found upwards from each
// checked file: rule severities, file kinds by pattern, which files a folder walk takes, and
// the line ends and encoding of what the tool writes. Parsed with toml++.
//
//   [rules]
//   ZC123 = "off"            # "off", "warning" or "error"
//   [kinds]
//   "plant/*.txt" = "target" # target, stations, types
//   [files]
//   include = ["**/*.cfg"]
//   exclude = ["old/**"]
//   [output]
//   line-ends = "crlf"       # "crlf" or "lf": the line ends fmt writes
//   encoding = "shift-jis"   # "shift-jis" or "utf-8": the character set of the reports
//   [plant]                  # the plant's files, relative to the project file's folder
//   target = "target.cfg"
//   list = "stations.cfg"
//   sysrev = "project/SystemRevisionInf.txt"
//   types = "project/types.cfg"
#ifndef ZELCFG_PLANT_PROJECT_CONFIG_H_
#define ZELCFG_PLANT_PROJECT_CONFIG_H_

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zelplant {

enum class RuleSeverity { kDefault, kOff, kWarning, kError };

// The files of the plant that the project file names, as paths with the project file's
// folder before them; "" for a file it does not name.
struct PlantFiles {
  std::string target, list, sysrev, types;
};

struct ProjectConfig {
  std::string path;                    // the project file; "" when none was found
  std::string root;                    // its folder: patterns are relative to it
  std::map<int32_t, RuleSeverity> rules;  // by the tool's code: 123 for ZC123
  std::vector<std::pair<std::string, std::string>> kinds;  // pattern, kind, in file order
  std::vector<std::string> include;    // empty: every *.cfg file
  std::vector<std::string> exclude;
  std::string lineEnds;                // "", "crlf" or "lf"
  std::string encoding;                // "", "shift-jis" or "utf-8"
  PlantFiles plant;
};

constexpr const char* kProjectFileName = ".zelcfg.toml";

// Reads the project file `text` (named `path`, in folder `root`) into `out`. False with
// `*error` ("<path>:<line>:<column>: <what>", naming the key, "output.line-ends: ...", for a
// bad value) for a file that is no TOML or holds an unknown table, key, rule code or value.
bool ParseProjectConfig(const std::string& text, const std::string& path,
                        const std::string& root, ProjectConfig* out, std::string* error);
// The project file of `file`: the first .zelcfg.toml in its folder or a folder above it.
// True with an empty config when there is none; false with `*error` when the one found is
// faulty or unreadable.
bool FindProjectConfig(const std::string& file, ProjectConfig* out, std::string* error);

// The tool's code of "ZC123" (123), or 0 for a text that is no code.
int32_t ParseRuleCode(const std::string& text);

// Whether `relative` (a path below the project folder, '/' between its parts) matches
// `pattern`: '*' any characters but '/', '?' one of them, "**/" any folders (none included),
// a final "**" everything below.
bool MatchesPattern(const std::string& pattern, const std::string& relative);
// The file kind the project gives `file` by its patterns ("target", "stations", "types"), or
// "" when none matches.
std::string KindOfFile(const ProjectConfig& config, const std::string& file);

}  // namespace zelplant

#endif  // ZELCFG_PLANT_PROJECT_CONFIG_H_
