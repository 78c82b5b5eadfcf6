// The group capability tables: which HKUs a station of each group may use, which of them is
// primary, which ones the default selection fills, which HKU names a TBC line may use, and
// which station kinds each group admits.
#ifndef ZELCFG_MODEL_GROUP_TABLES_H_
#define ZELCFG_MODEL_GROUP_TABLES_H_

#include <cstdint>

namespace zel {

// One row per group, indexed by group number + 1 taken as 16 bits (GROUP_X is row 0).
struct GroupRow {
  uint32_t m_dwDevMaxMap;      // HKU numbers the group allows (bit h for HKU h)
  uint32_t m_dwPrimaryDevMap;  // the primary HKU
  uint32_t m_dwDefaultDevMap;  // HKUs filled by SetDefaultElements
  uint32_t m_dwHkuTypeMap;     // bit 0: names HKU0..HKU3; bit 1: CPUHKU, RIO1_1..RIO2_8
};
constexpr int kGroupRowCount = 18;
extern const GroupRow kGroupTable[kGroupRowCount];

// Station kind columns of the permission table, in the order of the kind bits 31 to 28.
enum StnKindColumn { kKindColIcs = 0, kKindColFcs = 1, kKindColBcv = 2, kKindColHis = 3 };
constexpr int kKindColumnCount = 4;
// Rows for GROUP_Z to GROUP_P, indexed by group number 0 to 16; GROUP_X has no row.
constexpr int kKindRowCount = 17;
extern const bool kStnKindPermission[kKindRowCount][kKindColumnCount];

// The row of a group that IsValidGroup accepts (GROUP_X, 1 to 16), else null.
const GroupRow* ValidGroupRow(uint16_t group);

// Whether group 0 to 16 admits the kind; false for any other group number.
bool IsStnKindPermitted(uint16_t group, StnKindColumn kind);

// The group's bit (31 - group) in the group maps of the keyword entries; 0 for a number
// outside 0 to 16, which no map holds (GROUP_X is let through before a map is read).
uint32_t GroupMapBit(uint16_t group);

}  // namespace zel

#endif  // ZELCFG_MODEL_GROUP_TABLES_H_
