// The designation rules: each rule's codes and test order, and how IsValidElement combines
// them per HKU.
#include <string>

#include <gtest/gtest.h>

#include "model_test_util.h"

namespace {

using namespace model_test;
using zel::TokenContext;

// When several kind bits are set, the one tested first decides the result. ICS comes before FCS:
// GROUP_N accepts ICS and refuses FCS with -13, so ICS|FCS giving 0 means the FCS bit was not
// consulted. FCS likewise comes before HIS, since GROUP_D accepts HIS alone but gives -13 for
// FCS|HIS. Reordering the tests in CheckStnKindInGroup would change these codes.
TEST(DesignationRules, StationKindFirstKindBitDecides) {
  struct Case {
    uint16_t group;
    // Flags of 0, with no kind bit, are a real input: GROUP_D and GROUP_X accept them and GROUP_A
    // answers -15.
    uint32_t flags;
    int code;
  } cases[] = {
      {kN, kIcs, 0},          {kN, kFcs, -13},        {kE, kHis, 0},
      {kE, kIcs, -12},        {kD, 0, 0},             {kA, 0, -15},
      {kX, kIcs, 0},          {kX, 0, 0},             {kZ, kBcv, 0},
      {kN, kIcs | kFcs, 0},   {kD, kFcs | kHis, -13}, {kE, kBcv | kIcs, -12},
      {17, kFcs, -13},        {0xFFFE, kHis, -15},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZelTgtStn::CheckStnKindInGroup(c.group, c.flags), c.code)
        << "group " << c.group << " flags " << std::hex << c.flags;
  }
}

// The refusal needs both a dual bit and HIS: HIS with SINGLE_L or with no side bit passes, and so
// does FCS with DUAL_R. GROUP_X is exempt, but GROUP_Z is not, although it gets 0 for its station
// kind above.
TEST(DesignationRules, DualRefusedOnHisOutsideGroupX) {
  struct Case {
    uint16_t group;
    uint32_t flags;
    int code;
  } cases[] = {
      {kD, kHis | kDualL, -16}, {kD, kHis | kDualR, -16}, {kX, kHis | kDualL, 0},
      {kD, kHis | kSingleL, 0}, {kD, kHis, 0},            {kB, kFcs | kDualR, 0},
      {kZ, kHis | kDualR, -16},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZelTgtStn::CheckDualInGroup(c.group, c.flags), c.code)
        << "group " << c.group << " flags " << std::hex << c.flags;
  }
}

// A marked element must match the side of a single station, while a dual station takes both sides.
// Flags without a side bit count as SINGLE_R, which is why plain kFcs refuses BATTERY_L.
TEST(DesignationRules, SideMarkers) {
  struct Case {
    const char* name;
    uint32_t flags;
    // May be null. The answer then depends on the station: 0 on a single right one, 1 on a dual
    // one.
    const TokenContext* entry;
    int allowed;
  } cases[] = {
      {"ECC_L on SINGLE_R", kFcs | kSingleR, &kEccL, 0},
      {"ECC_L on SINGLE_L", kFcs | kSingleL, &kEccL, 1},
      {"ECC_L on DUAL_R", kFcs | kDualR, &kEccL, 1},
      {"ECC_R on SINGLE_L", kFcs | kSingleL, &kEccR, 0},
      {"ECC_R on SINGLE_R", kFcs | kSingleR, &kEccR, 1},
      {"CPU on SINGLE_L", kFcs | kSingleL, &kCpu, 1},
      {"BATTERY_L on SINGLE_R", kFcs, &kBatteryL, 0},
      {"BATTERY_R on SINGLE_L", kFcs | kSingleL, &kBatteryR, 0},
      {"BATTERY_L on SINGLE_L", kFcs | kSingleL, &kBatteryL, 1},
      {"BATTERY_L on DUAL_L", kFcs | kDualL, &kBatteryL, 1},
      // Bit 30 of a performance code is the ICS kind, not a side.
      {"DISKREAS on SINGLE_L", kIcs | kSingleL, &kDiskReas, 1},
      {"null entry on SINGLE_R", kFcs, nullptr, 0},
      {"null entry on DUAL_R", kFcs | kDualR, nullptr, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZelTgtStn::IsSideAllowed(c.flags, c.entry), c.allowed) << c.name;
  }
}

