// Counting and printing of line faults, and the end-of-file checks of the header lines.
//
// A fault report reads:
//   "C:\cfg\stn.txt"(12):Error Invalid Station Number.
//   STN,5,99,ABC,46,GROUP_B,SG_NNN,SG_NNN,SG_NNN,SG_NNN,FCS,DUAL_R
//   ------^
// The caret stands under the field the line parser was testing when it gave up.
#include "frame/reporter.h"

#include <cstdio>

#include "frame/messages.h"
#include "frame/parse_state.h"
#include "frame/result_codes.h"
#include "frame/tokenizer.h"

namespace zel {

namespace {

// The caret line: one "-" per column before the current token, then "^".
void WriteCaretLine(FILE* out, int32_t column) {
  for (int32_t i = 0; i < column; ++i) std::fputc('-', out);
  std::fputs("^\n", out);
}

// The column of the current token; the end marker (or no token) points past the line.
int32_t CaretColumn(const ParseState& ps) {
  const TokenItem* cur = ps.m_pCurToken;
  if (cur == nullptr || cur->m_lKind == kTokEnd) return TokenColumn(nullptr);
  return TokenColumn(cur);
}

void WriteFault(const ParseState& ps, int32_t code) {
  FILE* out = ps.m_pReport;
  const char* text = ParseMessage(code);
  if (text != nullptr) {
    std::fprintf(out, "\"%s\"(%d):Error %s\n", ps.m_szFileName, ps.m_lLineNo, text);
  } else {
    // Codes outside the parse table are not expected; never index past it.
    std::fprintf(out, "\"%s\"(%d):Error %d\n", ps.m_szFileName, ps.m_lLineNo, code);
  }
  if (ps.m_szLineText[0] == '\0') return;  // the end-of-file checks have no line to show
  std::fprintf(out, "%s\n", ps.m_szLineText);
  WriteCaretLine(out, CaretColumn(ps));
}

// Throws the end-of-file fault with no line to echo and the caret on the first token.
[[noreturn]] void ThrowEndOfFileFault(ParseState& ps, int32_t code) {
  ps.m_szLineText[0] = '\0';
  ps.m_pCurToken = ps.m_pFirstToken;
  throw ZelCfgErr{code};
}

}  // namespace

void ReportParseError(int32_t code) {
  if (code == 0) return;
  ParseState& ps = CurrentParseState();
  if (ps.m_pReport != nullptr) WriteFault(ps, code);
  ++ps.m_lResult;
}

void ReportOpenError(const char* path) {
  ParseState& ps = CurrentParseState();
  if (ps.m_pReport == nullptr) return;
  std::fprintf(ps.m_pReport, "Error : File Can't open. \"%s\"\n", path != nullptr ? path : "");
}

void CheckInfoSeen() {
  ParseState& ps = CurrentParseState();
  if (ps.m_lInfoCount == 0) ThrowEndOfFileFault(ps, parse::kInfoNotFound);
}

void CheckProjectSeen() {
  ParseState& ps = CurrentParseState();
  if (ps.m_lProjectCount == 0) ThrowEndOfFileFault(ps, parse::kProjectNotFound);
}

}  // namespace zel
