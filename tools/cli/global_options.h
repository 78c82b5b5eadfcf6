// The options every command takes (--encoding, --color), and the check of the command word.
#ifndef ZELCFG_TOOL_GLOBAL_OPTIONS_H_
#define ZELCFG_TOOL_GLOBAL_OPTIONS_H_

#include <CLI/CLI.hpp>
#include <string>

namespace zelcfg_tool {

struct GlobalOptions {
  std::string encoding;  // empty: the user's character set
  std::string color;     // auto, always, never
};

// Adds --encoding and --color to `app`; they may stand before or after the command word.
void AddGlobalOptions(CLI::App& app, GlobalOptions& o);

// Settles the output character set and colour. Throws ToolError for a wrong value.
void ApplyGlobalOptions(const GlobalOptions& o);

// Throws ToolError "unknown command "chek" (did you mean "check"?)" when the first word of
// the command line that is no option names none of the app's commands.
void CheckCommandWord(const CLI::App& app, int argc, char** argv);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_GLOBAL_OPTIONS_H_
