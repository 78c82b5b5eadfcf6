// The lint rules of a detailed check (ZEL_WARN_DUPLICATE_STATION_NAME and after): what a file
// holds that loads but is plainly wrong for a plant. The load driver hands each line that
// was read without fault to the check of its file and, at the end of the file, asks for the
// warnings that need the whole file (a monitoring station defined further down, a station
// whose STNI line never came). Kept only for a detailed sink, like the fault links.
#ifndef ZELCFG_FRAME_PLANT_LINT_H_
#define ZELCFG_FRAME_PLANT_LINT_H_

#include <cstdint>
#include <memory>

#include "zelcfg.h"

namespace zel {

struct ParseState;

// Which file's rules apply, told by the line keywords the file class reads.
enum class LintFile { kTargetFile, kStationList, kStationTypes };
LintFile LintFileOfLineKeywords(uint32_t lineKeywords);

class PlantLint {
 public:
  explicit PlantLint(LintFile file);
  ~PlantLint();
  PlantLint(const PlantLint&) = delete;
  PlantLint& operator=(const PlantLint&) = delete;

  // The current line of `ps` (its tokens) was read, with parse code `code`. The rules look
  // at lines read without fault; of a faulty STNI line they note only that the station has
  // one, so that its fault is not followed by a warning of a missing line.
  void Line(ParseState& ps, const TokenItem* tokens, int32_t code);
  // The file has ended: the warnings that needed all of it.
  void EndOfFile(ParseState& ps);

 private:
  struct State;
  std::unique_ptr<State> m_pState;
};

}  // namespace zel

#endif  // ZELCFG_FRAME_PLANT_LINT_H_
