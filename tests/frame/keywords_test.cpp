// The keyword table, its index tables and the lookup by name. The expected entries are built
// here from their parts (element number, sub-group, station kinds, side, group letters), so a
// wrongly encoded constant in the table shows up.
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/keywords.h"

namespace {

using zel::TokenContext;

// The position of a name is its keyword index, and ExpectedEntries() pushes its entries in the
// same order, so a new keyword needs its place in both. GROUP_A at 12 and ECC at 75 are such
// positions.
const char* const kNames[118] = {
    "_NULL_", "STN", "TBC", "STNI", "INFO", "LOG", "NNN", "CMNT", "REMOTE", "PROJECT",
    "GROUP_X", "GROUP_Z", "GROUP_A", "GROUP_B", "GROUP_C", "GROUP_D", "GROUP_E", "GROUP_F",
    "GROUP_G", "GROUP_H", "GROUP_I", "GROUP_J", "GROUP_K", "GROUP_L", "GROUP_M", "GROUP_N",
    "GROUP_O", "GROUP_P",
    "SG_NNN", "SG_ECC", "SG_BUS", "SG_CPU", "SG_SMT", "SG_DSK", "SG_MEM", "ENABLE", "DISABLE",
    "ICS", "FCS", "BCV", "HIS", "SINGLE_R", "SINGLE_L", "DUAL_R", "DUAL_L", "SINGLE",
    "HKU0", "HKU1", "HKU2", "HKU3", "CPUHKU",
    "RIO1_1", "RIO1_2", "RIO1_3", "RIO1_4", "RIO1_5", "RIO1_6", "RIO1_7", "RIO1_8",
    "RIO2_1", "RIO2_2", "RIO2_3", "RIO2_4", "RIO2_5", "RIO2_6", "RIO2_7", "RIO2_8",
    "MEMORY", "DISKUSED", "DISKREAS", "SMT", "CPU", "BUS", "ECC_L", "ECC_R", "ECC",
    "AIRIN", "AIROUT", "HDD0", "HDD1", "BATTERY_R", "BATTERY_L", "HDD", "BATTERY",
    "NEST_R", "NEST_L", "DOOR_R", "DOOR_M", "DOOR_L",
    "FAN_N1", "FAN_N2", "FAN_N3", "FAN_N4", "FAN_D1", "FAN_D2", "FAN_D3", "FAN_D4",
    "FAN_R1", "FAN_R2", "FAN_R3", "FAN_R4", "FAN_S1", "FAN_S2", "FAN_S3", "FAN_S4",
    "VINS_R", "VINS_L", "POWERS_R", "POWERS_L", "INPUT_R", "INPUT_L", "BATVOL_R", "BATVOL_L",
    "INPUT", "NOTIFY_TEMP", "NOTIFY_FAN", "NOTIFY_ECC", "NOTIFY_SMT",
};

// Group map of group letters: bit 31 - g, Z being group 0 and A to P groups 1 to 16.
uint32_t Groups(const char* letters) {
  uint32_t map = 0;
  for (const char* p = letters; *p != '\0'; ++p) {
    // Z has to be handled apart because it comes last in the alphabet but is group 0. D gives g =
    // 4 and so bit 27, 0x08000000; P gives 16 and bit 15, the lowest bit used, which leaves the
    // bits below free for other fields.
    const int g = (*p == 'Z') ? 0 : (*p - 'A' + 1);
    map |= 1u << (31 - g);
  }
  return map;
}

// Sub-group bit numbers of m_wSubGroup.
enum { ECC = 0, BUS = 1, CPU = 2, SMT = 3, DSK = 4, MEM = 5 };
// Station kinds of a performance element: bit 30 ICS .. 27 HIS.
constexpr uint32_t kIcs = 1u << 30, kFcs = 1u << 29, kBcv = 1u << 28, kHis = 1u << 27;
enum Side { kNone, kRight, kLeft };

// Packs the element number into the low bits, the right side into bit 16, the sub-group into bits
// 17 to 22, the kinds into bits 27 to 30 and the left side into bit 31. Perf(2, ECC, kFcs | kBcv,
// kLeft) is 2 + 0x20000 + 0x30000000 + 0x80000000 = 0xB0020002.
uint32_t Perf(uint32_t element, int subGroup, uint32_t kinds, Side side) {
  return element | (1u << (17 + subGroup)) | kinds | (side == kRight ? 1u << 16 : 0) |
         (side == kLeft ? 1u << 31 : 0);
}

// Status elements are stored counted from 32, so a smaller `element` would wrap round. The right
// side is bit 30 here, not bit 16 as in Perf(): Stat(68, kRight) is 36 with bit 30 set,
// 0x40000024.
uint32_t Stat(uint32_t element, Side side) {
  return (element - 32) | (side == kRight ? 1u << 30 : 0) | (side == kLeft ? 1u << 31 : 0);
}

struct Expected {
  int32_t cls;
  uint32_t value, stnMap, hkuMap, rioMap;
};

// Builds the table in index order, so the order of the pushes matters as much as their values: one
// missing push would shift the expectations of all later keywords.
std::vector<Expected> ExpectedEntries() {
  std::vector<Expected> e;
  for (int i = 0; i < 10; ++i) e.push_back({0, 0, 0, 0, 0});
  // GROUP_X is all ones, which reads as -1 when taken as signed; Z and A to P follow as 0 to 16.
  e.push_back({1, 0xFFFFFFFFu, 0, 0, 0});
  for (uint32_t g = 0; g <= 16; ++g) e.push_back({1, g, 0, 0, 0});
  e.push_back({2, 0, 0, 0, 0});
  // Sub-group keywords carry their bit in the top six bits: SG_ECC is 1 << 26 and SG_MEM is 32 <<
  // 26, or 0x80000000.
  for (int s = 0; s < 6; ++s) e.push_back({2, (1u << s) << 26, 0, 0, 0});
  e.push_back({3, 0, 0, 0, 0});
  e.push_back({3, 1, 0, 0, 0});
  for (int k = 0; k < 4; ++k) e.push_back({4, 0x80000000u >> k, 0, 0, 0});
  // The closing 0 is SINGLE, which has the same value as SINGLE_R at the front.
  for (uint32_t v : {0u, 0x04000000u, 0x08000000u, 0x0C000000u, 0u}) e.push_back({5, v, 0, 0, 0});
  for (uint32_t h = 17; h <= 20; ++h) e.push_back({6, h, 0, 0, 0});
  // Unit 0 is CPUHKU and 1 to 16 are RIO1_1 to RIO2_8, continuing below the 17 to 20 of HKU0 to
  // HKU3.
  for (uint32_t h = 0; h <= 16; ++h) e.push_back({7, h, 0, 0, 0});
  // From here to ECC the element numbers run down from 8 to 0 while the index rises.
  e.push_back({8, Perf(8, MEM, kHis, kNone), 0, 0, 0});
  e.push_back({9, Perf(7, DSK, kIcs | kHis, kNone), 0, 0, 0});
  e.push_back({9, Perf(6, DSK, kIcs, kNone), 0, 0, 0});
  e.push_back({10, Perf(5, SMT, kHis, kNone), 0, 0, 0});
  e.push_back({11, Perf(4, CPU, kIcs | kFcs | kBcv | kHis, kNone), 0, 0, 0});
  e.push_back({12, Perf(3, BUS, kIcs | kFcs | kBcv | kHis, kNone), 0, 0, 0});
  e.push_back({13, Perf(2, ECC, kFcs | kBcv, kLeft), 0, 0, 0});
  e.push_back({13, Perf(1, ECC, kFcs | kBcv, kRight), 0, 0, 0});
  e.push_back({13, Perf(0, ECC, kHis, kNone), 0, 0, 0});
  const uint32_t air = Groups("ABCDFGHIJKLMNOP"), airHku = Groups("AGJL"),
                 rio = Groups("BFKL"), power = Groups("BCFGHIJKLP"), d = Groups("D"),
                 no = Groups("NO");
  e.push_back({14, Stat(64, kNone), air, airHku, rio});
  e.push_back({14, Stat(65, kNone), air, airHku, rio});
  e.push_back({14, Stat(66, kNone), d, 0, 0});
  e.push_back({14, Stat(67, kNone), d, 0, 0});
  e.push_back({14, Stat(68, kRight), power, 0, 0});
  e.push_back({14, Stat(69, kLeft), power, 0, 0});
  e.push_back({14, Stat(70, kNone), no, 0, 0});
  e.push_back({14, Stat(71, kNone), Groups("N"), 0, 0});
  e.push_back({15, Stat(32, kNone), d, 0, 0});
  e.push_back({15, Stat(33, kNone), d, 0, 0});
  for (uint32_t n = 34; n <= 36; ++n) e.push_back({15, Stat(n, kNone), Groups("DM"), 0, 0});
  const uint32_t fanN = Groups("ABCFGHIJKLNOP");
  e.push_back({15, Stat(40, kNone), fanN, airHku, 0});
  e.push_back({15, Stat(41, kNone), fanN, airHku, 0});
  e.push_back({15, Stat(42, kNone), Groups("A"), airHku, 0});
  e.push_back({15, Stat(43, kNone), Groups("A"), airHku, 0});
  for (uint32_t n = 44; n <= 46; ++n) e.push_back({15, Stat(n, kNone), Groups("BCHNP"), 0, rio});
  // Element 47 stands apart from 44 to 46 because its station map lacks group N.
  e.push_back({15, Stat(47, kNone), Groups("BCHP"), 0, rio});
  for (uint32_t n = 48; n <= 55; ++n) e.push_back({15, Stat(n, kNone), Groups("A"), airHku, 0});
  // Even numbers are the right side and odd ones the left, as the names alternate from VINS_R (80)
  // to BATVOL_L (87).
  for (uint32_t n = 80; n <= 87; ++n)
    e.push_back({16, Stat(n, (n % 2 == 0) ? kRight : kLeft), power, 0, 0});
  e.push_back({16, Stat(88, kNone), no, 0, 0});
  e.push_back({17, 12, 0, 0, 0});
  e.push_back({17, 13, 0, 0, 0});
  e.push_back({17, 14 | (1u << (4 + ECC)), 0, 0, 0});
  // Three fields share this value: the number 15, the SMT bit at 4 + 3 = 7, and groups D, E and M
  // in bits 27, 26 and 18. Together they make 0x0C04008F.
  e.push_back({17, 15 | (1u << (4 + SMT)) | Groups("DEM"), 0, 0, 0});
  return e;
}

TEST(KeywordTableTest, EntriesHaveTheirNamesClassesAndValues) {
  const std::vector<Expected> expected = ExpectedEntries();
  // Stops the test on a wrong count, since the loop below indexes `expected` up to 117.
  ASSERT_EQ(expected.size(), 118u);
  for (int32_t i = 0; i < 118; ++i) {
    const TokenContext* e = zel::TokenContextAt(i);
    ASSERT_NE(e->m_pszName, nullptr) << i;
    EXPECT_STREQ(e->m_pszName, kNames[i]) << i;
    EXPECT_EQ(e->m_lClass, expected[i].cls) << kNames[i];
    EXPECT_EQ(e->m_dwValue, expected[i].value) << kNames[i];
    EXPECT_EQ(e->m_dwStnGroupMap, expected[i].stnMap) << kNames[i];
    EXPECT_EQ(e->m_dwHkuGroupMap, expected[i].hkuMap) << kNames[i];
    EXPECT_EQ(e->m_dwRioGroupMap, expected[i].rioMap) << kNames[i];
  }
  // The end entry has a null name, which is what ends a scan such as ScanForKeyword(); its other
  // fields are ORed so that one comparison shows them all zero.
  const TokenContext* end = zel::TokenContextAt(zel::kKwEnd);
  EXPECT_EQ(end->m_pszName, nullptr);
  EXPECT_EQ(end->m_lClass | end->m_dwValue | end->m_dwStnGroupMap | end->m_dwHkuGroupMap |
                end->m_dwRioGroupMap,
            0u);
}

TEST(KeywordTableTest, ElementNumbersLeadToTheirKeywords) {
  struct Range {
    uint32_t firstElement, lastElement;
    int32_t firstIndex;  // -1: no element
  };
  // The ranges cover 0 to 88 without a hole, so the gaps between element numbers are checked too.
  // A gap must give 0, the index of _NULL_. Element 50 lies in the range from 40, so it expects 89
  // + 10 = 99, FAN_R3.
  const Range ranges[] = {
      {0, 8, -2},   {9, 11, -1},   {12, 15, 114}, {16, 31, -1},  {32, 36, 84},
      {37, 39, -1}, {40, 55, 89},  {56, 63, -1},  {64, 71, 76},  {72, 79, -1},
      {80, 88, 105},
  };
  for (const Range& r : ranges) {
    for (uint32_t n = r.firstElement; n <= r.lastElement; ++n) {
      int32_t expected = 0;
      if (r.firstIndex == -2) expected = 75 - static_cast<int32_t>(n);  // ECC .. MEMORY run down
      if (r.firstIndex >= 0) expected = r.firstIndex + static_cast<int32_t>(n - r.firstElement);
      EXPECT_EQ(zel::ElementTokenIndex(n), expected) << "element " << n;
    }
  }
}

TEST(KeywordTableTest, IndexTablesLeadToTheirEntries) {
  // Group -1 is GROUP_X, so the table is shifted by one: slot 0 holds X, slot 1 Z and slot 17 P.
  for (int g = -1; g <= 16; ++g) {
    const TokenContext* e = zel::TokenContextAt(zel::kGroupNameIndex[g + 1]);
    EXPECT_EQ(e->m_lClass, zel::kClassGroup);
    EXPECT_EQ(static_cast<int32_t>(e->m_dwValue), g);
  }
  const char* kinds[] = {"ICS", "FCS", "BCV", "HIS"};
  for (int k = 0; k < 4; ++k)
    EXPECT_STREQ(zel::TokenContextAt(zel::kStnKindNameIndex[k])->m_pszName, kinds[k]);
  const char* redundancies[] = {"SINGLE_R", "SINGLE_L", "DUAL_R", "DUAL_L", "SINGLE"};
  for (int r = 0; r < 5; ++r)
    EXPECT_STREQ(zel::TokenContextAt(zel::kRedundancyNameIndex[r])->m_pszName, redundancies[r]);
  for (uint32_t h = 0; h <= 20; ++h) {
    const TokenContext* e = zel::TokenContextAt(zel::kHkuNameIndex[h]);
    EXPECT_TRUE(e->m_lClass == zel::kClassHkuName || e->m_lClass == zel::kClassRioName);
    EXPECT_EQ(e->m_dwValue, h) << e->m_pszName;
  }
  EXPECT_STREQ(zel::TokenContextAt(zel::kSubGroupNameIndex[0])->m_pszName, "SG_NNN");
  // Slot 0 is SG_NNN, which has no bit, so sub-group bit s sits in slot s + 1; the shift by 26
  // brings the stored bit back down.
  for (int s = 0; s < 6; ++s)
    EXPECT_EQ(zel::TokenContextAt(zel::kSubGroupNameIndex[s + 1])->m_dwValue >> 26, 1u << s);
  EXPECT_STREQ(zel::TokenContextAt(zel::kSwitchNameIndex[0])->m_pszName, "ENABLE");
  EXPECT_STREQ(zel::TokenContextAt(zel::kSwitchNameIndex[1])->m_pszName, "DISABLE");
}

// The lookup the tokenizer must give: a scan in index order, ASCII case ignored.
int32_t ScanForKeyword(const std::string& word) {
  for (int32_t i = 0; zel::TokenContextAt(i)->m_pszName != nullptr; ++i) {
    const std::string name = zel::TokenContextAt(i)->m_pszName;
    // Equal lengths rule out prefixes and also keep word[k] in bounds below.
    if (name.size() != word.size()) continue;
    bool same = true;
    for (size_t k = 0; k < name.size() && same; ++k) {
      unsigned char a = static_cast<unsigned char>(name[k]);
      unsigned char b = static_cast<unsigned char>(word[k]);
      // Only ASCII bytes are folded; bytes from 0x80 up must match exactly, whatever tolower would
      // make of them in the current locale.
      if (a < 0x80) a = static_cast<unsigned char>(std::tolower(a));
      if (b < 0x80) b = static_cast<unsigned char>(std::tolower(b));
      same = a == b;
    }
    if (same) return i;
  }
  return -1;
}

TEST(FindKeywordTest, AgreesWithAScanInIndexOrder) {
  std::vector<std::string> words;
  for (const char* name : kNames) {
    std::string lower = name, mixed = name;
    for (size_t k = 0; k < lower.size(); ++k) {
      lower[k] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[k])));
      // Lowers every second character, so GROUP_A becomes GrOuP_A.
      if (k % 2 == 1) mixed[k] = lower[k];
    }
    // The last three variants are near misses: a letter too many, the first letter gone and a
    // trailing blank. Their expected result still comes from the scan, not from a fixed -1.
    words.insert(words.end(), {name, lower, mixed, std::string(name) + "X",
                               std::string(name).substr(1), std::string(name) + " "});
  }
  // Covers the empty word, a bare prefix, bytes above 0x7F and a word far longer than any keyword.
  // 0xD4 is 'T' with its top bit set, so a lookup that dropped that bit would take "S\xD4N" for
  // STN.
  words.insert(words.end(), {"", " ", "GROUP_", "NOTIFY_TEMPX", "\x82\xA0", "stn\x80",
                             std::string(5000, 'A'), "S\xD4N", "gRoUp_a"});
  for (const std::string& w : words) EXPECT_EQ(zel::FindKeyword(w.c_str()), ScanForKeyword(w)) << w;
}

// Pins a few indices as plain numbers, independent of the scan, and adds the null word, which the
// scan cannot take and which must give -1.
TEST(FindKeywordTest, ResolvesTheWordsTheLoadersNeed) {
  EXPECT_EQ(zel::FindKeyword("group_a"), 12);
  EXPECT_EQ(zel::FindKeyword("Group_A"), 12);
  EXPECT_EQ(zel::FindKeyword("_NULL_"), 0);
  EXPECT_EQ(zel::FindKeyword("NNN"), 6);
  EXPECT_EQ(zel::FindKeyword("notify_smt"), 117);
  EXPECT_EQ(zel::FindKeyword(nullptr), -1);
}

}  // namespace
