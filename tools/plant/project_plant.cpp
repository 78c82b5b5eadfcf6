// The project's plant files.
#include "project_plant.h"

#include <filesystem>

namespace zelplant {
namespace {

namespace fs = std::filesystem;

std::string RelativeTo(const std::string& path, const std::string& base) {
  if (path.empty() || base.empty()) return path;
  std::error_code ec;
  // lexically_proximate returns the path as it is when only one of the two is absolute. With base
  // /w/p, /w/p/project/types.cfg becomes project/types.cfg.
  const fs::path absolute = fs::absolute(fs::u8path(base), ec);
  // With '/' between the parts on every system, as the project file writes them.
  return fs::u8path(path).lexically_proximate(absolute).generic_u8string();
}

}  // namespace

bool SameFile(const std::string& a, const std::string& b) {
  // Two empty paths would compare equal below, and IsPlantFile passes "" for a file the project
  // does not name.
  if (a.empty() || b.empty()) return false;
  std::error_code ec;
  // For a missing file this sets ec and returns false instead of throwing; the comparison by text
  // then decides, so a/../b.cfg still matches b.cfg.
  if (fs::equivalent(fs::u8path(a), fs::u8path(b), ec)) return true;
  return fs::absolute(fs::u8path(a), ec).lexically_normal() ==
         fs::absolute(fs::u8path(b), ec).lexically_normal();
}

AuditInput AuditInputOf(const PlantFiles& files, const std::string& base) {
  AuditInput input;
  input.target = RelativeTo(files.target, base);
  input.list = RelativeTo(files.list, base);
  input.sysrev = RelativeTo(files.sysrev, base);
  input.types = RelativeTo(files.types, base);
  return input;
}

bool IsPlantFile(const PlantFiles& files, const std::string& file) {
  for (const std::string* p : {&files.target, &files.list, &files.sysrev, &files.types})
    if (SameFile(*p, file)) return true;
  return false;
}

int PlantFileCount(const PlantFiles& files) {
  // Each test adds 0 or 1, so the sum runs from 0 to 4.
  return !files.target.empty() + !files.list.empty() + !files.sysrev.empty() +
         !files.types.empty();
}

}  // namespace zelplant
