// The table of the audit rules, and the one lookup of every code's row.
#include "zelcfg_toolkit/faults/rule_codes.h"

namespace zelcfg_tool {
namespace {

using namespace audit_code;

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

constexpr int32_t kRuleCount = static_cast<int32_t>(sizeof kAuditRules / sizeof kAuditRules[0]);

}  // namespace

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

const ZELCODEINFO* RuleInfo(int32_t severity, int32_t code) {
  const ZELCODEINFO* row = ZelCodeInfo(severity, code);
  if (row == nullptr && severity == ZEL_SEVERITY_WARNING) row = AuditRule(code);
  return row;
}

}  // namespace zelcfg_tool
