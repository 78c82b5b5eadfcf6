// The target station record: life cycle, copying, accessors, names, generations and the set
// operators.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "model_test_util.h"

namespace {

using namespace model_test;

// Looks at the raw bytes rather than at the fields, so a field added later is covered without a
// change here.
bool AllZero(const ZelTgtStn& stn) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(&stn);
  for (size_t i = 0; i < sizeof stn; ++i) {
    if (p[i] != 0) return false;
  }
  return true;
}

bool SameBytes(const ZelTgtStn& a, const ZelTgtStn& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// A record with every field filled, so that copies and masks can be told apart.
ZelTgtStn Filled(uint8_t seed) {
  ZelTgtStn stn;
  unsigned char* p = reinterpret_cast<unsigned char*>(&stn);
  // The step of 7 is odd, so the bytes repeat only after 256 places, and neighbouring bytes
  // differ. Seed 1 gives 1, 8, 15 and so on, cut to 8 bits.
  for (size_t i = 0; i < sizeof stn; ++i) p[i] = static_cast<unsigned char>(seed + i * 7);
  // The last byte of each text must be 0, otherwise reading the field as a string would run on
  // into the next one.
  stn.m_szStnType[8] = stn.m_szStnName[8] = stn.m_szEtherHostName[15] = 0;
  stn.m_szEtherIpAddress[15] = stn.m_szXnetHostName[15] = stn.m_szXnetIpAddress[15] = 0;
  return stn;
}

TEST(TgtStnRecord, NewRecordIsAllZeroWithFallbackNames) {
  ZelTgtStn stn;
  EXPECT_TRUE(AllZero(stn));
  EXPECT_EQ(stn.IsValidBusAddress(), 0);
  EXPECT_STREQ(stn.QueryGroupName(), "GROUP_Z");
  // Without a kind bit the station counts as FCS, which has number 1. An all-zero record is
  // therefore no special case for callers that ask for the kind.
  EXPECT_EQ(stn.QueryStnKind(), 1);
  EXPECT_STREQ(stn.QueryStnKindName(), "FCS");
  EXPECT_STREQ(stn.QueryRedundancyName(), "SINGLE_R");
  EXPECT_EQ(stn.GetRedundancy(), 0);

  ZelTgtStn filled = Filled(3);
  // Init0 has to clear a record that was in use, which a freshly built one could not show.
  filled.Init0();
  EXPECT_TRUE(AllZero(filled));
}

TEST(TgtStnRecord, CopiesAreWholeRecords) {
  const ZelTgtStn src = Filled(1);

  ZelTgtStn assigned;
  assigned = src;
  EXPECT_TRUE(SameBytes(assigned, src));

  ZelTgtStn constructed(src);
  EXPECT_TRUE(SameBytes(constructed, src));

  ZelTgtStn imported;
  // Import copies from the argument into the record and Export copies the other way, so the
  // destination is the object here and the argument below.
  imported.Import(&src);
  EXPECT_TRUE(SameBytes(imported, src));

  ZelTgtStn exported;
  src.Export(&exported);
  EXPECT_TRUE(SameBytes(exported, src));

  // Self copies and null pointers change nothing.
  ZelTgtStn self = Filled(9);
  const ZelTgtStn before = self;
  self.Import(&self);
  self.Export(&self);
  self.Import(nullptr);
  self.Export(nullptr);
  self = self;
  EXPECT_TRUE(SameBytes(self, before));
}

TEST(TgtStnRecord, NumberSettersStoreAnyValue) {
  ZelTgtStn stn;
  // The setters check nothing: 0xFFFF is no usable domain and 0x8000 is no group. Validity has to
  // be asked for separately, with IsValidBusAddress or IsValidGroup.
  stn.SetDomainNo(0xFFFF);
  stn.SetStnNo(0);
  stn.SetStnTypeId(9999);
  stn.SetGroup(0x8000);
  stn.SetSriSerial(-5);
  EXPECT_EQ(stn.DomainNo(), 0xFFFF);
  EXPECT_EQ(stn.StnNo(), 0);
  EXPECT_EQ(stn.StnTypeId(), 9999);
  EXPECT_EQ(stn.Group(), 0x8000);
  EXPECT_EQ(stn.SriSerial(), -5);
  // Reading the fields directly shows that setter and getter work on them. A matching pair that
  // used the wrong field would pass the checks above.
  EXPECT_EQ(stn.m_wDomainNo, 0xFFFF);
  EXPECT_EQ(stn.m_lSriSerial, -5);
}

// Pairs a setter with its getter through member pointers, so one loop covers all the texts. The
// field longest is the number of characters that fit ahead of the closing 0: 8 in a 9-byte field,
// 15 in a 16-byte one.
struct TextField {
  const char* name;
  void (ZelTgtStn::*set)(const char*);
  const char* (ZelTgtStn::*get)() const;
  size_t longest;
};

TEST(TgtStnRecord, TextSettersCutAtCapacityAndIgnoreNull) {
  const TextField fields[] = {
      {"StnType", &ZelTgtStn::CopyStnType, &ZelTgtStn::StnType, 8},
      {"StnName", &ZelTgtStn::SetStnName, &ZelTgtStn::StnName, 8},
      {"EtherHostName", &ZelTgtStn::SetEtherHostName, &ZelTgtStn::EtherHostName, 15},
      {"EtherIpAddress", &ZelTgtStn::SetEtherIpAddress, &ZelTgtStn::EtherIpAddress, 15},
      {"XnetHostName", &ZelTgtStn::SetXnetHostName, &ZelTgtStn::XnetHostName, 15},
      {"XnetIpAddress", &ZelTgtStn::SetXnetIpAddress, &ZelTgtStn::XnetIpAddress, 15},
  };
  // Longer than the largest capacity, 15, so every field has to cut it. StnType keeps "ABCDEFGH".
  const std::string longText = "ABCDEFGHIJKLMNOPQRST";  // 20 characters
  for (const TextField& f : fields) {
    SCOPED_TRACE(f.name);
    ZelTgtStn stn;
    (stn.*f.set)(longText.c_str());
    // Building a string reads up to the closing 0, so this also checks that a cut text is
    // terminated.
    EXPECT_EQ(std::string((stn.*f.get)()), longText.substr(0, f.longest));
    // The getter hands out the field inside the record.
    const char* text = (stn.*f.get)();
    // The pointer is valid only as long as the record is, and its text changes with the next call
    // of the setter.
    EXPECT_GE(reinterpret_cast<const char*>(text), reinterpret_cast<const char*>(&stn));
    EXPECT_LT(reinterpret_cast<const char*>(text), reinterpret_cast<const char*>(&stn + 1));

    (stn.*f.set)(nullptr);
    EXPECT_EQ(std::string((stn.*f.get)()), longText.substr(0, f.longest));

    (stn.*f.set)("ab");
    // A short text over a long one must end after its own two characters, with nothing of the old
    // text showing.
    EXPECT_STREQ((stn.*f.get)(), "ab");
  }
}

TEST(TgtStnRecord, BusAddressTests) {
  // Both numbers must lie in 1 to 64. The address 255-255 is the one case that IsUniqBusAddress
  // accepts, and it is not valid as a bus address. A single 255 satisfies neither test.
  struct Case {
    uint16_t domain, stn;
    int valid, uniq;
  } cases[] = {
      {1, 1, 1, 0},   {64, 64, 1, 0},  {65, 1, 0, 0},   {1, 65, 0, 0},  {1, 0, 0, 0},
      {0, 1, 0, 0},   {255, 1, 0, 0},  {1, 255, 0, 0},  {255, 255, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.domain) + "-" + std::to_string(c.stn));
    ZelTgtStn stn;
    stn.SetDomainNo(c.domain);
    stn.SetStnNo(c.stn);
    EXPECT_EQ(stn.IsValidBusAddress(), c.valid);
    EXPECT_EQ(stn.IsUniqBusAddress(), c.uniq);
  }
}

