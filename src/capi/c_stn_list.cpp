// The monitoring station list through the C interface.
#include "capi/c_reports.h"
#include "capi/c_texts.h"
#include "capi/handles.h"
#include "capi/station_fields.h"
#include "frame/result_codes.h"
#include "frame/storable_text.h"
#include "model/bus_numbers.h"
#include "platform/platform.h"
#include "tgtfile/station_check.h"
#include "zelcfg_c.h"

namespace {

namespace general = zel::general;
namespace parse = zel::parse;
using zel::capi::IsInText;
using zel::capi::IsLive;

// The range test must come before the cast: without it 65537 would be narrowed to 1 and judged as
// that number. Negative values are refused for the same reason.
bool IsMonitorValue(int32_t n) {
  return n >= 0 && n <= 0xFFFF && zel::IsMonitorNumber(static_cast<uint16_t>(n));
}

// The station at `index` of a live handle: 0, -2 for a dead handle, -6 out of range.
int32_t StationAt(ZelcStnList* list, uint32_t index, ZelStn** stn) {
  // The handle is tested before anything reads list->info, so a dead handle is never followed. The
  // functions below that take an index rely on this and do no handle test of their own.
  if (!IsLive(list)) return general::kInvalidArgument;
  // Indexes count from 0: a list of three stations takes 0 to 2, and an empty list refuses every
  // index.
  if (index >= static_cast<uint32_t>(list->info.m_StnSlot.m_lNumStn))
    return general::kIndexOutOfRange;
  *stn = list->info.m_StnSlot.Enum(index);
  // A null entry is reported as out of range too, so a caller that gets kOk may dereference the
  // station without a further test.
  return *stn != nullptr ? general::kOk : general::kIndexOutOfRange;
}

// Whether another station of the list has the bus address of `stn`.
bool IsAddressTaken(ZelStnSlot& slot, const ZelStn* self, const ZelTgtStn& stn) {
  // FindStn gives a pointer to the slot's entry, hence the second dereference. The station itself
  // does not count as another holder, so a change that leaves the address alone passes.
  ZelStn** entry = slot.FindStn(stn.m_wDomainNo, stn.m_wStnNo);
  return entry != nullptr && *entry != self;
}

// Puts a changed copy of the station's record back once it passes the load's tests, and
// keeps the list in the station order and its monitor links by number.
int32_t CommitRecord(ZelcStnList* list, ZelStn* stn, const ZelTgtStn& changed) {
  // Both tests run while the list still holds the old record, so a refusal leaves the station as
  // it was. Their codes are parse codes, the kind a line fault carries, whereas StationAt returns
  // operation results; callers of the setters can meet either kind.
  int32_t code = zel::CheckStationRecord(changed);
  if (code != parse::kOk) return code;
  if (IsAddressTaken(list->info.m_StnSlot, stn, changed)) return parse::kStnRepeated;
  // This has to be worked out before the assignment below, after which the old and new addresses
  // would compare equal.
  const bool moved = changed.m_wDomainNo != stn->m_TgtStn.m_wDomainNo ||
                     changed.m_wStnNo != stn->m_TgtStn.m_wStnNo;
  stn->m_TgtStn = changed;
  if (moved) {
    // After the sort the station may stand at another index, so an index the caller kept from
    // before may name a different station. The monitor links are renewed as well, since monitor
    // numbers that matched the old address may match no station now, and others may match the new
    // one.
    list->info.m_StnSlot.Sort();
    list->info.m_StnSlot.UpdateMonitorId();
  }
  return general::kOk;
}

// Runs every edit of a station record as copy, change, test and commit. The change works only on
// the copy, so when it fails, or CommitRecord refuses the result, dropping the copy is all the
// undoing needed. The change must return general::kOk on success; any other code ends the edit and
// goes back to the caller.
template <typename ChangeFn>
int32_t ChangeRecord(ZelcStnList* list, uint32_t index, ChangeFn change) {
  ZelStn* stn = nullptr;
  int32_t code = StationAt(list, index, &stn);
  if (code != general::kOk) return code;
  ZelTgtStn copy = stn->m_TgtStn;
  code = change(&copy);
  return code != general::kOk ? code : CommitRecord(list, stn, copy);
}

// Relies on the numbering of the field ids: those from the monitoring domain number upward belong
// to the list's own station data, those below to the station record. A new record field therefore
// needs an id below this border. An unknown id above it ends in the default branches of the
// functions that follow.
bool IsMonitoringField(int32_t field) { return field >= ZELC_FIELD_MONITOR_DOMAIN_NO; }

// The pointer is probed before the field is looked at, so nothing is written through a bad one.
// Text fields share this id range and are refused by the default branch.
int32_t GetMonitoringNumber(const ZelStn& stn, int32_t field, int32_t* value) {
  if (!zel::platform::IsWritable(value, sizeof *value)) return general::kInvalidArgument;
  switch (field) {
    case ZELC_FIELD_MONITOR_DOMAIN_NO: *value = stn.m_wMonitorDomainNo; return general::kOk;
    case ZELC_FIELD_MONITOR_STN_NO: *value = stn.m_wMonitorStnNo; return general::kOk;
    case ZELC_FIELD_DISABLE: *value = stn.QueryDisable(); return general::kOk;
    default: return general::kInvalidArgument;
  }
}

// Monitoring data lies beside the station record, not in it, so it is written in place without
// CommitRecord. Each case tests its value before it assigns, which leaves a refused call without
// effect.
int32_t SetMonitoringNumber(ZelcStnList* list, ZelStn* stn, int32_t field, int32_t value) {
  switch (field) {
    case ZELC_FIELD_MONITOR_DOMAIN_NO:
      // Only the number itself is tested, not whether the pair names a station of the list. Domain
      // and station number are set by separate calls, so a change from 1/2 to 3/4 passes through
      // 3/2 or 1/4.
      if (!IsMonitorValue(value)) return parse::kInvalidDomainNo;
      stn->m_wMonitorDomainNo = static_cast<uint16_t>(value);
      break;
    case ZELC_FIELD_MONITOR_STN_NO:
      if (!IsMonitorValue(value)) return parse::kInvalidStnNo;
      stn->m_wMonitorStnNo = static_cast<uint16_t>(value);
      break;
    case ZELC_FIELD_DISABLE:
      // Nonzero values other than 1 are refused rather than taken as true.
      if (value != 0 && value != 1) return general::kInvalidArgument;
      stn->SetDisable(value);
      break;
    default:
      return general::kInvalidArgument;
  }
  // Reached only after a successful change, so the links follow the new numbers before the caller
  // gets control back.
  list->info.m_StnSlot.UpdateMonitorId();
  return general::kOk;
}

int32_t GetMonitoringText(const ZelStn& stn, int32_t field, char* buffer, uint32_t size) {
  switch (field) {
    case ZELC_FIELD_COMPUTER_NAME: return zel::capi::CopyOut(stn.m_szComputerName, buffer, size);
    case ZELC_FIELD_LOG_PATH: return zel::capi::CopyOut(stn.QueryLogPath(), buffer, size);
    case ZELC_FIELD_REMOTE: return zel::capi::CopyOut(stn.m_Remote, buffer, size);
    default: return general::kInvalidArgument;
  }
}

// No sort or link update follows, because these texts take no part in the station's address or its
// monitor numbers. The remote text is stored as the rest of a line and the computer name as a
// single field, so the two pass different places to StoreFieldText.
int32_t SetMonitoringText(ZelStn* stn, int32_t field, const char* text) {
  switch (field) {
    case ZELC_FIELD_COMPUTER_NAME:
      return zel::StoreFieldText(stn->m_szComputerName, text, zel::TextPlace::kField);
    case ZELC_FIELD_LOG_PATH:
      return stn->SetLogPath(text);
    case ZELC_FIELD_REMOTE:
      return zel::StoreFieldText(stn->m_Remote, text, zel::TextPlace::kLineRest);
    default:
      return general::kInvalidArgument;
  }
}

int32_t GetHeaderText(const ZelStnInfo& info, int32_t which, char* buffer, uint32_t size) {
  switch (which) {
    case ZELC_LIST_PROJECT: return zel::capi::CopyOut(info.QueryProjectName(), buffer, size);
    case ZELC_LIST_COMMENT: return zel::capi::CopyOut(info.QueryCmnt(), buffer, size);
    case ZELC_LIST_INFO: return zel::capi::CopyOut(info.m_szInfoText, buffer, size);
    default: return general::kInvalidArgument;
  }
}

// The selector here is a ZELC_LIST_ value, a different set from the ZELC_FIELD_ ids of a station.
int32_t SetHeaderText(ZelStnInfo* info, int32_t which, const char* text) {
  switch (which) {
    case ZELC_LIST_PROJECT: return info->SetProjectName(text);
    case ZELC_LIST_COMMENT: return info->SetCmnt(text);
    case ZELC_LIST_INFO:
      return zel::StoreFieldText(info->m_szInfoText, text, zel::TextPlace::kField);
    default: return general::kInvalidArgument;
  }
}

}  // namespace

