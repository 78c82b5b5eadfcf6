// What the project files say of the tool's output: the character set of a check's or an
// audit's report ([output] encoding) and the line ends of the files fmt writes ([output]
// line-ends). An option of the command line goes before either.
#ifndef ZELCFG_PLANT_PROJECT_OUTPUT_H_
#define ZELCFG_PLANT_PROJECT_OUTPUT_H_

#include <string>
#include <vector>

#include "project_config.h"

namespace zelplant {

// The project's report character set as a value of --encoding ("sjis", "utf-8"), or "" when
// the project file names none.
std::string ReportEncodingOption(const ProjectConfig& config);

// The one report character set that the project files of `files` name (standard input, "-",
// and "" have none; a faulty project file is passed over: its file's check reports it), "" when
// none names one. False with `*error` when two project files name different ones.
bool CommonReportEncoding(const std::vector<std::string>& files, std::string* option,
                          std::string* error);

}  // namespace zelplant

#endif  // ZELCFG_PLANT_PROJECT_OUTPUT_H_
