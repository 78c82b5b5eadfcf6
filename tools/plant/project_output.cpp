// The project's say over the output.
#include "project_output.h"

namespace zelplant {
namespace {

// A project file's encoding as a value of --encoding.
std::string EncodingOption(const std::string& encoding) {
  // Only the Shift-JIS name differs between the two; "utf-8" and "" pass through unchanged, so a
  // project without an encoding yields no option.
  return encoding == "shift-jis" ? "sjis" : encoding;
}

}  // namespace

std::string ReportEncodingOption(const ProjectConfig& config) {
  return EncodingOption(config.encoding);
}

bool CommonReportEncoding(const std::vector<std::string>& files, std::string* option,
                          std::string* error) {
  std::string chosen, chosenBy;
  for (const std::string& file : files) {
    ProjectConfig config;
    std::string faulty;
    // FindProjectConfig also succeeds, with an empty config, when it finds no project file, so the
    // encoding test passes over those files too.
    if (file.empty() || file == "-" || !FindProjectConfig(file, &config, &faulty) || config.encoding.empty())
      continue;
    if (!chosen.empty() && config.encoding != chosen && config.path != chosenBy) {
      *error = "the project files " + chosenBy + " and " + config.path +
               " name different output encodings (" + chosen + ", " + config.encoding +
               "); give --encoding";
      return false;
    }
    // Agreeing projects replace one another here, so a conflict names the latest one before it,
    // not the first.
    chosen = config.encoding;
    chosenBy = config.path;
  }
  *option = EncodingOption(chosen);
  return true;
}

}  // namespace zelplant
