// The rules behind the codes of fault records, as every output names them: one identifier
// ("ZC003", "ZC101"), a short description and a help text per rule, never per record. The
// library's code table (ZelCodeInfo) holds the library's codes; beside it stand the rules of
// an audit of a plant's files (ZC150 and after), which records carry as warnings 50 and
// after. This is where the toolkit reads both, for the command line, SARIF, JSON and the
// language server alike.
#ifndef ZELCFG_TOOL_RULE_CODES_H_
#define ZELCFG_TOOL_RULE_CODES_H_

#include <cstdint>
#include <string>
#include <vector>

#include "zelcfg.h"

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

// The rule of a record's code; false when no table has a row for it.
bool FindRule(bool warning, int32_t code, RuleCode* rule);

// The rule named `id` ("ZC003", "zc3", or the number alone: "3", "101"); false for none.
bool FindRuleById(const std::string& id, RuleCode* rule);

// Every rule, warnings first, then the errors from ZC001 up.
std::vector<RuleCode> AllRules();


namespace audit_code {

enum AuditCode : int32_t {
  kNotMonitored = 50,        // a station of the project that no monitoring file has
  kNotInProject = 51,        // a monitored station the project does not have
  kNameDiffers = 52,
  kTypeDiffers = 53,
  kHostNameDiffers = 54,
  kAddressDiffers = 55,
  kTypeUnknown = 56,         // a station type the type file does not define
  kHeaderDiffersFromType = 57,
  kOnlyInOneFile = 58,       // a station of the target file missing from the list, or back
  kHeaderDiffers = 59,       // target file and list: group, sub-groups, kind, redundancy, id
  kElementsDiffer = 60,      // target file and list: the elements of a unit
};

}  // namespace audit_code

// The audit rule of warning code `code`, or null.
const ZELCODEINFO* AuditRule(int32_t code);
// The audit rules in code order: `*count` receives how many.
const ZELCODEINFO* AuditRules(int32_t* count);

// The row of a record's code, the library's or an audit rule's; null for a code without one.
const ZELCODEINFO* RuleInfo(int32_t severity, int32_t code);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_RULE_CODES_H_
