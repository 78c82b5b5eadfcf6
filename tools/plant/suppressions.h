// The suppression comments of a file:
//   # zelcfg: ignore ZC120, ZC123     silences these rules on the next line that is no comment
//   # zelcfg: ignore-file ZC130        silences this rule in the whole file
#ifndef ZELCFG_PLANT_SUPPRESSIONS_H_
#define ZELCFG_PLANT_SUPPRESSIONS_H_

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace zelplant {

struct Suppressions {
  std::set<int32_t> fileWide;                   // the tool's codes (123 for ZC123)
  std::map<int32_t, std::set<int32_t>> byLine;  // line number, codes
};

// The suppressions of the file's bytes (any line ends; comments are ASCII in any encoding).
Suppressions ReadSuppressions(const std::string& bytes);
bool IsSuppressed(const Suppressions& s, int32_t code, int32_t line);

}  // namespace zelplant

#endif  // ZELCFG_PLANT_SUPPRESSIONS_H_
