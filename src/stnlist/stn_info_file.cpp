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
#include "stnlist/loaded_station_lines.h"
#include "tgtfile/station_parsers.h"
#include "tgtfile/station_check.h"
#include "zelcfg.h"

namespace {

// Forwards the driver's calls to a ZelStnInfo. Stations go straight into its slot array
// (no temporary table); the end of the file must have brought an INFO and a PROJECT line.
class StnInfoClient final : public zel::LoadClient {
 public:
  StnInfoClient(ZelStnInfo* list, zel::ListLoadIndex& index) : m_pList(list), m_Index(index) {}
  bool HasEndOfFileChecks() const override { return true; }
  bool ResetsHeaderCounts() const override { return true; }
  bool UsesTempTable() const override { return false; }
  void DiscardContents() override { m_pList->DeleteContents(); }
  // The lines of every station (STN, TBC, STNI, LOG) go straight to their parsers, those
  // that look stations up with the load's index, sparing the thread-local look-ups per line.
  int32_t ParseTokenBuf(TokenItem* tokens, void** table) override {
    (void)table;
    if (tokens[0].m_lKind != zel::kTokKeyword) return m_pList->ParseTokenBuf(tokens);
    int32_t keyword = 0;
    switch (tokens[0].m_lValue) {
      case zel::kKwTbc:
        zel::BeginParseTokenBuf(m_State, tokens, &keyword);
        return zel::ParseTbcTokens(m_State, tokens, zel::ListLoadIndex::FindLoadedStation,
                                   &m_Index);
      case zel::kKwStni:
        zel::BeginParseTokenBuf(m_State, tokens, &keyword);
        return zel::ParseStniTokens(m_State, tokens, zel::ListLoadIndex::FindLoadedStation,
                                    &m_Index);
      case zel::kKwStn:
        zel::BeginParseTokenBuf(m_State, tokens, &keyword);
        return zel::ParseLoadedStnLine(m_pList, m_State, &m_Index, tokens);
      case zel::kKwLog:
        zel::BeginParseTokenBuf(m_State, tokens, &keyword);
        return zel::ParseLoadedLogLine(m_pList, m_State, &m_Index, tokens);
      default:
        return m_pList->ParseTokenBuf(tokens);
    }
  }
  uint32_t LineKeywords() const override {
    return 1u << zel::kKwStn | 1u << zel::kKwTbc | 1u << zel::kKwStni | 1u << zel::kKwInfo |
           1u << zel::kKwLog | 1u << zel::kKwCmnt | 1u << zel::kKwRemote |
           1u << zel::kKwProject;
  }

 private:
  ZelStnInfo* m_pList;
  zel::ListLoadIndex& m_Index;
  zel::ParseState& m_State = zel::CurrentParseState();  // the load runs in this thread
};

}  // namespace

int32_t ZelStnInfo::Load(const char* path) { return LoadWithLines(path, nullptr, nullptr); }

namespace {

// The monitoring links are held by numbers in the file and by id in memory.
void SetMonitorIds(ZelStnInfo* list, zel::ListLoadIndex& index) {
  if (!index.SetMonitorIds()) list->m_StnSlot.UpdateMonitorId();
}

}  // namespace

int32_t ZelStnInfo::LoadWithLines(const char* path, ZelRecordLineSink sink, void* context) {
  zel::ListLoadIndex index(this);
  StnInfoClient client(this, index);
  const int32_t result = zel::DriveLoadWithLines(client, path, sink, context);
  SetMonitorIds(this, index);
  return result;
}

int32_t ZelStnInfo::Examine(const char* path, FILE* out) {
  zel::ListLoadIndex index(this);
  StnInfoClient client(this, index);
  return zel::DriveExamine(client, path, out);
}

int32_t ZelStnInfo::ExamineFaults(const char* path, ZelFaultSink sink, void* context) {
  zel::ListLoadIndex index(this);
  StnInfoClient client(this, index);
  return zel::DriveExamineFaults(client, path, sink, context);
}

int32_t ZelStnInfo::ExamineBufferFaults(const char* name, const char* data, uint32_t size,
                                        ZelFaultSink sink, void* context) {
  zel::ListLoadIndex index(this);
  StnInfoClient client(this, index);
  return zel::DriveExamineBufferFaults(client, name, data, size, sink, context);
}

int32_t ZelStnInfo::LoadBuffer(const char* name, const char* data, uint32_t size) {
  zel::ListLoadIndex index(this);
  StnInfoClient client(this, index);
  const int32_t result = zel::DriveLoadBuffer(client, name, data, size);
  SetMonitorIds(this, index);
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
