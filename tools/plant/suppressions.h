// The suppression comments of a file:
//   # zelcfg: ignore ZC120, ZC123     silences these rules on the next line that is no comment
//   # zelcfg: ignore-file ZC130        silences this rule in the whole file
#ifndef ZELCFG_PLANT_SUPPRESSIONS_H_
#define ZELCFG_PLANT_SUPPRESSIONS_H_

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace zelplant {

struct Suppressions {
  std::set<int32_t> fileWide;                   // the tool's codes (123 for ZC123)
  std::map<int32_t, std::set<int32_t>> byLine;  // line number, codes
};

// Reads the suppressions from the file's bytes in pieces of any size, line by line.
class SuppressionReader {
 public:
  void Feed(const char* data, size_t size);
  // After the last piece: the suppressions of the whole file.
  Suppressions Finish();

 private:
  void Line(const char* text, size_t size);

  Suppressions out_;
  std::set<int32_t> pending_;  // for the next line that is no comment
  int32_t lineNo_ = 0;
  std::string partial_;        // a line not ended yet
};

// The suppressions of the file's bytes (any line ends; comments are ASCII in any encoding).
Suppressions ReadSuppressions(const std::string& bytes);
// The same of a file read in blocks (never whole). Throws ToolError when it cannot be read.
Suppressions ReadFileSuppressions(const std::string& path);
bool IsSuppressed(const Suppressions& s, int32_t code, int32_t line);

}  // namespace zelplant

#endif  // ZELCFG_PLANT_SUPPRESSIONS_H_
