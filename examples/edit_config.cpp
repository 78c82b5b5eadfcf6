// A caller of ZelCfg: loads a target station file, checks it, designates one more element on
// one station, saves the result and loads it back.
//
//   edit_config IN OUT      (for example: edit_config examples/target_one_station.cfg out.cfg)
#include <cstdio>

#include "zelcfg.h"

namespace {

// The station at a bus address, or null. The record stays owned by the configuration.
ZelTgtStn* FindStation(ZelTgtStnInfo& cfg, uint16_t domain, uint16_t station) {
  ZelTgtStn* stn = nullptr;
  for (uint32_t i = 0; cfg.Enum(i, &stn) == 0; ++i) {
    if (stn->DomainNo() == domain && stn->StnNo() == station) return stn;
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: edit_config IN OUT\n");
    return 2;
  }
  ZelTgtStnInfo cfg;
  // Load returns 0, the number of faulty lines, or a negative result code.
  const int32_t loaded = cfg.Load(argv[1]);
  if (loaded != 0) {
    if (loaded > 0) cfg.Examine(argv[1], stderr);  // print the fault report
    else std::fprintf(stderr, "%s: %s\n", argv[1], ZelErrMsg(loaded));
    return 1;
  }
  ZelTgtStn* stn = FindStation(cfg, 1, 1);
  if (stn == nullptr) {
    std::fprintf(stderr, "%s: no station 1/1\n", argv[1]);
    return 1;
  }
  // The designation rules decide whether FAN_D2 may be watched on RIO1_1 of this station.
  const int set = stn->SetElement(ZEL_UNIT_RIO1_1, ZEL_ELEMENT_FAN_D2, 1);
  if (set != ZEL_RESULT_OK) {
    std::fprintf(stderr, "FAN_D2 on RIO1_1: %s\n", ZelErrMsg(set));
    return 1;
  }
  const int32_t saved = cfg.Save(argv[2], nullptr);  // no header file
  if (saved != 0) {
    std::fprintf(stderr, "%s: %s\n", argv[2], ZelErrMsg(saved));
    return 1;
  }
  ZelTgtStnInfo again;
  int value = 0;
  if (again.Load(argv[2]) != 0 || FindStation(again, 1, 1) == nullptr ||
      FindStation(again, 1, 1)->QueryElement(ZEL_UNIT_RIO1_1, ZEL_ELEMENT_FAN_D2, &value) != 0 || value != 1) {
    std::fprintf(stderr, "%s: the saved file does not hold FAN_D2 on RIO1_1\n", argv[2]);
    return 1;
  }
  std::printf("%s: saved with FAN_D2 on RIO1_1 of station 1/1\n", argv[2]);
  return 0;
}
