// The line handlers of the station list file.
#include <cstring>
#include <new>

#include "frame/fault_links.h"
#include "frame/field_copy.h"
#include "frame/keywords.h"
#include "frame/load_driver.h"
#include "frame/load_warnings.h"
#include "frame/parse_state.h"
#include "frame/reporter.h"
#include "frame/result_codes.h"
#include "frame/suggestions.h"
#include "model/bus_numbers.h"
#include "frame/tokenizer.h"
#include "stnlist/heap_text.h"
#include "stnlist/list_load_index.h"
#include "stnlist/loaded_station_lines.h"
#include "tgtfile/station_parsers.h"
#include "zelcfg.h"

namespace {

namespace parse = zel::parse;

constexpr int32_t kNewestVersion = 5;
constexpr int kTimeFields = 16;   // two times of eight parts on the INFO line

// Field `k` of the line, or the end marker when the line ends before it. The field becomes
// the error caret, so that a fault found in it is marked under it.
TokenItem* Field(zel::ParseState& ps, TokenItem* tokens, int k) {
  TokenItem* t = tokens;
  for (int i = 0; i < k && t->m_lKind != zel::kTokEnd; ++i) ++t;
  ps.m_pCurToken = t;
  return t;
}

// Field of the calling thread's parse state, for the lines that are few in a file; the
// station line, which reads many fields, finds the state once and hands it down.
TokenItem* Field(TokenItem* tokens, int k) { return Field(zel::CurrentParseState(), tokens, k); }

bool IsMissing(const TokenItem* t) { return t->m_lKind == zel::kTokEnd; }
bool IsNumber(const TokenItem* t) { return t->m_lKind == zel::kTokNumber; }

// Reads a number field as a 16-bit value: -4 when it is no number, `rangeFault` when `valid`
// rejects it.
int32_t TakeNumber(const TokenItem* t, bool (*valid)(uint16_t), int32_t rangeFault,
                   uint16_t* value) {
  if (!IsNumber(t)) return parse::kNotDecimal;
  *value = static_cast<uint16_t>(t->m_lValue);
  return valid(*value) ? 0 : rangeFault;
}

// A domain and a station number in fields `k` (-6 when `valid` rejects it) and `k` + 1 (-7).
int32_t TakeNumberPair(zel::ParseState& ps, TokenItem* tokens, int k, bool (*valid)(uint16_t),
                       uint16_t* domainNo, uint16_t* stnNo) {
  const int32_t code =
      TakeNumber(Field(ps, tokens, k), valid, parse::kInvalidDomainNo, domainNo);
  if (code != 0) return code;
  return TakeNumber(Field(ps, tokens, k + 1), valid, parse::kInvalidStnNo, stnNo);
}

// The station a LOG or REMOTE line names by fields 1 and 2: 0 and the station, or a fault.
// `held` is the load's index when the caller holds it, else null.
int32_t FindNamedStation(ZelStnInfo* list, zel::ParseState& ps, zel::ListLoadIndex* held,
                         TokenItem* tokens, ZelStn** stn) {
  uint16_t domainNo = 0;
  uint16_t stnNo = 0;
  const int32_t code = TakeNumberPair(ps, tokens, 1, zel::IsBusOrOffBus, &domainNo, &stnNo);
  if (code != 0) return code;
  *stn = zel::ListLoadIndex::FindStation(list, domainNo, stnNo, held);
  if (*stn != nullptr) return parse::kOk;
  zel::RelateToRejectedStation(ps, domainNo, stnNo);
  return parse::kTbcWithoutStn;
}

// The value of a LOG or REMOTE line: the rest of the line from field 3 on, or null when the
// field is missing (-23).
const char* StationLineValue(zel::ParseState& ps, TokenItem* tokens) {
  const TokenItem* t = Field(ps, tokens, 3);
  return IsMissing(t) ? nullptr : zel::RestOfLine(t);
}

// Fields 1 to 3 of an STN line (station name, computer name, Ethernet host name) as
// they are kept, with a warning for each cut.
void WarnIfNamesCut(const ZelStn* stn, TokenItem* tokens) {
  zel::WarnIfTextCut(&tokens[1], tokens[1].m_pszText, stn->m_TgtStn.m_szStnName,
                     sizeof stn->m_TgtStn.m_szStnName, zel::TextField::kStnName);
  zel::WarnIfTextCut(&tokens[2], tokens[2].m_pszText, stn->m_szComputerName,
                     sizeof stn->m_szComputerName, zel::TextField::kComputerName);
  zel::WarnIfTextCut(&tokens[3], tokens[3].m_pszText, stn->m_TgtStn.m_szEtherHostName,
                     sizeof stn->m_TgtStn.m_szEtherHostName, zel::TextField::kEtherHostName);
}

// The STN line fields from field 1 to the domain number (field 7) are read before the
// station itself; a line rejected anywhere still names its station there, for the knock-on
// faults of its other lines.
int32_t RejectStationLine(zel::ParseState& ps, TokenItem* tokens, int32_t code) {
  if (ps.m_pLinks != nullptr) {
    const TokenItem* domain = tokens;
    for (int i = 0; i < 7 && domain->m_lKind != zel::kTokEnd; ++i) ++domain;
    zel::NoteStationRejected(ps, domain);
  }
  return code;
}

int32_t ParseStationLine(ZelStnInfo* list, zel::ParseState& ps, zel::ListLoadIndex* held,
                         TokenItem* tokens);

// The line handlers by line keyword.
struct LineHandler {
  int32_t keyword;
  int32_t (ZelStnInfo::*parse)(TokenItem* tokens);
};

const LineHandler kLineHandlers[] = {
    {zel::kKwStn, &ZelStnInfo::ParseTokenBufStn},
    {zel::kKwTbc, &ZelStnInfo::ParseTokenBufTbc},
    {zel::kKwStni, &ZelStnInfo::ParseTokenBufSri},
    {zel::kKwInfo, &ZelStnInfo::ParseTokenBufInfo},
    {zel::kKwLog, &ZelStnInfo::ParseTokenBufLog},
    {zel::kKwCmnt, &ZelStnInfo::ParseTokenBufCmnt},
    {zel::kKwRemote, &ZelStnInfo::ParseTokenBufRemote},
    {zel::kKwProject, &ZelStnInfo::ParseTokenBufProject},
};

}  // namespace

