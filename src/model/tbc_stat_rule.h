// The test of ZelTgtStn::CheckTbcStatElement for one group and HKU, prepared once: a TBC line
// names one HKU for all its elements, so the group's bit and the choice of group map are
// found once per line and each element is then checked with a few instructions.
#ifndef ZELCFG_MODEL_TBC_STAT_RULE_H_
#define ZELCFG_MODEL_TBC_STAT_RULE_H_

#include <cstdint>

#include "frame/keywords.h"
#include "frame/result_codes.h"

namespace zel {

class TbcStatRule {
 public:
  TbcStatRule(uint16_t group, int hkuNo);

  // What CheckTbcStatElement(group, hkuNo, entry) returns.
  int Check(const TokenContext* entry) const {
    if (m_bEveryElement) return 0;
    if (m_lHkuFault != 0) return m_lHkuFault;
    if (entry == nullptr) return parse::kNotInGroup;
    return MapAdmits(entry) ? 0 : parse::kNotInGroup;
  }

  // Whether Check decides by the group's bit in the element's map alone: not a GROUP_X
  // station, and an HKU number that is one.
  bool ChecksMapOnly() const { return !m_bEveryElement && m_lHkuFault == 0; }
  // Whether the map of `entry` (not null) holds the group's bit.
  bool MapAdmits(const TokenContext* entry) const { return (entry->*m_pMap & m_dwGroupBit) != 0; }

 private:
  bool m_bEveryElement;   // GROUP_X stations may have every element
  int m_lHkuFault;        // the fault of an HKU number outside 0 to 20, else 0
  // HKU0 to HKU3 read the HKU maps, the other units the RIO maps.
  uint32_t TokenContext::*m_pMap;
  uint32_t m_dwGroupBit;  // the group's bit in those maps
};

}  // namespace zel

#endif  // ZELCFG_MODEL_TBC_STAT_RULE_H_
