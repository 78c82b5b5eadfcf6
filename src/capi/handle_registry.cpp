// The live handles of the C interface. A caller's pointer is looked up, never followed, so
// a stale or foreign handle is refused instead of read.
#include <mutex>
#include <unordered_map>

#include "capi/handles.h"

namespace zel {
namespace capi {
namespace {

std::mutex& RegistryMutex() {
  static std::mutex mutex;
  return mutex;
}

std::unordered_map<const void*, HandleKind>& Registry() {
  static std::unordered_map<const void*, HandleKind> registry;
  return registry;
}

}  // namespace

bool RegisterHandle(const void* handle, HandleKind kind) {
  std::lock_guard<std::mutex> lock(RegistryMutex());
  try {
    Registry()[handle] = kind;
    return true;
  } catch (...) {
    return false;
  }
}

bool UnregisterHandle(const void* handle, HandleKind kind) {
  std::lock_guard<std::mutex> lock(RegistryMutex());
  auto it = Registry().find(handle);
  if (it == Registry().end() || it->second != kind) return false;
  Registry().erase(it);
  return true;
}

bool IsLiveHandle(const void* handle, HandleKind kind) {
  if (handle == nullptr) return false;
  std::lock_guard<std::mutex> lock(RegistryMutex());
  auto it = Registry().find(handle);
  return it != Registry().end() && it->second == kind;
}

}  // namespace capi
}  // namespace zel
