#include "zelcfg_toolkit/faults/rule_codes.h"

#include <cctype>
#include <cstdio>

#include "zelcfg.h"

namespace zelcfg_tool {

namespace {

// An error's row has no help of its own: its message is the whole rule. What the help says
// then holds for every error.
const char kErrorHelp[] =
    "The file cannot be loaded while it has this fault. The fault report names the line and "
    "puts a caret under the field; mend that field (or the line it names) as the message says.";

RuleCode FromRow(const ZELCODEINFO& row) {
  RuleCode rule;
  rule.id = row.pszId;
  rule.warning = row.lSeverity == ZEL_SEVERITY_WARNING;
  rule.code = row.lCode;
  rule.name = row.pszName;
  rule.summary = row.pszSummary;
  rule.help = row.pszHelp[0] != '\0' ? std::string(row.pszHelp) : kErrorHelp;
  return rule;
}

bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (unsigned char c : text)
    if (!std::isdigit(c)) return false;
  return true;
}

// "ZC003" of "ZC003", "zc3" or "3"; any other text as it is.
std::string FullId(const std::string& id) {
  const bool prefixed = id.size() > 2 && std::toupper(static_cast<unsigned char>(id[0])) == 'Z' &&
                        std::toupper(static_cast<unsigned char>(id[1])) == 'C';
  const std::string number = prefixed ? id.substr(2) : id;
  if (!AllDigits(number) || number.size() > 3) return id;
  return "ZC" + std::string(3 - number.size(), '0') + number;
}

}  // namespace

std::string RuleId(bool warning, int32_t code) {
  const ZELCODEINFO* row = ZelCodeInfo(warning ? ZEL_SEVERITY_WARNING : ZEL_SEVERITY_ERROR, code);
  if (row != nullptr) return row->pszId;
  char id[16];
  std::snprintf(id, sizeof id, "ZC%03d", static_cast<int>(warning ? 100 + code : -code));
  return id;
}

bool FindRule(bool warning, int32_t code, RuleCode* rule) {
  const ZELCODEINFO* row = ZelCodeInfo(warning ? ZEL_SEVERITY_WARNING : ZEL_SEVERITY_ERROR, code);
  if (row == nullptr) return false;
  *rule = FromRow(*row);
  return true;
}

bool FindRuleById(const std::string& id, RuleCode* rule) {
  const ZELCODEINFO* row = ZelCodeInfoById(FullId(id).c_str());
  if (row == nullptr) return false;
  *rule = FromRow(*row);
  return true;
}

std::vector<RuleCode> AllRules() {
  std::vector<RuleCode> rules;
  for (uint32_t i = 0; const ZELCODEINFO* row = ZelCodeInfoAt(i); ++i)
    rules.push_back(FromRow(*row));
  return rules;
}

}  // namespace zelcfg_tool