// The order of the tests shows in the cases that break two rules at once. ECC_L on a right-hand
// station with no sub-groups gives the side code -21, not -19; DISKREAS on HIS with no sub-groups
// gives the sub-group code -19, not -20. GROUP_X is let through ahead of all three tests, even
// with sub-groups 0 and a left-side element.
TEST(DesignationRules, PerformanceElements) {
  struct Case {
    const char* name;
    uint16_t group;
    // Passed as 32 bits although the sub-groups occupy the low half: 0xFFFF0000 leaves none
    // enabled, so MEMORY is refused with -19.
    uint32_t subGroups, flags;
    const TokenContext* entry;
    int code;
  } cases[] = {
      {"ECC_L SINGLE_R", kB, kSgEcc, kFcs | kSingleR, &kEccL, -21},
      {"ECC_L SINGLE_L", kB, kSgEcc, kFcs | kSingleL, &kEccL, 0},
      {"ECC_L DUAL_R", kB, kSgEcc, kFcs | kDualR, &kEccL, 0},
      {"ECC_R SINGLE_L", kB, kSgEcc, kFcs | kSingleL, &kEccR, -21},
      {"CPU without CPU sub-group", kD, kSgAll & ~kSgCpu, kHis, &kCpu, -19},
      {"DISKREAS on HIS", kD, kSgDsk, kHis, &kDiskReas, -20},
      {"DISKREAS on ICS", kN, kSgDsk, kIcs, &kDiskReas, 0},
      {"MEMORY on HIS", kD, kSgMem, kHis, &kMemory, 0},
      {"ECC on HIS", kD, kSgEcc, kHis, &kEcc, 0},
      {"ECC on FCS", kB, kSgEcc, kFcs, &kEcc, -20},
      {"side before sub-group", kB, 0, kFcs, &kEccL, -21},
      {"sub-group before kind", kD, 0, kHis, &kDiskReas, -19},
      {"only the low 16 sub-group bits count", kD, 0xFFFF0000u, kHis, &kMemory, -19},
      {"GROUP_X passes everything", kX, 0, 0, &kEccL, 0},
      {"null entry", kB, kSgAll, kFcs, nullptr, -21},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZelTgtStn::CheckPerfElement(c.group, c.subGroups, c.flags, c.entry), c.code)
        << c.name;
  }
}

// Here the side is tested before the group, so BATTERY_L on a right-hand station of GROUP_E
// reports -21 rather than -18. A null entry gives -21 even on a dual station, where IsSideAllowed
// would accept null, so the two methods treat null differently.
TEST(DesignationRules, StatusElementsOnTheStationLine) {
  struct Case {
    const char* name;
    uint16_t group;
    uint32_t flags;
    const TokenContext* entry;
    int code;
  } cases[] = {
      {"AIRIN in GROUP_E", kE, kFcs, &kAirIn, -18},
      {"AIRIN in GROUP_D", kD, kHis, &kAirIn, 0},
      {"AIRIN in GROUP_Z", kZ, kFcs, &kAirIn, -18},
      {"AIRIN in group 17", 17, kFcs, &kAirIn, -18},
      {"BATTERY_L SINGLE_R in GROUP_B", kB, kFcs | kSingleR, &kBatteryL, -21},
      {"BATTERY_L DUAL_R in GROUP_B", kB, kFcs | kDualR, &kBatteryL, 0},
      {"side before group", kE, kFcs | kSingleR, &kBatteryL, -21},
      {"HDD0 in GROUP_X", kX, 0, &kHdd0, 0},
      {"HDD0 in GROUP_B", kB, kFcs, &kHdd0, -18},
      {"FAN_N1 in GROUP_P", kP, kFcs, &kFanN1, 0},
      {"null entry", kB, kFcs | kDualR, nullptr, -21},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZelTgtStn::CheckStnStatElement(c.group, c.flags, c.entry), c.code) << c.name;
  }
}

