/*
 * Looks over the raw command line before CLI11 parses it, so that a mistyped option or command is
 * answered with a near known word, and registers and applies the output options. The two scans
 * keep no state: they take the known words from the app itself, so every command must be
 * registered before them. Parsing then fills the GlobalOptions bound here, and applying them comes
 * after parsing and before a command prints.
 */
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
  // Whole words only: "--color" takes the next word, but "--color=always" carries its value and
  // does not match, so the word after it is not skipped.
  for (const char* o : kValueOptions)
    if (std::strcmp(arg, o) == 0) return true;
  return false;
}

// "--format", "-o", ... of every option of `app` and of its commands.
std::vector<std::string> OptionWords(const CLI::App& app) {
  std::vector<std::string> words;
  std::vector<const CLI::App*> apps = {&app};
  // The filter that accepts everything matters: without one, CLI11 returns only the commands
  // already parsed, and before parsing that is none.
  for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; }))
    apps.push_back(sub);
  for (const CLI::App* a : apps) {
    for (const CLI::Option* option : a->get_options()) {
      // CLI11 holds the names without dashes; they are put back to compare with the words as
      // typed.
      for (const std::string& name : option->get_lnames()) words.push_back("--" + name);
      for (const std::string& name : option->get_snames()) words.push_back("-" + name);
    }
  }
  return words;
}

bool Contains(const std::vector<std::string>& words, const std::string& word) {
  for (const std::string& w : words)
    if (w == word) return true;
  return false;
}

}  // namespace

std::string UnknownOptionLine(const CLI::App& app, int argc, char** argv) {
  const std::vector<std::string> words = OptionWords(app);
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // After "--" the words are operands, even those that begin with a dash.
    if (arg == "--") break;
    // A lone "-" is too short to be an option and passes.
    if (arg.size() < 2 || arg[0] != '-') continue;
    // "--format=json" is looked up as "--format"; without "=" the whole word is the name.
    const std::string name = arg.substr(0, arg.find('='));
    if (Contains(words, name)) continue;
    std::string line = "unknown option \"" + name + "\"";
    // A long option only: a letter of a short one is one edit from every other.
    const std::string near = name.compare(0, 2, "--") == 0 ? NearestWord(name, words, 2) : "";
    if (!near.empty()) line += " (did you mean \"" + near + "\"?)";
    return line;
  }
  return std::string();
}

void AddGlobalOptions(CLI::App& app, GlobalOptions& o) {
  // default_str only sets the text shown in the help: without the option, o.encoding keeps the
  // value it had.
  app.add_option("--encoding", o.encoding,
                 "Character set of the output: auto (the locale's; a Windows console's), "
                 "sjis (the library's own bytes), utf-8, or another name such as euc-jp")
      ->default_str("auto");
  app.add_option("--color", o.color,
                 "Colour: auto (on a terminal, unless NO_COLOR is set), always or never")
      ->default_str("auto");
  // Each command takes them too (and so lists them in its --help, in a group of their own);
  // they set the same values.
  for (CLI::App* sub : app.get_subcommands([](CLI::App*) { return true; })) {
    sub->add_option("--encoding", o.encoding, "Character set of the output (see zelcfg --help)")
        ->default_str("auto")
        ->group("Global options");
    sub->add_option("--color", o.color, "Colour: auto, always or never (see zelcfg --help)")
        ->default_str("auto")
        ->group("Global options");
  }
}

void ApplyGlobalOptions(const GlobalOptions& o) {
  ChooseOutputCharset(o.encoding);
  ChooseColour(o.color);
}

void CheckCommandWord(const CLI::App& app, int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (arg[0] == '-') {
      // In "--color always chek" this steps over "always", which would otherwise be taken for the
      // command; "chek" is then the word checked.
      if (TakesValue(arg)) ++i;
      continue;
    }
    std::vector<std::string> names;
    for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; }))
      names.push_back(sub->get_name());
    // The first word that is no option decides, so file names after a valid command are not looked
    // at. A line without such a word ends the loop quietly and is left to the parser.
    for (const std::string& n : names)
      if (n == arg) return;
    std::string line = std::string("unknown command \"") + arg + "\"";
    const std::string near = NearestWord(arg, names, 2);
    if (!near.empty()) line += " (did you mean \"" + near + "\"?)";
    throw ToolError(line + "; see zelcfg --help");
  }
}

}  // namespace zelcfg_tool
