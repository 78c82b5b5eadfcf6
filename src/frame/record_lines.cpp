// The record lines of a load: the line keyword, the station address where the line gives one
// (its field by file and keyword) and the count of the keyword's lines before it.
#include "frame/record_lines.h"

#include "frame/load_driver.h"
#include "frame/parse_state.h"
#include "frame/tokenizer.h"

namespace zel {
namespace {

// The field that holds a line's domain number (the station number follows), 0 for none.
int AddressField(LintFile file, int32_t keyword) {
  if (file == LintFile::kStationTypes) return 0;
  switch (keyword) {
    case kKwStn: return file == LintFile::kStationList ? 7 : 1;
    case kKwTbc: return 1;
    case kKwStni: return 2;
    case kKwLog:
    case kKwRemote: return file == LintFile::kStationList ? 1 : 0;
    default: return 0;
  }
}

int32_t NumberField(const TokenItem* tokens, int index) {
  for (int i = 0; i < index; ++i) {
    if (tokens[i].m_lKind == kTokEnd) return 0;
  }
  return tokens[index].m_lKind == kTokNumber ? static_cast<uint16_t>(tokens[index].m_lValue) : 0;
}

}  // namespace

void SendRecordLine(ZelRecordLineSink sink, void* context, int32_t line, const char* keyword,
                    int32_t domainNo, int32_t stnNo, int32_t record) {
  ZELRECORDLINE r = {};
  r.lLine = line;
  r.pszKeyword = keyword;
  r.lDomainNo = domainNo;
  r.lStnNo = stnNo;
  r.lRecord = record;
  sink(&r, context);
}

void ReportRecordLine(ParseState& ps, const TokenItem* tokens) {
  RecordLines& lines = *ps.m_pRecordLines;
  if (tokens[0].m_lKind != kTokKeyword) return;
  const int32_t keyword = tokens[0].m_lValue;
  if (keyword <= 0 || keyword >= kKeywordCount) return;
  const int field = AddressField(lines.file, keyword);
  const int32_t domainNo = field != 0 ? NumberField(tokens, field) : 0;
  const int32_t stnNo = field != 0 ? NumberField(tokens, field + 1) : 0;
  SendRecordLine(lines.sink, lines.context, ps.m_lLineNo, TokenContextAt(keyword)->m_pszName,
                 domainNo, stnNo, lines.counts[keyword]++);
}

int32_t DriveLoadWithLines(LoadClient& client, const char* path, ZelRecordLineSink sink,
                           void* context) {
  if (sink == nullptr) return DriveLoad(client, path);
  RecordLines lines{sink, context, LintFileOfLineKeywords(client.LineKeywords()), {}};
  ParseState& ps = CurrentParseState();
  ps.m_pRecordLines = &lines;
  const int32_t result = DriveLoad(client, path);
  ps.m_pRecordLines = nullptr;
  return result;
}

}  // namespace zel