int32_t ZelStnInfo::ParseTokenBuf(TokenItem* tokens) {
  zel::ParseState& ps = zel::CurrentParseState();
  int32_t keyword = 0;
  const int32_t code = zel::BeginParseTokenBuf(ps, tokens, &keyword);
  if (code != 0) return code;
  // ParseTokenBufTbc, with the parse state found above: TBC lines are the bulk of a file.
  if (keyword == zel::kKwTbc) return zel::ParseTbcTokens(ps, tokens, zel::FindListStation, this);
  for (const LineHandler& h : kLineHandlers) {
    if (h.keyword == keyword) return (this->*h.parse)(tokens);
  }
  return parse::kInvalidMainKeyword;
}

int32_t ZelStnInfo::ParseTokenBufStn(TokenItem* tokens) {
  return zel::ParseLoadedStnLine(this, zel::CurrentParseState(), nullptr, tokens);
}

namespace zel {

int32_t ParseLoadedStnLine(ZelStnInfo* list, ParseState& ps, ListLoadIndex* held,
                           TokenItem* tokens) {
  const int32_t code = ParseStationLine(list, ps, held, tokens);
  return code != 0 ? RejectStationLine(ps, tokens, code) : 0;
}

}  // namespace zel

namespace {

// CopyIntoField into a field of a new station, whose bytes are all zero: only the characters
// are written (at most the field's size less one), the zero bytes after them are there already.
template <size_t N>
void CopyIntoNewField(char (&field)[N], const char* text) {
  for (size_t i = 0; i + 1 < N && text[i] != '\0'; ++i) field[i] = text[i];
}

int32_t ParseStationLine(ZelStnInfo* list, zel::ParseState& ps, zel::ListLoadIndex* held,
                         TokenItem* tokens) {
  const TokenItem* name = Field(ps, tokens, 1);
  if (IsMissing(name)) return parse::kKeywordMissing;
  const TokenItem* computer = Field(ps, tokens, 2);
  if (IsMissing(computer)) return parse::kKeywordMissing;
  const TokenItem* host = Field(ps, tokens, 3);
  if (IsMissing(host)) return parse::kKeywordMissing;

  const TokenItem* enable = Field(ps, tokens, 4);
  ps.m_dwExpectedClasses = zel::ClassBit(zel::kClassSwitch);
  if (IsMissing(enable)) return parse::kKeywordMissing;
  if (enable->m_lKind != zel::kTokKeyword) return parse::kWrongKeyword;
  const zel::TokenContext* entry = zel::TokenContextAt(enable->m_lValue);
  if (entry->m_lClass != zel::kClassSwitch) return parse::kNotEnableDisable;

  uint16_t monitorDomainNo = 0;
  uint16_t monitorStnNo = 0;
  int32_t code =
      TakeNumberPair(ps, tokens, 5, zel::IsMonitorNumber, &monitorDomainNo, &monitorStnNo);
  if (code != 0) return code;

  ZelStn* stn = zel::ListLoadIndex::NewStation(list, held);
  if (stn == nullptr) return parse::kNoMemory;
  // The target station fields follow the six monitoring fields: field 6 stands where the
  // keyword STN stands in the target station file.
  code = held != nullptr ? zel::ParseStnTokens(ps, &stn->m_TgtStn, &tokens[6],
                                               zel::ListLoadIndex::FindLoadedStation, held)
                         : zel::ParseStnTokens(ps, &stn->m_TgtStn, &tokens[6],
                                               zel::FindListStation, list);
  if (code != 0) {
    delete stn;
    return code;
  }
  stn->m_wMonitorDomainNo = monitorDomainNo;
  stn->m_wMonitorStnNo = monitorStnNo;
  // Texts of the line: copied without the pointer probes of the public setters.
  CopyIntoNewField(stn->m_TgtStn.m_szStnName, name->m_pszText);
  CopyIntoNewField(stn->m_szComputerName, computer->m_pszText);
  CopyIntoNewField(stn->m_TgtStn.m_szEtherHostName, host->m_pszText);
  stn->m_dwFlags = entry->m_dwValue;  // ENABLE 0, DISABLE 1: only the Disable bit
  if (ps.m_bDetailed) WarnIfNamesCut(stn, tokens);
  // A station the slot array cannot take is a fault of this line, not a silent loss.
  if (zel::ListLoadIndex::InsertStation(list, stn, held) != 0) {
    delete stn;
    return parse::kNoMemory;
  }
  return 0;
}

}  // namespace

