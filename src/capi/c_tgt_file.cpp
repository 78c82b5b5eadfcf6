// The target station file through the C interface.
#include "capi/c_reports.h"
#include "capi/c_texts.h"
#include "capi/handles.h"
#include "capi/station_fields.h"
#include "frame/result_codes.h"
#include "frame/storable_text.h"
#include "platform/platform.h"
#include "zelcfg_c.h"

namespace {

namespace general = zel::general;
using zel::capi::IsInText;
using zel::capi::IsLive;

// A station added with this group number also gets 0xFFFF as its m_wSubGroup.
constexpr uint16_t kGroupX = 0xFFFF;

// The station at `index` of a live handle: 0, -2 for a dead handle, -6 out of range.
int32_t StationAt(ZelcTgtFile* file, uint32_t index, ZelTgtStn** stn) {
  // This test comes first because the next line reaches into the handle's memory.
  if (!IsLive(file)) return general::kInvalidArgument;
  // Enum's own failure code is not passed on; each failure becomes kIndexOutOfRange.
  return file->info.Enum(index, stn) == general::kOk ? general::kOk : general::kIndexOutOfRange;
}

// Applies `change` to a copy of the station and puts the copy back with the load's tests.
template <typename ChangeFn>
int32_t ChangeStation(ZelcTgtFile* file, uint32_t index, ChangeFn change) {
  ZelTgtStn* stn = nullptr;
  int32_t code = StationAt(file, index, &stn);
  if (code != general::kOk) return code;
  // `change` works on this copy, so a change that fails halfway leaves the loaded station as it
  // was.
  ZelTgtStn copy = *stn;
  code = change(&copy);
  // A refused change ends here with its own code, and ReplaceStn is not called.
  if (code != general::kOk) return code;
  return file->info.ReplaceStn(index, &copy);
}

// Returns the member itself, not a copy, so ZelcTgtFileSetText can write through the pointer.
// `*capacity` is the member's full size in bytes and is set only for a known `which`; for others
// the result is null.
char* HeaderText(ZelTgtStnInfo& info, int32_t which, uint32_t* capacity) {
  switch (which) {
    case ZELC_TGT_PROJECT: *capacity = sizeof info.m_szProjectName; return info.m_szProjectName;
    case ZELC_TGT_LOG: *capacity = sizeof info.m_szPath; return info.m_szPath;
    case ZELC_TGT_REMOTE: *capacity = sizeof info.m_szRemote; return info.m_szRemote;
    default: return nullptr;
  }
}

}  // namespace

int32_t ZEL_STDCALL ZelcTgtFileCreate(ZelcTgtFile** out) {
  return zel::capi::CreateHandle(out);
}

int32_t ZEL_STDCALL ZelcTgtFileDestroy(ZelcTgtFile* file) {
  return zel::capi::DestroyHandle(file);
}

int32_t ZEL_STDCALL ZelcTgtFileLoad(ZelcTgtFile* file, const char* path) {
  return zel::capi::OnLive(file, [&](auto& info) { return info.Load(path); });
}

int32_t ZEL_STDCALL ZelcTgtFileExamine(ZelcTgtFile* file, const char* path, ZelFaultSink sink,
                                       void* context) {
  return zel::capi::OnLive(file, [&](auto& info) {
    return info.ExamineFaults(path, sink, context);
  });
}

int32_t ZEL_STDCALL ZelcTgtFileExamineBuffer(ZelcTgtFile* file, const char* name,
                                             const char* data, uint32_t size,
                                             ZelFaultSink sink, void* context) {
  return zel::capi::OnLive(file, [&](auto& info) {
    return info.ExamineBufferFaults(name, data, size, sink, context);
  });
}

int32_t ZEL_STDCALL ZelcTgtFileReport(ZelcTgtFile* file, const char* path,
                                      const char* reportPath) {
  // All three arguments are tested before ExamineToFile is given the report path.
  if (!IsLive(file) || !IsInText(path) || !IsInText(reportPath))
    return general::kInvalidArgument;
  // ExamineToFile supplies the FILE that Examine writes its findings to; the lambda ties this
  // handle's `info` and `path` to it.
  return zel::capi::ExamineToFile(path, reportPath,
                                  [&](FILE* out) { return file->info.Examine(path, out); });
}

int32_t ZEL_STDCALL ZelcTgtFileSave(ZelcTgtFile* file, const char* path,
                                    const char* headerPath) {
  return zel::capi::OnLive(file, [&](auto& info) { return info.Save(path, headerPath); });
}

