// The plant that a project file names in its [plant] table, as the input of an audit.
#ifndef ZELCFG_PLANT_PROJECT_PLANT_H_
#define ZELCFG_PLANT_PROJECT_PLANT_H_

#include <string>

#include "audit.h"
#include "project_config.h"

namespace zelplant {

// The files of the project's [plant] table as an audit's input; with `base` not empty each
// path is written relative to that folder where it can be, with "/" between its parts (as the
// findings then name it).
AuditInput AuditInputOf(const PlantFiles& files, const std::string& base);

// Whether two paths name the same file (a file that does not exist yet by its normal form).
bool SameFile(const std::string& a, const std::string& b);

// Whether `file` is one of the project's plant files (the same file, however named).
bool IsPlantFile(const PlantFiles& files, const std::string& file);

// How many files the [plant] table names.
int PlantFileCount(const PlantFiles& files);

}  // namespace zelplant

#endif  // ZELCFG_PLANT_PROJECT_PLANT_H_
