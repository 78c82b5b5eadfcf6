// zelcfg explain: what a rule code of the fault records means and how to mend what it
// reports; without a code, every rule on a line of its own.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <functional>
#include <string>

#include "commands.h"
#include "zelcfg_toolkit/faults/rule_codes.h"
#include "zelcfg_toolkit/files/tool_error.h"
#include "zelcfg_toolkit/text/nearest_word.h"
#include "zelcfg_toolkit/text/text_encoding.h"

namespace zelcfg_tool {

namespace {

const char* SeverityWord(const RuleCode& rule) { return rule.warning ? "warning" : "error"; }

// "ZC003 wrong-keyword (error)", the summary, and the help as a paragraph of its own.
std::string Explanation(const RuleCode& rule) {
  return rule.id + " " + rule.name + " (" + SeverityWord(rule) + ")\n" + rule.summary + "\n\n" +
         rule.help + "\n";
}

// "ZC003  error    wrong-keyword  Wrong Keyword."
std::string ListLine(const RuleCode& rule) {
  std::string severity = SeverityWord(rule);
  severity.resize(7, ' ');
  return rule.id + "  " + severity + "  " + rule.name + "  " + rule.summary + "\n";
}

std::string UnknownCode(const std::string& code) {
  std::vector<std::string> ids;
  for (const RuleCode& rule : AllRules()) ids.push_back(rule.id);
  std::string text = "explain: no rule has the code \"" + code + "\"";
  const std::string nearest = NearestWord(code, ids, 1);
  if (!nearest.empty()) text += " (did you mean " + nearest + "?)";
  return text + "; zelcfg explain lists them all";
}

}  // namespace

int RunExplain(const std::string& code) {
  std::string text;
  if (code.empty()) {
    for (const RuleCode& rule : AllRules()) text += ListLine(rule);
  } else {
    RuleCode rule;
    if (!FindRuleById(code, &rule)) throw ToolError(UnknownCode(code));
    text = Explanation(rule);
  }
  WriteShown(stdout, text);
  return kExitClean;
}

void AddExplain(CLI::App& app, std::string& code, std::function<int()>* run) {
  CLI::App* cmd = app.add_subcommand(
      "explain", "Say what a rule code (ZC003, ZC101) means and how to mend what it reports");
  cmd->footer(
      "Every fault and warning names its rule: ZC001 to ZC043 are the faults of the library's "
      "checks (the file is refused), ZC101 and up its warnings (the file loads, but keeps less "
      "than it says). The same code stands in every format of check, in SARIF rules and in the "
      "language server's diagnostics. Without a code: every rule, one per line.");
  cmd->add_option("CODE", code, "The rule code (ZC003, zc003 or 3)");
  cmd->callback([run, &code] { *run = [&code] { return RunExplain(code); }; });
}

}  // namespace zelcfg_tool
