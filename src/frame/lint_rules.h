// The message templates of the lint rules (ZEL_WARN_DUPLICATE_STATION_NAME and after); their
// descriptions are rows of the code table (ZelCodeInfo).
#ifndef ZELCFG_FRAME_LINT_RULES_H_
#define ZELCFG_FRAME_LINT_RULES_H_

#include <cstdint>

#include "zelcfg_faults.h"

namespace zel {

struct LintRule {
  int32_t m_lCode;                // ZEL_WARN_...
  bool m_bText;                   // the templates take a text before their numbers
  const char* m_pszEnglish;
  const char* m_pszJapanese;      // Shift-JIS
  const char* m_pszJapaneseUtf8;
};

// The row of lint rule `code`, or null.
const LintRule* FindLintRule(int32_t code);
// The rows, in code order.
const LintRule* LintRulesBegin();
const LintRule* LintRulesEnd();
// The rule's message template in the user's language, as the library's bytes or UTF-8.
const char* LintTemplate(const LintRule& rule, bool utf8);

}  // namespace zel

#endif  // ZELCFG_FRAME_LINT_RULES_H_