int32_t ZEL_STDCALL ZelcTgtFileCount(ZelcTgtFile* file, uint32_t* count) {
  return zel::capi::CountOf(file, count, [](const auto& info) { return info.m_lNumStn; });
}

int32_t ZEL_STDCALL ZelcTgtFileInfo(ZelcTgtFile* file, int32_t* version, ZELC_TIME* created) {
  // Both outputs are tested before either is written, so a refused call leaves both untouched.
  if (!IsLive(file) || !zel::platform::IsWritable(version, sizeof *version) ||
      !zel::platform::IsWritable(created, sizeof *created))
    return general::kInvalidArgument;
  // CopyTime does no test of its own and relies on the one above.
  zel::capi::CopyTime(file->info.m_CreateTime, created);
  *version = file->info.m_lVersion;
  return general::kOk;
}

int32_t ZEL_STDCALL ZelcTgtFileGetText(ZelcTgtFile* file, int32_t which, char* buffer,
                                       uint32_t size) {
  if (!IsLive(file)) return general::kInvalidArgument;
  uint32_t capacity = 0;
  // HeaderText needs somewhere to put the capacity, but reading doesn't use it: the copy is
  // bounded by the caller's `size`.
  const char* text = HeaderText(file->info, which, &capacity);
  // Without this test an unknown `which` would pass as an empty text, since CopyOut takes null for
  // "".
  if (text == nullptr) return general::kInvalidArgument;
  return zel::capi::CopyOut(text, buffer, size);
}

int32_t ZEL_STDCALL ZelcTgtFileSetText(ZelcTgtFile* file, int32_t which, const char* text) {
  if (!IsLive(file) || !IsInText(text)) return general::kInvalidArgument;
  uint32_t capacity = 0;
  char* field = HeaderText(file->info, which, &capacity);
  if (field == nullptr) return general::kInvalidArgument;
  // The project name goes through its own setter, which decides the result; the log and remote
  // texts are stored straight into their members, bounded by `capacity`.
  if (which == ZELC_TGT_PROJECT) return file->info.SetProjectName(text);
  return zel::StoreFieldText(field, capacity, text, zel::TextPlace::kLineRest);
}

int32_t ZEL_STDCALL ZelcTgtFileFindStn(ZelcTgtFile* file, uint16_t domainNo, uint16_t stnNo,
                                       uint32_t* index) {
  if (!IsLive(file) || !zel::platform::IsWritable(index, sizeof *index))
    return general::kInvalidArgument;
  const int32_t found = file->info.FindStnIndex(domainNo, stnNo);
  // FindStnIndex returns either an index or a negative code in the same number. A negative one is
  // handed on as the result, and `*index` keeps its old value.
  if (found < 0) return found;
  *index = static_cast<uint32_t>(found);
  return general::kOk;
}

int32_t ZEL_STDCALL ZelcTgtFileAddStn(ZelcTgtFile* file, uint16_t domainNo, uint16_t stnNo,
                                      uint16_t group, int32_t kind, int32_t redundancy,
                                      uint32_t* index) {
  if (!IsLive(file)) return general::kInvalidArgument;
  // `index` is optional, and null means the caller doesn't want it. A bad pointer is refused
  // before anything is added, so that error can't leave a new station behind.
  if (index != nullptr && !zel::platform::IsWritable(index, sizeof *index))
    return general::kInvalidArgument;
  // The station is built in a local object; the file's list isn't touched until AddStn.
  ZelTgtStn stn;
  stn.SetDomainNo(domainNo);
  stn.SetStnNo(stnNo);
  stn.SetGroup(group);
  // Other groups keep the m_wSubGroup that the new object has after SetGroup.
  if (group == kGroupX) stn.m_wSubGroup = 0xFFFF;
  int32_t code = stn.SetRedundancy(redundancy);
  // The kind is set only once the redundancy is accepted, so the first failure is the one
  // returned.
  if (code == general::kOk) code = stn.SetStnKind(kind);
  if (code != general::kOk) return code;
  code = file->info.AddStn(&stn);
  // The index is taken from the count after the addition and relies on AddStn putting the new
  // station last: with five stations now in the list, it is 4.
  if (code == general::kOk && index != nullptr)
    *index = static_cast<uint32_t>(file->info.m_lNumStn - 1);
  return code;
}

int32_t ZEL_STDCALL ZelcTgtFileRemoveStn(ZelcTgtFile* file, uint32_t index) {
  return zel::capi::OnLive(file, [&](auto& info) { return info.RemoveStn(index); });
}

