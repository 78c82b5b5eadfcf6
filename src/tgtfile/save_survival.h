// What Save keeps of a station's designations, asked while a file is read so that a check
// can warn about what a save and a load would lose. Follows the writer's own choices (the
// STN line carries the elements of HKU number 0 and, without a TBC line of its own, those
// of the primary unit; every other unit of the DevMap gets a TBC line named by
// ZelQueryHkuName; an element is written where the designation rules admit it).
#ifndef ZELCFG_TGTFILE_SAVE_SURVIVAL_H_
#define ZELCFG_TGTFILE_SAVE_SURVIVAL_H_

#include <cstdint>

#include "frame/keywords.h"
#include "frame/load_warnings.h"
#include "model/element_bits.h"
#include "platform/inlining.h"
#include "zelcfg.h"

namespace zel {

// The unit under which a load files the elements Save writes for unit `hkuNo` of `stn`, or
// -1 when the line Save writes for it does not load as a unit of this station.
int ReadBackUnit(const ZelTgtStn& stn, int hkuNo);

// The save survival of the designations one line gives one unit of a station. What Save
// writes back depends on the station's group, sub-groups, kind, side and DevMap; of these a
// line changes only the DevMap (its first status element, or any element of a TBC line), so
// the elements that survive are worked out as one set of element bits per DevMap the line
// meets, at its first accepted element, and every element is then one bit test.
class UnitSurvival {
 public:
  // For the elements the current line files under unit `hkuNo` of `stn`. Works out nothing
  // yet: a line that gives the unit no element costs nothing.
  UnitSurvival(const ZelTgtStn& stn, int hkuNo) : m_stn(stn), m_hku(hkuNo) {}

  // After the element keyword `at` was accepted for the unit: warns when Save would not
  // write it back. Inline: the parsers ask it for every element of a detailed check.
  ZEL_ALWAYS_INLINE void WarnIfElementNotSaved(const TokenItem* at) {
    const uint32_t keyword = static_cast<uint32_t>(at->m_lValue);
    if (keyword >= static_cast<uint32_t>(kKeywordCount)) return;
    if (!m_known || m_devMap != m_stn.m_dwDevMap) Refresh();
    if (((m_lostKeywords[keyword / 64] >> (keyword % 64)) & 1u) != 0) WarnNotSaved(at);
  }

  // After the line gave the unit its bit of the DevMap: warns (at the field `at`, naming the
  // unit `name`) when a save and a load do not give it back.
  void WarnIfUnitNotKept(const TokenItem* at, const char* name);

 private:
  // Works the sets out for the station's DevMap.
  void Refresh();

  const ZelTgtStn& m_stn;
  const int m_hku;
  bool m_known = false;
  uint32_t m_devMap = 0;     // the DevMap of the sets below
  bool m_readBack = false;   // a load files what Save writes for the unit under the unit
  bool m_onStnLine = false;  // Save writes the unit's elements on the STN line
  ElementBits m_valid{0, 0};  // the elements Save writes on the unit's line
  // The element keywords (bit per keyword index) of the elements of the unit that Save does
  // not write back: the elements of the lines are tested by their keywords.
  uint64_t m_lostKeywords[2] = {0, 0};
};

}  // namespace zel

#endif  // ZELCFG_TGTFILE_SAVE_SURVIVAL_H_
