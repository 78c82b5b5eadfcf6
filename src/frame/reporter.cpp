// Counting and reporting of line faults. Every fault becomes a record (ZELFAULT) handed to
// the sink of the load; Examine's sink prints the system's text report from it:
//   "C:\cfg\stn.txt"(12):Error Invalid Station Number.
//   STN,5,99,ABC,46,GROUP_B,SG_NNN,SG_NNN,SG_NNN,SG_NNN,FCS,DUAL_R
//   ------^
// The caret stands under the field the line parser was testing when it gave up. A record
// for the text report fills only what that report prints; the details (UTF-8 message,
// suggestions, related line) are worked out only for other sinks.
#include "frame/reporter.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "frame/messages.h"
#include "frame/parse_state.h"
#include "frame/result_codes.h"
#include "frame/suggestions.h"
#include "frame/text_buffer.h"
#include "frame/tokenizer.h"

namespace zel {

namespace {

// The caret line: one "-" per column before the current token, then "^".
void WriteCaretLine(TextBuffer& out, int32_t column) {
  out.Repeat('-', column > 0 ? static_cast<size_t>(column) : 0).Text("^\n");
}

// The file, line and line text of a record on the current line; columns 0 and no text for
// the end-of-file checks, which have emptied the line text.
ZELFAULT RecordOnLine(const ParseState& ps, int32_t severity, int32_t code) {
  ZELFAULT f = {};
  f.lSeverity = severity;
  f.lCode = code;
  f.lLine = ps.m_lLineNo;
  f.pszFile = ps.m_szFileName;
  f.pszLineText = ps.m_szLineText;
  f.pszField = "";
  f.pszMessage = "";
  f.pszMessageUtf8 = "";
  f.pszKept = "";
  f.pszKeptWhole = "";
  return f;
}

// Places a record at the 0-based `column` of the current line with the field `field`.
void PlaceRecord(ZELFAULT& f, int32_t column, const char* field) {
  if (f.pszLineText[0] == '\0') return;  // a fault of the whole file
  f.lColumn = column + 1;
  f.lCaretColumn = column + 1;
  f.pszField = field;
  f.lEndColumn = f.lColumn + static_cast<int32_t>(std::strlen(field));
}

// The 0-based column of the current token in a line of `length` characters; the end marker,
// no token, or a token outside the line (made up by a caller) point past the line.
int32_t CaretColumn(const ParseState& ps, int32_t length) {
  const TokenItem* cur = ps.m_pCurToken;
  if (cur == nullptr || cur->m_lKind == kTokEnd || cur->m_pszText == nullptr ||
      ps.m_pWorkLine == nullptr)
    return length;
  const char* start = ps.m_pWorkLine;
  if (cur->m_pszText < start || cur->m_pszText > start + length) return length;
  return static_cast<int32_t>(cur->m_pszText - start);
}

// The field under the caret: the current token's text when it lies in the line, "" for the
// end marker or no token.
const char* CaretField(const ParseState& ps, int32_t column, int32_t length) {
  return column < length ? ps.m_pCurToken->m_pszText : "";
}

// What only a detailed sink receives: the UTF-8 message, the related line and suggestions.
void AddDetails(const ParseState& ps, ZELFAULT& f) {
  const char* utf8 = ParseMessageUtf8In(f.lCode, ps.m_bJapanese);
  f.pszMessageUtf8 = utf8 != nullptr ? utf8 : "";
  f.lRelatedLine = ps.m_lRelatedLine;
  f.lRelatedKind = ps.m_lRelatedKind;
  if (f.pszField[0] != '\0' || f.lCode == parse::kWrongKeyword) {
    f.dwSuggestionCount = SuggestKeywords(ps, f.lCode, f.pszField, f.apszSuggestions);
  }
}

}  // namespace

bool WantsDetails(const ParseState& ps) { return ps.m_bDetailed; }

void ZEL_STDCALL WriteFaultText(const ZELFAULT* f, void* context) {
  if (f->lSeverity != ZEL_SEVERITY_ERROR) return;
  // The faults are put together in the examination's buffer, which reaches the stream in
  // large pieces.
  TextBuffer& out = *static_cast<TextBuffer*>(context);
  out.Char('"').Text(f->pszFile).Text("\"(").Int(f->lLine).Text("):Error ");
  if (f->pszMessage[0] != '\0') {
    out.Text(f->pszMessage);
  } else {
    // Codes outside the parse table are not expected; never index past it.
    out.Int(f->lCode);
  }
  out.Char('\n');
  if (f->pszLineText[0] == '\0') return;  // the end-of-file checks have no line to show
  out.Text(f->pszLineText).Char('\n');
  WriteCaretLine(out, f->lCaretColumn - 1);
}

void ReportParseError(int32_t code) {
  if (code == 0) return;
  ParseState& ps = CurrentParseState();
  // The count stays at its largest value rather than wrap round to "no fault".
  if (ps.m_lResult < INT32_MAX) ++ps.m_lResult;
  if (ps.m_pfnSink == nullptr) return;
  ZELFAULT f = RecordOnLine(ps, ZEL_SEVERITY_ERROR, code);
  const char* text = ParseMessageIn(code, ps.m_bJapanese);
  if (text != nullptr) f.pszMessage = text;
  if (f.pszLineText[0] != '\0') {
    const int32_t length = static_cast<int32_t>(std::strlen(ps.m_szLineText));
    const int32_t column = CaretColumn(ps, length);
    f.lCaretColumn = column + 1;
    // The text report prints only the caret; the field is placed for the other sinks.
    if (ps.m_bDetailed) PlaceRecord(f, column, CaretField(ps, column, length));
  }
  if (ps.m_bDetailed) AddDetails(ps, f);
  ps.m_pfnSink(&f, ps.m_pSinkContext);
}

void ReportWarning(ZELFAULT& record, int32_t column, const char* field, const char* message,
                   const char* messageUtf8) {
  ParseState& ps = CurrentParseState();
  if (ps.m_pfnSink == nullptr || !ps.m_bDetailed) return;
  ZELFAULT f = RecordOnLine(ps, ZEL_SEVERITY_WARNING, record.lCode);
  PlaceRecord(f, column, field);
  f.pszMessage = message;
  f.pszMessageUtf8 = messageUtf8;
  f.lRelatedLine = record.lRelatedLine;
  f.lRelatedKind = record.lRelatedKind;
  f.lLimit = record.lLimit;
  f.pszKept = record.pszKept != nullptr ? record.pszKept : "";
  f.dwSuggestionCount = record.dwSuggestionCount;
  for (uint32_t i = 0; i < record.dwSuggestionCount && i < ZEL_MAX_SUGGESTIONS; ++i)
    f.apszSuggestions[i] = record.apszSuggestions[i];
  f.pszKeptWhole = record.pszKeptWhole != nullptr ? record.pszKeptWhole : "";
  ps.m_pfnSink(&f, ps.m_pSinkContext);
}

void ReportOpenError(const char* path) {
  ParseState& ps = CurrentParseState();
  if (ps.m_pfnSink != WriteFaultText) return;
  static_cast<TextBuffer*>(ps.m_pSinkContext)
      ->Text("Error : File Can't open. \"")
      .Text(path != nullptr ? path : "")
      .Text("\"\n");
}

namespace {

// Throws the end-of-file fault with no line to echo and the caret on the first token.
[[noreturn]] void ThrowEndOfFileFault(ParseState& ps, int32_t code) {
  ps.m_szLineText[0] = '\0';
  ps.m_pCurToken = ps.m_pFirstToken;
  ps.m_lRelatedLine = 0;
  ps.m_lRelatedKind = ZEL_RELATED_NONE;
  throw ZelCfgErr{code};
}

}  // namespace

void CheckInfoSeen() {
  ParseState& ps = CurrentParseState();
  if (ps.m_lInfoCount == 0) ThrowEndOfFileFault(ps, parse::kInfoNotFound);
}

void CheckProjectSeen() {
  ParseState& ps = CurrentParseState();
  if (ps.m_lProjectCount == 0) ThrowEndOfFileFault(ps, parse::kProjectNotFound);
}

}  // namespace zel
