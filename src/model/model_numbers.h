// Numbers of the target station model that several of its files share: the bits of
// m_dwFlags, the HKU and element ranges, and where an element's bit is stored.
#ifndef ZELCFG_MODEL_MODEL_NUMBERS_H_
#define ZELCFG_MODEL_MODEL_NUMBERS_H_

#include <cstdint>

#include "frame/result_codes.h"

namespace zel {

constexpr uint16_t kGroupX = 0xFFFF;
constexpr uint16_t kGroupZ = 0;
constexpr uint16_t kLastGroup = 16;  // GROUP_P

constexpr uint32_t kFlagIcs = 0x80000000u;
constexpr uint32_t kFlagFcs = 0x40000000u;
constexpr uint32_t kFlagBcv = 0x20000000u;
constexpr uint32_t kFlagHis = 0x10000000u;
constexpr uint32_t kFlagDual = 0x08000000u;
constexpr uint32_t kFlagLeft = 0x04000000u;

constexpr int kFirstHkuNo = 0;
constexpr int kLastHkuNo = 20;
constexpr int kFirstSharedHkuNo = 17;  // HKU0 to HKU3 keep their bits in the blocks of 9 to 12
constexpr int kHkuBlockShift = 8;
constexpr uint32_t kLastElement = 88;
constexpr uint32_t kFirstUnitElement = 32;  // below: station-wide bits of m_dwFlags
constexpr int kWordsPerBlock = 4;
constexpr int kBlockCount = 17;

constexpr bool IsHkuNo(int hkuNo) { return hkuNo >= kFirstHkuNo && hkuNo <= kLastHkuNo; }

constexpr uint32_t HkuBit(int hkuNo) { return 1u << hkuNo; }  // hkuNo must be 0 to 20

// The block of m_wData of an HKU number 0 to 20: HKU0 to HKU3 share RIO2_1 to RIO2_4's.
constexpr int HkuBlock(int hkuNo) {
  return hkuNo >= kFirstSharedHkuNo ? hkuNo - kHkuBlockShift : hkuNo;
}

// Index into m_wData and bit within that word of a unit element (32 to 88) at an HKU.
constexpr int UnitElementWord(int hkuNo, uint32_t elementNo) {
  return kWordsPerBlock * HkuBlock(hkuNo) + static_cast<int>((elementNo - kFirstUnitElement) >> 4);
}
constexpr uint16_t UnitElementMask(uint32_t elementNo) {
  return static_cast<uint16_t>(1u << ((elementNo - kFirstUnitElement) & 15u));
}

// The bit of a status element's keyword value in an HKU's block of m_wData, the block's
// four words taken as one 64-bit set (word w in bits 16w to 16w + 15): bit (value & 0xF) of
// word (value >> 4) & 0xF, none for a word beyond the block.
constexpr uint64_t StatBitOfValue(uint32_t value) {
  return ((value >> 4) & 0xFu) < static_cast<uint32_t>(kWordsPerBlock)
             ? uint64_t{1} << (value & 0x3Fu)
             : 0;
}

// ORs a set of StatBitOfValue bits into an HKU's block.
inline void AddStatBitsToBlock(uint16_t* block, uint64_t bits) {
  for (int w = 0; w < kWordsPerBlock; ++w)
    block[w] = static_cast<uint16_t>(block[w] | (bits >> (16 * w)));
}

// Sets the bit of a status element's keyword value in an HKU's block of m_wData.
inline void SetStatBitInBlock(uint16_t* block, uint32_t value) {
  AddStatBitsToBlock(block, StatBitOfValue(value));
}

}  // namespace zel

#endif  // ZELCFG_MODEL_MODEL_NUMBERS_H_
