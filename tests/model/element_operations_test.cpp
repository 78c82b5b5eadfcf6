// The rule-guarded element operations: set, test, query, walk, the editable and default
// selections, clearing, the DevMap update and the counts per element family.
#include <climits>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "model_test_util.h"

namespace {

using namespace model_test;
using zel::TgtStnAccess;
using Position = std::pair<int, uint32_t>;
using Positions = std::vector<Position>;

// Compares the whole record, so a change in a field that a test does not name is noticed too.
bool SameBytes(const ZelTgtStn& a, const ZelTgtStn& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every set and designatable element, in the order FindNextElement gives them.
Positions Walk(const ZelTgtStn& stn) {
  Positions found;
  // This pair stands just before the first position. FindNextElement takes the previous position
  // and overwrites it with the next one found, so both variables must live across the loop.
  int hku = -1;
  uint32_t element = 0xFFFFFFFF;
  while (stn.FindNextElement(&hku, &element) == 0) {
    found.emplace_back(hku, element);
    // There are 21 HKUs with 89 element numbers, 1869 positions in all. A longer result means that
    // positions repeat, and without the break the loop would fill memory instead of failing the
    // test.
    if (found.size() > 21 * 89) break;  // a cursor that does not advance
  }
  return found;
}

// The elements must be given in ascending order, since the result is compared with Walk position
// by position.
Positions At(int hku, std::vector<uint32_t> elements) {
  Positions p;
  for (uint32_t e : elements) p.emplace_back(hku, e);
  return p;
}

// Takes a by value, so the caller's list stays as it is. The lower HKU has to come first to match
// the order of Walk.
Positions Join(Positions a, const Positions& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(ElementOperations, SetTestAndQueryAnElement) {
  // DevMap 0x3 puts CPUHKU and RIO1_1 in use. Both are needed, as the test sets a station-wide
  // element at HKU 0 and a unit element at HKU 1.
  ZelTgtStn stn = Station(kB, kFcs, kSgCpu, 0x3);
  EXPECT_EQ(stn.SetElement(0, 4, 1), 0);  // CPU
  EXPECT_EQ(stn.m_dwFlags, kFcs | 0x10);
  EXPECT_EQ(stn.TestElement(4), 0);
  EXPECT_EQ(stn.TestElement(0, 4), 0);
  // Starts at a value that is neither 0 nor 1, so the expected 1 can only come from QueryElement
  // writing it.
  int value = -1;
  EXPECT_EQ(stn.QueryElement(4, &value), 0);
  EXPECT_EQ(value, 1);

  EXPECT_EQ(stn.SetElement(1, 44, 1), 0);  // FAN_D1 at RIO1_1
  // HKU 1 has block 1, which starts at word 4. Element 44 is number 12 within the block, so it is
  // bit 12 of the block's first word, 0x1000.
  EXPECT_EQ(stn.m_wData[4], 0x1000);
  EXPECT_EQ(stn.QueryElement(1, 44, &value), 0);
  EXPECT_EQ(value, 1);
  // The return code says whether the element may be designated and value says whether it is set,
  // so an unset but permitted element gives 0 in both.
  EXPECT_EQ(stn.QueryElement(0, 40, &value), 0);  // FAN_N1 designatable, not set
  EXPECT_EQ(value, 0);

  EXPECT_EQ(stn.SetElement(0, 4, 0), 0);
  EXPECT_EQ(stn.m_dwFlags, kFcs);
  EXPECT_EQ(stn.m_dwDevMap, 0x3u);  // SetElement never touches the DevMap
}

TEST(ElementOperations, RefusedDesignationsChangeNothing) {
  const ZelTgtStn groupB = Station(kB, kFcs, kSgAll, 0x1);
  const ZelTgtStn groupZ = Station(kZ, kFcs, kSgAll, 0x1FFFFF);
  // The refusals have different causes: 9 lies in a gap of the element numbers, 89 is one past the
  // last, GROUP_Z permits no HKU whatever its DevMap says, and CPU is station-wide, so it is
  // refused away from the primary HKU.
  struct Case {
    const char* name;
    const ZelTgtStn* stn;
    int hku;
    uint32_t element;
  } cases[] = {
      {"element 9", &groupB, 0, 9},
      {"element 89", &groupB, 0, 89},
      {"element 0xFFFFFFFF", &groupB, 0, 0xFFFFFFFF},
      {"FAN_N1 in GROUP_Z", &groupZ, 0, 40},
      {"CPU at RIO1_5", &groupB, 5, 4},
      {"FAN_D1 at RIO1_1 not in the DevMap", &groupB, 1, 44},
      {"HKU -1", &groupB, -1, 40},
      {"HKU 21", &groupB, 21, 40},
      {"HKU INT_MAX", &groupB, INT_MAX, 64},
      {"HKU INT_MIN", &groupB, INT_MIN, 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Works on a copy, so that the shared station can serve as the reference for the byte
    // comparison at the end of the loop.
    ZelTgtStn stn = *c.stn;
    EXPECT_EQ(stn.SetElement(c.hku, c.element, 1), -7);
    EXPECT_EQ(stn.TestElement(c.hku, c.element), -7);
    // A refused query must leave the caller's variable alone, which the odd starting value makes
    // visible.
    int value = 12345;
    EXPECT_EQ(stn.QueryElement(c.hku, c.element, &value), -7);
    EXPECT_EQ(value, 12345);
    EXPECT_EQ(stn.QueryElement(c.hku, c.element, nullptr), -2);  // the pointer comes first
    EXPECT_TRUE(SameBytes(stn, *c.stn));
  }
  // The one-argument forms work at the primary HKU, which GROUP_Z lacks.
  int value = 7;
  EXPECT_EQ(groupZ.TestElement(40), -7);
  EXPECT_EQ(groupZ.QueryElement(40, &value), -7);
  EXPECT_EQ(groupZ.QueryElement(40, nullptr), -2);
  EXPECT_EQ(value, 7);
}

TEST(ElementOperations, FindNextWalksSetAndDesignatableElements) {
  // DevMap 0x2 leaves out CPUHKU, yet that is the primary HKU and is still walked. It holds no set
  // element here, so the first hit is at HKU 1.
  ZelTgtStn stn = Station(kB, kFcs, kSgAll, 0x2);
  ASSERT_EQ(stn.SetElement(1, 44, 1), 0);
  int hku = -1;
  uint32_t element = 0xFFFFFFFF;
  ASSERT_EQ(stn.FindNextElement(&hku, &element), 0);
  EXPECT_EQ(hku, 1);
  EXPECT_EQ(element, 44u);
  // The end of the walk gives -11 and leaves the cursor on the last element found, so a caller
  // must go by the return code and not by the position.
  EXPECT_EQ(stn.FindNextElement(&hku, &element), -11);
  EXPECT_EQ(hku, 1);
  EXPECT_EQ(element, 44u);

  // A set bit that is not designatable (BATTERY_L on a SINGLE_R station) is not found.
  TgtStnAccess::SetElementBit(&stn, 0, 69, 1);
  EXPECT_EQ(Walk(stn), At(1, {44}));
}

TEST(ElementOperations, FindNextEndsAndRejectsBadPositions) {
  ZelTgtStn stn = Station(kX, 0, 0, 0x1FFFFF);
  // With all designatable elements set, a -11 below comes from the position and not from a station
  // that has nothing to find.
  stn.SetEditableElements(1);
  // The pair 20 and 88 is the last position there is. An HKU of -2 lies below the starting value
  // -1 and is refused, although counting up from it would reach valid HKUs.
  struct Case {
    int hku;
    uint32_t element;
  } ends[] = {{20, 88}, {-2, 0}, {21, 0xFFFFFFFF}, {INT_MIN, 0}, {INT_MAX, 88}};
  for (const Case& c : ends) {
    int hku = c.hku;
    uint32_t element = c.element;
    EXPECT_EQ(stn.FindNextElement(&hku, &element), -11) << c.hku << " " << c.element;
    EXPECT_EQ(hku, c.hku);
    EXPECT_EQ(element, c.element);
  }
  int hku = -1;
  uint32_t element = 0xFFFFFFFF;
  // A null for either pointer gives -2, and the other variable keeps its value.
  EXPECT_EQ(stn.FindNextElement(nullptr, &element), -2);
  EXPECT_EQ(stn.FindNextElement(&hku, nullptr), -2);
  EXPECT_EQ(hku, -1);
  EXPECT_EQ(element, 0xFFFFFFFFu);
}

TEST(ElementOperations, FindNextSkipsHkusTheGroupRefusesKeepingTheElement) {
  ZelTgtStn stn = Station(kA, kFcs, kSgAll, 0x20000);
  ASSERT_EQ(stn.SetElement(17, 40, 1), 0);  // FAN_N1 at HKU0, the primary HKU of GROUP_A
  ASSERT_EQ(stn.SetElement(17, 41, 1), 0);
  // GROUP_A allows only HKU 17 to 20, so the walk passes over 0 to 16 before it finds anything.
  EXPECT_EQ(Walk(stn), At(17, {40, 41}));
  // From (5, 40) the element becomes 41 and is kept while HKU 5 to 16 are skipped.
  int hku = 5;
  uint32_t element = 40;
  // The element does not restart at 0 when an HKU is skipped. Had the search begun at element 0 of
  // HKU 17, it would have returned 40 instead of 41.
  ASSERT_EQ(stn.FindNextElement(&hku, &element), 0);
  EXPECT_EQ(hku, 17);
  EXPECT_EQ(element, 41u);
}

TEST(ElementOperations, HkusSharingABlockShowTheSameElements) {
  // HKU 9 and HKU 17 both use block 9, as HKUs from 17 up take the block of their number less 8.
  // Both are in the DevMap, so both are walked.
  ZelTgtStn stn = Station(kX, 0, 0, (1u << 9) | (1u << 17));
  ASSERT_EQ(stn.SetElement(17, 64, 1), 0);  // AIRIN at HKU0
  // One stored bit shows up twice. Adding up the counts of all HKUs would therefore count it twice
  // on such a station.
  EXPECT_EQ(Walk(stn), Join(At(9, {64}), At(17, {64})));
  ZELELEMENTSCOUNT counts;
  ASSERT_EQ(stn.QueryElementsCount(9, &counts), 0);
  EXPECT_EQ(counts.wAirHddBattery, 1);
  EXPECT_EQ(counts.wTotal, 1);
  ASSERT_EQ(stn.QueryElementsCount(17, &counts), 0);
  EXPECT_EQ(counts.wTotal, 1);
}

TEST(ElementOperations, EditableDevMap) {
  struct Case {
    uint16_t group;
    uint32_t devMap;
  } cases[] = {{kL, 0x1E01FF}, {kX, 0x1FFFFF}, {kZ, 0}, {kA, 0x1E0000},
               {kD, 0x1},      {17, 0},        {0xFFFE, 0}};
  // Starting with all 32 bits set shows that bits outside the group's map go away, including bits
  // 21 to 31, which are no HKU. Numbers that are no group end with an empty map.
  for (const Case& c : cases) {
    ZelTgtStn stn = Station(c.group, kFcs, 0, 0xFFFFFFFF);
    stn.SetEditableDevMap();
    EXPECT_EQ(stn.m_dwDevMap, c.devMap) << c.group;
  }
}

TEST(ElementOperations, EditableElementsAreExactlyTheDesignatableOnes) {
  // GROUP_L has CPUHKU, RIO and HKU units, and DUAL_R with all sub-groups adds further elements,
  // so many different rules take part.
  ZelTgtStn stn = Station(kL, kFcs | kDualR, kSgAll);
  stn.SetEditableDevMap();
  stn.SetEditableElements(1);
  Positions designatable;
  // The HKU is the outer loop and the element the inner one, the same order as in Walk, so the two
  // lists can be compared directly.
  for (int h = 0; h <= 20; ++h) {
    for (uint32_t e = 0; e <= 88; ++e) {
      if (stn.TestElement(h, e) == 0) designatable.emplace_back(h, e);
    }
  }
  // Without this check the comparison below would also pass if both lists were empty.
  EXPECT_FALSE(designatable.empty());
  EXPECT_EQ(Walk(stn), designatable);

  stn.SetEditableElements(0);
  EXPECT_TRUE(Walk(stn).empty());
  // The kind and redundancy bits share m_dwFlags with the station-wide elements and must survive
  // the clearing.
  EXPECT_EQ(stn.m_dwFlags, kFcs | kDualR);

  // HKUs missing from the DevMap take no part; the primary HKU always does.
  ZelTgtStn primaryOnly = Station(kL, kFcs, kSgAll, 0);
  primaryOnly.SetEditableElements(1);
  // Words 0 to 3 are the block of the primary HKU. The other 16 blocks start at word 4 and must
  // stay empty, because the DevMap is 0.
  for (int word = 4; word < 68; ++word) EXPECT_EQ(primaryOnly.m_wData[word], 0) << word;
  EXPECT_NE(primaryOnly.m_wData[0], 0);
}

// Fills every bit of the flags' low half and of m_wData.
ZelTgtStn AllBitsSet(uint16_t group) {
  // The low half includes bits 9 to 11, which belong to no element. ClearElements has to leave
  // them, and the counts must not include them.
  ZelTgtStn stn = Station(group, kFcs | kDualR | 0xFFFF, kSgAll, 0x1FFFFF);
  for (uint16_t& word : stn.m_wData) word = 0xFFFF;
  return stn;
}

// What remains of a block word once every element bit is cleared: the bits of numbers that
// are no element (37 to 39, 56 to 63, 72 to 79, and word 3 above 88).
constexpr uint16_t kNonElementBits[4] = {0x00E0, 0xFF00, 0xFF00, 0xFE00};

TEST(ElementOperations, ClearElementsClearsEveryElementBit) {
  // The groups differ in what they permit: GROUP_A refuses HKU 0 to 16, yet its blocks for them
  // are cleared as well. Its primary HKU is 17, where the other two have 0.
  for (uint16_t group : {kB, kA, kX}) {
    SCOPED_TRACE(group);
    ZelTgtStn stn = AllBitsSet(group);
    stn.ClearElements();
    // Bits 9 to 11 are 0x0E00. They stay because no element has these numbers.
    EXPECT_EQ(stn.m_dwFlags, kFcs | kDualR | 0x0E00);
    for (int word = 0; word < 68; ++word) {
      EXPECT_EQ(stn.m_wData[word], kNonElementBits[word % 4]) << word;
    }
    EXPECT_EQ(stn.m_dwDevMap, 0x1FFFFFu);
  }
  // Without a primary HKU the station-wide bits stay.
  ZelTgtStn groupZ = AllBitsSet(kZ);
  // The blocks are cleared even in a group without HKUs. The flags stay because station-wide bits
  // can change only at a primary HKU.
  groupZ.ClearElements();
  EXPECT_EQ(groupZ.m_dwFlags, kFcs | kDualR | 0xFFFF);
  EXPECT_EQ(groupZ.m_wData[0], kNonElementBits[0]);
}

// A starting station and the elements that a Walk must find after SetDefaultElements, in ascending
// order of HKU and element.
struct DefaultCase {
  const char* name;
  ZelTgtStn stn;
  Positions expected;
};

TEST(ElementOperations, DefaultElements) {
  // Several cases differ in one input to show its effect. Type 81 loses elements 0 and 3 against
  // the case before it, type 103 loses just 0, and type 104 also loses 34 to 36, 64 and 65.
  const DefaultCase cases[] = {
      {"GROUP_P FCS: air and fans N1, N2, D1 to D4 off at CPUHKU",
       Station(kP, kFcs, kSgAll), At(0, {1, 4, 68, 84, 86})},
      {"GROUP_D HIS with SMT and MEM", Station(kD, kHis, kSgSmt | kSgMem),
       At(0, {5, 8, 15, 32, 33, 34, 35, 36, 64, 65, 66, 67})},
      {"GROUP_D HIS with every sub-group", Station(kD, kHis, kSgAll),
       At(0, {0, 3, 4, 5, 7, 8, 15, 32, 33, 34, 35, 36, 64, 65, 66, 67})},
      {"type 81: no BUS, no ECC", Station(kD, kHis, kSgAll, 0, 81),
       At(0, {4, 5, 7, 8, 15, 32, 33, 34, 35, 36, 64, 65, 66, 67})},
      {"type 103: no ECC", Station(kD, kHis, kSgAll, 0, 103),
       At(0, {3, 4, 5, 7, 8, 15, 32, 33, 34, 35, 36, 64, 65, 66, 67})},
      {"type 104: no ECC, air or doors", Station(kD, kHis, kSgAll, 0, 104),
       At(0, {3, 4, 5, 7, 8, 15, 32, 33, 66, 67})},
      {"GROUP_N ICS keeps BUS", Station(kN, kIcs, kSgAll),
       At(0, {3, 4, 6, 7, 40, 41, 44, 45, 46, 64, 65, 70, 71, 88})},
      {"GROUP_G FCS with HKU0 in use",
       Station(kG, kFcs, kSgAll, 0x20000),
       Join(At(0, {1, 4, 40, 41, 68, 84, 86}),
            At(17, {48, 49, 50, 51, 52, 53, 54, 55, 64, 65}))},
      {"GROUP_G FCS without HKU0 in use", Station(kG, kFcs, kSgAll, 0),
       At(0, {1, 4, 40, 41, 68, 84, 86})},
  };
  for (const DefaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    ZelTgtStn stn = c.stn;
    // Bit 17 of the DevMap decides whether HKU0 gets defaults. The map is read but not changed, so
    // a caller has to set it before this call.
    stn.SetDefaultElements();
    EXPECT_EQ(Walk(stn), c.expected);
    EXPECT_EQ(stn.m_dwDevMap, c.stn.m_dwDevMap);
  }
}

TEST(ElementOperations, DefaultElementsKeepFansAtHku0OutsideGroupG) {
  ZelTgtStn stn = Station(kJ, kFcs, kSgAll, 0x20000);
  stn.SetDefaultElements();
  int value = 0;
  // In GROUP_G the defaults at HKU0 begin with element 48, so 40 is off there. GROUP_J has it on.
  ASSERT_EQ(stn.QueryElement(17, 40, &value), 0);
  EXPECT_EQ(value, 1);
  ASSERT_EQ(stn.QueryElement(0, 64, &value), 0);  // AIRIN off at CPUHKU of GROUP_J
  EXPECT_EQ(value, 0);
}

TEST(ElementOperations, DefaultElementsClearNothingFirst) {
  ZelTgtStn stn = Station(kP, kFcs, kSgAll);
  stn.m_wData[4 * 5] = 0x1000;  // a bit at RIO1_5, which no step touches
  ASSERT_EQ(stn.SetElement(0, 80, 1), 0);  // VINS_R: never a default
  stn.SetDefaultElements();
  EXPECT_EQ(stn.m_wData[4 * 5], 0x1000);
  // SetDefaultElements switches elements off as well as on at the HKUs it handles, so the 80 set
  // before is gone. Starting from 1 proves that the 0 was written.
  int value = 1;
  ASSERT_EQ(stn.QueryElement(0, 80, &value), 0);
  EXPECT_EQ(value, 0);
}

TEST(ElementOperations, UpdateDevMapKeepsHkusWithElements) {
  // All 17 HKUs are in the map but no element is set, so none of them stays.
  ZelTgtStn none = Station(kB, kFcs, kSgAll, 0x1FFFF);
  EXPECT_EQ(none.UpdateDevMap(), 0);
  EXPECT_EQ(none.m_dwDevMap, 0u);

  ZelTgtStn cpu = Station(kB, kFcs, kSgCpu, 0x1);
  ASSERT_EQ(cpu.SetElement(0, 4, 1), 0);
  // Emptying the map shows that UpdateDevMap rebuilds it from the element bits: CPU is
  // station-wide and brings back bit 0 for the primary HKU.
  cpu.m_dwDevMap = 0;
  EXPECT_EQ(cpu.UpdateDevMap(), 0);
  EXPECT_EQ(cpu.m_dwDevMap, 0x1u);

  ZelTgtStn rio = Station(kB, kFcs, kSgAll, 0);
  TgtStnAccess::SetElementBit(&rio, 1, 44, 1);  // FAN_D1 at RIO1_1 outside the DevMap
  rio.UpdateDevMap();
  EXPECT_EQ(rio.m_dwDevMap, 0x2u);

  // Bits in the block of an HKU the group refuses do not bring it in.
  ZelTgtStn groupC = Station(kC, kFcs, kSgAll, 0);
  // Block 9 belongs to RIO2_1, while GROUP_C ends at RIO1_8 (map 0x1FF).
  for (int word = 36; word < 40; ++word) groupC.m_wData[word] = 0xFFFF;  // block 9
  groupC.UpdateDevMap();
  EXPECT_EQ(groupC.m_dwDevMap, 0u);

  // On GROUP_X one block serves RIO2_1 and HKU0.
  ZelTgtStn groupX = Station(kX, 0, 0, 1u << 17);
  ASSERT_EQ(groupX.SetElement(17, 88, 1), 0);
  groupX.UpdateDevMap();
  // The map began with bit 17 alone. The element set at HKU0 is equally present at RIO2_1, so the
  // update adds bit 9.
  EXPECT_EQ(groupX.m_dwDevMap, (1u << 9) | (1u << 17));
}

TEST(ElementOperations, CountsPerFamily) {
  ZelTgtStn stn = AllBitsSet(kX);
  ZELELEMENTSCOUNT c;
  // Filling the counts with 0xAB first means that a count QueryElementsCount fails to write cannot
  // pass as 0.
  std::memset(&c, 0xAB, sizeof c);
  ASSERT_EQ(stn.QueryElementsCount(0, &c), 0);
  EXPECT_EQ(c.wEcc, 3);
  EXPECT_EQ(c.wBus, 1);
  EXPECT_EQ(c.wCpu, 1);
  EXPECT_EQ(c.wSmt, 1);
  EXPECT_EQ(c.wDiskReas, 1);
  EXPECT_EQ(c.wDiskUsed, 1);
  EXPECT_EQ(c.wMemory, 1);
  // Elements 32 to 36 and 40 to 55 give 5 + 16. The set bits of 37 to 39 are no elements and are
  // left out.
  EXPECT_EQ(c.wNestDoorFan, 21);
  EXPECT_EQ(c.wAirHddBattery, 8);
  EXPECT_EQ(c.wPower, 9);
  EXPECT_EQ(c.wNotifyEcc, 1);
  EXPECT_EQ(c.wNotifyTemp, 1);
  EXPECT_EQ(c.wNotifyFan, 1);
  EXPECT_EQ(c.wNotifySmt, 1);
  EXPECT_EQ(c.wOther, 0);
  // The station-wide elements give 9 and the notify elements 4. With the unit elements, 21 + 8 +
  // 9, that makes 51.
  EXPECT_EQ(c.wTotal, 51);

  // Away from the primary HKU only the unit elements count.
  ASSERT_EQ(stn.QueryElementsCount(5, &c), 0);
  EXPECT_EQ(c.wEcc, 0);
  EXPECT_EQ(c.wNotifySmt, 0);
  EXPECT_EQ(c.wTotal, 21 + 8 + 9);
}

TEST(ElementOperations, CountsRefuseHkusOutsideGroupOrDevMap) {
  // The group is checked before the DevMap: HKU 9 fails both tests here and gives -15, not -14.
  const ZelTgtStn groupC = Station(kC, kFcs, kSgAll, 0x1);
  const ZelTgtStn groupA = Station(kA, kFcs, kSgAll, 0x1E0000);
  struct Case {
    const char* name;
    const ZelTgtStn* stn;
    int hku;
    int code;
  } cases[] = {
      {"RIO1_5 not in the DevMap", &groupC, 5, -14},
      {"RIO2_1 not allowed in GROUP_C", &groupC, 9, -15},
      {"CPUHKU not allowed in GROUP_A", &groupA, 0, -15},
      {"HKU -1", &groupC, -1, -15},
      {"HKU 21", &groupC, 21, -15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZELELEMENTSCOUNT counts;
    std::memset(&counts, 0xAB, sizeof counts);
    EXPECT_EQ(c.stn->QueryElementsCount(c.hku, &counts), c.code);
    // Two 0xAB bytes read as 0xABAB, so the refused call has not written the total.
    EXPECT_EQ(counts.wTotal, 0xABAB);
    // The null pointer is reported ahead of a bad HKU.
    EXPECT_EQ(c.stn->QueryElementsCount(c.hku, nullptr), -2);
  }
  // CPUHKU counts whether or not it is in the DevMap.
  ZelTgtStn noMap = Station(kC, kFcs, kSgCpu, 0);
  ASSERT_EQ(noMap.SetElement(0, 4, 1), 0);
  ZELELEMENTSCOUNT counts;
  ASSERT_EQ(noMap.QueryElementsCount(0, &counts), 0);
  EXPECT_EQ(counts.wCpu, 1);
  EXPECT_EQ(counts.wTotal, 1);
}

}  // namespace
