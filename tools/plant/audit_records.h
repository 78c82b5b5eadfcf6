// The findings of an audit as the toolkit's fault records, one file check per file given, so
// that every output format of a check prints them.
#ifndef ZELCFG_PLANT_AUDIT_RECORDS_H_
#define ZELCFG_PLANT_AUDIT_RECORDS_H_

#include <string>
#include <vector>

#include "audit.h"
#include "zelcfg_toolkit/faults/fault_records.h"

namespace zelplant {

// One finding as a warning record (raised to an error when the finding is): its rule's code,
// the line of its file, the other side's file and line as the related line, the fix in words.
zelcfg_tool::FaultRecord FindingRecord(const Finding& finding);

// A check for every file of `input` in the order target, list, system revision, types, with
// the findings of its lines; a file that could not be used carries its reason as failure.
std::vector<zelcfg_tool::FileCheck> AuditChecks(const AuditInput& input,
                                                const AuditReport& report);

// Whether `input` can be audited: two or more files, a system revision file named once. False
// with `*error`, the line the tool prints for it.
bool CheckAuditInput(const AuditInput& input, std::string* error);

// The place of the system revision file of `input`: its path, or "\\computer\folder".
std::string SystemRevisionName(const AuditInput& input);

}  // namespace zelplant

#endif  // ZELCFG_PLANT_AUDIT_RECORDS_H_