int32_t ZEL_STDCALL ZelcStnListCreate(ZelcStnList** out) { return zel::capi::CreateHandle(out); }

int32_t ZEL_STDCALL ZelcStnListDestroy(ZelcStnList* list) {
  return zel::capi::DestroyHandle(list);
}

int32_t ZEL_STDCALL ZelcStnListLoad(ZelcStnList* list, const char* path) {
  return zel::capi::OnLive(list, [&](auto& info) { return info.Load(path); });
}

int32_t ZEL_STDCALL ZelcStnListExamine(ZelcStnList* list, const char* path, ZelFaultSink sink,
                                       void* context) {
  return zel::capi::OnLive(list, [&](auto& info) {
    return info.ExamineFaults(path, sink, context);
  });
}

int32_t ZEL_STDCALL ZelcStnListExamineBuffer(ZelcStnList* list, const char* name,
                                             const char* data, uint32_t size,
                                             ZelFaultSink sink, void* context) {
  return zel::capi::OnLive(list, [&](auto& info) {
    return info.ExamineBufferFaults(name, data, size, sink, context);
  });
}

int32_t ZEL_STDCALL ZelcStnListReport(ZelcStnList* list, const char* path,
                                      const char* reportPath) {
  // All arguments are tested before the report is opened, because opening it for writing empties a
  // file that already exists under that name.
  if (!IsLive(list) || !IsInText(path) || !IsInText(reportPath))
    return general::kInvalidArgument;
  // The result is Examine's own unless the report file gets in the way: -2 when it is the checked
  // file, -4 when it cannot be created, and -5 when closing it fails, which replaces Examine's
  // result.
  return zel::capi::ExamineToFile(path, reportPath,
                                  [&](FILE* out) { return list->info.Examine(path, out); });
}

