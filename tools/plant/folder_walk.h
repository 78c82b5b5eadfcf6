// The files a check or a format of a folder takes: every regular file below it that the
// include patterns of its project file select and the exclude patterns do not (patterns are
// relative to the project file's folder; without a project file, to the folder walked), in
// the order of their paths. Without include patterns, every *.cfg file.
#ifndef ZELCFG_PLANT_FOLDER_WALK_H_
#define ZELCFG_PLANT_FOLDER_WALK_H_

#include <string>
#include <vector>

#include "project_config.h"

namespace zelplant {

// False with `*error` when the folder cannot be read.
bool WalkFolder(const std::string& folder, const ProjectConfig& config,
                std::vector<std::string>* files, std::string* error);

// The paths named on a command line with each folder among them replaced by the files its
// walk takes (with the project file found from the folder). False with `*error` for a
// folder that cannot be walked or whose project file is faulty.
bool ExpandFolders(const std::vector<std::string>& paths, std::vector<std::string>* files,
                   std::string* error);

}  // namespace zelplant

#endif  // ZELCFG_PLANT_FOLDER_WALK_H_
