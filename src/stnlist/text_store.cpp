// Shared blocks of the log paths of station list loads. The blocks of all loads are listed,
// in address order, behind one lock, so that a text released anywhere finds its block. A
// block's count of held texts is changed by its load alone while it is open, and under the
// lock once it is closed (a closed block gets no more texts).
#include "stnlist/text_store.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <new>
#include <vector>

#include "frame/tokenizer.h"

namespace zel {

namespace {

constexpr size_t kBlockBytes = 16 * 1024 - 64;
constexpr size_t kLargestStored = 512;  // longer paths take a heap block of their own

}  // namespace

struct TextBlock {
  size_t used = 0;
  size_t held = 0;    // texts of the block not yet released
  bool open = true;   // its load may still store texts in it
  char bytes[kBlockBytes];
};

namespace {

struct BlockList {
  std::mutex lock;
  std::vector<TextBlock*> blocks;  // in address order
};

// Made once and never destroyed, so that texts released while the process ends (by static
// objects of a caller) still find it.
BlockList& Blocks() {
  static BlockList* const list = new BlockList();
  return *list;
}

bool Before(const TextBlock* a, const TextBlock* b) { return std::less<const TextBlock*>()(a, b); }

// The block holding `text`, or null (the lock held).
TextBlock* BlockOf(BlockList& list, const char* text) {
  const TextBlock* probe = reinterpret_cast<const TextBlock*>(text);
  auto after = std::upper_bound(list.blocks.begin(), list.blocks.end(), probe,
                                [](const TextBlock* p, const TextBlock* b) { return Before(p, b); });
  if (after == list.blocks.begin()) return nullptr;
  TextBlock* block = *(after - 1);
  const std::less<const char*> less;
  return less(text, block->bytes + kBlockBytes) && !less(text, block->bytes) ? block : nullptr;
}

// Takes `block` off the list and frees it (the lock held).
void FreeBlock(BlockList& list, TextBlock* block) {
  auto at = std::lower_bound(list.blocks.begin(), list.blocks.end(), block, Before);
  if (at != list.blocks.end() && *at == block) list.blocks.erase(at);
  delete block;
}

// A new open block on the list, or null when memory runs out.
TextBlock* OpenBlock() {
  TextBlock* block = new (std::nothrow) TextBlock();
  if (block == nullptr) return nullptr;
  BlockList& list = Blocks();
  std::lock_guard<std::mutex> hold(list.lock);
  try {
    list.blocks.insert(std::upper_bound(list.blocks.begin(), list.blocks.end(), block, Before),
                       block);
  } catch (const std::bad_alloc&) {
    delete block;
    return nullptr;
  }
  return block;
}

// No more texts go into `block`; it goes now when it holds none.
void CloseBlock(TextBlock* block) {
  BlockList& list = Blocks();
  std::lock_guard<std::mutex> hold(list.lock);
  block->open = false;
  if (block->held == 0) FreeBlock(list, block);
}

// A trimmed heap copy of `text` of `size` bytes with its terminator, or null.
char* HeapTrimmedCopy(const char* text, size_t size) {
  char* copy = static_cast<char*>(std::malloc(size));
  if (copy == nullptr) return nullptr;
  std::memcpy(copy, text, size);
  TrimTrailingBlanks(copy);
  return copy;
}

}  // namespace

LoadTextStore::~LoadTextStore() {
  if (m_pBlock != nullptr) CloseBlock(m_pBlock);
}

TextBlock* LoadTextStore::BlockFor(size_t size) {
  if (size > kLargestStored) return nullptr;
  if (m_pBlock != nullptr && kBlockBytes - m_pBlock->used >= size) return m_pBlock;
  if (m_pBlock != nullptr) CloseBlock(m_pBlock);
  m_pBlock = OpenBlock();
  return m_pBlock;
}

char* LoadTextStore::StoreTrimmed(const char* text) {
  const size_t size = std::strlen(text) + 1;
  TextBlock* block = BlockFor(size);
  if (block == nullptr) return HeapTrimmedCopy(text, size);
  // TrimTrailingBlanks on the length in hand; the block keeps only the trimmed bytes.
  size_t length = size - 1;
  while (length > 0 && (text[length - 1] == ' ' || text[length - 1] == '\t')) --length;
  char* copy = block->bytes + block->used;
  std::memcpy(copy, text, length);
  copy[length] = '\0';
  block->used += length + 1;
  ++block->held;
  return copy;
}

namespace {

// Releases `text` (not null) with the lock held; `*last` is the block of the text before,
// tried first, then that of this one.
void ReleaseHeld(BlockList& list, char* text, TextBlock** last) {
  TextBlock* block = *last;
  const std::less<const char*> less;
  if (block == nullptr || less(text, block->bytes) || !less(text, block->bytes + kBlockBytes))
    block = list.blocks.empty() ? nullptr : BlockOf(list, text);
  if (block == nullptr) {
    std::free(text);
    return;
  }
  *last = block;
  if (--block->held == 0 && !block->open) {
    FreeBlock(list, block);
    *last = nullptr;
  }
}

}  // namespace

void ReleaseText(char* text) {
  if (text == nullptr) return;
  BlockList& list = Blocks();
  std::lock_guard<std::mutex> hold(list.lock);
  TextBlock* last = nullptr;
  ReleaseHeld(list, text, &last);
}

HeldTextRelease::HeldTextRelease() { Blocks().lock.lock(); }

HeldTextRelease::~HeldTextRelease() { Blocks().lock.unlock(); }

void HeldTextRelease::Release(char* text) {
  if (text != nullptr) ReleaseHeld(Blocks(), text, &m_pLast);
}

}  // namespace zel
