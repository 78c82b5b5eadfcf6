// The setters of kind, redundancy and sub-groups and the unit calls: refused values change
// nothing, accepted ones drop exactly the elements they make undesignatable, and a unit added
// again starts without the elements it had.
#include <gtest/gtest.h>

#include <cstring>

#include "zelcfg.h"

namespace {

// Exercises the station's setters and unit calls through their return codes and the state they
// leave in the flags, the sub-groups and the unit map. The table cases each make one edit on a new
// station, while the tests after them run a sequence of edits on one station and read element bits
// back in between. The starting flags and sub-groups are written straight into the fields, not
// through the setters under test. That happens after SetGroup, so the given values stand whatever
// SetGroup does to those fields.
ZelTgtStn Station(uint16_t group, uint32_t flags, uint16_t subGroups) {
  ZelTgtStn stn;
  stn.SetGroup(group);
  stn.m_dwFlags = flags;
  stn.m_wSubGroup = subGroups;
  return stn;
}

// The element's bit where it is designatable; -1 where it is not.
int Element(const ZelTgtStn& stn, int hku, uint32_t element) {
  int value = 0;
  // The return code decides, not the value: 0 means designatable but clear, -1 means refused. A
  // test that expects 0 therefore also proves that the element can be designated.
  return stn.QueryElement(hku, element, &value) == 0 ? value : -1;
}

enum class Edit { kKind, kRedundancy, kSubGroups };

struct SetterCase {
  const char* name;
  uint16_t group;
  uint32_t flags;
  Edit edit;
  // A kind number, a redundancy number or a sub-group mask, depending on the edit. It is signed so
  // that the table can hold -1.
  int value;
  // The setter's return code: 0 when accepted, -2 for a value that is no valid number or mask, -15
  // for a valid one that the group or the station's present state does not admit.
  int expected;
  uint32_t expectedFlags;   // kind and redundancy bits afterwards
};

// The top six bits, 26 to 31. Lower flag bits are masked out before the comparison, so no case
// checks them.
constexpr uint32_t kKindAndSide = 0xFC000000u;

// Kind and redundancy are checked against each other from both sides. In group E, changing FCS to
// HIS returns 0, but with DUAL or LEFT already set it returns -15; group X accepts the change even
// with DUAL.
const SetterCase kSetterCases[] = {
    {"kind_admitted", ZEL_GROUP_E, ZEL_FLAG_FCS, Edit::kKind, ZEL_KIND_HIS, 0, ZEL_FLAG_HIS},
    {"kind_not_in_group", ZEL_GROUP_B, ZEL_FLAG_FCS, Edit::kKind, ZEL_KIND_BCV, -15,
     ZEL_FLAG_FCS},
    {"his_never_dual", ZEL_GROUP_E, ZEL_FLAG_FCS | ZEL_FLAG_DUAL, Edit::kKind, ZEL_KIND_HIS,
     -15, ZEL_FLAG_FCS | ZEL_FLAG_DUAL},
    {"his_never_single_left", ZEL_GROUP_E, ZEL_FLAG_FCS | ZEL_FLAG_LEFT, Edit::kKind,
     ZEL_KIND_HIS, -15, ZEL_FLAG_FCS | ZEL_FLAG_LEFT},
    {"group_x_any_kind", ZEL_GROUP_X, ZEL_FLAG_FCS | ZEL_FLAG_DUAL, Edit::kKind, ZEL_KIND_HIS,
     0, ZEL_FLAG_HIS | ZEL_FLAG_DUAL},
    {"kind_number_too_big", ZEL_GROUP_Z, ZEL_FLAG_FCS, Edit::kKind, 4, -2, ZEL_FLAG_FCS},
    {"kind_number_negative", ZEL_GROUP_Z, ZEL_FLAG_FCS, Edit::kKind, -1, -2, ZEL_FLAG_FCS},
    {"dual_left_fcs", ZEL_GROUP_B, ZEL_FLAG_FCS, Edit::kRedundancy, ZEL_REDUNDANCY_DUAL_L, 0,
     ZEL_FLAG_FCS | ZEL_FLAG_DUAL | ZEL_FLAG_LEFT},
    {"dual_his", ZEL_GROUP_D, ZEL_FLAG_HIS, Edit::kRedundancy, ZEL_REDUNDANCY_DUAL_R, -15,
     ZEL_FLAG_HIS},
    {"single_left_his", ZEL_GROUP_D, ZEL_FLAG_HIS, Edit::kRedundancy, ZEL_REDUNDANCY_SINGLE_L,
     -15, ZEL_FLAG_HIS},
    {"single_ics_from_dual", ZEL_GROUP_N, ZEL_FLAG_ICS | ZEL_FLAG_DUAL, Edit::kRedundancy,
     ZEL_REDUNDANCY_SINGLE, 0, ZEL_FLAG_ICS},
    {"redundancy_number_too_big", ZEL_GROUP_B, ZEL_FLAG_FCS, Edit::kRedundancy, 4, -2,
     ZEL_FLAG_FCS},
    {"sub_groups", ZEL_GROUP_B, ZEL_FLAG_FCS, Edit::kSubGroups,
     ZEL_SUBGROUP_ECC | ZEL_SUBGROUP_MEM, 0, ZEL_FLAG_FCS},
    {"sub_group_no_keyword", ZEL_GROUP_B, ZEL_FLAG_FCS, Edit::kSubGroups, 0x40, -2,
     ZEL_FLAG_FCS},
    {"sub_groups_of_group_x", ZEL_GROUP_X, ZEL_FLAG_FCS, Edit::kSubGroups, ZEL_SUBGROUP_ECC,
     -15, ZEL_FLAG_FCS},
};

class SetterTest : public testing::TestWithParam<SetterCase> {};

TEST_P(SetterTest, RefusesWhatTheGroupDoesNotAdmitAndChangesNothingThen) {
  const SetterCase& c = GetParam();
  const uint16_t subGroups = c.group == ZEL_GROUP_X ? 0xFFFF : ZEL_SUBGROUP_BUS;
  ZelTgtStn stn = Station(c.group, c.flags, subGroups);
  int result = 0;
  switch (c.edit) {
    case Edit::kKind: result = stn.SetStnKind(c.value); break;
    case Edit::kRedundancy: result = stn.SetRedundancy(c.value); break;
    case Edit::kSubGroups: result = stn.SetSubGroups(static_cast<uint16_t>(c.value)); break;
  }
  EXPECT_EQ(result, c.expected);
  EXPECT_EQ(stn.m_dwFlags & kKindAndSide, c.expectedFlags);
  // Only an accepted sub-group edit may alter the mask. Kind and redundancy edits must keep the
  // starting mask even when they succeed, and so must a refused mask such as 0x40.
  const bool subGroupsSet = c.edit == Edit::kSubGroups && c.expected == 0;
  EXPECT_EQ(stn.m_wSubGroup, subGroupsSet ? c.value : subGroups);
}

INSTANTIATE_TEST_SUITE_P(Cases, SetterTest, testing::ValuesIn(kSetterCases),
                         [](const testing::TestParamInfo<SetterCase>& info) {
                           // The name becomes part of the test's name, so it must be unique and
                           // use only letters, digits and underscores.
                           return std::string(info.param.name);
                         });

// An element the new values leave out is cleared, not hidden: it does not come back when the
// old value returns. The elements still admitted keep their bits.
TEST(StationEditsTest, ChangesDropTheElementsTheyMakeUndesignatable) {
  ZelTgtStn stn = Station(ZEL_GROUP_B, ZEL_FLAG_FCS | ZEL_FLAG_DUAL,
                          ZEL_SUBGROUP_ECC | ZEL_SUBGROUP_BUS | ZEL_SUBGROUP_CPU);
  ASSERT_EQ(stn.SetElement(ZEL_UNIT_CPUHKU, ZEL_ELEMENT_ECC_R, 1), 0);
  ASSERT_EQ(stn.SetElement(ZEL_UNIT_CPUHKU, ZEL_ELEMENT_ECC_L, 1), 0);
  ASSERT_EQ(stn.SetElement(ZEL_UNIT_CPUHKU, ZEL_ELEMENT_CPU, 1), 0);
  ASSERT_EQ(stn.SetElement(ZEL_UNIT_CPUHKU, ZEL_ELEMENT_BUS, 1), 0);

  ASSERT_EQ(stn.SetRedundancy(ZEL_REDUNDANCY_SINGLE_L), 0);   // the right side goes
  // Going back to dual makes the right side designatable again; without this step the next check
  // would read -1 and could not tell a cleared bit from a hidden one.
  ASSERT_EQ(stn.SetRedundancy(ZEL_REDUNDANCY_DUAL_R), 0);
  EXPECT_EQ(Element(stn, ZEL_UNIT_CPUHKU, ZEL_ELEMENT_ECC_R), 0);
  EXPECT_EQ(Element(stn, ZEL_UNIT_CPUHKU, ZEL_ELEMENT_CPU), 1);

  ASSERT_EQ(stn.SetSubGroups(ZEL_SUBGROUP_ECC | ZEL_SUBGROUP_BUS), 0);   // CPU goes
  ASSERT_EQ(stn.SetSubGroups(ZEL_SUBGROUP_ECC | ZEL_SUBGROUP_BUS | ZEL_SUBGROUP_CPU), 0);
  EXPECT_EQ(Element(stn, ZEL_UNIT_CPUHKU, ZEL_ELEMENT_CPU), 0);
  // The left side was admitted by each redundancy and ECC by each mask, so this bit must outlast
  // all four edits.
  EXPECT_EQ(Element(stn, ZEL_UNIT_CPUHKU, ZEL_ELEMENT_ECC_L), 1);
  EXPECT_EQ(Element(stn, ZEL_UNIT_CPUHKU, ZEL_ELEMENT_BUS), 1);
}

TEST(StationEditsTest, AUnitTakesElementsOnlyWhileInUseAndComesBackEmpty) {
  ZelTgtStn stn = Station(ZEL_GROUP_B, ZEL_FLAG_FCS, ZEL_SUBGROUP_BUS);
  // The element itself is valid, as the same call succeeds once the unit is added; -7 comes from
  // the unit not being in use.
  EXPECT_EQ(stn.SetElement(ZEL_UNIT_RIO1_1, ZEL_ELEMENT_FAN_D1, 1), -7);
  ASSERT_EQ(stn.AddUnit(ZEL_UNIT_RIO1_1), 0);
  // Bit n of the map stands for unit n. Comparing the whole map also shows that no other unit was
  // added.
  EXPECT_EQ(stn.m_dwDevMap, 1u << ZEL_UNIT_RIO1_1);
  ASSERT_EQ(stn.SetElement(ZEL_UNIT_RIO1_1, ZEL_ELEMENT_FAN_D1, 1), 0);
  EXPECT_EQ(stn.AddUnit(ZEL_UNIT_RIO1_1), 0);   // in use already: nothing changes
  EXPECT_EQ(Element(stn, ZEL_UNIT_RIO1_1, ZEL_ELEMENT_FAN_D1), 1);

  ASSERT_EQ(stn.RemoveUnit(ZEL_UNIT_RIO1_1), 0);
  EXPECT_EQ(stn.m_dwDevMap, 0u);
  EXPECT_EQ(Element(stn, ZEL_UNIT_RIO1_1, ZEL_ELEMENT_FAN_D1), -1);
  ASSERT_EQ(stn.AddUnit(ZEL_UNIT_RIO1_1), 0);
  EXPECT_EQ(Element(stn, ZEL_UNIT_RIO1_1, ZEL_ELEMENT_FAN_D1), 0);
}

TEST(StationEditsTest, UnitsTheGroupRefusesOrThatAreNotInUse) {
  ZelTgtStn stn = Station(ZEL_GROUP_B, ZEL_FLAG_FCS, ZEL_SUBGROUP_BUS);
  // HKU0 is a real unit that group B does not admit, hence -15; numbers outside the unit range
  // give -14 instead.
  EXPECT_EQ(stn.AddUnit(ZEL_UNIT_HKU0), -15);
  EXPECT_EQ(stn.AddUnit(21), -14);
  EXPECT_EQ(stn.AddUnit(-1), -14);
  // Removal gives the same -14 for a valid unit that is not in use as for a number out of range.
  EXPECT_EQ(stn.RemoveUnit(ZEL_UNIT_RIO1_2), -14);
  EXPECT_EQ(stn.RemoveUnit(21), -14);
  EXPECT_EQ(stn.m_dwDevMap, 0u);
}

// HKU0 and RIO2_1 keep their bits in one block: taking one of them into or out of use keeps
// what the other one, still in use, holds.
TEST(StationEditsTest, UnitsSharingTheirStorageKeepEachOthersElements) {
  // Group X is needed here because it admits HKU0, which group B refuses.
  ZelTgtStn stn = Station(ZEL_GROUP_X, ZEL_FLAG_FCS, 0xFFFF);
  ASSERT_EQ(stn.AddUnit(ZEL_UNIT_RIO2_1), 0);
  ASSERT_EQ(stn.SetElement(ZEL_UNIT_RIO2_1, ZEL_ELEMENT_FAN_D2, 1), 0);
  ASSERT_EQ(stn.AddUnit(ZEL_UNIT_HKU0), 0);
  // The bit was set through RIO2_1 only, so reading 1 here shows both the shared storage and that
  // adding HKU0 did not clear it.
  EXPECT_EQ(Element(stn, ZEL_UNIT_HKU0, ZEL_ELEMENT_FAN_D2), 1);
  ASSERT_EQ(stn.RemoveUnit(ZEL_UNIT_HKU0), 0);
  EXPECT_EQ(Element(stn, ZEL_UNIT_RIO2_1, ZEL_ELEMENT_FAN_D2), 1);
  // Now neither unit is in use, so nothing protects the shared block any more and HKU0 must come
  // back with the bit at 0.
  ASSERT_EQ(stn.RemoveUnit(ZEL_UNIT_RIO2_1), 0);
  ASSERT_EQ(stn.AddUnit(ZEL_UNIT_HKU0), 0);
  EXPECT_EQ(Element(stn, ZEL_UNIT_HKU0, ZEL_ELEMENT_FAN_D2), 0);
}

}  // namespace
