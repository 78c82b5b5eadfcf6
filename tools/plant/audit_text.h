// The findings of an audit as text lines in the style of the check's gnu format:
//   FILE:LINE: warning: MESSAGE [ZC155]
//   OTHER:LINE: note: the other side
//   FILE:LINE: note: fix: write "10.0.1.2"
#ifndef ZELCFG_PLANT_AUDIT_TEXT_H_
#define ZELCFG_PLANT_AUDIT_TEXT_H_

#include <string>

#include "audit.h"

namespace zelplant {

// The report's lines; a file that could not be used is told as "FILE: error: cannot be used
// (result N)"; paths are shown as given.
std::string AuditText(const AuditReport& report);

}  // namespace zelplant

#endif  // ZELCFG_PLANT_AUDIT_TEXT_H_
