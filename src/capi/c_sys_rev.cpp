// The system revision file through the C interface.
#include "capi/c_texts.h"
#include "capi/handles.h"
#include "frame/result_codes.h"
#include "platform/platform.h"
#include "zelcfg_c.h"

namespace {

namespace general = zel::general;
using zel::capi::IsLive;

// Gives a pointer into the handle's own array, not a copy. The callers here read from it within
// the same call and do not keep it.
int32_t SysStnAt(ZelcSysRev* rev, uint32_t index, const ZelSysStn** stn) {
  if (!IsLive(rev)) return general::kInvalidArgument;
  // A null array is treated as an empty list, so every index is out of range then, whatever the
  // count says.
  if (rev->info.m_pSysInfs == nullptr || index >= static_cast<uint32_t>(rev->info.m_lNumStn))
    return general::kIndexOutOfRange;
  *stn = &rev->info.m_pSysInfs[index];
  return general::kOk;
}

// Null stands for an unknown field; ZelcSysStnGetText turns it into kInvalidArgument.
const char* SysText(const ZelSysStn& stn, int32_t field) {
  switch (field) {
    case ZELC_SYS_STN_NAME: return stn.m_szStnName;
    case ZELC_SYS_STN_TYPE: return stn.m_szStnType;
    case ZELC_SYS_ETHER_HOST: return stn.m_szEtherHostName;
    case ZELC_SYS_ETHER_IP: return stn.m_szEtherIpAddress;
    case ZELC_SYS_XNET_HOST: return stn.m_szXnetHostName;
    case ZELC_SYS_XNET_IP: return stn.m_szXnetIpAddress;
    default: return nullptr;
  }
}

}  // namespace

int32_t ZEL_STDCALL ZelcSysRevCreate(ZelcSysRev** out) { return zel::capi::CreateHandle(out); }

int32_t ZEL_STDCALL ZelcSysRevDestroy(ZelcSysRev* rev) { return zel::capi::DestroyHandle(rev); }

int32_t ZEL_STDCALL ZelcSysRevLoad(ZelcSysRev* rev, const char* path) {
  // This is the Load that takes a single path; ZelcSysRevLoadComputer calls the one that takes a
  // computer name and a folder.
  return zel::capi::OnLive(rev, [&](auto& info) { return info.Load(path); });
}

int32_t ZEL_STDCALL ZelcSysRevLoadComputer(ZelcSysRev* rev, const char* computer,
                                           const char* folder) {
  return zel::capi::OnLive(rev, [&](auto& info) { return info.Load(computer, folder); });
}

int32_t ZEL_STDCALL ZelcSysRevCount(ZelcSysRev* rev, uint32_t* count) {
  // The count is read from the same member that limits the index in SysStnAt, so a caller can walk
  // from 0 to the count less one.
  return zel::capi::CountOf(rev, count, [](const auto& info) { return info.m_lNumStn; });
}

int32_t ZEL_STDCALL ZelcSysRevProject(ZelcSysRev* rev, char* buffer, uint32_t size) {
  // The handle must be tested before the project name is read from the object inside it.
  if (!IsLive(rev)) return general::kInvalidArgument;
  return zel::capi::CopyOut(rev->info.QueryProjectName(), buffer, size);
}

int32_t ZEL_STDCALL ZelcSysStnGetNumber(ZelcSysRev* rev, uint32_t index, int32_t field,
                                        int32_t* value) {
  const ZelSysStn* stn = nullptr;
  const int32_t code = SysStnAt(rev, index, &stn);
  if (code != general::kOk) return code;
  // A dead handle or a bad index is reported before a bad pointer, and all of these before an
  // unknown field, which leaves the value unchanged.
  if (!zel::platform::IsWritable(value, sizeof *value)) return general::kInvalidArgument;
  switch (field) {
    case ZELC_SYS_SERIAL: *value = stn->m_lStnSerial; break;
    case ZELC_SYS_DOMAIN_NO: *value = stn->m_wDomainNo; break;
    case ZELC_SYS_STN_NO: *value = stn->m_wStnNo; break;
    default: return general::kInvalidArgument;
  }
  return general::kOk;
}

int32_t ZEL_STDCALL ZelcSysStnGetText(ZelcSysRev* rev, uint32_t index, int32_t field,
                                      char* buffer, uint32_t size) {
  const ZelSysStn* stn = nullptr;
  const int32_t code = SysStnAt(rev, index, &stn);
  if (code != general::kOk) return code;
  const char* text = SysText(*stn, field);
  // The field is judged before the buffer: an unknown field returns kInvalidArgument without a
  // call to CopyOut, so nothing is written to the buffer.
  return text != nullptr ? zel::capi::CopyOut(text, buffer, size) : general::kInvalidArgument;
}
