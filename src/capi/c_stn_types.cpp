// The station type definition file through the C interface.
#include "capi/c_texts.h"
#include "capi/handles.h"
#include "frame/result_codes.h"
#include "platform/platform.h"
#include "zelcfg_c.h"

namespace {

namespace general = zel::general;
using zel::capi::IsLive;

// The ZEL_KIND_ numbers index this table, so the order of the masks is tied to those constants.
// The masks are the top four bits of the flags and stay clear of the two redundancy bits below
// them.
constexpr uint32_t kKindBits[] = {0x80000000u, 0x40000000u, 0x20000000u, 0x10000000u};
// Together with the mask 3 this selects bits 26 and 27 of the flags, so a redundancy read this way
// lies between 0 and 3.
constexpr int kRedundancyShift = 26;

// The kind number of a type's flags, read as ZelTgtStn::QueryStnKind reads a station's.
int32_t KindOf(uint32_t flags) {
  // The order of the tests decides when several kind bits are set: flags of 0xC0000000 match the
  // first two masks, and the earlier test wins.
  if (flags & kKindBits[ZEL_KIND_ICS]) return ZEL_KIND_ICS;
  if (flags & kKindBits[ZEL_KIND_BCV]) return ZEL_KIND_BCV;
  if (flags & kKindBits[ZEL_KIND_HIS]) return ZEL_KIND_HIS;
  // FCS is the fallback, and its own bit is not tested: flags with none of the three bits above
  // count as FCS too.
  return ZEL_KIND_FCS;
}

int32_t TypeAt(ZelcStnTypes* types, uint32_t index, ZelStnType** type) {
  // The handle must be found live before `info` is reached through it.
  if (!IsLive(types)) return general::kInvalidArgument;
  // Whatever code Enum fails with, the caller sees kIndexOutOfRange.
  return types->info.Enum(index, type) == general::kOk ? general::kOk
                                                        : general::kIndexOutOfRange;
}

}  // namespace

int32_t ZEL_STDCALL ZelcStnTypesCreate(ZelcStnTypes** out) {
  return zel::capi::CreateHandle(out);
}

int32_t ZEL_STDCALL ZelcStnTypesDestroy(ZelcStnTypes* types) {
  return zel::capi::DestroyHandle(types);
}

int32_t ZEL_STDCALL ZelcStnTypesLoad(ZelcStnTypes* types, const char* path) {
  return zel::capi::OnLive(types, [&](auto& info) { return info.Load(path); });
}

int32_t ZEL_STDCALL ZelcStnTypesExamine(ZelcStnTypes* types, const char* path,
                                        ZelFaultSink sink, void* context) {
  return zel::capi::OnLive(types, [&](auto& info) {
    return info.ExamineFaults(path, sink, context);
  });
}

int32_t ZEL_STDCALL ZelcStnTypesExamineBuffer(ZelcStnTypes* types, const char* name,
                                              const char* data, uint32_t size,
                                              ZelFaultSink sink, void* context) {
  return zel::capi::OnLive(types, [&](auto& info) {
    return info.ExamineBufferFaults(name, data, size, sink, context);
  });
}

int32_t ZEL_STDCALL ZelcStnTypesCount(ZelcStnTypes* types, uint32_t* count) {
  return zel::capi::CountOf(types, count, [](const auto& info) { return info.m_lNumStn; });
}

int32_t ZEL_STDCALL ZelcStnTypeGetNumber(ZelcStnTypes* types, uint32_t index, int32_t field,
                                         int32_t* value) {
  ZelStnType* type = nullptr;
  const int32_t code = TypeAt(types, index, &type);
  if (code != general::kOk) return code;
  // Tested after the index, so a bad index is reported even when `value` is unwritable as well.
  if (!zel::platform::IsWritable(value, sizeof *value)) return general::kInvalidArgument;
  switch (field) {
    case ZELC_FIELD_STN_TYPE_ID: *value = type->m_wStnTypeId; break;
    case ZELC_FIELD_GROUP: *value = type->m_wGroup; break;
    case ZELC_FIELD_SUB_GROUPS: *value = type->m_wSubGroup; break;
    case ZELC_FIELD_KIND: *value = KindOf(type->m_dwFlags); break;
    // With flags of 0x48000000 the shift gives 18, and 18 & 3 is redundancy 2; the mask drops the
    // kind bits that sit above.
    case ZELC_FIELD_REDUNDANCY: *value = (type->m_dwFlags >> kRedundancyShift) & 3; break;
    // The bits are kept but the sign is not: flags with 0x80000000 set come out negative, so a
    // caller casts back to uint32_t before testing bits.
    case ZELC_FIELD_FLAGS: *value = static_cast<int32_t>(type->m_dwFlags); break;
    // An unknown field returns with `*value` untouched.
    default: return general::kInvalidArgument;
  }
  return general::kOk;
}

int32_t ZEL_STDCALL ZelcStnTypeGetText(ZelcStnTypes* types, uint32_t index, int32_t field,
                                       char* buffer, uint32_t size) {
  ZelStnType* type = nullptr;
  const int32_t code = TypeAt(types, index, &type);
  if (code != general::kOk) return code;
  // The type name is the one text served here; other fields are refused before the buffer is
  // touched.
  if (field != ZELC_FIELD_STN_TYPE) return general::kInvalidArgument;
  return zel::capi::CopyOut(type->m_szStnType, buffer, size);
}

int32_t ZEL_STDCALL ZelcStnTypesFind(ZelcStnTypes* types, const char* name, uint32_t* index) {
  if (!IsLive(types) || !zel::capi::IsInText(name) ||
      !zel::platform::IsWritable(index, sizeof *index))
    return general::kInvalidArgument;
  const ZelStnType* found = types->info.Find(name);
  // A miss has to leave here, because the index is worked out as the distance of `found` from the
  // start of m_pStnTypes: the third record gives 2.
  if (found == nullptr) return general::kTargetNotFound;
  *index = static_cast<uint32_t>(found - types->info.m_pStnTypes);
  return general::kOk;
}

int32_t ZEL_STDCALL ZelcStnTypeIdFromName(const char* name, int32_t* id) {
  // No handle is involved, so this works without a loaded file. kOk means that both pointers were
  // usable; the value found for the name is passed on as it is.
  if (!zel::capi::IsInText(name) || !zel::platform::IsWritable(id, sizeof *id))
    return general::kInvalidArgument;
  *id = ZelStnTypeIdValueFromName(name);
  return general::kOk;
}

int32_t ZEL_STDCALL ZelcStnTypeIdName(int32_t id, char* buffer, uint32_t size) {
  // The range is tested before the cast, which would otherwise wrap: 65537 would be looked up as
  // 1.
  const char* name =
      id > 0 && id <= UINT16_MAX ? ZelStnTypeIdNameFromValue(static_cast<uint16_t>(id)) : nullptr;
  // A null name is copied as "", so a usable buffer holds a terminated text even when the id has
  // no name.
  const int32_t copied = zel::capi::CopyOut(name, buffer, size);
  // An unusable buffer is reported ahead of an unknown id.
  if (copied == general::kInvalidArgument) return copied;
  return name == nullptr ? general::kTargetNotFound : copied;
}
