// The element fields of units, from the padded element names, and the recent sets whose
// fields are copied instead of being put together again.
#include "tgtfile/unit_element_writer.h"

#include <cstring>

#include "model/model_numbers.h"

namespace zel {
namespace {

// The most that the element fields of one unit take: every element as its padded copy.
constexpr size_t kMostUnitBytes = (kLastElement + 1) * sizeof(ElementName::text);
// The room reserved for a unit: its fields, and the bytes CopyInBlocks writes after them.
constexpr size_t kUnitRoom = kMostUnitBytes + 16;
static_assert(kUnitRoom <= TextBuffer::kMaxReserve, "a unit's elements fit one reserve");

// Copies the `length` bytes at `from`, which end at or before `to`, in blocks of 16 (without
// a call of the C library's copy, slow in the Windows build): up to 15 bytes more are read
// after them, and written after `to + length`, where room must be reserved for them.
char* CopyInBlocks(char* to, const char* from, size_t length) {
  constexpr size_t kBlock = 16;
  for (size_t i = 0; i < length; i += kBlock) std::memcpy(to + i, from + i, kBlock);
  return to + length;
}

// The place of a set among the recent sets: the top bits of a mix of its two words.
size_t RecentSlot(const ElementBits& bits) {
  const uint64_t mixed = (bits.low ^ (bits.high * 0x9E3779B97F4A7C15ull)) * 0xBF58476D1CE4E5B9ull;
  return static_cast<size_t>(mixed >> 60);
}

}  // namespace

void UnitElementWriter::Put(const ZelTgtStn& stn, const StationValidSets& valid, int hkuNo) {
  const ElementBits set = UnitElementBits(stn, hkuNo);
  if (set.Empty()) return;
  const ElementBits put = set & valid.At(hkuNo);
  if (put.Empty()) return;
  static_assert(kRecentSets == 16, "the slot has 4 bits");
  char* at = m_line.Reserve(kUnitRoom);
  Recent& recent = m_recent[RecentSlot(put)];
  const uint32_t flushes = m_line.Flushes();
  if (recent.text != nullptr && recent.flushes == flushes && recent.bits == put) {
    m_line.Commit(CopyInBlocks(at, recent.text, recent.length));
    return;
  }
  const char* end = PutElements(put, at);
  if (m_line.Flushes() != flushes) return;  // a long name was written in pieces
  recent = Recent{put, at, static_cast<size_t>(end - at), flushes};
}

const char* UnitElementWriter::PutElements(ElementBits elements, char* at) {
  const ElementName* const names = ElementNameTable();
  ForEachElement(elements, [&](uint32_t element) {
    const ElementName& name = names[element];
    const size_t length = name.length;
    if (length != 0) {
      std::memcpy(at, name.text, sizeof name.text);
      at += length;
    } else {
      // A name too long for its padded copy: written as text.
      m_line.Commit(at);
      m_line.Char(',').Text(name.keyword);
      at = m_line.Reserve(kUnitRoom);
    }
  });
  m_line.Commit(at);
  return at;
}

}  // namespace zel
