#include <windows.h>

#include "zelcfg_toolkit/files/file_stamp.h"
#include "zelcfg_toolkit/platform.h"

namespace zelcfg_tool {

namespace {

uint64_t Joined(DWORD high, DWORD low) { return (static_cast<uint64_t>(high) << 32) | low; }

}  // namespace

FileStamp StampOfFile(const std::string& path) {
  FileStamp stamp;
  // Asked through a handle that lets others go on reading, writing and deleting the file.
  HANDLE h = CreateFileW(platform::PathOf(path).c_str(), FILE_READ_ATTRIBUTES,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return stamp;
  BY_HANDLE_FILE_INFORMATION info;
  if (GetFileInformationByHandle(h, &info)) {
    stamp.known = true;
    stamp.volume = info.dwVolumeSerialNumber;
    stamp.index = Joined(info.nFileIndexHigh, info.nFileIndexLow);
    stamp.size = Joined(info.nFileSizeHigh, info.nFileSizeLow);
    // In 100 ns units since 1601: the seconds and what is left of them.
    const uint64_t t =
        Joined(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime);
    stamp.changedSeconds = static_cast<int64_t>(t / 10000000u);
    stamp.changedFraction = static_cast<int64_t>(t % 10000000u);
  }
  CloseHandle(h);
  return stamp;
}

}  // namespace zelcfg_tool
