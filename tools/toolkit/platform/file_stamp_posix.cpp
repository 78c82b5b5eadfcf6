/*
 * Fills a file's stamp from one stat call, which follows a symbolic link to its target.
 */
#include <sys/stat.h>

#include "zelcfg_toolkit/files/file_stamp.h"

namespace zelcfg_tool {

FileStamp StampOfFile(const std::string& path) {
  struct stat st;
  FileStamp stamp;
  // On failure the stamp goes back as constructed, before known is set.
  if (stat(path.c_str(), &st) != 0) return stamp;
  stamp.known = true;
  stamp.volume = static_cast<uint64_t>(st.st_dev);
  stamp.index = static_cast<uint64_t>(st.st_ino);
  stamp.size = static_cast<uint64_t>(st.st_size);
  stamp.changedSeconds = static_cast<int64_t>(st.st_mtim.tv_sec);
  stamp.changedFraction = static_cast<int64_t>(st.st_mtim.tv_nsec);
  return stamp;
}

}  // namespace zelcfg_tool