int32_t ZEL_STDCALL ZelcStnListSave(ZelcStnList* list, const char* path) {
  return zel::capi::OnLive(list, [&](auto& info) { return info.Save(path); });
}

int32_t ZEL_STDCALL ZelcStnListCount(ZelcStnList* list, uint32_t* count) {
  return zel::capi::CountOf(list, count, [](const auto& info) { return info.m_StnSlot.m_lNumStn; });
}

int32_t ZEL_STDCALL ZelcStnListInfo(ZelcStnList* list, int32_t* version, ZELC_TIME* created,
                                    ZELC_TIME* modified) {
  // All three outputs are probed before the first is written, so a refused call leaves none of
  // them half filled.
  if (!IsLive(list) || !zel::platform::IsWritable(version, sizeof *version) ||
      !zel::platform::IsWritable(created, sizeof *created) ||
      !zel::platform::IsWritable(modified, sizeof *modified))
    return general::kInvalidArgument;
  zel::capi::CopyTime(list->info.m_CreateTime, created);
  zel::capi::CopyTime(list->info.m_ModifyTime, modified);
  *version = list->info.m_lVersion;
  return general::kOk;
}

int32_t ZEL_STDCALL ZelcStnListGetText(ZelcStnList* list, int32_t which, char* buffer,
                                       uint32_t size) {
  if (!IsLive(list)) return general::kInvalidArgument;
  return GetHeaderText(list->info, which, buffer, size);
}

int32_t ZEL_STDCALL ZelcStnListSetText(ZelcStnList* list, int32_t which, const char* text) {
  if (!IsLive(list) || !IsInText(text)) return general::kInvalidArgument;
  return SetHeaderText(&list->info, which, text);
}

int32_t ZEL_STDCALL ZelcListStnGetNumber(ZelcStnList* list, uint32_t index, int32_t field,
                                         int32_t* value) {
  ZelStn* stn = nullptr;
  // The index is resolved first, so a bad index is reported ahead of a bad field or value pointer.
  const int32_t code = StationAt(list, index, &stn);
  if (code != general::kOk) return code;
  return IsMonitoringField(field) ? GetMonitoringNumber(*stn, field, value)
                                  : zel::capi::GetRecordNumber(stn->m_TgtStn, field, value);
}

