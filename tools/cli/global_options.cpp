#include "global_options.h"

#include <cstring>
#include <vector>

#include "zelcfg_toolkit/faults/check_report.h"
#include "zelcfg_toolkit/files/tool_error.h"
#include "zelcfg_toolkit/text/nearest_word.h"
#include "zelcfg_toolkit/text/text_encoding.h"

namespace zelcfg_tool {

namespace {

// Options of the app that take a value in the next word.
const char* const kValueOptions[] = {"--encoding", "--color"};

bool TakesValue(const char* arg) {
  for (const char* o : kValueOptions)
    if (std::strcmp(arg, o) == 0) return true;
  return false;
}

}  // namespace

void AddGlobalOptions(CLI::App& app, GlobalOptions& o) {
  app.add_option("--encoding", o.encoding,
                 "Character set of the output: auto (the locale's; a Windows console's), "
                 "sjis (the library's own bytes), utf-8, or another name such as euc-jp")
      ->default_str("auto");
  app.add_option("--color", o.color,
                 "Colour: auto (on a terminal, unless NO_COLOR is set), always or never")
      ->default_str("auto");
  // The commands hand the options they do not know to the app.
  for (CLI::App* sub : app.get_subcommands([](CLI::App*) { return true; })) sub->fallthrough();
}

void ApplyGlobalOptions(const GlobalOptions& o) {
  ChooseOutputCharset(o.encoding);
  ChooseColour(o.color);
}

void CheckCommandWord(const CLI::App& app, int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (arg[0] == '-') {
      if (TakesValue(arg)) ++i;
      continue;
    }
    std::vector<std::string> names;
    for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; }))
      names.push_back(sub->get_name());
    for (const std::string& n : names)
      if (n == arg) return;
    std::string line = std::string("unknown command \"") + arg + "\"";
    const std::string near = NearestWord(arg, names, 2);
    if (!near.empty()) line += " (did you mean \"" + near + "\"?)";
    throw ToolError(line + "; see zelcfg --help");
  }
}

}  // namespace zelcfg_tool