// Two codes separate the reasons: -32 when the group does not take the element, -33 when the group
// does but the sub-group bit is absent. GROUP_D with every sub-group except SMT gets -33 for
// NOTIFY_SMT; GROUP_F gets -32 even with all of them. GROUP_X passes with no sub-groups.
TEST(DesignationRules, NotificationElements) {
  struct Case {
    const char* name;
    uint16_t group;
    uint32_t subGroups;
    const TokenContext* entry;
    int code;
  } cases[] = {
      {"NOTIFY_SMT GROUP_D with SMT", kD, kSgSmt, &kNotifySmt, 0},
      {"NOTIFY_SMT GROUP_D without SMT", kD, kSgAll & ~kSgSmt, &kNotifySmt, -33},
      {"NOTIFY_SMT GROUP_M", kM, kSgSmt, &kNotifySmt, 0},
      {"NOTIFY_SMT GROUP_E", kE, kSgSmt, &kNotifySmt, 0},
      {"NOTIFY_SMT GROUP_F", kF, kSgAll, &kNotifySmt, -32},
      {"NOTIFY_SMT GROUP_Z", kZ, kSgAll, &kNotifySmt, -32},
      {"NOTIFY_ECC GROUP_B", kB, kSgAll, &kNotifyEcc, -32},
      {"NOTIFY_TEMP GROUP_P", kP, kSgAll, &kNotifyTemp, -32},
      {"NOTIFY_ECC GROUP_X", kX, 0, &kNotifyEcc, 0},
      {"group 17", 17, kSgAll, &kNotifySmt, -32},
      // Numbers above GROUP_P read the low bits literally: bit 7 of NOTIFY_SMT's value is set.
      {"group 24", 24, kSgAll, &kNotifySmt, 0},
      {"group 32 has no bit", 32, kSgAll, &kNotifySmt, -32},
      {"null entry", kD, kSgAll, nullptr, -32},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZelTgtStn::CheckNotifyElement(c.group, c.subGroups, c.entry), c.code) << c.name;
  }
}

// Three tables go from coarse to fine: whether a group has HKUs, whether one HKU number belongs to
// the group, and whether that number is set in a station's DevMap.
TEST(DesignationRules, HkuRules) {
  struct GroupCase {
    uint16_t group;
    int code;
  } hasHku[] = {{kX, 0}, {kZ, -28}, {kA, 0}, {kD, 0}, {17, -28}, {0xFFFE, -28}};
  for (const GroupCase& c : hasHku) {
    EXPECT_EQ(ZelTgtStn::CheckGroupHasHku(c.group), c.code) << c.group;
  }

  struct HkuCase {
    uint16_t group;
    // Signed, so that -1 can be passed. Numbers outside 0 to 20 give -29 before the group is
    // looked at: GROUP_C answers -28 for 9 but -29 for 0x7FFFFFFF.
    int hku;
    int code;
  } inGroup[] = {
      {kC, 9, -28}, {kC, 8, 0},    {kC, 0, 0},     {kX, 21, -29}, {kX, -1, -29},
      {kX, 20, 0},  {kX, 0, 0},    {kA, 0, -28},   {kA, 17, 0},   {kA, 20, 0},
      {kZ, 0, -28}, {kL, 18, 0},   {kL, 9, -28},   {17, 0, -28},  {kB, 17, -28},
      {kG, 1, -28}, {kC, 0x7FFFFFFF, -29},
  };
  for (const HkuCase& c : inGroup) {
    EXPECT_EQ(ZelTgtStn::CheckHkuInGroup(c.group, c.hku), c.code)
        << "group " << c.group << " hku " << c.hku;
  }

  struct MapCase {
    uint32_t devMap;
    int hku;
    // Expected results of CheckHkuInDevMap and CheckTbcRepeated, which read the same bit with
    // opposite meaning. 0x5 has bits 0 and 2 set, so HKU 2 is in the map and a second TBC line for
    // it is a repeat (-26), while HKU 1 is missing (-28) and not yet repeated. Their ranges differ
    // too: for 21 and 31 the first gives -29, but the second still reads the bit and gives -26. At
    // -1 and 32, which name no bit of a 32-bit map, it gives 0.
    int inMap, repeated;
  } maps[] = {
      {0x5, 2, 0, -26},         {0x5, 1, -28, 0},       {0x5, 0, 0, -26},
      {0x100000, 20, 0, -26},   {0x0FFFFF, 20, -28, 0}, {0xFFFFFFFF, 21, -29, -26},
      {0xFFFFFFFF, -1, -29, 0}, {0xFFFFFFFF, 31, -29, -26}, {0xFFFFFFFF, 32, -29, 0},
  };
  for (const MapCase& c : maps) {
    // The stream is set back to decimal so that the HKU number is not printed in hex like the map.
    SCOPED_TRACE(testing::Message() << std::hex << c.devMap << std::dec << " hku " << c.hku);
    EXPECT_EQ(ZelTgtStn::CheckHkuInDevMap(c.devMap, c.hku), c.inMap);
    EXPECT_EQ(ZelTgtStn::CheckTbcRepeated(c.devMap, c.hku), c.repeated);
  }
}

