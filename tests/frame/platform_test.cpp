// The platform layer's clock, language, computer name and error texts.
#include <cstring>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "frame_test_util.h"
#include "platform/platform.h"

namespace {

namespace platform = zel::platform;

TEST(PlatformTest, LocalTimeAgreesWithTheRuntimeClock) {
  SYSTEMTIME st = {};
  platform::LocalTime(&st);
  const std::time_t now = std::time(nullptr);
  // The runtime's own broken-down local time; the fields compared change at most hourly.
  const std::tm expected = *std::localtime(&now);
  EXPECT_EQ(st.wYear, expected.tm_year + 1900);
  EXPECT_EQ(st.wMonth, expected.tm_mon + 1);
  EXPECT_EQ(st.wDay, expected.tm_mday);
  EXPECT_EQ(st.wDayOfWeek, expected.tm_wday);
  EXPECT_EQ(st.wHour, expected.tm_hour);
  EXPECT_LT(st.wMilliseconds, 1000);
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
