// The exported lookups between header and unit keywords and the numbers records store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zelcfg.h"

namespace {

// One keyword of one kind and the number it stands for; both directions are checked unless
// `back` says the number names another keyword (an alias such as SINGLE).
struct Named {
  const char* name;
  uint32_t number;
  const char* back;  // the name the number gives back; null: `name` itself
};

// Each kind's lookups behind one signature, so one loop checks them all.
struct Lookups {
  const char* kind;
  int32_t (*fromName)(const char* name, uint32_t* number);
  const char* (*toName)(uint32_t number);
  std::vector<Named> names;
  std::vector<const char*> notNames;     // words that are no keyword of this kind
  std::vector<uint32_t> notNumbers;      // numbers without a keyword
};

int32_t ElementFrom(const char* n, uint32_t* v) { return ZelElementFromName(n, v); }
const char* ElementTo(uint32_t v) { return ZelElementName(v); }
int32_t HkuFrom(const char* n, uint32_t* v) {
  int32_t hku = -1;
  int32_t rc = ZelHkuFromName(n, &hku);
  if (rc == 0) *v = static_cast<uint32_t>(hku);
  return rc;
}
// The unit names of an FCS station (kind 1), which has every one of them.
const char* HkuTo(uint32_t v) {
  const char* name = ZelQueryHkuName(1, static_cast<int32_t>(v));
  return std::string(name) == "(Main)" ? nullptr : name;
}
// A lookup that gives a 16-bit number, widened for the table.
template <int32_t(ZEL_STDCALL* Lookup)(const char*, uint16_t*)>
int32_t From16(const char* n, uint32_t* v) {
  uint16_t narrow = 0xAAAA;
  int32_t rc = Lookup(n, &narrow);
  if (rc == 0) *v = narrow;
  return rc;
}
const char* GroupTo(uint32_t v) { return ZelGroupName(static_cast<uint16_t>(v)); }
const char* SubGroupTo(uint32_t v) { return ZelSubGroupName(static_cast<uint16_t>(v)); }
int32_t KindFrom(const char* n, uint32_t* v) { return ZelStnKindFromName(n, v); }
const char* KindTo(uint32_t v) { return ZelStnKindName(v); }
int32_t RedundancyFrom(const char* n, uint32_t* v) { return ZelRedundancyFromName(n, v); }
const char* RedundancyTo(uint32_t v) { return ZelRedundancyName(v); }

const std::vector<Lookups>& AllLookups() {
  static const std::vector<Lookups> all = {
      {"element", ElementFrom, ElementTo,
       {{"ECC", 0, nullptr}, {"memory", 8, "MEMORY"}, {"NEST_R", 32, nullptr},
        {"FAN_D1", 44, nullptr}, {"AIRIN", 64, nullptr}, {"INPUT", 88, nullptr}},
       {"FAN_D9", "STN", "SG_ECC", "_NULL_", "", " ECC"}, {9, 89, 0xFFFFFFFFu}},
      {"unit", HkuFrom, HkuTo,
       {{"CPUHKU", 0, nullptr}, {"rio1_1", 1, "RIO1_1"}, {"RIO2_8", 16, nullptr},
        {"HKU0", 17, nullptr}, {"HKU3", 20, nullptr}},
       {"HKU4", "RIO3_1", "CPU"}, {21, 0xFFFFFFFFu}},
      {"group", From16<ZelGroupFromName>, GroupTo,
       {{"GROUP_X", 0xFFFF, nullptr}, {"GROUP_Z", 0, nullptr}, {"group_a", 1, "GROUP_A"},
        {"GROUP_P", 16, nullptr}},
       {"GROUP_Q", "GROUP", "SG_NNN"}, {17, 0xFFFE}},
      {"sub-group", From16<ZelSubGroupFromName>, SubGroupTo,
       {{"SG_NNN", 0, nullptr}, {"SG_ECC", 0x01, nullptr}, {"sg_bus", 0x02, "SG_BUS"},
        {"SG_MEM", 0x20, nullptr}},
       {"ECC", "SG_XYZ"}, {0x03, 0x40, 0xFFFF}},
      {"kind", KindFrom, KindTo,
       {{"ICS", 0x80000000u, nullptr}, {"fcs", 0x40000000u, "FCS"},
        {"BCV", 0x20000000u, nullptr}, {"HIS", 0x10000000u, nullptr}},
       {"XCS", "SINGLE"}, {0, 0xC0000000u, 0x08000000u}},
      {"redundancy", RedundancyFrom, RedundancyTo,
       {{"SINGLE_R", 0, nullptr}, {"SINGLE", 0, "SINGLE_R"}, {"SINGLE_L", 0x04000000u, nullptr},
        {"DUAL_R", 0x08000000u, nullptr}, {"dual_l", 0x0C000000u, "DUAL_L"}},
       {"DUAL", "FCS"}, {0x10000000u, 0x0C000001u}},
  };
  return all;
}

TEST(KeywordLookupsTest, NamesAndNumbersLeadToEachOther) {
  for (const Lookups& l : AllLookups()) {
    for (const Named& n : l.names) {
      uint32_t number = 0xDEADBEEF;
      EXPECT_EQ(l.fromName(n.name, &number), 0) << l.kind << " " << n.name;
      EXPECT_EQ(number, n.number) << l.kind << " " << n.name;
      EXPECT_STREQ(l.toName(n.number), n.back != nullptr ? n.back : n.name) << l.kind;
    }
  }
}

TEST(KeywordLookupsTest, OtherWordsAndNumbersNameNothing) {
  for (const Lookups& l : AllLookups()) {
    for (const char* word : l.notNames) {
      uint32_t number = 0xDEADBEEF;
      EXPECT_EQ(l.fromName(word, &number), -10) << l.kind << " \"" << word << "\"";
      EXPECT_EQ(number, 0xDEADBEEF) << l.kind << " " << word;
    }
    for (uint32_t number : l.notNumbers)
      EXPECT_EQ(l.toName(number), nullptr) << l.kind << " " << number;
  }
}

TEST(KeywordLookupsTest, NullArgumentsAreRefused) {
  uint32_t u32 = 0;
  int32_t i32 = 0;
  uint16_t u16 = 0;
  EXPECT_EQ(ZelElementFromName(nullptr, &u32), -2);
  EXPECT_EQ(ZelElementFromName("ECC", nullptr), -2);
  EXPECT_EQ(ZelHkuFromName(nullptr, &i32), -2);
  EXPECT_EQ(ZelHkuFromName("HKU0", nullptr), -2);
  EXPECT_EQ(ZelGroupFromName(nullptr, &u16), -2);
  EXPECT_EQ(ZelGroupFromName("GROUP_A", nullptr), -2);
  EXPECT_EQ(ZelSubGroupFromName("SG_ECC", nullptr), -2);
  EXPECT_EQ(ZelStnKindFromName(nullptr, &u32), -2);
  EXPECT_EQ(ZelRedundancyFromName("DUAL_R", nullptr), -2);
}

}  // namespace
