/*
 * Hands the complete new bytes to one of the library's two replace calls; a result other than zero
 * becomes a FileError with the path and the library's text for that code.
 */
#include "zelcfg_toolkit/files/output_file.h"

#include "zelcfg.h"
#include "zelcfg_toolkit/files/config_files.h"
#include "zelcfg_toolkit/files/tool_error.h"

namespace zelcfg_tool {

void ReplaceFileContents(const std::string& path, const std::string& bytes) {
  int32_t result = ZelReplaceFileContents(path.c_str(), bytes.data(),
                                          static_cast<uint32_t>(bytes.size()));
  if (result != 0) throw FileError(path, ResultText(result));
}

void ReplaceFileBytes(const std::string& path, const std::string& bytes) {
  int32_t result =
      ZelReplaceFileBytes(path.c_str(), bytes.data(), static_cast<uint32_t>(bytes.size()));
  if (result != 0) throw FileError(path, ResultText(result));
}

}  // namespace zelcfg_tool
