// Pointers that are not null but cannot be written are refused with -2 by the system's
// pointer probes; nothing is written through them.
#include <gtest/gtest.h>

#include "../model_test_util.h"

namespace {

using namespace model_test;

int* const kBadInt = reinterpret_cast<int*>(0x10);
uint32_t* const kBadUint = reinterpret_cast<uint32_t*>(0x10);
ZELELEMENTSCOUNT* const kBadCounts = reinterpret_cast<ZELELEMENTSCOUNT*>(0x10);

TEST(BadPointers, ElementOperationsRefuseUnwritablePointers) {
  ZelTgtStn stn = Station(kX, 0, 0, 0x1FFFFF);
  stn.SetEditableElements(1);
  EXPECT_EQ(stn.QueryElement(0, 40, kBadInt), -2);
  EXPECT_EQ(stn.QueryElement(40, kBadInt), -2);
  int hku = -1;
  uint32_t element = 0xFFFFFFFF;
  EXPECT_EQ(stn.FindNextElement(kBadInt, &element), -2);
  EXPECT_EQ(stn.FindNextElement(&hku, kBadUint), -2);
  EXPECT_EQ(stn.QueryElementsCount(0, kBadCounts), -2);
  // A string that cannot be read leaves a text field unchanged.
  stn.SetStnName("NAME");
  stn.SetStnName(reinterpret_cast<const char*>(0x10));
  EXPECT_STREQ(stn.StnName(), "NAME");
}

}  // namespace
