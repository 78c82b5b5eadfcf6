#include "zelcfg_toolkit/format/comment_blocks.h"

#include <map>
#include <set>

#include "zelcfg_toolkit/format/source_lines.h"

namespace zelcfg_tool {

namespace {

// A block of comment lines and the record line it stood before (empty key: the end).
struct CommentBlock {
  std::string key;
  std::vector<std::string> lines;
};

std::vector<CommentBlock> CollectBlocks(const std::vector<std::string>& source, FileKind kind) {
  std::vector<CommentBlock> blocks;
  std::vector<std::string> pending;
  for (const std::string& line : source) {
    if (IsCommentLine(line)) {
      pending.push_back(line);
      continue;
    }
    if (pending.empty()) continue;
    blocks.push_back(CommentBlock{RecordKey(line, kind), std::move(pending)});
    pending.clear();
  }
  if (!pending.empty()) blocks.push_back(CommentBlock{std::string(), std::move(pending)});
  return blocks;
}

// Blocks whose record is not written move on to the record of the next block whose record
// is (or to the end), keeping their order.
void MoveOrphanBlocks(std::vector<CommentBlock>* blocks, const std::set<std::string>& written) {
  for (size_t i = blocks->size(); i-- > 0;) {
    CommentBlock& block = (*blocks)[i];
    if (block.key.empty() || written.count(block.key) != 0) continue;
    block.key = i + 1 < blocks->size() ? (*blocks)[i + 1].key : std::string();
  }
}

void Append(std::vector<std::string>* out, const std::vector<std::string>& lines) {
  out->insert(out->end(), lines.begin(), lines.end());
}

}  // namespace

// The keys of the formatted lines that a block can stand before: those whose keyword is a
// block's (`keyed`: false where a line's key was not worked out, as no block can want it).
std::vector<std::string> WantedKeys(const std::vector<std::string>& formatted, FileKind kind,
                                    const std::vector<CommentBlock>& blocks,
                                    std::vector<bool>* keyed) {
  std::set<std::string> keywords;
  for (const CommentBlock& block : blocks)
    keywords.insert(block.key.substr(0, block.key.find('|')));
  std::vector<std::string> keys(formatted.size());
  keyed->assign(formatted.size(), false);
  for (size_t i = 0; i < formatted.size(); ++i) {
    if (keywords.count(RecordKeyword(formatted[i])) == 0) continue;
    keys[i] = RecordKey(formatted[i], kind);
    (*keyed)[i] = true;
  }
  return keys;
}

std::vector<std::string> KeepComments(const std::vector<std::string>& source,
                                      const std::vector<std::string>& formatted,
                                      FileKind kind) {
  std::vector<CommentBlock> blocks = CollectBlocks(source, kind);
  if (blocks.empty()) return formatted;
  std::vector<bool> keyed;
  const std::vector<std::string> keys = WantedKeys(formatted, kind, blocks, &keyed);
  std::set<std::string> written;
  for (size_t i = 0; i < keys.size(); ++i)
    if (keyed[i]) written.insert(keys[i]);
  MoveOrphanBlocks(&blocks, written);

  std::map<std::string, std::vector<std::string>> before;
  for (CommentBlock& block : blocks) Append(&before[block.key], block.lines);
  std::vector<std::string> out;
  out.reserve(formatted.size() + source.size());
  for (size_t i = 0; i < formatted.size(); ++i) {
    auto found = keyed[i] ? before.find(keys[i]) : before.end();
    if (found != before.end()) {
      Append(&out, found->second);
      before.erase(found);
    }
    out.push_back(formatted[i]);
  }
  auto trailing = before.find(std::string());
  if (trailing != before.end()) Append(&out, trailing->second);
  return out;
}

}  // namespace zelcfg_tool
