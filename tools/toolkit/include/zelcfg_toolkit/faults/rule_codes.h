// The rules behind the codes of fault records, as every output names them: one identifier
// ("ZC003", "ZC101"), a short description and a help text per rule, never per record. The
// library's code table (ZelCodeInfo) holds them; this is where the toolkit reads it, for the
// command line, SARIF, JSON and the language server alike.
#ifndef ZELCFG_TOOL_RULE_CODES_H_
#define ZELCFG_TOOL_RULE_CODES_H_

#include <cstdint>
#include <string>
#include <vector>

namespace zelcfg_tool {

struct RuleCode {
  std::string id;           // "ZC003"
  bool warning = false;
  int32_t code = 0;         // the record's code: a negative parse code, a positive warning code
  std::string name;         // "wrong-keyword"
  std::string summary;      // one sentence, what the rule reports
  std::string help;         // what it means for the file and how to mend it
};

// The identifier of a record's code: "ZC" and the parse code without its sign for an error,
// "ZC" and 100 plus the code for a warning. A code without a row of the table still gets one.
std::string RuleId(bool warning, int32_t code);

// The rule of a record's code; false when the library's table has no row for it.
bool FindRule(bool warning, int32_t code, RuleCode* rule);

// The rule named `id` ("ZC003", "zc3", or the number alone: "3", "101"); false for none.
bool FindRuleById(const std::string& id, RuleCode* rule);

// Every rule, warnings first, then the errors from ZC001 up.
std::vector<RuleCode> AllRules();

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_RULE_CODES_H_