int32_t ZelStnInfo::ParseTokenBufTbc(TokenItem* tokens) {
  return zel::ParseTbcTokens(tokens, zel::FindListStation, this);
}

int32_t ZelStnInfo::ParseTokenBufSri(TokenItem* tokens) {
  return zel::ParseStniTokens(tokens, zel::FindListStation, this);
}

int32_t ZelStnInfo::ParseTokenBufInfo(TokenItem* tokens) {
  zel::ParseState& ps = zel::CurrentParseState();
  // Counted before any test, so that every later INFO line is a repeat.
  if (ps.m_lInfoCount++ > 0) return parse::kInfoRepeated;
  TokenItem* t = Field(tokens, 1);
  if (!IsNumber(t)) return parse::kNotDecimal;
  const int32_t version = t->m_lValue;
  if (version > kNewestVersion) return parse::kVersionTooNew;  // the driver stops reading
  t = Field(tokens, 2);
  if (!IsNumber(t)) return parse::kNotDecimal;
  const int32_t numExStn = t->m_lValue;
  t = Field(tokens, 3);
  if (IsMissing(t)) return parse::kKeywordMissing;
  StrSafeCopy(m_szInfoText, t->m_pszText, sizeof m_szInfoText);
  if (ps.m_bDetailed)
    zel::WarnIfTextCut(t, t->m_pszText, m_szInfoText, sizeof m_szInfoText,
                       zel::TextField::kInfoText);

  // The creation time, then the modification time. A field that is no number is reported
  // and takes no place: the next number fills it. Parts that get no value are 0.
  SYSTEMTIME times[2] = {};
  uint16_t SYSTEMTIME::* const kParts[8] = {
      &SYSTEMTIME::wYear, &SYSTEMTIME::wMonth,  &SYSTEMTIME::wDayOfWeek, &SYSTEMTIME::wDay,
      &SYSTEMTIME::wHour, &SYSTEMTIME::wMinute, &SYSTEMTIME::wSecond,    &SYSTEMTIME::wMilliseconds,
  };
  int k = 0;
  ++t;
  for (int i = 0; i < kTimeFields && !IsMissing(t); ++i, ++t) {
    ps.m_pCurToken = t;
    if (IsNumber(t)) {
      times[k / 8].*kParts[k % 8] = static_cast<uint16_t>(t->m_lValue);
      ++k;
      if (ps.m_bDetailed) zel::WarnIfNumberCut16(t);
    } else {
      zel::ReportParseError(parse::kNotDecimal);
    }
  }
  if (ps.m_bDetailed) zel::WarnFieldsIgnored(t);
  m_CreateTime = times[0];
  m_ModifyTime = times[1];
  m_lVersion = version;
  m_lNumExStn = numExStn;
  return 0;
}

