// The remembered sets of valid elements that the writers and the comparison use agree with
// the designation rules element by element, for every kind of station and every HKU. The
// sets are remembered per kind of station: a rule that read a field the key leaves out would
// show here as a difference.
#include "model/element_bits.h"

#include <gtest/gtest.h>

#include "model/model_numbers.h"
#include "model/tgt_stn_access.h"

namespace {

TEST(ValidElementBits, AgreeWithTheRulesOfEveryElement) {
  const uint16_t groups[] = {0xFFFF, 0, 1, 2, 3, 5, 6, 9, 12, 16, 17, 0x8000};
  const uint32_t kinds[] = {zel::kFlagIcs, zel::kFlagFcs, zel::kFlagBcv, zel::kFlagHis, 0,
                            zel::kFlagFcs | zel::kFlagHis};
  const uint32_t sides[] = {0, zel::kFlagDual, zel::kFlagLeft};
  const uint16_t subGroups[] = {0, 0x3F, 0x05, 0xFFFF};
  const uint32_t devMaps[] = {0, 0x1FFFFF, 0x00F0F0};
  // Station-wide element bits do not change what may be designated; two patterns of them.
  const uint32_t elementBits[] = {0, 0x03FFFFFF};
  for (uint16_t group : groups) {
    for (uint32_t kind : kinds) {
      for (uint32_t side : sides) {
        for (uint16_t sub : subGroups) {
          for (uint32_t devMap : devMaps) {
            for (uint32_t bits : elementBits) {
              ZelTgtStn stn;
              stn.m_wGroup = group;
              stn.m_dwFlags = kind | side | bits;
              stn.m_wSubGroup = sub;
              stn.m_dwDevMap = devMap;
              for (int hku = -1; hku <= zel::kLastHkuNo + 1; ++hku) {
                const zel::ElementBits set = zel::ValidElementBits(stn, hku);
                for (uint32_t e = 0; e <= zel::kLastElement; ++e) {
                  const bool valid = zel::TgtStnAccess::IsValidElement(stn, hku, e) != 0;
                  ASSERT_EQ(set.Has(e), valid)
                      << "group " << group << " flags " << std::hex << stn.m_dwFlags
                      << " sub-groups " << sub << " device map " << devMap << std::dec
                      << " HKU " << hku << " element " << e;
                }
              }
            }
          }
        }
      }
    }
  }
}

}  // namespace
