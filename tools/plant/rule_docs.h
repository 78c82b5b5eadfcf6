// The documentation pages of the rules, made from the rule tables (the library's code table
// for the warnings of a check, the audit's table for its findings) so that they cannot drift
// from them: one page per rule and an index.
#ifndef ZELCFG_PLANT_RULE_DOCS_H_
#define ZELCFG_PLANT_RULE_DOCS_H_

#include <string>
#include <vector>

namespace zelplant {

struct DocPage {
  std::string name;  // file name in docs/rules/: "ZC120.md", "README.md"
  std::string text;  // Markdown, LF lines
};

std::vector<DocPage> RuleDocPages();

}  // namespace zelplant

#endif  // ZELCFG_PLANT_RULE_DOCS_H_