int32_t ZelStnInfo::ParseTokenBufLog(TokenItem* tokens) {
  return zel::ParseLoadedLogLine(this, zel::CurrentParseState(), nullptr, tokens);
}

int32_t zel::ParseLoadedLogLine(ZelStnInfo* list, ParseState& ps, ListLoadIndex* held,
                                TokenItem* tokens) {
  ZelStn* stn = nullptr;
  const int32_t code = FindNamedStation(list, ps, held, tokens, &stn);
  if (code != 0) return code;
  if (stn->m_pLogPath != nullptr) return parse::kLogRepeated;
  const char* value = StationLineValue(ps, tokens);
  if (value == nullptr) return parse::kKeywordMissing;
  // As read: the setter's tests are those of texts that a line must give back.
  if (zel::IsEmptyText(value)) return parse::kOk;
  stn->m_pLogPath = zel::DuplicateTrimmedText(value);
  return stn->m_pLogPath == nullptr ? parse::kNoMemory : parse::kOk;
}

int32_t ZelStnInfo::ParseTokenBufRemote(TokenItem* tokens) {
  zel::ParseState& ps = zel::CurrentParseState();
  ZelStn* stn = nullptr;
  const int32_t code = FindNamedStation(this, ps, nullptr, tokens, &stn);
  if (code != 0) return code;
  if (stn->m_Remote[0] != '\0') return parse::kRemoteRepeated;
  const char* value = StationLineValue(ps, tokens);
  if (value == nullptr) return parse::kKeywordMissing;
  StrSafeCopy(stn->m_Remote, value, sizeof stn->m_Remote);  // kept as read, blanks included
  if (ps.m_bDetailed)
    zel::WarnIfTextCut(Field(ps, tokens, 3), value, stn->m_Remote, sizeof stn->m_Remote,
                       zel::TextField::kRemoteText);
  return 0;
}

int32_t ZelStnInfo::ParseTokenBufCmnt(TokenItem* tokens) {
  if (m_pCmnt != nullptr) return parse::kCmntRepeated;
  const TokenItem* t = Field(tokens, 1);
  if (IsMissing(t)) return parse::kKeywordMissing;
  return zel::ReplaceTrimmedText(&m_pCmnt, zel::RestOfLine(t)) != 0 ? parse::kNoMemory
                                                                       : parse::kOk;
}

int32_t ZelStnInfo::ParseTokenBufProject(TokenItem* tokens) {
  zel::ParseState& ps = zel::CurrentParseState();
  // Counted before any test, so that a faulty PROJECT line still counts as present.
  if (ps.m_lProjectCount++ > 0) return parse::kProjectRepeated;
  if (m_szProjectName[0] != '\0') return parse::kProjectRepeated;
  const TokenItem* t = Field(tokens, 1);
  if (IsMissing(t)) return parse::kKeywordMissing;
  const char* name = zel::RestOfLine(t);
  zel::CopyIntoField(m_szProjectName, name);  // first 8 characters, not trimmed
  if (ps.m_bDetailed)
    zel::WarnIfTextCut(t, name, m_szProjectName, sizeof m_szProjectName,
                       zel::TextField::kProjectName);
  return 0;
}