TEST(TgtStnRecord, KindAndRedundancy) {
  // The redundancy is bits 26 and 27 read as a number, so DUAL_L (0x0C000000) gives 3, and the
  // station is dual from 2 up. Value 0 is named "SINGLE" when the ICS or HIS bit is set and
  // "SINGLE_R" otherwise.
  struct Case {
    uint32_t flags;
    int ics, fcs, bcv, his, dual, redundancy, kind;
    const char* kindName;
    const char* redundancyName;
  } cases[] = {
      {kIcs, 1, 0, 0, 0, 0, 0, 0, "ICS", "SINGLE"},
      {kHis, 0, 0, 0, 1, 0, 0, 3, "HIS", "SINGLE"},
      {kFcs, 0, 1, 0, 0, 0, 0, 1, "FCS", "SINGLE_R"},
      {kBcv, 0, 0, 1, 0, 0, 0, 2, "BCV", "SINGLE_R"},
      {kFcs | kSingleL, 0, 1, 0, 0, 0, 1, 1, "FCS", "SINGLE_L"},
      {kIcs | kSingleL, 1, 0, 0, 0, 0, 1, 0, "ICS", "SINGLE_L"},
      {kFcs | kDualR, 0, 1, 0, 0, 1, 2, 1, "FCS", "DUAL_R"},
      {kIcs | kDualL, 1, 0, 0, 0, 1, 3, 0, "ICS", "DUAL_L"},
      {kHis | kDualL, 0, 0, 0, 1, 1, 3, 3, "HIS", "DUAL_L"},
      {kBcv | kDualL, 0, 0, 1, 0, 1, 3, 2, "BCV", "DUAL_L"},
      // Several kind bits: ICS first, then BCV, then HIS, FCS last.
      {kIcs | kHis, 1, 0, 0, 1, 0, 0, 0, "ICS", "SINGLE"},
      {kBcv | kHis, 0, 0, 1, 1, 0, 0, 2, "BCV", "SINGLE"},
      {kFcs | kHis, 0, 1, 0, 1, 0, 0, 3, "HIS", "SINGLE"},
      // No kind bit reads as FCS.
      {0, 0, 0, 0, 0, 0, 0, 1, "FCS", "SINGLE_R"},
      {0xFFFF, 0, 0, 0, 0, 0, 0, 1, "FCS", "SINGLE_R"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.flags);
    ZelTgtStn stn = Station(kB, c.flags);
    // These four each look at their own bit, so several can be 1 for one station. QueryStnKind has
    // to settle on one kind, which is why its result is checked apart.
    EXPECT_EQ(stn.IsIcs(), c.ics);
    EXPECT_EQ(stn.IsFcs(), c.fcs);
    EXPECT_EQ(stn.IsBcv(), c.bcv);
    EXPECT_EQ(stn.IsHis(), c.his);
    EXPECT_EQ(stn.IsDual(), c.dual);
    EXPECT_EQ(stn.GetRedundancy(), c.redundancy);
    EXPECT_EQ(stn.QueryStnKind(), c.kind);
    EXPECT_STREQ(stn.QueryStnKindName(), c.kindName);
    EXPECT_STREQ(stn.QueryRedundancyName(), c.redundancyName);
  }
}

