// Keeping the comments of a file when its records are written anew.
#ifndef ZELCFG_TOOL_COMMENT_BLOCKS_H_
#define ZELCFG_TOOL_COMMENT_BLOCKS_H_

#include <string>
#include <vector>

#include "zelcfg_toolkit/files/file_kind.h"

namespace zelcfg_tool {

// The lines of `formatted` (records only, as the writers give them) with the comment lines
// of `source` put back: a block of comment lines (blank lines included) goes before the
// record that describes what the record line after it in `source` described (RecordKey);
// when that record is no longer written, before the next one that is; a block after the
// last record stays at the end. Blocks keep their order and their bytes.
std::vector<std::string> KeepComments(const std::vector<std::string>& source,
                                      const std::vector<std::string>& formatted,
                                      FileKind kind);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_COMMENT_BLOCKS_H_
