// The log paths a station list load reads, stored in shared blocks instead of one heap block
// each. A list of four thousand stations has as many LOG lines; a heap block per path costs
// its allocation at the load and its release with the list. A load copies its paths one after
// the other into blocks of its own; each block counts the paths in it that are still held and
// goes back to the heap with the last of them, so a path stays its station's own: it lives
// until the station replaces it or is destroyed, whatever becomes of the list.
#ifndef ZELCFG_STNLIST_TEXT_STORE_H_
#define ZELCFG_STNLIST_TEXT_STORE_H_

#include <cstddef>

namespace zel {

struct TextBlock;

// The blocks of one load: only the loading thread stores into them, and they are closed
// (no more paths go in) when the store is destroyed.
class LoadTextStore {
 public:
  LoadTextStore() = default;
  ~LoadTextStore();
  LoadTextStore(const LoadTextStore&) = delete;
  LoadTextStore& operator=(const LoadTextStore&) = delete;

  // A copy of the non-empty `text` with trailing blanks and tabs removed, or null when
  // memory runs out. Released with ReleaseText.
  char* StoreTrimmed(const char* text);

 private:
  // The block the next text of `size` bytes goes into, opened when the current one has no
  // room; null when memory runs out or the text is too long for a block.
  TextBlock* BlockFor(size_t size);

  TextBlock* m_pBlock = nullptr;
};

// Releases an owned text of a station or list: a text of a load's blocks, or a heap text
// (std::free). Nothing for null.
void ReleaseText(char* text);

// ReleaseText of many texts under one hold of the lock, for a list's stations that go
// together. While it lives, the thread releases texts only through it.
class HeldTextRelease {
 public:
  HeldTextRelease();
  ~HeldTextRelease();
  HeldTextRelease(const HeldTextRelease&) = delete;
  HeldTextRelease& operator=(const HeldTextRelease&) = delete;

  void Release(char* text);

 private:
  TextBlock* m_pLast = nullptr;  // the block of the text released before, tried first
};

}  // namespace zel

#endif  // ZELCFG_STNLIST_TEXT_STORE_H_
