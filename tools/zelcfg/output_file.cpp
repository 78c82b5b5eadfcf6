/*
 * Replaces a file's contents through the library and turns a nonzero result into an exception
 * carrying the path and the result's text.
 */
#include "output_file.h"

#include "config_files.h"
#include "tool_error.h"
#include "zelcfg.h"

namespace zelcfg_tool {

void ReplaceFileContents(const std::string& path, const std::string& bytes) {
  int32_t result = ZelReplaceFileContents(path.c_str(), bytes.data(),
                                          static_cast<uint32_t>(bytes.size()));
  if (result != 0) throw FileError(path, "cannot be written: " + ResultText(result));
}

}  // namespace zelcfg_tool
