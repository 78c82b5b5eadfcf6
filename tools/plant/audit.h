// An audit of a plant: a target station file, a station list, the control system's system
// revision file and the station type file, any two or more of them, held against each other.
#ifndef ZELCFG_PLANT_AUDIT_H_
#define ZELCFG_PLANT_AUDIT_H_

#include <cstdint>
#include <string>
#include <vector>

#include "plant_sources.h"

namespace zelplant {

// One disagreement: where it is, the line of the other side it disagrees with (line 0 when
// there is none), an English message and, where one is clear, the fix.
struct Finding {
  int32_t code = 0;  // AuditCode
  Place at;
  Place related;
  std::string message;
  std::string fix;
  bool raised = false;  // a warning that the project file or the call makes an error
};

// The files to hold against each other; an empty text is a file not given. A system revision
// file is a path, or a computer and a project folder.
struct AuditInput {
  std::string target, list, sysrev, computer, folder, types;
};

// A file that could not be used: its path and the library's result of its load.
struct Unusable {
  std::string path;
  int32_t result = 0;
};

struct AuditReport {
  std::vector<Finding> findings;  // by file and line
  std::vector<Unusable> unusable;
  int32_t sources = 0;            // files given
};

AuditReport Audit(const AuditInput& input);
// 0 clean, 1 findings, 2 a file unusable or fewer than two files given.
int AuditExitStatus(const AuditReport& report);

}  // namespace zelplant

#endif  // ZELCFG_PLANT_AUDIT_H_
