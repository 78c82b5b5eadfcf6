// Line helpers and the comma tokenizer. Tokens point into the working copy of the line; no
// memory is allocated per line.
#include "frame/tokenizer.h"

#include <cstring>

#include "frame/keywords.h"
#include "frame/parse_state.h"

namespace zel {

namespace {

constexpr int32_t kNumberLimit = 2147483647;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The white space of the C locale; other bytes below 0x80 end the blank prefix of a line.
bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Decimal digits to a number, saturating at 2147483647 as strtol does on a 32-bit long
// (a 64-bit long would not saturate there, so the conversion is done here).
int32_t DecimalValue(const char* text) {
  int32_t value = 0;
  for (; *text != '\0'; ++text) {
    const int32_t digit = *text - '0';
    if (value > (kNumberLimit - digit) / 10) return kNumberLimit;
    value = value * 10 + digit;
  }
  return value;
}

}  // namespace

void StripNewline(char* text) {
  size_t len = std::strlen(text);
  if (len > 0 && text[len - 1] == '\n') text[--len] = '\0';
  // A CR LF line end read on a system that does not translate it, or a piece of a long line
  // cut just after a CR, must not leave a CR in any value.
  if (len > 0 && text[len - 1] == '\r') text[len - 1] = '\0';
}

char* SkipBlanks(char* text) {
  if (text == nullptr) return nullptr;
  while (IsBlank(*text)) ++text;
  return text;
}

void TrimTrailingBlanks(char* text) {
  if (text == nullptr) return;
  size_t len = std::strlen(text);
  while (len > 0 && IsBlank(text[len - 1])) text[--len] = '\0';
}

int32_t IsDecimalText(const char* text) {
  for (; *text != '\0'; ++text) {
    if (*text < '0' || *text > '9') return 0;
  }
  return 1;
}

int32_t IsBlankOrCommentLine(const char* text) {
  for (;; ++text) {
    const unsigned char c = static_cast<unsigned char>(*text);
    if (c == '\0' || c == '#') return 1;
    if (c >= 0x80) return 0;
    if (!IsWhiteSpace(static_cast<char>(c))) return 0;
  }
}

// Unlike strtok, keeps the empty fields of "a,,b".
char* SplitField(char* text, const char* delims) {
  ParseState& ps = CurrentParseState();
  if (text == nullptr) {
    text = ps.m_pSplitPos;
    if (text == nullptr) return nullptr;
  }
  char* delim = std::strpbrk(text, delims);
  if (delim != nullptr) {
    *delim = '\0';
    ps.m_pSplitPos = delim + 1;
  } else {
    ps.m_pSplitPos = nullptr;
  }
  return text;
}

namespace {

// The kind and value of a trimmed field: the keyword `keyword` when it is one (not -1), else
// a decimal number when `decimal`, else text.
int32_t StoreKind(TokenItem* item, char* text, int32_t keyword, bool decimal) {
  item->m_pszText = text;
  if (keyword >= 0) {
    item->m_lKind = kTokKeyword;
    item->m_lValue = keyword;
  } else if (decimal) {
    item->m_lKind = kTokNumber;
    item->m_lValue = DecimalValue(text);
  } else {
    item->m_lKind = kTokText;
    item->m_lValue = 0;
  }
  return item->m_lKind;
}

// SplitField at "," followed by ClassifyToken, for the tokenizer, which spends most of a
// load here: the same bytes are left in the line and the same token is made, but the field
// is measured once (SplitField and the trimming would each measure it again) and the parse
// state is not looked up for every field.
char* TakeField(char* field, TokenItem* item) {
  char* text = SkipBlanks(field);
  char* end = text;
  while (*end != ',' && *end != '\0') ++end;
  char* next = nullptr;
  if (*end == ',') {
    *end = '\0';
    next = end + 1;
  }
  while (end > text && IsBlank(end[-1])) *--end = '\0';
  const int32_t keyword = FindKeywordOfLength(text, static_cast<size_t>(end - text));
  StoreKind(item, text, keyword, keyword < 0 && IsDecimalText(text) != 0);
  return next;
}

}  // namespace

int32_t ClassifyToken(char* field, TokenItem* item) {
  char* text = SkipBlanks(field);
  TrimTrailingBlanks(text);
  const int32_t keyword = FindKeyword(text);
  return StoreKind(item, text, keyword, keyword < 0 && IsDecimalText(text) != 0);
}

int32_t TokenizeLine(char* line) {
  ParseState& ps = CurrentParseState();
  TokenItem* tokens = ps.m_pTokens;
  ps.m_pWorkLine = line;
  int32_t count = 0;
  char* next = TakeField(line, &tokens[count++]);
  // Fields after the 255th are dropped without a fault.
  while (next != nullptr && count < kMaxFields) next = TakeField(next, &tokens[count++]);
  // Where SplitField would go on: after the comma that ended the last field taken.
  ps.m_pSplitPos = next;
  tokens[count].m_lKind = kTokEnd;
  tokens[count].m_lValue = 0;
  tokens[count].m_pszText = nullptr;
  return 0;
}

int32_t TokenColumn(const TokenItem* token) {
  const ParseState& ps = CurrentParseState();
  const int32_t lineLength = static_cast<int32_t>(std::strlen(ps.m_szLineText));
  if (token == nullptr || token->m_pszText == nullptr || ps.m_pWorkLine == nullptr)
    return lineLength;
  // A text that does not lie in the working copy (a token made up by a caller) has no
  // column of its own; the end of the line stands for it.
  const char* start = ps.m_pWorkLine;
  if (token->m_pszText < start || token->m_pszText > start + lineLength) return lineLength;
  return static_cast<int32_t>(token->m_pszText - start);
}

const char* RestOfLine(const TokenItem* token) {
  ParseState& ps = CurrentParseState();
  return ps.m_szLineText + TokenColumn(token);
}

}  // namespace zel