int32_t ZEL_STDCALL ZelcTgtStnGetNumber(ZelcTgtFile* file, uint32_t index, int32_t field,
                                        int32_t* value) {
  ZelTgtStn* stn = nullptr;
  const int32_t code = StationAt(file, index, &stn);
  // A failed lookup is returned before `stn` is used, as it may still be null then. The other
  // station getters below follow the same pattern.
  return code != general::kOk ? code : zel::capi::GetRecordNumber(*stn, field, value);
}

int32_t ZEL_STDCALL ZelcTgtStnGetText(ZelcTgtFile* file, uint32_t index, int32_t field,
                                      char* buffer, uint32_t size) {
  ZelTgtStn* stn = nullptr;
  const int32_t code = StationAt(file, index, &stn);
  return code != general::kOk ? code : zel::capi::GetRecordText(*stn, field, buffer, size);
}

int32_t ZEL_STDCALL ZelcTgtStnSetNumber(ZelcTgtFile* file, uint32_t index, int32_t field,
                                        int32_t value) {
  // An error from SetRecordNumber, such as for a field it refuses, stops ChangeStation before the
  // station is put back.
  return ChangeStation(file, index, [&](ZelTgtStn* stn) {
    return zel::capi::SetRecordNumber(stn, field, value);
  });
}

int32_t ZEL_STDCALL ZelcTgtStnSetText(ZelcTgtFile* file, uint32_t index, int32_t field,
                                      const char* text) {
  // The text is handed to SetRecordText as it came; after that the changed copy must still pass
  // ReplaceStn.
  return ChangeStation(file, index, [&](ZelTgtStn* stn) {
    return zel::capi::SetRecordText(stn, field, text);
  });
}

int32_t ZEL_STDCALL ZelcTgtStnGetElement(ZelcTgtFile* file, uint32_t index, int32_t hkuNo,
                                         uint32_t elementNo, int32_t* value) {
  ZelTgtStn* stn = nullptr;
  const int32_t code = StationAt(file, index, &stn);
  return code != general::kOk ? code
                              : zel::capi::GetRecordElement(*stn, hkuNo, elementNo, value);
}

int32_t ZEL_STDCALL ZelcTgtStnSetElement(ZelcTgtFile* file, uint32_t index, int32_t hkuNo,
                                         uint32_t elementNo, int32_t value) {
  ZelTgtStn* stn = nullptr;
  const int32_t code = StationAt(file, index, &stn);
  // Unlike the number and text setters, this one changes the loaded station directly: there is no
  // copy and no ReplaceStn, so the outcome is SetRecordElement's alone.
  return code != general::kOk ? code
                              : zel::capi::SetRecordElement(stn, hkuNo, elementNo, value);
}

int32_t ZEL_STDCALL ZelcTgtStnNextElement(ZelcTgtFile* file, uint32_t index, int32_t* hkuNo,
                                          uint32_t* elementNo) {
  ZelTgtStn* stn = nullptr;
  const int32_t code = StationAt(file, index, &stn);
  // No position is kept here between calls; the walk depends on what the caller passes in `hkuNo`
  // and `elementNo`.
  return code != general::kOk ? code : zel::capi::NextRecordElement(*stn, hkuNo, elementNo);
}

int32_t ZEL_STDCALL ZelcTgtStnNextUnit(ZelcTgtFile* file, uint32_t index, int32_t* hkuNo) {
  ZelTgtStn* stn = nullptr;
  const int32_t code = StationAt(file, index, &stn);
  return code != general::kOk ? code : zel::capi::NextRecordUnit(*stn, hkuNo);
}

int32_t ZEL_STDCALL ZelcTgtStnAddUnit(ZelcTgtFile* file, uint32_t index, int32_t hkuNo) {
  // Adding a unit changes the copy first, so a unit that AddUnit refuses leaves the loaded station
  // unchanged.
  return ChangeStation(file, index, [&](ZelTgtStn* stn) { return stn->AddUnit(hkuNo); });
}

int32_t ZEL_STDCALL ZelcTgtStnRemoveUnit(ZelcTgtFile* file, uint32_t index, int32_t hkuNo) {
  // Removal takes the same route, and the station without the unit goes through ReplaceStn as
  // well.
  return ChangeStation(file, index, [&](ZelTgtStn* stn) { return stn->RemoveUnit(hkuNo); });
}

int32_t ZEL_STDCALL ZelcCompareFiles(const char* reportPath, const char* localPath,
                                     const char* remotePath, int32_t* verdict) {
  // Takes paths instead of handles, so it doesn't involve any file loaded through this interface.
  // The return value is the call's result code, while the outcome of the comparison has its own
  // place in `verdict`.
  return ZelCompareTgtStnInfo(reportPath, localPath, remotePath, verdict);
}
