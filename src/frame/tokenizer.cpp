// Line helpers and the comma tokenizer. Tokens point into the working copy of the line; no
// memory is allocated per line.
#include "frame/tokenizer.h"

#include <cstring>

#include "frame/keywords.h"
#include "frame/parse_state.h"
#include "platform/platform.h"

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

void StripNewline(char* text) { StripNewlineOfLength(text, std::strlen(text)); }

size_t StripNewlineOfLength(char* text, size_t len) {
  if (len > 0 && text[len - 1] == '\n') text[--len] = '\0';
  // A CR LF line end read on a system that does not translate it, or a piece of a long line
  // cut just after a CR, must not leave a CR in any value.
  if (len > 0 && text[len - 1] == '\r') text[--len] = '\0';
  return len;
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

// The value of a field of digits, or false when the field holds anything else (an empty
// field is the number 0): IsDecimalText and DecimalValue in one pass.
bool TakeDecimal(const char* text, const char* end, int32_t* value) {
  // Nine digits cannot reach the limit: no test of it per digit.
  if (end - text <= 9) {
    int32_t v = 0;
    for (; text != end; ++text) {
      const uint32_t digit = static_cast<uint32_t>(static_cast<unsigned char>(*text) - '0');
      if (digit > 9) return false;
      v = v * 10 + static_cast<int32_t>(digit);
    }
    *value = v;
    return true;
  }
  int32_t v = 0;
  bool saturated = false;
  for (; text != end; ++text) {
    const int32_t digit = static_cast<unsigned char>(*text) - '0';
    if (digit < 0 || digit > 9) return false;
    if (!saturated && v > (kNumberLimit - digit) / 10) saturated = true;
    if (!saturated) v = v * 10 + digit;
  }
  *value = saturated ? kNumberLimit : v;
  return true;
}

// The eight characters at `p` as a little-endian number: one load.
uint64_t LoadLittle64(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, sizeof w);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  w = __builtin_bswap64(w);
#endif
  return w;
}

// The place (0 to 7) of the first comma among the characters of a LoadLittle64 result, or 8.
// A byte that is zero after the XOR sets its high bit in `zero`; bits above the first such
// byte may be wrong, the lowest one never is.
int FirstComma(uint64_t w) {
  const uint64_t x = w ^ 0x2C2C2C2C2C2C2C2Cull;
  const uint64_t zero = (x - 0x0101010101010101ull) & ~x & 0x8080808080808080ull;
  return zero != 0 ? __builtin_ctzll(zero) >> 3 : 8;
}

// The first `n` characters of a LoadLittle64 result, the rest zero.
uint64_t FirstBytes(uint64_t w, size_t n) {
  return n >= 8 ? w : w & ((static_cast<uint64_t>(1) << (8 * n)) - 1);
}

// SplitField at "," followed by ClassifyToken, for the tokenizer, which spends most of a
// load here: the same bytes are left in the line and the same token is made, but the field
// is read once and the parse state is not looked up for every field. `lineEnd` is the
// line's terminator, and the line holds no other. The next 16 characters (the rest of a
// shorter line, padded with zeros) are read in two loads that find the comma and give the
// keyword lookup its word; only a field longer than 15 characters is searched further.
// `readable` is the end of the buffer that holds the line, all of whose bytes may be read:
// when 16 bytes fit before it the rest of a short line is read in place and the bytes after
// the line are masked off, instead of being copied out first.
char* TakeField(char* field, char* lineEnd, const char* readable, TokenItem* item) {
  char* text = field;
  // Both blanks sort below every printing character: one test passes most fields.
  if (static_cast<unsigned char>(*text) <= ' ') {
    while (IsBlank(*text)) ++text;
  }
  const size_t rest = static_cast<size_t>(lineEnd - text);
  uint64_t low;
  uint64_t high;
  if (rest >= 16) {
    low = LoadLittle64(text);
    high = LoadLittle64(text + 8);
  } else if (readable - text >= 16) {
    low = FirstBytes(LoadLittle64(text), rest);
    high = rest > 8 ? FirstBytes(LoadLittle64(text + 8), rest - 8) : 0;
  } else {
    char tail[16] = {};
    std::memcpy(tail, text, rest);
    low = LoadLittle64(tail);
    high = LoadLittle64(tail + 8);
  }
  int at = FirstComma(low);
  if (at == 8) at += FirstComma(high);
  // The padding holds no comma, so a comma found lies in the line.
  char* comma = nullptr;
  if (at < 16) {
    comma = text + at;
  } else if (rest > 16) {
    comma = const_cast<char*>(platform::FindByte(text + 16, ',', rest - 16));
  }
  char* end = comma != nullptr ? comma : lineEnd;
  char* next = nullptr;
  if (comma != nullptr) {
    *comma = '\0';
    next = comma + 1;
  }
  if (end > text && static_cast<unsigned char>(end[-1]) <= ' ') {
    while (end > text && IsBlank(end[-1])) *--end = '\0';
  }
  item->m_pszText = text;
  const size_t length = static_cast<size_t>(end - text);
  // A field of up to 16 characters lies whole in the two loads. No keyword starts with a
  // digit (checked where the keywords are defined), so numbers skip the lookup.
  const bool digitFirst = static_cast<unsigned>(static_cast<unsigned char>(*text) - '0') < 10u;
  const int32_t keyword =
      digitFirst ? kNoKeyword
      : length <= 16 ? FindKeywordOfPacked(FirstBytes(low, length),
                                           length > 8 ? FirstBytes(high, length - 8) : 0)
                     : FindKeywordOfLength(text, length);
  int32_t number = 0;
  if (keyword >= 0) {
    item->m_lKind = kTokKeyword;
    item->m_lValue = keyword;
  } else if (TakeDecimal(text, end, &number)) {
    item->m_lKind = kTokNumber;
    item->m_lValue = number;
  } else {
    item->m_lKind = kTokText;
    item->m_lValue = 0;
  }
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
  return TokenizeLineOfLength(CurrentParseState(), line, std::strlen(line));
}

namespace {

// The tokenizer proper: the line lies in a buffer that may be read up to `readable`.
int32_t TokenizeIn(ParseState& ps, char* line, size_t length, const char* readable) {
  TokenItem* tokens = ps.m_pTokens;
  ps.m_pWorkLine = line;
  char* const lineEnd = line + length;
  int32_t count = 0;
  char* next = line;
  // Fields after the 255th are dropped without a fault.
  do {
    next = TakeField(next, lineEnd, readable, &tokens[count++]);
  } while (next != nullptr && count < kMaxFields);
  // Where SplitField would go on: after the comma that ended the last field taken.
  ps.m_pSplitPos = next;
  tokens[count].m_lKind = kTokEnd;
  tokens[count].m_lValue = 0;
  tokens[count].m_pszText = nullptr;
  return 0;
}

}  // namespace

int32_t TokenizeLineOfLength(ParseState& ps, char* line, size_t length) {
  return TokenizeIn(ps, line, length, line + length + 1);  // the terminator is readable
}

int32_t TokenizeWorkLine(ParseState& ps, char* work, size_t length) {
  return TokenizeIn(ps, work, length, work + kLineSize);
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
