// Writing the rule pages.
#include "rule_docs.h"

#include "audit_rules.h"
#include "zelcfg.h"

namespace zelplant {
namespace {

struct Section {
  const char* title;
  const char* where;
  std::vector<const ZELCODEINFO*> rows;
};

std::string PageOf(const ZELCODEINFO& row, const char* where) {
  return "# " + std::string(row.pszId) + " " + row.pszName + "\n\n" + row.pszSummary + "\n\n" +
         row.pszHelp + "\n\nReported by " + where + ". Severity and suppression: see "
         "[checking a plant](../checking-a-plant.md).\n";
}

std::vector<Section> Sections() {
  Section check{"Warnings of a check", "`zelcfg check` (the library's detailed check)", {}};
  for (uint32_t i = 0; const ZELCODEINFO* row = ZelCodeInfoAt(i); ++i) {
    if (row->lSeverity == ZEL_SEVERITY_WARNING) check.rows.push_back(row);
  }
  Section audit{"Findings of an audit", "`zelcfg audit`", {}};
  int32_t count = 0;
  const ZELCODEINFO* rows = AuditRules(&count);
  for (int32_t i = 0; i < count; ++i) audit.rows.push_back(&rows[i]);
  return {check, audit};
}

}  // namespace

std::vector<DocPage> RuleDocPages() {
  std::vector<DocPage> pages;
  std::string index =
      "# Rules\n\nOne page per rule, made from the rule tables by a test "
      "(tests/plant/docs_test.cpp); do not edit the pages by hand. Faults (ZC001 to ZC043) "
      "are the messages of the fault report and have no page.\n";
  for (const Section& section : Sections()) {
    index += "\n## " + std::string(section.title) + "\n\n| Code | Name | What it finds |\n"
             "| --- | --- | --- |\n";
    for (const ZELCODEINFO* row : section.rows) {
      const std::string id = row->pszId;
      index += "| [" + id + "](" + id + ".md) | " + row->pszName + " | " + row->pszSummary +
               " |\n";
      pages.push_back(DocPage{id + ".md", PageOf(*row, section.where)});
    }
  }
  pages.push_back(DocPage{"README.md", index});
  return pages;
}

}  // namespace zelplant