int32_t ZEL_STDCALL ZelcListStnGetText(ZelcStnList* list, uint32_t index, int32_t field,
                                       char* buffer, uint32_t size) {
  ZelStn* stn = nullptr;
  const int32_t code = StationAt(list, index, &stn);
  if (code != general::kOk) return code;
  return IsMonitoringField(field)
             ? GetMonitoringText(*stn, field, buffer, size)
             : zel::capi::GetRecordText(stn->m_TgtStn, field, buffer, size);
}

int32_t ZEL_STDCALL ZelcListStnSetNumber(ZelcStnList* list, uint32_t index, int32_t field,
                                         int32_t value) {
  // Monitoring fields skip the copy and commit, as they are no part of the record. A new domain or
  // station number of the station itself takes the other path and can move the station to another
  // index.
  if (IsMonitoringField(field)) {
    ZelStn* stn = nullptr;
    const int32_t code = StationAt(list, index, &stn);
    return code != general::kOk ? code : SetMonitoringNumber(list, stn, field, value);
  }
  return ChangeRecord(list, index, [&](ZelTgtStn* stn) {
    return zel::capi::SetRecordNumber(stn, field, value);
  });
}

int32_t ZEL_STDCALL ZelcListStnSetText(ZelcStnList* list, uint32_t index, int32_t field,
                                       const char* text) {
  if (IsMonitoringField(field)) {
    ZelStn* stn = nullptr;
    const int32_t code = StationAt(list, index, &stn);
    if (code != general::kOk) return code;
    // The text is tested after the station is found, so a bad index wins over a bad text pointer.
    return IsInText(text) ? SetMonitoringText(stn, field, text) : general::kInvalidArgument;
  }
  return ChangeRecord(list, index, [&](ZelTgtStn* stn) {
    return zel::capi::SetRecordText(stn, field, text);
  });
}

int32_t ZEL_STDCALL ZelcListStnGetElement(ZelcStnList* list, uint32_t index, int32_t hkuNo,
                                          uint32_t elementNo, int32_t* value) {
  ZelStn* stn = nullptr;
  const int32_t code = StationAt(list, index, &stn);
  return code != general::kOk
             ? code
             : zel::capi::GetRecordElement(stn->m_TgtStn, hkuNo, elementNo, value);
}

int32_t ZEL_STDCALL ZelcListStnSetElement(ZelcStnList* list, uint32_t index, int32_t hkuNo,
                                          uint32_t elementNo, int32_t value) {
  ZelStn* stn = nullptr;
  const int32_t code = StationAt(list, index, &stn);
  // Writes into the station's record in place, not through ChangeRecord, so CheckStationRecord,
  // the sort and the link update do not run here; the code of SetRecordElement goes straight to
  // the caller.
  return code != general::kOk
             ? code
             : zel::capi::SetRecordElement(&stn->m_TgtStn, hkuNo, elementNo, value);
}

int32_t ZEL_STDCALL ZelcListStnNextElement(ZelcStnList* list, uint32_t index, int32_t* hkuNo,
                                           uint32_t* elementNo) {
  ZelStn* stn = nullptr;
  const int32_t code = StationAt(list, index, &stn);
  return code != general::kOk ? code
                              : zel::capi::NextRecordElement(stn->m_TgtStn, hkuNo, elementNo);
}

int32_t ZEL_STDCALL ZelcListStnNextUnit(ZelcStnList* list, uint32_t index, int32_t* hkuNo) {
  ZelStn* stn = nullptr;
  const int32_t code = StationAt(list, index, &stn);
  return code != general::kOk ? code : zel::capi::NextRecordUnit(stn->m_TgtStn, hkuNo);
}

int32_t ZEL_STDCALL ZelcListStnAddUnit(ZelcStnList* list, uint32_t index, int32_t hkuNo) {
  // The unit is added to a copy, and the whole record is then tested with it; if either step
  // refuses, the station keeps its old units.
  return ChangeRecord(list, index, [&](ZelTgtStn* stn) { return stn->AddUnit(hkuNo); });
}

int32_t ZEL_STDCALL ZelcListStnRemoveUnit(ZelcStnList* list, uint32_t index, int32_t hkuNo) {
  // Removal takes the same path, so a record that would fail the load's tests without the unit is
  // not committed.
  return ChangeRecord(list, index, [&](ZelTgtStn* stn) { return stn->RemoveUnit(hkuNo); });
}
