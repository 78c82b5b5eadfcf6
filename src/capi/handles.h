// The objects behind the opaque handles of the C interface, and the registry that tells a
// live handle of the right kind from anything else a caller may pass.
#ifndef ZELCFG_CAPI_HANDLES_H_
#define ZELCFG_CAPI_HANDLES_H_

#include <cstdint>
#include <new>

#include "frame/result_codes.h"
#include "platform/platform.h"
#include "zelcfg.h"
#include "zelcfg_c.h"

struct ZelcTgtFile {
  ZelTgtStnInfo info;
};
struct ZelcStnList {
  ZelStnInfo info;
};
struct ZelcStnTypes {
  ZelStnTypeInfo info;
};
struct ZelcSysRev {
  ZelSysStnInfo info;
};

namespace zel {
namespace capi {

enum class HandleKind { kTgtFile, kStnList, kStnTypes, kSysRev };

template <typename H> constexpr HandleKind KindOf();
template <> constexpr HandleKind KindOf<ZelcTgtFile>() { return HandleKind::kTgtFile; }
template <> constexpr HandleKind KindOf<ZelcStnList>() { return HandleKind::kStnList; }
template <> constexpr HandleKind KindOf<ZelcStnTypes>() { return HandleKind::kStnTypes; }
template <> constexpr HandleKind KindOf<ZelcSysRev>() { return HandleKind::kSysRev; }

// Records a new handle; false when memory runs out (the handle is then unusable).
bool RegisterHandle(const void* handle, HandleKind kind);
// Forgets a handle; false when it was not live with that kind.
bool UnregisterHandle(const void* handle, HandleKind kind);
// Whether `handle` is live with that kind. Safe for any pointer value: it is only compared.
bool IsLiveHandle(const void* handle, HandleKind kind);

template <typename H>
bool IsLive(const H* handle) {
  return IsLiveHandle(handle, KindOf<H>());
}

// A new handle in `*out`: 0, -1 no memory, -2 for an unwritable `out`.
template <typename H>
int32_t CreateHandle(H** out) {
  if (!platform::IsWritable(out, sizeof *out)) return general::kInvalidArgument;
  H* handle = new (std::nothrow) H();
  if (handle == nullptr) return general::kNoMemory;
  if (!RegisterHandle(handle, KindOf<H>())) {
    delete handle;
    return general::kNoMemory;
  }
  *out = handle;
  return general::kOk;
}

// Releases a live handle: 0, or -2 for anything else.
template <typename H>
int32_t DestroyHandle(H* handle) {
  if (!UnregisterHandle(handle, KindOf<H>())) return general::kInvalidArgument;
  delete handle;
  return general::kOk;
}

// `call(handle->info)` for a live handle, else -2: the head of every call on a handle.
template <typename H, typename CallFn>
int32_t OnLive(H* handle, CallFn call) {
  return IsLive(handle) ? call(handle->info) : general::kInvalidArgument;
}

// Stores a held count in `*count`: 0, or -2 for a dead handle or an unwritable `count`.
template <typename H, typename CountFn>
int32_t CountOf(H* handle, uint32_t* count, CountFn held) {
  if (!IsLive(handle) || !platform::IsWritable(count, sizeof *count))
    return general::kInvalidArgument;
  *count = static_cast<uint32_t>(held(handle->info));
  return general::kOk;
}

}  // namespace capi
}  // namespace zel

#endif  // ZELCFG_CAPI_HANDLES_H_
