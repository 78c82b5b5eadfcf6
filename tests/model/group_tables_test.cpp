// The group capability tables, the station kind permissions, the primary HKU and the raw
// element storage (including HKU0 to HKU3 sharing the blocks of RIO2_1 to RIO2_4).
#include <cstring>

#include <gtest/gtest.h>

#include "model_test_util.h"

namespace {

using namespace model_test;
using zel::TgtStnAccess;

// In the maps bit n stands for HKU n. The field primaryHku is the expected result of
// QueryPrimaryHkuNo, so it holds the error code -14 for a group without a primary HKU.
struct GroupRowCase {
  uint16_t group;
  uint32_t devMax, primary, defaults, hkuType;
  int primaryHku;
};

// The columns hang together. GROUP_A has primary map 0x20000, which is bit 17 and so HKU 17. The
// last map is 0 where CPUHKU is the sole HKU, 1 with HKU0 to HKU3, 2 with RIO units and 3 with
// both. A change to one column usually needs the others checked.
const GroupRowCase kGroupRows[] = {
    {kX, 0x1FFFFF, 0x1, 0x1, 3, 0},
    {kZ, 0, 0, 0, 0, -14},
    {kA, 0x1E0000, 0x20000, 0x20000, 1, 17},
    {kB, 0x1FFFF, 0x1, 0x1, 2, 0},
    {kC, 0x1FF, 0x1, 0x1, 2, 0},
    {kD, 0x1, 0x1, 0x1, 0, 0},
    {kE, 0x1, 0x1, 0x1, 0, 0},
    {kF, 0x1FFFF, 0x1, 0x1, 2, 0},
    {kG, 0x1E0001, 0x1, 0x20001, 1, 0},
    {kH, 0x1, 0x1, 0x1, 0, 0},
    {kI, 0x1, 0x1, 0x1, 0, 0},
    {kJ, 0x1E0001, 0x1, 0x20001, 1, 0},
    {kK, 0x1FF, 0x1, 0x1, 2, 0},
    {kL, 0x1E01FF, 0x1, 0x20001, 3, 0},
    {kM, 0x1, 0x1, 0x1, 0, 0},
    {kN, 0x1, 0x1, 0x1, 0, 0},
    {kO, 0x1, 0x1, 0x1, 0, 0},
    {kP, 0x1, 0x1, 0x1, 0, 0},
    // Numbers that are no group.
    {17, 0, 0, 0, 0, -14},
    {0x8000, 0, 0, 0, 0, -14},
    {0xFFFE, 0, 0, 0, 0, -14},
};

TEST(GroupTables, MapsAndPrimaryHkuPerGroup) {
  for (const GroupRowCase& c : kGroupRows) {
    SCOPED_TRACE(c.group);
    EXPECT_EQ(ZelTgtStn::GroupDevMaxMap(c.group), c.devMax);
    EXPECT_EQ(ZelTgtStn::GroupPrimaryDevMap(c.group), c.primary);
    EXPECT_EQ(ZelTgtStn::GroupDefaultDevMap(c.group), c.defaults);
    EXPECT_EQ(ZelTgtStn::GroupHkuTypeMap(c.group), c.hkuType);
    // The primary HKU depends on the group alone: GROUP_D refuses FCS stations, yet this FCS
    // station gets HKU 0.
    EXPECT_EQ(Station(c.group, kFcs).QueryPrimaryHkuNo(), c.primaryHku);
  }
}

TEST(GroupTables, ValidGroups) {
  // GROUP_X is valid although its number is far above 16. GROUP_Z has number 0 and is not valid,
  // even though it has a name and accepts every station kind.
  struct Case {
    uint16_t group;
    int valid;
  } cases[] = {{0xFFFF, 1}, {0, 0}, {1, 1}, {16, 1}, {17, 0}, {0x7FFF, 0}, {0xFFFE, 0}};
  for (const Case& c : cases) EXPECT_EQ(ZelTgtStn::IsValidGroup(c.group), c.valid) << c.group;
}

// The station kind permission table, read through the kind rule: a refused kind gives its
// own code.
TEST(GroupTables, StationKindPermissions) {
  struct Row {
    uint16_t group;
    bool ics, fcs, bcv, his;
  } rows[] = {
      {kZ, true, true, true, true},     {kA, false, true, false, false},
      {kB, false, true, false, false},  {kC, false, true, false, false},
      {kD, false, false, false, true},  {kE, false, true, true, true},
      {kF, false, true, true, false},   {kG, false, true, true, false},
      {kH, false, true, true, false},   {kI, false, true, true, false},
      {kJ, false, true, true, false},   {kK, false, true, true, false},
      {kL, false, true, true, false},   {kM, false, false, false, true},
      {kN, true, false, false, false},  {kO, true, false, false, false},
      {kP, false, true, true, false},
  };
  for (const Row& r : rows) {
    // Each kind has its own refusal code, so a mix-up of two columns of the table shows up even
    // when both kinds are refused.
    SCOPED_TRACE(r.group);
    EXPECT_EQ(ZelTgtStn::CheckStnKindInGroup(r.group, kIcs), r.ics ? 0 : -12);
    EXPECT_EQ(ZelTgtStn::CheckStnKindInGroup(r.group, kFcs), r.fcs ? 0 : -13);
    EXPECT_EQ(ZelTgtStn::CheckStnKindInGroup(r.group, kBcv), r.bcv ? 0 : -14);
    EXPECT_EQ(ZelTgtStn::CheckStnKindInGroup(r.group, kHis), r.his ? 0 : -15);
  }
}

// Where each element's bit lives: station-wide elements in m_dwFlags, unit elements in word
// 4 * block + (e - 32) / 16 of m_wData, bit (e - 32) % 16.
TEST(ElementStorage, BitPositions) {
  // For element 69 at HKU 18 the block is 18 - 8 = 10. 69 - 32 is 37, which is word 2 and bit 5 of
  // the block, so the case expects word 42 and mask 0x20.
  struct Case {
    int hku;
    uint32_t element;
    int word;  // -1: m_dwFlags
    uint32_t mask;
  } cases[] = {
      {0, 0, -1, 0x1},        {0, 8, -1, 0x100},       {0, 12, -1, 0x1000},
      {0, 15, -1, 0x8000},    {0, 32, 0, 0x1},         {0, 36, 0, 0x10},
      {3, 40, 12, 0x100},     {3, 47, 12, 0x8000},     {3, 48, 13, 0x1},
      {16, 55, 65, 0x80},     {16, 64, 66, 0x1},       {16, 71, 66, 0x80},
      {8, 80, 35, 0x1},       {8, 88, 35, 0x100},      {9, 40, 36, 0x100},
      {17, 40, 36, 0x100},    {18, 69, 42, 0x20},      {20, 88, 51, 0x100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "hku " << c.hku << " element " << c.element);
    // The flags start at 0, so m_dwFlags must equal the mask exactly after the bit is set.
    ZelTgtStn stn = Station(kX, 0);  // GROUP_X: primary HKU 0
    // Kept as the expected record. It gets the same word by hand below, and the byte comparison
    // then proves that no other part of the record changed.
    ZelTgtStn before = stn;
    // Station-wide bits are written at HKU 0, the primary HKU of GROUP_X, since SetElementBit
    // ignores them elsewhere.
    TgtStnAccess::SetElementBit(&stn, c.word < 0 ? 0 : c.hku, c.element, 1);
    if (c.word < 0) {
      EXPECT_EQ(stn.m_dwFlags, c.mask);
    } else {
      EXPECT_EQ(stn.m_wData[c.word], c.mask);
      before.m_wData[c.word] = static_cast<uint16_t>(c.mask);
    }
    if (c.word >= 0) EXPECT_EQ(std::memcmp(&stn, &before, sizeof stn), 0);
    EXPECT_EQ(TgtStnAccess::QueryElementBit(stn, c.hku, c.element), 1);
    TgtStnAccess::SetElementBit(&stn, c.word < 0 ? 0 : c.hku, c.element, 0);
    EXPECT_EQ(TgtStnAccess::QueryElementBit(stn, c.hku, c.element), 0);
  }
}

TEST(ElementStorage, Hku0ToHku3ShareTheBlocksOfRio2_1ToRio2_4) {
  for (int hku = 17; hku <= 20; ++hku) {
    SCOPED_TRACE(hku);
    ZelTgtStn stn = Station(kX, 0);
    TgtStnAccess::SetElementBit(&stn, hku, 40, 1);  // FAN_N1
    // HKU 17 maps to block 9 and so to word 36. Element 40 is bit 8 there, which is 0x100.
    EXPECT_EQ(stn.m_wData[4 * (hku - 8)], 0x100);
    // Reading through the RIO number finds the bit that was set through the HKU number. Clearing
    // one therefore clears the other.
    EXPECT_EQ(TgtStnAccess::QueryElementBit(stn, hku - 8, 40), 1);
  }
}

TEST(ElementStorage, StationWideBitsChangeOnlyAtThePrimaryHku) {
  ZelTgtStn stn = Station(kB, kFcs);
  TgtStnAccess::SetElementBit(&stn, 5, 4, 1);  // CPU at RIO1_5
  // The write at RIO1_5 is dropped without an error, as SetElementBit reports nothing. A caller
  // must pass the primary HKU for elements below 32.
  EXPECT_EQ(stn.m_dwFlags, kFcs);
  TgtStnAccess::SetElementBit(&stn, 0, 4, 1);
  EXPECT_EQ(stn.m_dwFlags, kFcs | 0x10);
  // Reading does not depend on the HKU.
  EXPECT_EQ(TgtStnAccess::QueryElementBit(stn, 5, 4), 1);

  ZelTgtStn groupA = Station(kA, kFcs);
  // HKU 0 is not the primary HKU in GROUP_A, so this has no effect. The same call with 17 does.
  TgtStnAccess::SetElementBit(&groupA, 0, 4, 1);
  EXPECT_EQ(groupA.m_dwFlags, kFcs);
  TgtStnAccess::SetElementBit(&groupA, 17, 4, 1);
  EXPECT_EQ(groupA.m_dwFlags, kFcs | 0x10);

  ZelTgtStn groupZ = Station(kZ, kFcs | 0x10);
  // GROUP_Z has no primary HKU, so even clearing a station-wide bit does nothing.
  TgtStnAccess::SetElementBit(&groupZ, 0, 4, 0);
  EXPECT_EQ(groupZ.m_dwFlags, kFcs | 0x10);
}

TEST(ElementStorage, KeywordSetters) {
  ZelTgtStn stn = Station(kB, kFcs);
  // The entry's value ends in 2, the number of the element, which gives bit 2 and mask 0x4.
  TgtStnAccess::SetPerfBit(&stn, &kEccL);
  EXPECT_EQ(stn.m_dwFlags, kFcs | 0x4);
  // The value ends in 0x8F and the bit set is 15, the lowest hex digit. The existing bits are
  // kept.
  TgtStnAccess::SetNotifyBit(&stn, &kNotifySmt);
  EXPECT_EQ(stn.m_dwFlags, kFcs | 0x4 | 0x8000);

  // The low byte of the entry is a status code: the upper hex digit is the word within the block
  // and the lower one the bit. BATTERY_L ends in 0x25, so word 2 and bit 5.
  TgtStnAccess::SetStatBit(&stn, &kBatteryL, 18);  // HKU1: block 10, word 2, bit 5
  EXPECT_EQ(stn.m_wData[4 * 10 + 2], 0x20);
  TgtStnAccess::SetStatBit(&stn, &kFanD1, 1);      // RIO1_1: block 1, word 0, bit 12
  EXPECT_EQ(stn.m_wData[4 * 1 + 0], 0x1000);
  TgtStnAccess::SetStatBit(&stn, &kVinsL, 16);     // RIO2_8: block 16, word 3, bit 1
  EXPECT_EQ(stn.m_wData[4 * 16 + 3], 0x2);
  // The setters only set: a second call changes nothing.
  ZelTgtStn again = stn;
  TgtStnAccess::SetStatBit(&again, &kBatteryL, 18);
  TgtStnAccess::SetPerfBit(&again, &kEccL);
  EXPECT_EQ(std::memcmp(&again, &stn, sizeof stn), 0);
}

// Numbers outside the HKU and element ranges, null entries and status codes beyond a block
// never reach outside the record and change nothing.
TEST(ElementStorage, BadNumbersChangeNothing) {
  // GROUP_X permits all 21 HKUs, so whatever is refused below is refused for its range and not by
  // a group rule.
  ZelTgtStn stn = Station(kX, kFcs);
  const ZelTgtStn before = stn;
  // 21 is the first number past the HKUs. 32 is past the width of the DevMap, where a shift by the
  // HKU number would be undefined, and the last two are the limits of int.
  const int badHkus[] = {-1, 21, 32, 0x7FFFFFFF, static_cast<int>(0x80000000u)};
  // 89 would still fit in a block, as bit 9 of word 3, so the size of the block alone does not
  // keep it out.
  const uint32_t badElements[] = {89, 100, 0xFFFFFFFF};
  const zel::TokenContext beyondBlock = Entry(15, 0x4F);  // word 4 of a 4-word block
  const zel::TokenContext farBeyond = Entry(15, 0xFF);
  for (int hku : badHkus) {
    SCOPED_TRACE(hku);
    TgtStnAccess::SetElementBit(&stn, hku, 40, 1);
    // Element 4 is kept in m_dwFlags and takes another path than element 40, so the bad HKU is
    // tried on both.
    TgtStnAccess::SetElementBit(&stn, hku, 4, 1);
    TgtStnAccess::SetStatBit(&stn, &kFanN1, hku);
    EXPECT_EQ(TgtStnAccess::QueryElementBit(stn, hku, 40), 0);
  }
  for (uint32_t element : badElements) {
    TgtStnAccess::SetElementBit(&stn, 0, element, 1);
    EXPECT_EQ(TgtStnAccess::QueryElementBit(stn, 0, element), 0);
  }
  // At HKU 20 the block starts at word 48, so word 4 would be word 52. That is still inside the
  // record but in the next block, where a check of the array bounds alone would not catch it.
  TgtStnAccess::SetStatBit(&stn, &beyondBlock, 20);
  TgtStnAccess::SetStatBit(&stn, &farBeyond, 20);
  TgtStnAccess::SetStatBit(&stn, nullptr, 0);
  TgtStnAccess::SetPerfBit(&stn, nullptr);
  TgtStnAccess::SetNotifyBit(&stn, nullptr);
  EXPECT_EQ(std::memcmp(&stn, &before, sizeof stn), 0);
}

}  // namespace