TEST(TgtStnRecord, GroupNames) {
  const char* letters[] = {"GROUP_A", "GROUP_B", "GROUP_C", "GROUP_D", "GROUP_E", "GROUP_F",
                           "GROUP_G", "GROUP_H", "GROUP_I", "GROUP_J", "GROUP_K", "GROUP_L",
                           "GROUP_M", "GROUP_N", "GROUP_O", "GROUP_P"};
  for (uint16_t g = 1; g <= 16; ++g) {
    // Group numbers start at 1 and the array at 0, hence the shift by one.
    EXPECT_STREQ(Station(g, 0).QueryGroupName(), letters[g - 1]);
  }
  // Numbers that are no group share the name of GROUP_Z, so the name does not tell them from a
  // real 0.
  struct Case {
    uint16_t group;
    const char* name;
  } cases[] = {{0xFFFF, "GROUP_X"}, {0, "GROUP_Z"},      {17, "GROUP_Z"},
               {0x8000, "GROUP_Z"}, {0xFFFE, "GROUP_Z"}};
  for (const Case& c : cases) {
    EXPECT_STREQ(Station(c.group, 0).QueryGroupName(), c.name) << c.group;
  }
}

TEST(TgtStnRecord, GenerationsByStationTypeId) {
  // The ids sit on both sides of the limits: 24 is the last of C and 25 the first of A, 39 the
  // last of A and 40 the first of B. E overlaps: it covers C and D and adds the single id 66.
  struct Case {
    uint16_t id;
    int a, b, c, d, e;
  } cases[] = {
      {0, 0, 0, 0, 0, 0},  {14, 0, 0, 0, 0, 0}, {15, 0, 0, 1, 0, 1}, {20, 0, 0, 1, 0, 1},
      {24, 0, 0, 1, 0, 1}, {25, 1, 0, 0, 0, 0}, {39, 1, 0, 0, 0, 0}, {40, 0, 1, 0, 0, 0},
      {63, 0, 1, 0, 0, 0}, {64, 0, 0, 0, 0, 0}, {65, 0, 0, 0, 0, 0}, {66, 0, 0, 0, 0, 1},
      {67, 0, 0, 0, 0, 0}, {80, 0, 0, 0, 0, 0}, {81, 0, 0, 0, 1, 1}, {85, 0, 0, 0, 1, 1},
      {88, 0, 0, 0, 1, 1}, {89, 0, 0, 0, 0, 0}, {0xFFFF, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ZelTgtStn stn = Station(kB, kFcs, 0, 0, c.id);
    EXPECT_EQ(stn.IsGenA(), c.a);
    EXPECT_EQ(stn.IsGenB(), c.b);
    EXPECT_EQ(stn.IsGenC(), c.c);
    EXPECT_EQ(stn.IsGenD(), c.d);
    EXPECT_EQ(stn.IsGenE(), c.e);
  }
}

// What &= and |= must leave in `result` when `self` was combined with `other`.
void ExpectMask(const ZelTgtStn& result, const ZelTgtStn& self, const ZelTgtStn& other,
                bool isAnd) {
  // A mask stands for no particular station, so its address, type id and type text are cleared.
  EXPECT_EQ(result.m_wDomainNo, 0);
  EXPECT_EQ(result.m_wStnNo, 0);
  EXPECT_EQ(result.m_wStnTypeId, 0);
  for (char c : result.m_szStnType) EXPECT_EQ(c, 0);
  // 0xFFFF is GROUP_X, the group that permits every HKU, so the elements in a mask are not cut
  // down by a group.
  EXPECT_EQ(result.m_wGroup, 0xFFFF);
  EXPECT_EQ(result.m_wSubGroup, 0xFFFF);
  EXPECT_EQ(result.m_lSriSerial, self.m_lSriSerial);
  // The 73 bytes are the 9 of the station name and the four 16-byte host names and addresses. The
  // check relies on these five fields lying next to each other in this order.
  EXPECT_EQ(std::memcmp(result.m_szStnName, self.m_szStnName, 9 + 4 * 16), 0);
  // The 16-bit words are widened to 32 bits on the way in, so one function serves the maps, the
  // flags and the data words.
  auto combine = [isAnd](uint32_t a, uint32_t b) { return isAnd ? (a & b) : (a | b); };
  EXPECT_EQ(result.m_dwDevMap, combine(self.m_dwDevMap, other.m_dwDevMap));
  EXPECT_EQ(result.m_dwFlags, combine(self.m_dwFlags, other.m_dwFlags));
  for (int i = 0; i < 68; ++i) {
    EXPECT_EQ(result.m_wData[i], combine(self.m_wData[i], other.m_wData[i])) << i;
  }
}

TEST(TgtStnRecord, SetOperatorsMakeElementMasks) {
  // The two seeds give different bytes, so that AND and OR have different results and a field
  // taken from the wrong operand is noticed.
  const ZelTgtStn a = Filled(5);
  const ZelTgtStn b = Filled(77);

  ZelTgtStn andResult = a & b;
  ExpectMask(andResult, a, b, true);
  ZelTgtStn orResult = a | b;
  ExpectMask(orResult, a, b, false);
  // The binary forms leave both operands alone.
  EXPECT_TRUE(SameBytes(a, Filled(5)));
  EXPECT_TRUE(SameBytes(b, Filled(77)));

  // The compound forms change their left operand, so they work on copies and a stays usable for
  // the second half.
  ZelTgtStn x = a;
  ZelTgtStn& ref = (x &= b);
  // The operators return the left operand itself, not a copy, which lets calls be chained.
  EXPECT_EQ(&ref, &x);
  EXPECT_TRUE(SameBytes(x, andResult));
  ZelTgtStn y = a;
  EXPECT_EQ(&(y |= b), &y);
  EXPECT_TRUE(SameBytes(y, orResult));
}

TEST(TgtStnRecord, MaskWithItselfKeepsElementBits) {
  const ZelTgtStn a = Filled(11);
  ZelTgtStn self = a;
  // Both operands are one object here, so the operator must not reset a field before it has read
  // it. A value combined with itself is unchanged, so the element bits have to survive.
  self &= self;
  // The comparison needs the untouched a, because self has already been overwritten.
  ExpectMask(self, a, a, true);
  ZelTgtStn self2 = a;
  self2 |= self2;
  ExpectMask(self2, a, a, false);
}

}  // namespace
