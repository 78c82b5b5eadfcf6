// The keyword table: every word with a meaning in the configuration files, with its class and
// the numbers the station model reads directly, plus the index tables that lead from model
// values back to entries.
#ifndef ZELCFG_FRAME_KEYWORDS_H_
#define ZELCFG_FRAME_KEYWORDS_H_

#include <cstddef>
#include <cstdint>

#include "platform/inlining.h"

namespace zel {

// What the keyword searches give for a word that is no keyword.
constexpr int32_t kNoKeyword = -1;

// One entry of the keyword table. All fields are 32 bits wide.
struct TokenContext {
  const char* m_pszName;      // null only in the terminating entry
  int32_t m_lClass;           // keyword class 0 to 17
  uint32_t m_dwValue;         // meaning depends on the class
  uint32_t m_dwStnGroupMap;   // status elements: groups allowing it at the primary HKU
  uint32_t m_dwHkuGroupMap;   // status elements: groups allowing it on HKU0..HKU3
  uint32_t m_dwRioGroupMap;   // status elements: groups allowing it on CPUHKU, RIO1_1..RIO2_8
};

// Keyword classes.
enum KeywordClass : int32_t {
  kClassLine = 0, kClassGroup = 1, kClassSubGroup = 2, kClassSwitch = 3, kClassStnKind = 4,
  kClassRedundancy = 5, kClassHkuName = 6, kClassRioName = 7,
  kClassPerfMemory = 8, kClassPerfDisk = 9, kClassPerfSmt = 10, kClassPerfCpu = 11,
  kClassPerfBus = 12, kClassPerfEcc = 13,
  kClassStatAir = 14, kClassStatFan = 15, kClassStatPower = 16, kClassNotify = 17,
};

// Indexes of the keywords the code names directly.
enum KeywordIndex : int32_t {
  kKwNull = 0, kKwStn = 1, kKwTbc = 2, kKwStni = 3, kKwInfo = 4, kKwLog = 5, kKwNnn = 6,
  kKwCmnt = 7, kKwRemote = 8, kKwProject = 9,
  kKwGroupX = 10, kKwGroupZ = 11, kKwGroupA = 12, kKwGroupP = 27,
  kKwSgNnn = 28, kKwSgEcc = 29, kKwSgMem = 34,
  kKwEnable = 35, kKwDisable = 36,
  kKwIcs = 37, kKwFcs = 38, kKwBcv = 39, kKwHis = 40,
  kKwSingleR = 41, kKwSingleL = 42, kKwDualR = 43, kKwDualL = 44, kKwSingle = 45,
  kKwHku0 = 46, kKwCpuHku = 50, kKwRio1_1 = 51, kKwRio2_8 = 66,
  kKwEnd = 118,  // the terminating entry
};

constexpr int32_t kKeywordCount = 118;   // entries before the terminator
constexpr uint32_t kMaxElementNo = 88;
constexpr uint32_t kMaxHkuNo = 20;

// The table itself: kKeywordCount entries and a terminating entry with a null name.
extern const TokenContext kKeywordTable[kKeywordCount + 1];

// The entry with that index. The index is not range-tested: pass only indexes that come
// from keyword tokens or from the index tables below. Inline: the line parsers ask for the
// entry of every element field.
inline const TokenContext* TokenContextAt(int32_t index) { return &kKeywordTable[index]; }

// The keyword index of an element number 0 to 88 (0 for a number without element). The
// caller tests the range first.
int32_t ElementTokenIndex(uint32_t elementNo);
// The element number of every keyword by index, -1 for a keyword that is no element: the
// reverse of ElementTokenIndex.
struct KeywordElementNos {
  int8_t no[kKeywordCount];
};
extern const KeywordElementNos kKeywordElementNos;

// The element number of the keyword with index `index`, or -1 for an index that names no
// element keyword. Inline: a detailed check asks it for every element field.
inline int32_t ElementNoOfKeyword(int32_t index) {
  return index >= 0 && index < kKeywordCount ? kKeywordElementNos.no[index] : -1;
}

// The name of a keyword as a copy of a fixed size: its `length` characters, then zeros up to
// kPaddedNameSize bytes. The writers copy several names a line this way, without measuring
// them.
constexpr size_t kPaddedNameSize = 16;
struct PaddedName {
  char text[kPaddedNameSize];
  uint32_t length;
};
struct PaddedNames {
  PaddedName names[kKeywordCount];
};
extern const PaddedNames kPaddedNames;

// The padded name of the keyword with index `index`, which must come from the index tables
// below.
inline const PaddedName& PaddedNameAt(int32_t index) { return kPaddedNames.names[index]; }

// Index tables (values are keyword indexes).
extern const int32_t kGroupNameIndex[18];       // by group number + 1 (GROUP_X first)
extern const int32_t kStnKindNameIndex[4];      // by station kind 0..3
extern const int32_t kRedundancyNameIndex[5];   // SINGLE_R, SINGLE_L, DUAL_R, DUAL_L, SINGLE
extern const int32_t kHkuNameIndex[21];         // by HKU number 0..20
extern const int32_t kSubGroupNameIndex[7];     // SG_NNN, then SG_ECC.. by bit + 1
extern const int32_t kSwitchNameIndex[2];       // ENABLE, DISABLE

// The keyword index of a word compared without regard to ASCII case, or -1 when the word is
// no keyword. Gives exactly what a case-insensitive scan in index order gives.
int32_t FindKeyword(const char* word);

// FindKeyword of the `length` characters at `word`, which need not be terminated there: for
// a caller that knows the length of the word anyway.
int32_t FindKeywordOfLength(const char* word, size_t length);

// ---- The lookup of the tokenizer, which looks up every field of every line. ----
//
// A word of at most 16 characters is packed into two 64-bit numbers: character i in bits
// 8 * (i % 8) of `low` (i below 8) or `high`, every byte after the word zero (a word holds no
// zero byte, so the packing keeps its length). Clearing bit 5 of every byte folds the two
// cases of a letter into one value and keeps the characters of names apart, so a hash of the
// folded word, perfect on the names (checked where the table is built), leads to the one name
// the word can equal; one comparison decides. Since the names are distinct ignoring case, that
// is the entry a case-insensitive scan in index order would find first. Each slot holds its
// name itself, so that the comparison waits for one load after the hash, not two.

struct PackedWord {
  uint64_t low;
  uint64_t high;
};

constexpr uint32_t kKeywordHashBits = 10;
constexpr uint64_t kKeywordFold = 0xDFDFDFDFDFDFDFDFull;

struct KeywordHash {
  PackedWord names[1u << kKeywordHashBits];  // the name of each slot packed; {0, 0} for none
  uint8_t entries[1u << kKeywordHashBits];   // keyword index + 1 by slot; 0 for no name
};
extern const KeywordHash kKeywordHash;

// The slot of a folded packed word, from 64-bit products. The multipliers of both slot
// functions were found by trying until every name had a slot of its own (checked where the
// table is built, for both functions in every build).
constexpr uint32_t KeywordSlotBy64(uint64_t foldedLow, uint64_t foldedHigh) {
  return static_cast<uint32_t>(((foldedLow ^ (foldedHigh * 0x9E3779B97F4A7C15ull)) *
                                0x0E2EC40A29CA862Dull) >> (64 - kKeywordHashBits));
}

// The slot of a folded packed word from two products of 32-bit halves, for a processor of
// 32-bit words: a 64-bit product costs it three. The characters after the eighth, in few
// names, are folded into the first half.
constexpr uint32_t KeywordSlotBy32(uint64_t foldedLow, uint64_t foldedHigh) {
  const uint32_t first = static_cast<uint32_t>(foldedLow) ^ static_cast<uint32_t>(foldedHigh) ^
                         static_cast<uint32_t>(foldedHigh >> 32);
  const uint32_t second = static_cast<uint32_t>(foldedLow >> 32);
  return (first * 0xC422FF91u ^ second * 0x67F617E5u) >> (32 - kKeywordHashBits);
}

// The slot of a folded packed word: by the products the processor's words hold.
constexpr uint32_t KeywordSlot(uint64_t foldedLow, uint64_t foldedHigh) {
  return sizeof(uintptr_t) >= sizeof(uint64_t) ? KeywordSlotBy64(foldedLow, foldedHigh)
                                               : KeywordSlotBy32(foldedLow, foldedHigh);
}

// ASCII upper-casing of the eight bytes of `w` at once. Per byte: the high bit of `atLeastA`
// tells whether its low seven bits are "a" or more, that of `aboveZ` whether they are above
// "z" (neither sum carries into the next byte); a byte with its own high bit set is left
// alone. The case bit 0x20 of the bytes from "a" to "z" is then cleared.
constexpr uint64_t UpperAscii8(uint64_t w) {
  const uint64_t low = w & 0x7F7F7F7F7F7F7F7Full;
  const uint64_t atLeastA = low + 0x1F1F1F1F1F1F1F1Full;  // 0x80 - 'a' per byte
  const uint64_t aboveZ = low + 0x0505050505050505ull;    // 0x80 - ('z' + 1) per byte
  const uint64_t lower = atLeastA & ~aboveZ & ~w & 0x8080808080808080ull;
  return w ^ (lower >> 2);
}

// The keyword index of a packed word in `table`, or -1. Files mostly write the names as they
// stand, so the word is upper-cased only when it differs from its name.
// A slot without name gives -1 whatever the word (even the empty word, packed as {0, 0}).
constexpr int32_t FindPackedIn(const KeywordHash& table, uint64_t low, uint64_t high) {
  const uint32_t slot = KeywordSlot(low & kKeywordFold, high & kKeywordFold);
  const PackedWord& name = table.names[slot];
  if (low == name.low && high == name.high) return table.entries[slot] - 1;
  return (UpperAscii8(low) == name.low && UpperAscii8(high) == name.high)
             ? table.entries[slot] - 1
             : kNoKeyword;
}

// FindPackedIn(kKeywordHash, ...) of a word that differs from the name of its slot `slot`:
// out of line, so that the common case keeps its registers.
int32_t FindUpperCasedPacked(uint64_t low, uint64_t high, uint32_t slot);

// FindKeyword of a packed word of at most 16 characters: FindPackedIn(kKeywordHash, ...)
// with the word as written taken in line.
ZEL_ALWAYS_INLINE int32_t FindKeywordOfPacked(uint64_t low, uint64_t high) {
  const uint32_t slot = KeywordSlot(low & kKeywordFold, high & kKeywordFold);
  const PackedWord& name = kKeywordHash.names[slot];
  if (low == name.low && high == name.high) return kKeywordHash.entries[slot] - 1;
  if (name.low == 0) return kNoKeyword;  // a slot without name: no name is empty
  return FindUpperCasedPacked(low, high, slot);
}

}  // namespace zel

#endif  // ZELCFG_FRAME_KEYWORDS_H_
