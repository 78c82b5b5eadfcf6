// Keeping the comments of a file when its records are written anew.
#ifndef ZELCFG_TOOL_COMMENT_BLOCKS_H_
#define ZELCFG_TOOL_COMMENT_BLOCKS_H_

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "zelcfg_toolkit/files/file_kind.h"

namespace zelcfg_tool {

// Where the comment lines of a file go among the records the writers give for it: a block of
// comment lines (blank lines included) goes before the record that describes what the record
// line after it in the file described (RecordKey); when that record is no longer written,
// before the next one that is; a block after the last record stays at the end. Blocks keep
// their order and their bytes. Only the blocks are kept, not the file's other lines.
class CommentBlocks {
 public:
  explicit CommentBlocks(FileKind kind) : kind_(kind) {}

  // The file's lines, in order, without their line ends.
  void NoteSourceLine(const char* text, size_t length);
  // After the file's last line.
  void EndSource();

  // True when a block stands before a record that the writers may leave out: the keys of
  // the lines written must then be known (NoteWrittenLine of each, then Settle) before the
  // blocks are placed. Otherwise Settle alone.
  bool NeedsWrittenKeys() const;
  void NoteWrittenLine(const char* text, size_t length);
  void Settle();

  // The comment lines that go before the written line `text` (null for none); each block is
  // handed out once.
  const std::vector<std::string>* TakeBefore(const char* text, size_t length);
  // True when no block waits for a written line any more (only the end's may be left).
  bool AllPlaced() const { return keyedLeft_ == 0; }
  // What goes after the last record (null for nothing).
  const std::vector<std::string>* TakeTrailing();

 private:
  struct Block {
    std::string key;  // empty: after the last record
    std::vector<std::string> lines;
  };

  bool IsWanted(const char* text, size_t length) const;

  FileKind kind_;
  std::vector<Block> blocks_;
  std::vector<std::string> pending_;         // comment lines whose record line is still to come
  std::set<std::string> keywords_;           // the keywords of the blocks' keys
  std::set<std::string> written_;            // keys of written lines a block wanted
  std::map<std::string, std::vector<std::string>> before_;  // by key, once settled
  size_t keyedLeft_ = 0;                     // blocks in before_ with a key, not yet taken
  std::vector<std::string> taken_;           // the lines handed out last
};

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_COMMENT_BLOCKS_H_
