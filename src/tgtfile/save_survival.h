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
#include "frame/parse_state.h"
#include "model/element_bits.h"
#include "platform/inlining.h"
#include "zelcfg.h"

namespace zel {

// The unit under which a load files the elements Save writes for unit `hkuNo` of `stn`, or
// -1 when the line Save writes for it does not load as a unit of this station.
int ReadBackUnit(const ZelTgtStn& stn, int hkuNo);

// What a save and a load keep of one unit of a station with one DevMap: worked out once
// for each group, sub-groups, kind and side, HKU number and DevMap, and then remembered.
struct UnitSurvivalSets {
  // The element keywords (bit per keyword index) of the elements of the unit that Save does
  // not write back: the elements of the lines are tested by their keywords.
  uint64_t lostKeywords[2];
  // The bits in the unit's block of the status elements among those keywords (all bits
  // when one of them has none).
  uint64_t lostStatBits;
  // The elements of the unit that give it its DevMap bit again after a save and a load:
  // none when what Save writes for the unit does not load as this unit.
  ElementBits keepsUnit;
};

// The save survival of the designations one line gives one unit of a station. What Save
// writes back depends on the station's group, sub-groups, kind, side and DevMap; of these a
// line changes only the DevMap (its first status element, or any element of a TBC line), so
// the sets are looked up once per DevMap the line meets, at its first accepted element, and
// every element is then one bit test.
class UnitSurvival {
 public:
  // For the elements the current line (of `ps`) files under unit `hkuNo` of `stn`. Looks up
  // nothing yet: a line that gives the unit no element costs nothing.
  UnitSurvival(ParseState& ps, const ZelTgtStn& stn, int hkuNo)
      : m_ps(ps), m_stn(stn), m_hku(hkuNo) {}

  // After the element keyword `at` was accepted for the unit: warns when Save would not
  // write it back. Inline: the parsers ask it for every element of a detailed check.
  ZEL_ALWAYS_INLINE void WarnIfElementNotSaved(const TokenItem* at) {
    if (m_devMap != m_stn.m_dwDevMap) Refresh();
    // An accepted element is a keyword of the table, whose indexes are below 128.
    const uint32_t keyword = static_cast<uint32_t>(at->m_lValue) % 128;
    if (((m_sets.lostKeywords[keyword / 64] >> (keyword % 64)) & 1u) != 0) WarnNotSaved(at);
  }

  // After the status elements [from, to) were accepted for the unit, all at the DevMap as it
  // is now, `statBits` holding (at least) their bits of the unit's block: warns of each that
  // Save would not write back, in their order. One test for all of them when none is lost.
  void WarnIfStatElementsNotSaved(const TokenItem* from, const TokenItem* to,
                                  uint64_t statBits) {
    if (m_devMap != m_stn.m_dwDevMap) Refresh();
    if ((statBits & m_sets.lostStatBits) != 0) WarnEachNotSaved(from, to);
  }

  // After the line gave the unit its bit of the DevMap: warns (at the field `at`, naming the
  // unit `name`) when a save and a load do not give it back.
  void WarnIfUnitNotKept(const TokenItem* at, const char* name) {
    if (m_devMap != m_stn.m_dwDevMap) Refresh();
    if ((UnitElementBits(m_stn, m_hku) & m_sets.keepsUnit).Empty()) WarnUnitNotKept(at, name);
  }

 private:
  // A DevMap no station has (its bits are the HKU numbers 0 to 20): nothing looked up yet.
  static constexpr uint32_t kNoDevMap = ~uint32_t{0};

  // The sets of unit `hkuNo` of `stn` with its DevMap as it is: remembered for the thread of
  // `ps`, or worked out. The survival passes its members by value, so that the parsers keep
  // them in registers over a line.
  void WarnEachNotSaved(const TokenItem* from, const TokenItem* to);
  static UnitSurvivalSets SetsOf(ParseState& ps, const ZelTgtStn& stn, int hkuNo);
  void Refresh() {
    m_devMap = m_stn.m_dwDevMap;
    m_sets = SetsOf(m_ps, m_stn, m_hku);
  }

  ParseState& m_ps;
  const ZelTgtStn& m_stn;
  const int m_hku;
  uint32_t m_devMap = kNoDevMap;  // the DevMap of the sets below
  UnitSurvivalSets m_sets{{0, 0}, 0, {0, 0}};
};

}  // namespace zel

#endif  // ZELCFG_TGTFILE_SAVE_SURVIVAL_H_
