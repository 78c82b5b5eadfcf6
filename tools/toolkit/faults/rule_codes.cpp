// The table of the audit rules, and the one lookup of every code's row.
#include "zelcfg_toolkit/faults/rule_codes.h"

#include <cctype>
#include <cstdio>

namespace zelcfg_tool {

namespace {

using namespace audit_code;

// Rows have the same type as the library's own code rows, so FromRow turns both into a RuleCode.
// Each row here is a warning, which lets AuditRule compare the code alone. The lookups scan the
// table from the top, and AllRules and AuditRules give the rows in the order written here.
const ZELCODEINFO kAuditRules[] = {
    {ZEL_SEVERITY_WARNING, kNotMonitored, "ZC150", "station-not-monitored",
     "A station of the control system's project that the monitoring files do not have.",
     "The system revision file lists every station of the project; one missing from the "
     "target station file or station list is never watched. Add its STN and STNI lines (zelcfg "
     "init writes them from the project and the type file)."},
    {ZEL_SEVERITY_WARNING, kNotInProject, "ZC151", "station-not-in-project",
     "A monitored station that the control system's project no longer has.",
     "A station that is no longer in the project is reported as failed for ever. Remove its "
     "lines, or correct its bus address if the station was renumbered."},
    {ZEL_SEVERITY_WARNING, kNameDiffers, "ZC152", "station-name-differs",
     "A station name that differs between two files of the plant.",
     "The project's name is the one the operators know. Write the station name as the system "
     "revision file has it."},
    {ZEL_SEVERITY_WARNING, kTypeDiffers, "ZC153", "station-type-differs",
     "A station type that differs between two files of the plant.",
     "The type decides which elements the station has. Write the type of the project."},
    {ZEL_SEVERITY_WARNING, kHostNameDiffers, "ZC154", "host-name-differs",
     "An Ethernet or control network host name that differs between two files of the plant.",
     "The manager reaches the station by this name. Write the name of the project."},
    {ZEL_SEVERITY_WARNING, kAddressDiffers, "ZC155", "ip-address-differs",
     "An Ethernet or control network IP address that differs between two files of the plant.",
     "The manager reaches the station at this address. Write the address of the project "
     "(addresses are compared by value)."},
    {ZEL_SEVERITY_WARNING, kTypeUnknown, "ZC156", "station-type-unknown",
     "A station whose type the station type file does not define.",
     "Without its type the station's group, sub-groups, kind and redundancy cannot be held "
     "against anything. Add the type to the type file or correct the station's type."},
    {ZEL_SEVERITY_WARNING, kHeaderDiffersFromType, "ZC157", "station-differs-from-type",
     "A station whose group, sub-groups, kind or redundancy differ from its type.",
     "The type file says what a station of that type is; a station that says otherwise is "
     "watched for elements it does not have, or not for those it has. Make the station's "
     "header agree with its type."},
    {ZEL_SEVERITY_WARNING, kOnlyInOneFile, "ZC158", "station-in-one-file-only",
     "A station of the target station file missing from the station list, or the other way.",
     "The target station file and the station list of one plant hold the same stations. Add "
     "the missing one, or remove the one that is no longer watched."},
    {ZEL_SEVERITY_WARNING, kHeaderDiffers, "ZC159", "station-header-differs",
     "A station whose group, sub-groups, kind, redundancy or type id differ between the "
     "target station file and the station list.",
     "The two files of one plant describe each station the same way. Make them agree; the "
     "station list is the one the manager uses."},
    {ZEL_SEVERITY_WARNING, kElementsDiffer, "ZC160", "station-elements-differ",
     "A unit whose watched elements differ between the target station file and the station "
     "list.",
     "An element watched in one file and not in the other is watched or not depending on "
     "which file is loaded. Make the unit's elements agree."},
};

// Derived from the array, so a new row needs no second change; AuditRules hands this number out
// with the table.
constexpr int32_t kRuleCount = static_cast<int32_t>(sizeof kAuditRules / sizeof kAuditRules[0]);


// An error's row has no help of its own: its message is the whole rule. What the help says
// then holds for every error.
const char kErrorHelp[] =
    "The file cannot be loaded while it has this fault. The fault report names the line and "
    "puts a caret under the field; mend that field (or the line it names) as the message says.";

// Copies a row of either table into a RuleCode. The help text must not be a null pointer, as its
// first character is read to tell whether the row has help of its own.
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

// Empty text counts as no number. The characters are taken as unsigned char because isdigit is
// undefined for negative values.
bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (unsigned char c : text)
    if (!std::isdigit(c)) return false;
  return true;
}

// "ZC003" of "ZC003", "zc3" or "3"; any other text as it is.
std::string FullId(const std::string& id) {
  // The prefix needs at least one character after it: a bare "ZC" stays whole, fails the digit
  // test and comes back unchanged.
  const bool prefixed = id.size() > 2 && std::toupper(static_cast<unsigned char>(id[0])) == 'Z' &&
                        std::toupper(static_cast<unsigned char>(id[1])) == 'C';
  const std::string number = prefixed ? id.substr(2) : id;
  // The length test also guards the padding below, since 3 minus a longer size would wrap round to
  // a huge count. "0150" therefore comes back as it is.
  if (!AllDigits(number) || number.size() > 3) return id;
  // "3" gets two zeros and becomes "ZC003"; "150" gets none and becomes "ZC150".
  return "ZC" + std::string(3 - number.size(), '0') + number;
}

}  // namespace

