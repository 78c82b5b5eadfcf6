// The formatter as a function: the bytes of a configuration file in, its canonical form and
// what formatting would lose out. Used by `zelcfg fmt` and by anything else that formats an
// open buffer.
#ifndef ZELCFG_TOOL_FMT_CORE_H_
#define ZELCFG_TOOL_FMT_CORE_H_

#include <cstdint>
#include <string>
#include <vector>

#include "zelcfg_toolkit/files/file_kind.h"
#include "zelcfg_toolkit/format/comment_blocks.h"
#include "zelcfg_toolkit/format/writer_stream.h"

namespace zelcfg_tool {

// Something of the file that its canonical form no longer holds: a text cut to its field, a
// designation the writer drops, ignored fields, ... One per warning record of the library.
struct FormatLoss {
  int32_t line = 0;       // line of the file, 1 for the first
  int32_t column = 0;     // where the field begins, 1-based, in bytes
  std::string field;      // the field as it stands in the file
  std::string message;    // the library's message in the user's language, its own bytes
};

struct FormatResult {
  // The load's result: 0 formatted; the positive number of faults (the file cannot be
  // formatted; its fault report tells why); a negative general code.
  int32_t loadResult = 0;
  // The canonical form when loadResult is 0: the records as the library's writers give them
  // (the INFO line keeps the file's own times; the version becomes 5), the comment blocks in
  // place (KeepComments), every line ended by CR LF as in every file the library writes.
  std::string text;
  std::vector<FormatLoss> losses;  // in line order; empty when nothing is lost
};

// What the library reads of a file to format: its bytes, or (null) the file at `name`,
// which the library then reads from its path a block at a time. `name` is used in the
// library's records either way.
struct FormatSource {
  std::string name;
  const std::string* bytes = nullptr;
};

// The library's check of the source, for what formatting would lose. Returns as Load: 0
// when the file has no faults (*losses then holds the losses, in line order), else the
// positive number of faults or a negative general code.
int32_t FindLosses(const FormatSource& source, FileKind kind, std::vector<FormatLoss>* losses);

// Loads the source (kTarget or kStations) and, when that succeeds, hands its canonical form
// to `sink` in pieces of at most 64 KiB as it is made: the records as the library's writers
// give them (the INFO line keeps the file's own times; the version becomes 5), the comment
// blocks of `comments` (the file's, scanned to their end) in place, every line ended by
// `lineEnd`. Returns the load's result, as FormatResult::loadResult; nothing is written
// unless it is 0. What `sink` throws is thrown again once the writers are done.
int32_t WriteCanonical(const FormatSource& source, FileKind kind, CommentBlocks& comments,
                       const std::string& lineEnd, const ByteSink& sink);

// Formats `bytes`, the contents of a file named `name` (used in the library's records), of
// kind `kind`: kTarget or kStations. Formatting its own result changes nothing.
FormatResult FormatConfig(const std::string& name, const std::string& bytes, FileKind kind);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_FMT_CORE_H_
