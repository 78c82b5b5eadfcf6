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
#include "frame/text_buffer.h"
#include "frame/tokenizer.h"

namespace zel {

namespace {

// The caret line: one "-" per column before the current token, then "^".
void WriteCaretLine(TextBuffer& out, int32_t column) {
  out.Repeat('-', column > 0 ? static_cast<size_t>(column) : 0).Text("^\n");
}

// The column of the current token; the end marker (or no token) points past the line.
int32_t CaretColumn(const ParseState& ps) {
  const TokenItem* cur = ps.m_pCurToken;
  if (cur == nullptr || cur->m_lKind == kTokEnd) return TokenColumn(nullptr);
  return TokenColumn(cur);
}

// The fault is put together in memory and written in one piece.
void WriteFault(const ParseState& ps, int32_t code) {
  TextBuffer out(ps.m_pReport);
  const char* text = ParseMessage(code);
  out.Char('"').Text(ps.m_szFileName).Text("\"(").Int(ps.m_lLineNo).Text("):Error ");
  if (text != nullptr) {
    out.Text(text);
  } else {
    // Codes outside the parse table are not expected; never index past it.
    out.Int(code);
  }
  out.Char('\n');
  if (ps.m_szLineText[0] == '\0') return;  // the end-of-file checks have no line to show
  out.Text(ps.m_szLineText).Char('\n');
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
