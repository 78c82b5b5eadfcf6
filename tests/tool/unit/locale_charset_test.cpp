// The charset a locale's name says, for machines where the locale is not installed.
#include "zelcfg_toolkit/text/locale_charset.h"

#include <gtest/gtest.h>

namespace zelcfg_tool {
namespace {

TEST(CharsetOfLocaleName, NamesTheCodesetOfTheLocale) {
  const struct {
    const char* name;
    const char* charset;
  } cases[] = {
      {"ja_JP.UTF-8", "UTF-8"},       {"ja_JP.utf8", "UTF-8"},
      {"en_US.UTF-8@euro", "UTF-8"},  {"ja_JP.SJIS", "CP932"},
      {"ja_JP.Shift_JIS", "CP932"},   {"ja_JP.eucJP", "EUC-JP"},
      {"ja_JP.EUC-JP@cjk", "EUC-JP"}, {"de_DE.ISO-8859-15", "ISO-8859-15"},
      {"ja_JP", ""},                  {"C", ""},
      {"", ""},                       {"ja_JP.", ""},
      {"ja_JP.@x", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CharsetOfLocaleName(c.name), c.charset) << c.name;
}

}  // namespace
}  // namespace zelcfg_tool
