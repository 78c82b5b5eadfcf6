// A first target station file or station list of a plant, made from the control system's
// system revision file and the station type file: every station of the project with the
// header of its type and the library's default elements, written by the library's writers.
#ifndef ZELCFG_PLANT_PLANT_INIT_H_
#define ZELCFG_PLANT_PLANT_INIT_H_

#include <cstdint>
#include <string>
#include <vector>

namespace zelplant {

struct InitInput {
  std::string sysrev, types, output;
  bool stationList = false;  // a station list instead of a target station file
};

struct InitResult {
  int32_t result = 0;               // 0 written; else the library's code of what failed
  std::string failedPath;           // the file that could not be read or written
  std::vector<std::string> skipped;  // stations left out, each with the reason
  int32_t stations = 0;             // stations written
};

// Reads both files and writes `output` (an existing file is replaced as Save replaces it).
InitResult InitPlant(const InitInput& input);

}  // namespace zelplant

#endif  // ZELCFG_PLANT_PLANT_INIT_H_
