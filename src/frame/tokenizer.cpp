// Line helpers and the comma tokenizer. Tokens point into the working copy of the line; no
// memory is allocated per line.
#include "frame/tokenizer.h"

#include <algorithm>
#include <cstring>

#include "frame/keywords.h"
#include "frame/parse_state.h"
#include "platform/byte_masks.h"
#include "platform/inlining.h"

namespace zel {

namespace {

constexpr int32_t kNumberLimit = 2147483647;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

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

constexpr int32_t kNotDecimal = -1;  // below every value a field of digits can have

// DecimalOrNot of a field of ten digits or more, which may reach the limit.
ZEL_NOINLINE int32_t LongDecimalOrNot(const char* text, const char* end) {
  int32_t v = 0;
  bool saturated = false;
  for (; text != end; ++text) {
    const int32_t digit = static_cast<unsigned char>(*text) - '0';
    if (digit < 0 || digit > 9) return kNotDecimal;
    if (!saturated && v > (kNumberLimit - digit) / 10) saturated = true;
    if (!saturated) v = v * 10 + digit;
  }
  return saturated ? kNumberLimit : v;
}

// The value of a field of digits, or kNotDecimal when the field holds anything else (an
// empty field is the number 0): IsDecimalText and DecimalValue in one pass.
ZEL_ALWAYS_INLINE int32_t DecimalOrNot(const char* text, const char* end) {
  // Nine digits cannot reach the limit: no test of it per digit.
  if (end - text > 9) return LongDecimalOrNot(text, end);
  int32_t v = 0;
  for (; text != end; ++text) {
    const uint32_t digit = static_cast<uint32_t>(static_cast<unsigned char>(*text) - '0');
    if (digit > 9) return kNotDecimal;
    v = v * 10 + static_cast<int32_t>(digit);
  }
  return v;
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

// The first `n` (at most 8) characters of a LoadLittle64 result, the rest zero.
uint64_t FirstBytes(uint64_t w, size_t n) {
  static constexpr uint64_t kKept[9] = {
      0, 0xFFull, 0xFFFFull, 0xFFFFFFull, 0xFFFFFFFFull, 0xFFFFFFFFFFull, 0xFFFFFFFFFFFFull,
      0xFFFFFFFFFFFFFFull, 0xFFFFFFFFFFFFFFFFull};
  return w & kKept[n];
}

// FindKeyword of a word of at most 16 characters at `from`, all 16 of which may be read:
// one or two loads, the bytes after the word masked off.
ZEL_ALWAYS_INLINE int32_t LookUpPacked(const char* from, size_t length) {
  if (length <= 8) return FindKeywordOfPacked(FirstBytes(LoadLittle64(from), length), 0);
  return FindKeywordOfPacked(LoadLittle64(from), FirstBytes(LoadLittle64(from + 8), length - 8));
}

// LookUpPacked of a word that lies too near the end of what may be read: copied out first.
ZEL_NOINLINE int32_t LookUpNearEnd(const char* text, size_t length) {
  char tail[16] = {};
  std::memcpy(tail, text, length);
  return LookUpPacked(tail, length);
}

// FindKeyword of the `length` characters of a field at `text`. All bytes before `readable`
// may be read; with kRoomAfter, 16 bytes after the line's end are known to be among them.
template <bool kRoomAfter>
ZEL_ALWAYS_INLINE int32_t LookUpField(const char* text, size_t length, const char* readable) {
  if (length > 16) return FindKeywordOfLength(text, length);
  if (!kRoomAfter && readable - text < 16) return LookUpNearEnd(text, length);
  return LookUpPacked(text, length);
}

// The field from `field` to `end`, its comma or the line's terminator, made a token: the
// same bytes are left in the line and the same token is made as by SplitField at ","
// followed by ClassifyToken, but in one pass over the field and with no look-up of the parse
// state. The zero bytes are written only after the field has been read: a load of the field
// that overlapped a byte just written would wait for that store to complete. kPlain: the
// line holds no blank, and 16 bytes after its end may be read.
template <bool kPlain>
ZEL_ALWAYS_INLINE void TakeField(char* field, char* end, const char* readable,
                                 TokenItem* item) {
  char* text = field;
  char* last = end;  // after the field's last character that is no blank
  if (!kPlain) {
    // Both blanks sort below every printing character: one test passes most fields.
    if (static_cast<unsigned char>(*text) <= ' ') {
      while (IsBlank(*text)) ++text;
    }
    if (last > text && static_cast<unsigned char>(last[-1]) <= ' ') {
      while (last > text && IsBlank(last[-1])) --last;
    }
  }
  item->m_pszText = text;
  const size_t length = static_cast<size_t>(last - text);
  // No keyword starts with a digit (checked where the keywords are defined), so numbers
  // skip the look-up, and a field that starts with no digit is a number only when empty.
  int32_t kind = kTokText;
  int32_t value = 0;
  if (static_cast<unsigned>(static_cast<unsigned char>(*text) - '0') < 10u) {
    const int32_t number = DecimalOrNot(text, last);
    if (number != kNotDecimal) {
      kind = kTokNumber;
      value = number;
    }
  } else {
    const int32_t keyword = LookUpField<kPlain>(text, length, readable);
    if (keyword >= 0) {
      kind = kTokKeyword;
      value = keyword;
    } else if (length == 0) {
      kind = kTokNumber;
    }
  }
  item->m_lKind = kind;
  item->m_lValue = value;
  if (!kPlain) {
    while (last != end) *last++ = '\0';  // the trailing blanks
  }
  *end = '\0';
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

// Ends the token array after `count` tokens; `next` is where SplitField would go on: after
// the comma that ended the last field taken, or null when the line ended.
void EndTokens(ParseState& ps, TokenItem* tokens, int32_t count, char* next) {
  ps.m_pSplitPos = next;
  tokens[count].m_lKind = kTokEnd;
  tokens[count].m_lValue = 0;
  tokens[count].m_pszText = nullptr;
}

// The commas of a line, a machine word's bits of them per run of characters, found before
// any field is taken so that no field waits for the search of the one before it.
struct LineCommas {
  platform::MaskWord runs[(kLineSize + platform::kMaskedBytes - 1) / platform::kMaskedBytes];
  bool blanks;  // whether the line holds a space or a tab
};

void FindCommas(const char* line, size_t length, const char* readable, LineCommas* commas) {
  commas->blanks = false;
  for (size_t base = 0; base < length; base += platform::kMaskedBytes) {
    commas->runs[base / platform::kMaskedBytes] = platform::ByteMaskAndAnyBefore(
        line + base, ',', ' ', '\t', std::min(platform::kMaskedBytes, length - base), readable,
        &commas->blanks);
  }
}

// Whether the line of `length` characters whose commas were found holds fewer than
// kMaxFields commas: a shorter line cannot hold as many, a longer one has them counted.
bool HasFewCommas(const LineCommas& found, size_t length) {
  if (length < static_cast<size_t>(kMaxFields)) return true;
  int commas = 0;
  for (size_t run = 0; run * platform::kMaskedBytes < length; ++run)
    commas += platform::CountSetBits(found.runs[run]);
  return commas < kMaxFields;
}

// The tokens of a line that lies in a buffer that may be read up to `readable`, its commas
// found. kPlain: the line holds no blank, 16 bytes after its end may be read, and it holds
// fewer than kMaxFields commas; most lines of a file are such, and their fields are taken
// without the tests that the others need.
template <bool kPlain>
void TakeFields(ParseState& ps, char* line, size_t length, const char* readable,
                const LineCommas& found) {
  TokenItem* tokens = ps.m_pTokens;
  int32_t count = 0;
  char* field = line;
  for (size_t base = 0; base < length; base += platform::kMaskedBytes) {
    char* const run = line + base;
    platform::MaskWord commas = found.runs[base / platform::kMaskedBytes];
    while (commas != 0) {
      char* const comma = run + platform::LowestSetBit(commas);
      commas &= commas - 1;
      TakeField<kPlain>(field, comma, readable, &tokens[count++]);
      field = comma + 1;
      // Fields after the 255th are dropped without a fault.
      if (!kPlain && count == kMaxFields) {
        EndTokens(ps, tokens, count, field);
        return;
      }
    }
  }
  TakeField<kPlain>(field, line + length, readable, &tokens[count++]);
  EndTokens(ps, tokens, count, nullptr);
}

// The tokenizer proper: the line lies in a buffer that may be read up to `readable`. The
// pending text of the line (the driver's, which is `line`) is copied before its fields are
// taken unless they are taken plain, which changes only its commas (see LineText).
int32_t TokenizeIn(ParseState& ps, char* line, size_t length, const char* readable) {
  ps.m_pWorkLine = line;
  ps.m_pWorkLineEnd = line + length;
  LineCommas commas;
  FindCommas(line, length, readable, &commas);
  if (!commas.blanks && readable - (line + length) >= 16 && HasFewCommas(commas, length)) {
    TakeFields<true>(ps, line, length, readable, commas);
  } else {
    if (ps.m_bLineTextPending) LineText(ps);
    TakeFields<false>(ps, line, length, readable, commas);
  }
  return 0;
}

}  // namespace

int32_t TokenizeLineOfLength(ParseState& ps, char* line, size_t length) {
  return TokenizeIn(ps, line, length, line + length + 1);  // the terminator is readable
}

int32_t TokenizeLineBefore(ParseState& ps, char* line, size_t length, const char* readable) {
  return TokenizeIn(ps, line, length, readable);
}

namespace {

// Turns every zero byte of the `length` characters at `text` into a comma, eight at a time.
// Per byte exact: the high bit of each is set aside before the sum, so no carry crosses into
// the next byte.
void ZerosToCommas(char* text, size_t length) {
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  constexpr uint64_t kHigh = 0x8080808080808080ull;
  size_t at = 0;
  for (; at + sizeof(uint64_t) <= length; at += sizeof(uint64_t)) {
    uint64_t w;
    std::memcpy(&w, text + at, sizeof w);
    const uint64_t nonzero = (((w & kLow7) + kLow7) | w) & kHigh;
    w |= ((nonzero ^ kHigh) >> 7) * static_cast<uint64_t>(',');
    std::memcpy(text + at, &w, sizeof w);
  }
  for (; at < length; ++at) {
    if (text[at] == '\0') text[at] = ',';
  }
}

}  // namespace

const char* LineText(ParseState& ps) {
  if (ps.m_bLineTextPending) {
    // A line holds no zero byte before its end; the only ones there are the plain
    // tokenizer's, each in place of a comma.
    const size_t length = static_cast<size_t>(ps.m_pWorkLineEnd - ps.m_pWorkLine);
    std::memcpy(ps.m_szLineText, ps.m_pWorkLine, length);
    ps.m_szLineText[length] = '\0';
    ZerosToCommas(ps.m_szLineText, length);
    ps.m_bLineTextPending = false;
  }
  return ps.m_szLineText;
}

int32_t TokenColumn(const TokenItem* token) {
  ParseState& ps = CurrentParseState();
  // A token of the working copy has its column by subtraction; the work line and the line
  // text hold the same characters.
  const char* start = ps.m_pWorkLine;
  if (token != nullptr && token->m_pszText != nullptr && start != nullptr &&
      token->m_pszText >= start && token->m_pszText <= ps.m_pWorkLineEnd)
    return static_cast<int32_t>(token->m_pszText - start);
  // No token, or a text that does not lie in the working copy (a token made up by a
  // caller): the end of the line stands for it.
  return static_cast<int32_t>(std::strlen(LineText(ps)));
}

const char* RestOfLine(const TokenItem* token) {
  ParseState& ps = CurrentParseState();
  const int32_t column = TokenColumn(token);
  return LineText(ps) + column;
}

}  // namespace zel
