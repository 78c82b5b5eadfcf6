// Opening files on another computer's share: Windows opens \\host\share\rest itself; other
// systems follow the automounter's convention /net/host/share/rest.
#include <cstring>

#include "platform/file_identity.h"
#include "platform/platform.h"

namespace zel {
namespace platform {

namespace {
constexpr int32_t kNotShare = 0;      // `path` names no share
constexpr int32_t kMapped = 1;
constexpr int32_t kDoesNotFit = -1;   // the mapped path is longer than `out`
}  // namespace

int32_t MapShareToAutomountPath(const char* path, char* out, size_t size) {
  if (path == nullptr || path[0] != '\\' || path[1] != '\\') return kNotShare;
  static const char kMountRoot[] = "/net/";
  const char* rest = path + 2;
  size_t length = sizeof kMountRoot - 1 + std::strlen(rest);
  if (out == nullptr || length + 1 > size) return kDoesNotFit;
  std::memcpy(out, kMountRoot, sizeof kMountRoot - 1);
  char* p = out + sizeof kMountRoot - 1;
  for (; *rest != '\0'; ++rest) *p++ = (*rest == '\\') ? '/' : *rest;
  *p = '\0';
  return kMapped;
}

#ifdef _WIN32

FILE* OpenShareAwareForRead(const char* path) {
  return OpenRegularForRead(path).stream;
}

#else

FILE* OpenShareAwareForRead(const char* path) {
  if (path == nullptr) return nullptr;
  char mapped[4096];
  switch (MapShareToAutomountPath(path, mapped, sizeof mapped)) {
    case 1:
      return OpenRegularForRead(mapped).stream;
    case 0:
      return OpenRegularForRead(path).stream;
    default:
      return nullptr;
  }
}

#endif

}  // namespace platform
}  // namespace zel
