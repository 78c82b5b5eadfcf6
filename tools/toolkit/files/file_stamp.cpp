/*
 * Two stamps match only when both are known and volume, index, size and change time agree.
 */
#include "zelcfg_toolkit/files/file_stamp.h"

namespace zelcfg_tool {

bool SameStamp(const FileStamp& a, const FileStamp& b) {
  return a.known && b.known && a.volume == b.volume && a.index == b.index &&
         a.size == b.size && a.changedSeconds == b.changedSeconds &&
         a.changedFraction == b.changedFraction;
}

}  // namespace zelcfg_tool
