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

// Adds --encoding and --color to `app` and to each of its commands (so that a command's
// --help lists them): they may stand before or after the command word. Call after the
// commands are added.
void AddGlobalOptions(CLI::App& app, GlobalOptions& o);

// Settles the output character set and colour. Throws ToolError for a wrong value.
void ApplyGlobalOptions(const GlobalOptions& o);

// Throws ToolError "unknown command "chek" (did you mean "check"?)" when the first word of
// the command line that is no option names none of the app's commands.
void CheckCommandWord(const CLI::App& app, int argc, char** argv);

// "unknown option "--frmat" (did you mean "--format"?)" for the first word of the command
// line that looks like an option and names none of the app's or its commands' options; empty
// when every option is known.
std::string UnknownOptionLine(const CLI::App& app, int argc, char** argv);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_GLOBAL_OPTIONS_H_
