// The group capability tables as constant data, and the static group queries of ZelTgtStn.
#include "model/group_tables.h"

#include "model/model_numbers.h"
#include "zelcfg.h"

namespace zel {

const GroupRow kGroupTable[kGroupRowCount] = {
    // DevMax     Primary    Default    HkuType
    {0x1FFFFF, 0x1, 0x1, 3},           // GROUP_X: 0 to 20
    {0, 0, 0, 0},                      // GROUP_Z: none
    {0x1E0000, 0x20000, 0x20000, 1},   // GROUP_A: 17 to 20
    {0x1FFFF, 0x1, 0x1, 2},            // GROUP_B: 0 to 16
    {0x1FF, 0x1, 0x1, 2},              // GROUP_C: 0 to 8
    {0x1, 0x1, 0x1, 0},                // GROUP_D: 0
    {0x1, 0x1, 0x1, 0},                // GROUP_E: 0
    {0x1FFFF, 0x1, 0x1, 2},            // GROUP_F: 0 to 16
    {0x1E0001, 0x1, 0x20001, 1},       // GROUP_G: 0, 17 to 20
    {0x1, 0x1, 0x1, 0},                // GROUP_H: 0
    {0x1, 0x1, 0x1, 0},                // GROUP_I: 0
    {0x1E0001, 0x1, 0x20001, 1},       // GROUP_J: 0, 17 to 20
    {0x1FF, 0x1, 0x1, 2},              // GROUP_K: 0 to 8
    {0x1E01FF, 0x1, 0x20001, 3},       // GROUP_L: 0 to 8, 17 to 20
    {0x1, 0x1, 0x1, 0},                // GROUP_M: 0
    {0x1, 0x1, 0x1, 0},                // GROUP_N: 0
    {0x1, 0x1, 0x1, 0},                // GROUP_O: 0
    {0x1, 0x1, 0x1, 0},                // GROUP_P: 0
};

const bool kStnKindPermission[kKindRowCount][kKindColumnCount] = {
    //  ICS    FCS    BCV    HIS
    {true, true, true, true},      // GROUP_Z
    {false, true, false, false},   // GROUP_A
    {false, true, false, false},   // GROUP_B
    {false, true, false, false},   // GROUP_C
    {false, false, false, true},   // GROUP_D
    {false, true, true, true},     // GROUP_E
    {false, true, true, false},    // GROUP_F
    {false, true, true, false},    // GROUP_G
    {false, true, true, false},    // GROUP_H
    {false, true, true, false},    // GROUP_I
    {false, true, true, false},    // GROUP_J
    {false, true, true, false},    // GROUP_K
    {false, true, true, false},    // GROUP_L
    {false, false, false, true},   // GROUP_M
    {true, false, false, false},   // GROUP_N
    {true, false, false, false},   // GROUP_O
    {false, true, true, false},    // GROUP_P
};

const GroupRow* ValidGroupRow(uint16_t group) {
  if (!ZelTgtStn::IsValidGroup(group)) return nullptr;
  return &kGroupTable[static_cast<uint16_t>(group + 1)];
}

bool IsStnKindPermitted(uint16_t group, StnKindColumn kind) {
  if (group > kLastGroup) return false;
  return kStnKindPermission[group][kind];
}

// Group g has bit (31 - g). Numbers above 31 (GROUP_X's 0xFFFF among them) have no bit at
// all rather than an undefined shift; 17 to 31 read the low bits like any other number.
uint32_t GroupMapBit(uint16_t group) {
  if (group > 31) return 0;
  return 1u << (31 - group);
}

}  // namespace zel

int ZelTgtStn::IsValidGroup(uint16_t group) {
  return (group == zel::kGroupX || (group >= 1 && group <= zel::kLastGroup)) ? 1 : 0;
}

uint32_t ZelTgtStn::GroupDevMaxMap(uint16_t group) {
  const zel::GroupRow* row = zel::ValidGroupRow(group);
  return row ? row->m_dwDevMaxMap : 0;
}

uint32_t ZelTgtStn::GroupPrimaryDevMap(uint16_t group) {
  const zel::GroupRow* row = zel::ValidGroupRow(group);
  return row ? row->m_dwPrimaryDevMap : 0;
}

uint32_t ZelTgtStn::GroupDefaultDevMap(uint16_t group) {
  const zel::GroupRow* row = zel::ValidGroupRow(group);
  return row ? row->m_dwDefaultDevMap : 0;
}

uint32_t ZelTgtStn::GroupHkuTypeMap(uint16_t group) {
  const zel::GroupRow* row = zel::ValidGroupRow(group);
  return row ? row->m_dwHkuTypeMap : 0;
}

int ZelTgtStn::QueryPrimaryHkuNo() const {
  uint32_t primary = GroupPrimaryDevMap(m_wGroup);
  for (int hku = zel::kFirstHkuNo; hku <= zel::kLastHkuNo; ++hku) {
    if (primary & zel::HkuBit(hku)) return hku;
  }
  return zel::general::kInvalidHkuNo;
}
