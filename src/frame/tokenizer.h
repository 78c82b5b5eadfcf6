// Line reading helpers and the comma tokenizer of the configuration files.
#ifndef ZELCFG_FRAME_TOKENIZER_H_
#define ZELCFG_FRAME_TOKENIZER_H_

#include <cstddef>
#include <cstdint>

#include "zelcfg.h"

namespace zel {

struct ParseState;

// Token kinds.
enum TokenKind : int32_t { kTokText = 0, kTokEnd = 1, kTokKeyword = 2, kTokNumber = 3 };

void StripNewline(char* text);

// StripNewline of a text of `length` characters; returns the length left. Inline, like
// IsBlankOrCommentLine: the load driver asks both of every line.
inline size_t StripNewlineOfLength(char* text, size_t length) {
  if (length > 0 && text[length - 1] == '\n') text[--length] = '\0';
  // A CR LF line end read on a system that does not translate it, or a piece of a long line
  // cut just after a CR, must not leave a CR in any value.
  if (length > 0 && text[length - 1] == '\r') text[--length] = '\0';
  return length;
}

char* SkipBlanks(char* text);
void TrimTrailingBlanks(char* text);
int32_t IsDecimalText(const char* text);

// 1 when the line holds nothing but the white space of the C locale, up to its end or a "#";
// any other byte below 0x80 and every byte from 0x80 make it a line to read.
inline int32_t IsBlankOrCommentLine(const char* text) {
  for (;; ++text) {
    const unsigned char c = static_cast<unsigned char>(*text);
    if (c == '\0' || c == '#') return 1;
    if (c != ' ' && c != '\t' && c != '\n' && c != '\v' && c != '\f' && c != '\r') return 0;
  }
}
char* SplitField(char* text, const char* delims);
int32_t ClassifyToken(char* field, TokenItem* item);
// Fills the calling thread's token array from the working copy of a line; returns 0.
int32_t TokenizeLine(char* line);
// TokenizeLine of a line of `length` characters (its terminator at line[length]) into the
// token array of `ps`, the calling thread's parse state: for the load driver, which holds
// both already.
int32_t TokenizeLineOfLength(ParseState& ps, char* line, size_t length);
// TokenizeLineOfLength of a line in a buffer all of whose bytes before `readable` hold a
// value and may be read (at least the line and its terminator): the load driver's working
// copy, cleared once per load, or its read block. The bytes after the line are read where
// that spares copying the end of the line out first.
int32_t TokenizeLineBefore(ParseState& ps, char* line, size_t length, const char* readable);
// The current line's text (m_szLineText), copied from the working copy first when that was
// left pending.
const char* LineText(ParseState& ps);
// The 0-based column of a token in the current line.
int32_t TokenColumn(const TokenItem* token);
// The line text from the token's column to its end, commas included.
const char* RestOfLine(const TokenItem* token);

}  // namespace zel

#endif  // ZELCFG_FRAME_TOKENIZER_H_
