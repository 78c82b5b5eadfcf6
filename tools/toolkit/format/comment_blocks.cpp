#include "zelcfg_toolkit/format/comment_blocks.h"

#include "zelcfg_toolkit/format/source_lines.h"

namespace zelcfg_tool {

namespace {

// The key of the INFO line, which both writers always write first.
const char kInfoKey[] = "INFO";

}  // namespace

void CommentBlocks::NoteSourceLine(const char* text, size_t length) {
  if (IsCommentLine(text, length)) {
    pending_.emplace_back(text, length);
    return;
  }
  if (pending_.empty()) return;
  blocks_.push_back(Block{RecordKey(std::string(text, length), kind_), std::move(pending_)});
  pending_.clear();
}

void CommentBlocks::EndSource() {
  if (!pending_.empty()) blocks_.push_back(Block{std::string(), std::move(pending_)});
  pending_.clear();
  for (const Block& block : blocks_) keywords_.insert(block.key.substr(0, block.key.find('|')));
}

bool CommentBlocks::NeedsWrittenKeys() const {
  for (const Block& block : blocks_)
    if (!block.key.empty() && block.key != kInfoKey) return true;
  return false;
}

bool CommentBlocks::IsWanted(const char* text, size_t length) const {
  return keywords_.count(RecordKeyword(text, length)) != 0;
}

void CommentBlocks::NoteWrittenLine(const char* text, size_t length) {
  if (IsWanted(text, length)) written_.insert(RecordKey(std::string(text, length), kind_));
}

// Blocks whose record is not written move on to the record of the next block whose record
// is (or to the end), keeping their order.
void CommentBlocks::Settle() {
  const bool known = NeedsWrittenKeys();
  for (size_t i = blocks_.size(); i-- > 0;) {
    Block& block = blocks_[i];
    if (block.key.empty() || block.key == kInfoKey || !known || written_.count(block.key) != 0)
      continue;
    block.key = i + 1 < blocks_.size() ? blocks_[i + 1].key : std::string();
  }
  for (Block& block : blocks_) {
    std::vector<std::string>& lines = before_[block.key];
    if (lines.empty() && !block.key.empty()) ++keyedLeft_;
    lines.insert(lines.end(), std::make_move_iterator(block.lines.begin()),
                 std::make_move_iterator(block.lines.end()));
  }
  blocks_.clear();
  written_.clear();
}

const std::vector<std::string>* CommentBlocks::TakeBefore(const char* text, size_t length) {
  if (AllPlaced() || !IsWanted(text, length)) return nullptr;
  auto found = before_.find(RecordKey(std::string(text, length), kind_));
  if (found == before_.end() || found->first.empty()) return nullptr;
  --keyedLeft_;
  // Moved out before the entry goes: the caller writes the lines before its next call.
  taken_ = std::move(found->second);
  before_.erase(found);
  return &taken_;
}

const std::vector<std::string>* CommentBlocks::TakeTrailing() {
  auto found = before_.find(std::string());
  if (found == before_.end()) return nullptr;
  taken_ = std::move(found->second);
  before_.erase(found);
  return &taken_;
}

}  // namespace zelcfg_tool
