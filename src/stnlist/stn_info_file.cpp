// ZelStnInfo and its file: loading and examining on the common load driver, and saving.
#include "frame/keywords.h"
#include "frame/load_driver.h"
#include "frame/parse_state.h"
#include "frame/record_lines.h"
#include "frame/tokenizer.h"
#include "frame/result_codes.h"
#include "platform/file_replace.h"
#include "platform/platform.h"
#include "stnlist/list_load_index.h"
#include "tgtfile/station_parsers.h"
#include "tgtfile/station_check.h"
#include "zelcfg.h"

namespace {

// The station lookup of a list's TBC lines: the lines of a station follow its STN line, so
// the station found last answers most of them without the index's thread-local look-up.
// A station found stays in the list while the load runs.
struct RememberedListLookup {
  ZelStnInfo* list;
  ZelTgtStn* last;
};

ZelTgtStn* FindRememberedListStation(void* context, uint16_t domainNo, uint16_t stnNo) {
  RememberedListLookup* lookup = static_cast<RememberedListLookup*>(context);
  ZelTgtStn* last = lookup->last;
  if (last != nullptr && last->m_wDomainNo == domainNo && last->m_wStnNo == stnNo) return last;
  ZelTgtStn* found = zel::FindListStation(lookup->list, domainNo, stnNo);
  if (found != nullptr) lookup->last = found;
  return found;
}

// Forwards the driver's calls to a ZelStnInfo. Stations go straight into its slot array
// (no temporary table); the end of the file must have brought an INFO and a PROJECT line.
class StnInfoClient final : public zel::LoadClient {
 public:
  explicit StnInfoClient(ZelStnInfo* list) : m_pList(list) {}
  bool HasEndOfFileChecks() const override { return true; }
  bool ResetsHeaderCounts() const override { return true; }
  bool UsesTempTable() const override { return false; }
  void DiscardContents() override { m_pList->DeleteContents(); }
  // TBC lines, the bulk of a file, are parsed here with the parse state the client holds,
  // sparing its thread-local lookup per line.
  int32_t ParseTokenBuf(TokenItem* tokens, void** table) override {
    (void)table;
    if (tokens[0].m_lKind != zel::kTokKeyword || tokens[0].m_lValue != zel::kKwTbc)
      return m_pList->ParseTokenBuf(tokens);
    int32_t keyword = 0;
    zel::BeginParseTokenBuf(m_State, tokens, &keyword);
    return zel::ParseTbcTokens(m_State, tokens, FindRememberedListStation, &m_Lookup);
  }
  uint32_t LineKeywords() const override {
    return 1u << zel::kKwStn | 1u << zel::kKwTbc | 1u << zel::kKwStni | 1u << zel::kKwInfo |
           1u << zel::kKwLog | 1u << zel::kKwCmnt | 1u << zel::kKwRemote |
           1u << zel::kKwProject;
  }

 private:
  ZelStnInfo* m_pList;
  zel::ParseState& m_State = zel::CurrentParseState();  // the load runs in this thread
  RememberedListLookup m_Lookup{m_pList, nullptr};
};

}  // namespace

int32_t ZelStnInfo::Load(const char* path) { return LoadWithLines(path, nullptr, nullptr); }

int32_t ZelStnInfo::LoadWithLines(const char* path, ZelRecordLineSink sink, void* context) {
  StnInfoClient client(this);
  int32_t result = 0;
  {
    const zel::ListLoadIndex index(this);
    result = zel::DriveLoadWithLines(client, path, sink, context);
  }
  // The monitoring links are held by numbers in the file and by id in memory.
  m_StnSlot.UpdateMonitorId();
  return result;
}

int32_t ZelStnInfo::Examine(const char* path, FILE* out) {
  StnInfoClient client(this);
  const zel::ListLoadIndex index(this);
  return zel::DriveExamine(client, path, out);
}

int32_t ZelStnInfo::ExamineFaults(const char* path, ZelFaultSink sink, void* context) {
  StnInfoClient client(this);
  const zel::ListLoadIndex index(this);
  return zel::DriveExamineFaults(client, path, sink, context);
}

int32_t ZelStnInfo::ExamineBufferFaults(const char* name, const char* data, uint32_t size,
                                        ZelFaultSink sink, void* context) {
  StnInfoClient client(this);
  const zel::ListLoadIndex index(this);
  return zel::DriveExamineBufferFaults(client, name, data, size, sink, context);
}

int32_t ZelStnInfo::LoadBuffer(const char* name, const char* data, uint32_t size) {
  StnInfoClient client(this);
  int32_t result = 0;
  {
    const zel::ListLoadIndex index(this);
    result = zel::DriveLoadBuffer(client, name, data, size);
  }
  m_StnSlot.UpdateMonitorId();
  return result;
}

namespace {

// Whether a station of the list holds a unit that a load would not give back.
bool AnyEmptyUnit(ZelStnSlot& slot) {
  for (int32_t i = 0; i < slot.m_lNumStn; ++i) {
    const ZelStn* stn = slot.Enum(static_cast<uint32_t>(i));
    if (stn != nullptr && zel::HoldsEmptyUnit(stn->m_TgtStn)) return true;
  }
  return false;
}

}  // namespace

int32_t ZelStnInfo::Save(const char* path) {
  if (!zel::platform::IsReadableString(path) || path[0] == '\0')
    return zel::general::kInvalidArgument;
  if (m_StnSlot.IsValid() == 0) return zel::general::kUnexpectedMember;
  if (AnyEmptyUnit(m_StnSlot)) return zel::general::kInvalidArgument;
  // The new file is written beside the old one and moved over it only when complete, so a
  // failed save never costs the caller the file it had.
  zel::platform::ReplacementFile file;
  if (zel::platform::BeginReplace(path, &file, zel::platform::OldFileIdentity::kNotAsked) != 0)
    return zel::general::kFileOpenFailed;
  OverWriteVersion();
  SetModifyDateTime();
  WriteInfo(file.stream);
  m_StnSlot.WriteAll(file.stream);
  if (zel::platform::CommitReplace(&file) != 0) {
    zel::platform::AbandonReplace(&file);
    return zel::general::kFileCloseFailed;
  }
  return 0;
}
