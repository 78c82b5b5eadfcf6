// The two Japanese copies of the warning texts (Shift-JIS and UTF-8) say the same: each
// Shift-JIS text, converted by the system's converter, is its UTF-8 copy. English texts are
// the same in both.
#include <iconv.h>

#include <string>

#include <gtest/gtest.h>

#include "frame/lint_rules.h"
#include "frame/warning_messages.h"
#include "support/test_files.h"
#include "zelcfg.h"

namespace {

std::string Cp932ToUtf8(const std::string& text) {
  iconv_t cd = iconv_open("UTF-8", "CP932");
  // iconv_open signals failure with -1 cast to its handle type, not with null. ADD_FAILURE doesn't
  // stop the test, so the caller goes on to compare an empty string.
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    ADD_FAILURE() << "no CP932 converter";
    return std::string();
  }
  std::string in = text;
  // A half-width katakana grows from one byte to three and a two-byte character needs at most
  // three, so three times the input always fits; the extra byte keeps the buffer non-empty for
  // empty text.
  std::string out(text.size() * 3 + 1, '\0');
  char* inPtr = in.data();
  size_t inLeft = in.size();
  char* outPtr = out.data();
  size_t outLeft = out.size();
  const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  EXPECT_NE(rc, static_cast<size_t>(-1)) << "not Shift-JIS: " << text;
  // Cuts the unused tail; after a failed conversion the part converted so far remains.
  out.resize(out.size() - outLeft);
  return out;
}

TEST(WarningTextsTest, BothEncodingsSayTheSame) {
  int32_t code = ZEL_WARN_TEXT_CUT;
  for (; zel::WarningTemplate(code, false) != nullptr; ++code) {
    SCOPED_TRACE(code);
    EXPECT_EQ(Cp932ToUtf8(zel::WarningTemplate(code, false)), zel::WarningTemplate(code, true));
  }
  // The loop stops at the first code without a text, so a gap in the numbering would end it early
  // and show here.
  EXPECT_EQ(code, ZEL_WARN_UTF8_TEXT + 1);
  EXPECT_EQ(zel::WarningTemplate(0, false), nullptr);
  EXPECT_EQ(zel::WarningTemplate(code, true), nullptr);
  EXPECT_EQ(Cp932ToUtf8(zel::TextCutMidCharacterTemplate(false)),
            zel::TextCutMidCharacterTemplate(true));
  for (zel::Evidence e : {zel::Evidence::kByteOrderMark, zel::Evidence::kZeroBytes})
    EXPECT_EQ(Cp932ToUtf8(zel::EvidenceName(e, false)), zel::EvidenceName(e, true));
  // Fields numbered after kInfoText would go uncompared unless this bound moves.
  for (int32_t f = 0; f <= static_cast<int32_t>(zel::TextField::kInfoText); ++f) {
    const zel::TextField field = static_cast<zel::TextField>(f);
    EXPECT_EQ(Cp932ToUtf8(zel::TextFieldName(field, false)), zel::TextFieldName(field, true));
  }
  for (const zel::LintRule* rule = zel::LintRulesBegin(); rule != zel::LintRulesEnd(); ++rule) {
    SCOPED_TRACE(rule->m_lCode);
    EXPECT_EQ(Cp932ToUtf8(rule->m_pszJapanese), rule->m_pszJapaneseUtf8);
  }
}

}  // namespace