// The rule works on the keyword entry instead of a number. GROUP_X does not even require an HKU
// name, as it accepts the keyword GROUP_B; GROUP_L takes both HKU1 and RIO1_1 but refuses that
// keyword with -28, the same code a null entry gets.
TEST(DesignationRules, HkuNamesPerGroup) {
  struct Case {
    uint16_t group;
    const TokenContext* entry;
    const char* name;
    int code;
  } cases[] = {
      {kB, &kHku1, "HKU1", -28},     {kB, &kRio1_1, "RIO1_1", 0},
      {kB, &kCpuHku, "CPUHKU", 0},   {kL, &kHku1, "HKU1", 0},
      {kL, &kRio1_1, "RIO1_1", 0},   {kD, &kHku1, "HKU1", -28},
      {kD, &kRio1_1, "RIO1_1", -28}, {kA, &kHku1, "HKU1", 0},
      {kA, &kCpuHku, "CPUHKU", -28}, {kG, &kHku1, "HKU1", 0},
      {kZ, &kRio1_1, "RIO1_1", -28}, {kL, &kGroupBKeyword, "GROUP_B", -28},
      {kX, &kGroupBKeyword, "GROUP_B", 0}, {kL, nullptr, "null", -28},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZelTgtStn::CheckHkuNameInGroup(c.group, c.entry), c.code)
        << c.name << " in group " << c.group;
  }
}

// GROUP_X is decided first, so even HKU 99 passes there. Next comes the range, then the group's
// element map: HKU 21 of GROUP_K gives -29, not -18. The same element can differ by HKU, as FAN_D1
// passes at 3 and fails at 18 in GROUP_K.
TEST(DesignationRules, StatusElementsOnTbcLines) {
  struct Case {
    const char* name;
    uint16_t group;
    int hku;
    const TokenContext* entry;
    int code;
  } cases[] = {
      {"FAN_D1 at RIO1_3 of GROUP_K", kK, 3, &kFanD1, 0},
      {"FAN_D1 at HKU1 of GROUP_K", kK, 18, &kFanD1, -18},
      {"FAN_N1 at HKU1 of GROUP_G", kG, 18, &kFanN1, 0},
      {"FAN_N1 at CPUHKU of GROUP_B", kB, 0, &kFanN1, -18},
      {"AIRIN at RIO1_1 of GROUP_B", kB, 1, &kAirIn, 0},
      {"AIRIN at HKU0 of GROUP_A", kA, 17, &kAirIn, 0},
      {"AIRIN at CPUHKU of GROUP_D", kD, 0, &kAirIn, -18},
      {"GROUP_X before the range test", kX, 99, &kFanN1, 0},
      {"HKU 21", kG, 21, &kFanN1, -29},
      {"HKU -1", kG, -1, &kFanN1, -29},
      {"range before the map", kK, 21, &kFanD1, -29},
      {"null entry", kK, 3, nullptr, -18},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZelTgtStn::CheckTbcStatElement(c.group, c.hku, c.entry), c.code) << c.name;
  }
}

