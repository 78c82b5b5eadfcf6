// What tells whether a file on disk is still the one read before: its identity, size and
// time of last change. A caller that reads a file by its path more than once compares the
// stamps taken before the first read and after the last.
#ifndef ZELCFG_TOOL_FILE_STAMP_H_
#define ZELCFG_TOOL_FILE_STAMP_H_

#include <cstdint>
#include <string>

namespace zelcfg_tool {

struct FileStamp {
  bool known = false;  // false when the file does not exist or cannot be asked
  uint64_t volume = 0;
  uint64_t index = 0;  // the file's number on its volume (inode, Windows file index)
  uint64_t size = 0;
  int64_t changedSeconds = 0;
  int64_t changedFraction = 0;  // below the second, in the system's own unit
};

// The stamp of the file `path` names (links followed, as opening it does).
FileStamp StampOfFile(const std::string& path);

// Whether both stamps are known and the same: no change between them.
bool SameStamp(const FileStamp& a, const FileStamp& b);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_FILE_STAMP_H_
