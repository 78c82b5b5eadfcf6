// The platform layer's clock, language, computer name and error texts.
#include <cstring>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "frame_test_util.h"
#include "platform/platform.h"

namespace {

namespace platform = zel::platform;
using frame_test::RuntimeLocalTime;

TEST(PlatformTest, LocalTimeAgreesWithTheRuntimeClock) {
  // The runtime's own broken-down local time; the fields compared change at most hourly, so
  // the clock is read on both sides of the library's reading and the check is repeated when
  // an hour turned in between.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::tm before = RuntimeLocalTime(std::time(nullptr));
    SYSTEMTIME st = {};
    platform::LocalTime(&st);
    if (RuntimeLocalTime(std::time(nullptr)).tm_hour != before.tm_hour) continue;
    EXPECT_EQ(st.wYear, before.tm_year + 1900);
    EXPECT_EQ(st.wMonth, before.tm_mon + 1);
    EXPECT_EQ(st.wDay, before.tm_mday);
    EXPECT_EQ(st.wDayOfWeek, before.tm_wday);
    EXPECT_EQ(st.wHour, before.tm_hour);
    EXPECT_LT(st.wMilliseconds, 1000);
    break;
  }
  platform::LocalTime(nullptr);
}

TEST(PlatformTest, LanguageFollowsTheUser) {
  const uint16_t lang = platform::UserDefaultLangId();
  EXPECT_EQ((lang & 0x3FF) == 0x11, zel_test::ExpectJapanese()) << std::hex << lang;
}

TEST(PlatformTest, ComputerNameIsTerminatedInTheBuffer) {
  char name[64];
  ASSERT_TRUE(platform::ComputerName(name, sizeof name));
  EXPECT_GT(std::strlen(name), 0u);
  EXPECT_FALSE(platform::ComputerName(nullptr, 16));
  EXPECT_FALSE(platform::ComputerName(name, 0));
}

TEST(PlatformTest, SystemErrorTextEndsWithALineBreak) {
  char text[256];
  ASSERT_TRUE(platform::SystemErrorText(2, text, sizeof text));  // file not found
  const std::string s = text;
  ASSERT_GT(s.size(), 1u);
  EXPECT_EQ(s.back(), '\n');
  char tiny[4];
  platform::SystemErrorText(2, tiny, sizeof tiny);
  EXPECT_LT(std::strlen(tiny), sizeof tiny);
}

}  // namespace
