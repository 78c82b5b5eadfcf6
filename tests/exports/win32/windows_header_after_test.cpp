// A Windows caller that includes <windows.h> after zelcfg.h gets the whole of it (zelcfg.h
// does not make it the lean one) and still keeps std::min and std::max.
#include "zelcfg.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(HeaderMacros, WindowsHeaderIncludedLaterIsWhole) {
  // SHELLEXECUTEINFOA comes from <shellapi.h>, which WIN32_LEAN_AND_MEAN leaves out.
  EXPECT_GT(sizeof(SHELLEXECUTEINFOA), 0u);
  EXPECT_EQ(std::max(1, 2), 2);
}

}  // namespace
