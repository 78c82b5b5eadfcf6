// Walking a folder.
#include "folder_walk.h"

#include <algorithm>
#include <filesystem>

#include "zelcfg_toolkit/platform.h"

namespace zelplant {
namespace {

namespace fs = std::filesystem;
using zelcfg_tool::platform::PathOf;
using zelcfg_tool::platform::PathText;

// Turns command-line paths into a list of files. ExpandFolders looks up the project file of each
// folder and hands it to WalkFolder, which tests regular files against the patterns through
// AnyMatches. An empty pattern list matches nothing, so WalkFolder needs a default for include but
// can take an empty exclude as it is.
bool AnyMatches(const std::vector<std::string>& patterns, const std::string& relative) {
  return std::any_of(patterns.begin(), patterns.end(),
                     [&](const std::string& p) { return MatchesPattern(p, relative); });
}

}  // namespace

bool WalkFolder(const std::string& folder, const ProjectConfig& config,
                std::vector<std::string>* files, std::string* error) {
  std::error_code ec;
  const fs::path start = PathOf(folder);
  const fs::path root = config.root.empty() ? fs::absolute(start, ec) : PathOf(config.root);
  const std::vector<std::string> include =
      config.include.empty() ? std::vector<std::string>{"**/*.cfg"} : config.include;
  fs::recursive_directory_iterator it(start, fs::directory_options::none, ec), end;
  if (ec) {
    *error = folder + ": " + ec.message();
    return false;
  }
  std::vector<std::string> found;
  for (; it != end; it.increment(ec)) {
    if (ec) {
      *error = folder + ": " + ec.message();
      return false;
    }
    if (!it->is_regular_file(ec)) continue;
    // Patterns apply below root, not below the folder walked: with root /p and folder /p/a, the
    // file /p/a/x.cfg is tested as a/x.cfg.
    const std::string relative = PathText(fs::relative(fs::absolute(it->path(), ec), root, ec));
    if (ec || !AnyMatches(include, relative) || AnyMatches(config.exclude, relative)) continue;
    found.push_back(PathText(it->path()));
  }
  // Directory iteration has no fixed order; sorting makes the result repeatable.
  std::sort(found.begin(), found.end());
  *files = found;
  return true;
}

bool ExpandFolders(const std::vector<std::string>& paths, std::vector<std::string>* files,
                   std::string* error) {
  files->clear();
  for (const std::string& path : paths) {
    std::error_code ec;
    // "-" is passed on even if a folder has that name, and so is a path that does not exist.
    if (path == "-" || !fs::is_directory(PathOf(path), ec)) {
      files->push_back(path);
      continue;
    }
    ProjectConfig config;
    std::vector<std::string> found;
    if (!FindProjectConfig(path, &config, error) || !WalkFolder(path, config, &found, error))
      return false;
    files->insert(files->end(), found.begin(), found.end());
  }
  return true;
}

}  // namespace zelplant
