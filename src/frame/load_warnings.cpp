// The warnings of a load, formatted in the user's language and handed over as records.
#include "frame/load_warnings.h"

#include <cstdio>
#include <cstring>

#include "frame/cp932_text.h"
#include "frame/parse_state.h"
#include "frame/reporter.h"
#include "frame/tokenizer.h"

namespace zel {
namespace {

constexpr size_t kMessageSize = 1024;
// A message quoting two texts of up to 259 bytes each, decoded to UTF-8 (a byte that starts
// no character becomes four bytes).
constexpr size_t kQuotedSize = 1100;
constexpr size_t kLongMessageSize = 3 * kQuotedSize;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The 0-based column and text of a field of the current line, "" past its end.
int32_t ColumnOf(const TokenItem* at) {
  return at == nullptr || at->m_lKind == kTokEnd ? TokenColumn(nullptr) : TokenColumn(at);
}
const char* TextOf(const TokenItem* at) {
  return at == nullptr || at->m_lKind == kTokEnd || at->m_pszText == nullptr ? ""
                                                                              : at->m_pszText;
}

void Send(ZELFAULT& record, int32_t column, const char* field, const char* message,
          const char* messageUtf8) {
  ReportWarning(record, column, field, message, messageUtf8);
}

ZELFAULT Warning(int32_t code) {
  ZELFAULT w = {};
  w.lCode = code;
  return w;
}

// A warning whose message has no argument, or one number.
void SendPlain(int32_t code, int32_t column, const char* field, int32_t number) {
  char message[kMessageSize];
  char utf8[kMessageSize];
  std::snprintf(message, sizeof message, WarningTemplate(code, false), number);
  std::snprintf(utf8, sizeof utf8, WarningTemplate(code, true), number);
  ZELFAULT w = Warning(code);
  Send(w, column, field, message, utf8);
}

bool Wanted() { return WantsDetails(CurrentParseState()); }

}  // namespace

// The tests below come before the look at the thread's parse state: the parsers call them
// for every field of a detailed check, and most fields fit.
void WarnIfTextCut(const TokenItem* at, const char* source, const char* kept,
                   uint32_t capacity, TextField field) {
  if (source == nullptr || capacity == 0 || field == TextField::kUnread) return;
  size_t length = std::strlen(source);
  while (length > 0 && IsBlank(source[length - 1])) --length;
  if (length <= capacity - 1 || !Wanted()) return;
  const size_t keptLength = std::strlen(kept);
  char whole[kQuotedSize];
  const size_t wholeLength = WholeCharacterLength(kept, keptLength);
  std::snprintf(whole, sizeof whole, "%.*s", static_cast<int>(wholeLength), kept);
  const bool split = wholeLength < keptLength;
  char keptUtf8[kQuotedSize];
  char wholeUtf8[kQuotedSize];
  CopyAsUtf8(kept, keptUtf8, sizeof keptUtf8);
  CopyAsUtf8(whole, wholeUtf8, sizeof wholeUtf8);
  const int32_t size = static_cast<int32_t>(capacity - 1);
  char message[kLongMessageSize];
  char utf8[kLongMessageSize];
  // The same arguments for both templates: the plain one stops before the whole text.
  std::snprintf(message, sizeof message,
                split ? TextCutMidCharacterTemplate(false) : WarningTemplate(ZEL_WARN_TEXT_CUT, false),
                TextFieldName(field, false), size, kept, whole);
  std::snprintf(utf8, sizeof utf8,
                split ? TextCutMidCharacterTemplate(true) : WarningTemplate(ZEL_WARN_TEXT_CUT, true),
                TextFieldName(field, true), size, keptUtf8, wholeUtf8);
  ZELFAULT w = Warning(ZEL_WARN_TEXT_CUT);
  w.lLimit = size;
  w.pszKept = kept;
  w.pszKeptWhole = whole;
  // The field is the whole text as the file has it: a value that runs to the end of the
  // line is more than its first comma-separated field.
  Send(w, ColumnOf(at), source, message, utf8);
}

void WarnNotSaved(const TokenItem* at) {
  if (!Wanted()) return;
  char message[kMessageSize];
  char utf8[kMessageSize];
  char word[kMessageSize / 2];
  CopyAsUtf8(TextOf(at), word, sizeof word);
  std::snprintf(message, sizeof message, WarningTemplate(ZEL_WARN_NOT_SAVED, false),
                TextOf(at));
  std::snprintf(utf8, sizeof utf8, WarningTemplate(ZEL_WARN_NOT_SAVED, true), word);
  ZELFAULT w = Warning(ZEL_WARN_NOT_SAVED);
  Send(w, ColumnOf(at), TextOf(at), message, utf8);
}

void WarnUnitNotKept(const TokenItem* at, const char* unit) {
  if (!Wanted()) return;
  char message[kMessageSize];
  char utf8[kMessageSize];
  char word[kMessageSize / 4];
  CopyAsUtf8(unit, word, sizeof word);
  std::snprintf(message, sizeof message, WarningTemplate(ZEL_WARN_UNIT_NOT_KEPT, false), unit);
  std::snprintf(utf8, sizeof utf8, WarningTemplate(ZEL_WARN_UNIT_NOT_KEPT, true), word);
  ZELFAULT w = Warning(ZEL_WARN_UNIT_NOT_KEPT);
  Send(w, ColumnOf(at), TextOf(at), message, utf8);
}

void WarnFieldsIgnored(const TokenItem* at) {
  if (!Wanted() || at == nullptr || at->m_lKind == kTokEnd) return;
  SendPlain(ZEL_WARN_FIELDS_IGNORED, ColumnOf(at), TextOf(at), 0);
}

void WarnFieldsIgnoredFrom(const char* rest) {
  ParseState& ps = CurrentParseState();
  if (!WantsDetails(ps) || rest == nullptr || ps.m_pWorkLine == nullptr) return;
  const int32_t column = static_cast<int32_t>(rest - ps.m_pWorkLine);
  // The working copy still holds the rest unsplit; the record shows it from the line text.
  SendPlain(ZEL_WARN_FIELDS_IGNORED, column, ps.m_szLineText + column, 0);
}

void WarnLineSplit(int32_t length) {
  if (!Wanted()) return;
  SendPlain(ZEL_WARN_LINE_SPLIT, 0, "", length);
}

void WarnNumberChanged(const TokenItem* at, int32_t value) {
  if (!Wanted()) return;
  char message[kMessageSize];
  char utf8[kMessageSize];
  // A number field holds digits only, so it is the same in both encodings.
  std::snprintf(message, sizeof message, WarningTemplate(ZEL_WARN_NUMBER_CHANGED, false),
                TextOf(at), value);
  std::snprintf(utf8, sizeof utf8, WarningTemplate(ZEL_WARN_NUMBER_CHANGED, true), TextOf(at),
                value);
  ZELFAULT w = Warning(ZEL_WARN_NUMBER_CHANGED);
  Send(w, ColumnOf(at), TextOf(at), message, utf8);
}

void WarnValueNotUsed(const TokenItem* at, TextField field, const char* kept) {
  if (!Wanted()) return;
  char keptUtf8[kQuotedSize];
  CopyAsUtf8(kept, keptUtf8, sizeof keptUtf8);
  char message[kLongMessageSize];
  char utf8[kLongMessageSize];
  std::snprintf(message, sizeof message, WarningTemplate(ZEL_WARN_VALUE_NOT_USED, false),
                TextFieldName(field, false), kept);
  std::snprintf(utf8, sizeof utf8, WarningTemplate(ZEL_WARN_VALUE_NOT_USED, true),
                TextFieldName(field, true), keptUtf8);
  ZELFAULT w = Warning(ZEL_WARN_VALUE_NOT_USED);
  w.pszKept = kept;
  Send(w, ColumnOf(at), TextOf(at), message, utf8);
}

void WarnValueReplaced(const TokenItem* at, int32_t line) {
  if (!Wanted() || line == 0) return;
  char message[kMessageSize];
  char utf8[kMessageSize];
  std::snprintf(message, sizeof message, WarningTemplate(ZEL_WARN_VALUE_REPLACED, false), line);
  std::snprintf(utf8, sizeof utf8, WarningTemplate(ZEL_WARN_VALUE_REPLACED, true), line);
  ZELFAULT w = Warning(ZEL_WARN_VALUE_REPLACED);
  w.lRelatedLine = line;
  w.lRelatedKind = ZEL_RELATED_FIRST_DEFINITION;
  Send(w, ColumnOf(at), TextOf(at), message, utf8);
}

void WarnUtf8Bom() {
  if (!Wanted()) return;
  SendPlain(ZEL_WARN_UTF8_BOM, 0, "\xEF\xBB\xBF", 0);
}

void WarnWideEncoding(const char* encoding, Evidence evidence) {
  if (!Wanted()) return;
  char message[kMessageSize];
  char utf8[kMessageSize];
  std::snprintf(message, sizeof message, WarningTemplate(ZEL_WARN_WIDE_ENCODING, false),
                encoding, EvidenceName(evidence, false));
  std::snprintf(utf8, sizeof utf8, WarningTemplate(ZEL_WARN_WIDE_ENCODING, true), encoding,
                EvidenceName(evidence, true));
  ZELFAULT w = Warning(ZEL_WARN_WIDE_ENCODING);
  w.pszKept = encoding;
  Send(w, 0, "", message, utf8);
}

void WarnUtf8Text(int32_t column, size_t length) {
  ParseState& ps = CurrentParseState();
  if (!WantsDetails(ps)) return;
  char run[kLineSize];
  std::snprintf(run, sizeof run, "%.*s", static_cast<int>(length), ps.m_szLineText + column);
  SendPlain(ZEL_WARN_UTF8_TEXT, column, run, 0);
}

}  // namespace zel