// IsValidElement is private; TestElement gives 0 exactly when it holds.
int Valid(const ZelTgtStn& stn, int hku, uint32_t element) {
  // Folds every error code into 0, so the tests below show that an element is refused but not
  // which rule refused it.
  return stn.TestElement(hku, element) == 0 ? 1 : 0;
}

// At the primary HKU the station-line rules apply, elsewhere the TBC rules. FAN_N1 is therefore
// valid at HKU 0 of GROUP_B, although CheckTbcStatElement gives -18 for that pair. The primary HKU
// depends on the group: CPU is valid at 17 in GROUP_A and at 0 in GROUP_B.
TEST(DesignationRules, ValidElementPerHku) {
  const ZelTgtStn groupB = Station(kB, kFcs, kSgAll);
  // DevMap bit n stands for HKU n: 0x2 puts RIO1_1 (1) in use, and 0x20000 below does the same for
  // HKU0 (17).
  const ZelTgtStn groupBRio1 = Station(kB, kFcs, kSgAll, 0x2);
  const ZelTgtStn groupD = Station(kD, kHis, kSgMem);
  const ZelTgtStn groupA = Station(kA, kFcs, kSgCpu, 0x20000);
  struct Case {
    const char* name;
    const ZelTgtStn* stn;
    int hku;
    uint32_t element;
    int valid;
  } cases[] = {
      {"FAN_N1 at CPUHKU of GROUP_B", &groupB, 0, 40, 1},
      {"FAN_N1 at RIO1_1 (no RIO groups)", &groupBRio1, 1, 40, 0},
      {"FAN_D1 at RIO1_1 in the DevMap", &groupBRio1, 1, 44, 1},
      {"FAN_D1 at RIO1_1 not in the DevMap", &groupB, 1, 44, 0},
      {"CPU away from the primary HKU", &groupBRio1, 1, 4, 0},
      {"CPU at the primary HKU", &groupB, 0, 4, 1},
      {"BUS on FCS at the primary HKU", &groupB, 0, 3, 1},
      {"NOTIFY_TEMP outside GROUP_X", &groupB, 0, 12, 0},
      {"AIRIN at CPUHKU of GROUP_D by the station map", &groupD, 0, 64, 1},
      {"MEMORY with SG_MEM", &groupD, 0, 8, 1},
      {"SMT without SG_SMT", &groupD, 0, 5, 0},
      {"CPU at HKU0 of GROUP_A", &groupA, 17, 4, 1},
      {"CPU at CPUHKU of GROUP_A", &groupA, 0, 4, 0},
      {"HKU -1", &groupB, -1, 40, 0},
      {"HKU 21", &groupB, 21, 40, 0},
      {"HKU 32", &groupB, 32, 40, 0},
      {"element 9", &groupB, 0, 9, 0},
      {"element 89", &groupB, 0, 89, 0},
      {"element 0xFFFFFFFF", &groupB, 0, 0xFFFFFFFF, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Valid(*c.stn, c.hku, c.element), c.valid) << c.name;
}

// The sub-groups IsValidElement passes are m_wSubGroup alone: the kind bits in the high half
// of the flags never enable a sub-group.
TEST(DesignationRules, ValidElementReadsTheSubGroupField) {
  // The flags carry ten extra bits in the high half while the sub-group field is 0, so MEMORY
  // would pass if the two were mixed.
  ZelTgtStn his = Station(kD, kHis | 0x03FF0000u, 0);
  EXPECT_EQ(Valid(his, 0, 8), 0);
  // Changing this field alone on the same station turns the answer, which ties the result to it
  // and not to the flags.
  his.m_wSubGroup = kSgMem;
  EXPECT_EQ(Valid(his, 0, 8), 1);
}

// Element numbers have gaps. A null name marks one, and the loop below expects such a number to be
// refused even in GROUP_X.
bool HasKeyword(uint32_t element) { return ZelElementName(element) != nullptr; }

TEST(DesignationRules, GroupXAndGroupZ) {
  const ZelTgtStn groupX = Station(kX, 0, 0, 0x20);  // HKU 5 in use
  // Everything else is as permissive as it can be, with all sub-groups and DevMap bits 0 to 20
  // set, so the refusals come from the group itself.
  const ZelTgtStn groupZ = Station(kZ, kFcs, kSgAll, 0x1FFFFF);
  // Runs two past the last element, 88, to cover the upper bound as well as the gaps.
  for (uint32_t e = 0; e <= 90; ++e) {
    SCOPED_TRACE(e);
    bool element = e <= 88 && HasKeyword(e);
    // Every element at the primary HKU; status elements at HKUs of the DevMap only.
    EXPECT_EQ(Valid(groupX, 0, e), element ? 1 : 0);
    // Numbers below 32 are not status elements and stay refused here even in GROUP_X. HKU 6 has no
    // bit in 0x20, so nothing passes there, while HKU 0 has none either and still passes as the
    // primary HKU.
    EXPECT_EQ(Valid(groupX, 5, e), element && e >= 32 ? 1 : 0);
    EXPECT_EQ(Valid(groupX, 6, e), 0);
    for (int hku = 0; hku <= 20; ++hku) EXPECT_EQ(Valid(groupZ, hku, e), 0) << hku;
  }
}

TEST(DesignationRules, DesignatableElementsMatchTheRules) {
  // The static form with explicit values, for the TBC-line divergence the parsers rely on:
  // AIRIN at CPUHKU of GROUP_D passes by the station map although the TBC rule refuses it.
  EXPECT_EQ(ZelTgtStn::IsElementDesignatable(kD, kSgAll, 0, kHis, 0, 64), 1);
  // The contrast to the line above: same group, HKU and element, opposite answers.
  EXPECT_EQ(ZelTgtStn::CheckTbcStatElement(kD, 0, &kAirIn), -18);
  // The side test applies at the primary HKU only.
  EXPECT_EQ(ZelTgtStn::IsElementDesignatable(kB, kSgAll, 0, kFcs, 0, 69), 0);    // BATTERY_L
  EXPECT_EQ(ZelTgtStn::IsElementDesignatable(kB, kSgAll, 0, kFcs, 0, 68), 1);    // BATTERY_R
  // Same element as the refused BATTERY_L case; the dual bit alone makes it pass.
  EXPECT_EQ(ZelTgtStn::IsElementDesignatable(kB, kSgAll, 0, kFcs | kDualR, 0, 69), 1);
  // Away from the primary HKU the DevMap and the group both decide.
  EXPECT_EQ(ZelTgtStn::IsElementDesignatable(kK, kSgAll, 0x1FFFFF, kFcs, 9, 44), 0);
  // HKU 8 meets both conditions. HKU 9 above has its bit in 0x1FFFFF but is refused by the group,
  // and 0x0FF below covers bits 0 to 7, so there HKU 8 fails on the DevMap.
  EXPECT_EQ(ZelTgtStn::IsElementDesignatable(kK, kSgAll, 0x1FFFFF, kFcs, 8, 44), 1);
  EXPECT_EQ(ZelTgtStn::IsElementDesignatable(kK, kSgAll, 0x0FF, kFcs, 8, 44), 0);
}

}  // namespace
