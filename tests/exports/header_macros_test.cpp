// A caller that includes zelcfg.h first keeps the standard library's min and max: the header
// must not bring the Windows min and max macros, which turn std::min(a, b) into a syntax
// error. This file compiling is most of the test.
#include "zelcfg.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(HeaderMacros, StdMinAndMaxStayFunctions) {
  EXPECT_EQ(std::min(3, 4), 3);
  EXPECT_EQ(std::max<uint16_t>(3, 4), 4);
  EXPECT_EQ((std::min)(ZEL_UNIT_HKU0, ZEL_UNIT_HKU3), ZEL_UNIT_HKU0);
}

}  // namespace