// A code found in either table gives the id of its row; the number is worked out only for a code
// that neither table has.
std::string RuleId(bool warning, int32_t code) {
  const ZELCODEINFO* row = RuleInfo(warning ? ZEL_SEVERITY_WARNING : ZEL_SEVERITY_ERROR, code);
  if (row != nullptr) return row->pszId;
  char id[16];
  // Error codes are negative and are negated, so error -7 gives ZC007; warnings count from 100, so
  // warning 12 gives ZC112. The buffer holds the prefix, the longest int with its sign and the
  // closing NUL.
  std::snprintf(id, sizeof id, "ZC%03d", static_cast<int>(warning ? 100 + code : -code));
  return id;
}

// When neither table has the code, the result is false and the caller's rule is left untouched.
bool FindRule(bool warning, int32_t code, RuleCode* rule) {
  const ZELCODEINFO* row = RuleInfo(warning ? ZEL_SEVERITY_WARNING : ZEL_SEVERITY_ERROR, code);
  if (row == nullptr) return false;
  *rule = FromRow(*row);
  return true;
}

// The id is brought to its full form first, so "zc150", "150" and "ZC150" find the same row. The
// library is asked before the audit table.
bool FindRuleById(const std::string& id, RuleCode* rule) {
  const std::string full = FullId(id);
  const ZELCODEINFO* row = ZelCodeInfoById(full.c_str());
  // The loop has no break; the null test keeps the library's row, or the first audit row that
  // matched, from being replaced.
  for (const ZELCODEINFO& audit : kAuditRules)
    if (row == nullptr && full == audit.pszId) row = &audit;
  if (row == nullptr) return false;
  *rule = FromRow(*row);
  return true;
}

// Library rows come first, by rising index until the library returns null, then the audit rows in
// table order.
std::vector<RuleCode> AllRules() {
  std::vector<RuleCode> rules;
  for (uint32_t i = 0; const ZELCODEINFO* row = ZelCodeInfoAt(i); ++i)
    rules.push_back(FromRow(*row));
  for (const ZELCODEINFO& audit : kAuditRules) rules.push_back(FromRow(audit));
  return rules;
}

// The pointer leads into the static table, so it stays valid and must not be freed.
const ZELCODEINFO* AuditRule(int32_t code) {
  for (const ZELCODEINFO& rule : kAuditRules) {
    if (rule.lCode == code) return &rule;
  }
  return nullptr;
}

const ZELCODEINFO* AuditRules(int32_t* count) {
  *count = kRuleCount;
  return kAuditRules;
}

// The library's row wins if both tables know a warning code. An error code never reaches the audit
// table, which is searched without looking at severity.
const ZELCODEINFO* RuleInfo(int32_t severity, int32_t code) {
  const ZELCODEINFO* row = ZelCodeInfo(severity, code);
  if (row == nullptr && severity == ZEL_SEVERITY_WARNING) row = AuditRule(code);
  return row;
}

}  // namespace zelcfg_tool
