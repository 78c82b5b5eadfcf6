// The keyword table and its index tables, as constant data complete before the first call.
#include "frame/keywords.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace zel {

namespace {
constexpr uint32_t kGroupXValue = 0xFFFFFFFFu;  // group number -1
}  // namespace

// Every word of the configuration files, in keyword-number order. Columns: name, class,
// value, then the group maps of the status elements (station line, HKU0..HKU3, CPUHKU and
// remote I/O units).
constexpr TokenContext kKeywordTable[kKeywordCount + 1] = {
    // Line keywords.
    {"_NULL_", kClassLine, 0, 0, 0, 0},                  // 0
    {"STN", kClassLine, 0, 0, 0, 0},                     // 1
    {"TBC", kClassLine, 0, 0, 0, 0},                     // 2
    {"STNI", kClassLine, 0, 0, 0, 0},                    // 3
    {"INFO", kClassLine, 0, 0, 0, 0},                    // 4
    {"LOG", kClassLine, 0, 0, 0, 0},                     // 5
    {"NNN", kClassLine, 0, 0, 0, 0},                     // 6
    {"CMNT", kClassLine, 0, 0, 0, 0},                    // 7
    {"REMOTE", kClassLine, 0, 0, 0, 0},                  // 8
    {"PROJECT", kClassLine, 0, 0, 0, 0},                 // 9
    // Groups: the value is the group number.
    {"GROUP_X", kClassGroup, kGroupXValue, 0, 0, 0},     // 10
    {"GROUP_Z", kClassGroup, 0, 0, 0, 0},                // 11
    {"GROUP_A", kClassGroup, 1, 0, 0, 0},                // 12
    {"GROUP_B", kClassGroup, 2, 0, 0, 0},                // 13
    {"GROUP_C", kClassGroup, 3, 0, 0, 0},                // 14
    {"GROUP_D", kClassGroup, 4, 0, 0, 0},                // 15
    {"GROUP_E", kClassGroup, 5, 0, 0, 0},                // 16
    {"GROUP_F", kClassGroup, 6, 0, 0, 0},                // 17
    {"GROUP_G", kClassGroup, 7, 0, 0, 0},                // 18
    {"GROUP_H", kClassGroup, 8, 0, 0, 0},                // 19
    {"GROUP_I", kClassGroup, 9, 0, 0, 0},                // 20
    {"GROUP_J", kClassGroup, 10, 0, 0, 0},               // 21
    {"GROUP_K", kClassGroup, 11, 0, 0, 0},               // 22
    {"GROUP_L", kClassGroup, 12, 0, 0, 0},               // 23
    {"GROUP_M", kClassGroup, 13, 0, 0, 0},               // 24
    {"GROUP_N", kClassGroup, 14, 0, 0, 0},               // 25
    {"GROUP_O", kClassGroup, 15, 0, 0, 0},               // 26
    {"GROUP_P", kClassGroup, 16, 0, 0, 0},               // 27
    // Sub-groups: the m_wSubGroup bit shifted left by 26.
    {"SG_NNN", kClassSubGroup, 0, 0, 0, 0},              // 28
    {"SG_ECC", kClassSubGroup, 0x04000000, 0, 0, 0},     // 29
    {"SG_BUS", kClassSubGroup, 0x08000000, 0, 0, 0},     // 30
    {"SG_CPU", kClassSubGroup, 0x10000000, 0, 0, 0},     // 31
    {"SG_SMT", kClassSubGroup, 0x20000000, 0, 0, 0},     // 32
    {"SG_DSK", kClassSubGroup, 0x40000000, 0, 0, 0},     // 33
    {"SG_MEM", kClassSubGroup, 0x80000000, 0, 0, 0},     // 34
    // Switches.
    {"ENABLE", kClassSwitch, 0, 0, 0, 0},                // 35
    {"DISABLE", kClassSwitch, 1, 0, 0, 0},               // 36
    // Station kinds: the kind bit of m_dwFlags.
    {"ICS", kClassStnKind, 0x80000000, 0, 0, 0},         // 37
    {"FCS", kClassStnKind, 0x40000000, 0, 0, 0},         // 38
    {"BCV", kClassStnKind, 0x20000000, 0, 0, 0},         // 39
    {"HIS", kClassStnKind, 0x10000000, 0, 0, 0},         // 40
    // Redundancies: bits 27 (dual) and 26 (left) of m_dwFlags.
    {"SINGLE_R", kClassRedundancy, 0, 0, 0, 0},          // 41
    {"SINGLE_L", kClassRedundancy, 0x04000000, 0, 0, 0}, // 42
    {"DUAL_R", kClassRedundancy, 0x08000000, 0, 0, 0},   // 43
    {"DUAL_L", kClassRedundancy, 0x0C000000, 0, 0, 0},   // 44
    {"SINGLE", kClassRedundancy, 0, 0, 0, 0},            // 45
    // Unit names: the value is the HKU number.
    {"HKU0", kClassHkuName, 17, 0, 0, 0},                // 46
    {"HKU1", kClassHkuName, 18, 0, 0, 0},                // 47
    {"HKU2", kClassHkuName, 19, 0, 0, 0},                // 48
    {"HKU3", kClassHkuName, 20, 0, 0, 0},                // 49
    {"CPUHKU", kClassRioName, 0, 0, 0, 0},               // 50
    {"RIO1_1", kClassRioName, 1, 0, 0, 0},               // 51
    {"RIO1_2", kClassRioName, 2, 0, 0, 0},               // 52
    {"RIO1_3", kClassRioName, 3, 0, 0, 0},               // 53
    {"RIO1_4", kClassRioName, 4, 0, 0, 0},               // 54
    {"RIO1_5", kClassRioName, 5, 0, 0, 0},               // 55
    {"RIO1_6", kClassRioName, 6, 0, 0, 0},               // 56
    {"RIO1_7", kClassRioName, 7, 0, 0, 0},               // 57
    {"RIO1_8", kClassRioName, 8, 0, 0, 0},               // 58
    {"RIO2_1", kClassRioName, 9, 0, 0, 0},               // 59
    {"RIO2_2", kClassRioName, 10, 0, 0, 0},              // 60
    {"RIO2_3", kClassRioName, 11, 0, 0, 0},              // 61
    {"RIO2_4", kClassRioName, 12, 0, 0, 0},              // 62
    {"RIO2_5", kClassRioName, 13, 0, 0, 0},              // 63
    {"RIO2_6", kClassRioName, 14, 0, 0, 0},              // 64
    {"RIO2_7", kClassRioName, 15, 0, 0, 0},              // 65
    {"RIO2_8", kClassRioName, 16, 0, 0, 0},              // 66
    // Performance elements: element number in bits 7..0, right marker bit 16, sub-groups in
    // bits 22..17, station kinds in bits 30..27, left marker bit 31.
    {"MEMORY", kClassPerfMemory, 0x08400008, 0, 0, 0},   // 67
    {"DISKUSED", kClassPerfDisk, 0x48200007, 0, 0, 0},   // 68
    {"DISKREAS", kClassPerfDisk, 0x40200006, 0, 0, 0},   // 69
    {"SMT", kClassPerfSmt, 0x08100005, 0, 0, 0},         // 70
    {"CPU", kClassPerfCpu, 0x78080004, 0, 0, 0},         // 71
    {"BUS", kClassPerfBus, 0x78040003, 0, 0, 0},         // 72
    {"ECC_L", kClassPerfEcc, 0xB0020002, 0, 0, 0},       // 73
    {"ECC_R", kClassPerfEcc, 0x30030001, 0, 0, 0},       // 74
    {"ECC", kClassPerfEcc, 0x08020000, 0, 0, 0},         // 75
    // Status elements: element number - 32 in bits 7..0, right marker bit 30, left bit 31.
    {"AIRIN", kClassStatAir, 0x20, 0x7BFF8000, 0x41280000, 0x22180000},         // 76
    {"AIROUT", kClassStatAir, 0x21, 0x7BFF8000, 0x41280000, 0x22180000},        // 77
    {"HDD0", kClassStatAir, 0x22, 0x08000000, 0, 0},                            // 78
    {"HDD1", kClassStatAir, 0x23, 0x08000000, 0, 0},                            // 79
    {"BATTERY_R", kClassStatAir, 0x40000024, 0x33F88000, 0, 0},                 // 80
    {"BATTERY_L", kClassStatAir, 0x80000025, 0x33F88000, 0, 0},                 // 81
    {"HDD", kClassStatAir, 0x26, 0x00030000, 0, 0},                             // 82
    {"BATTERY", kClassStatAir, 0x27, 0x00020000, 0, 0},                         // 83
    {"NEST_R", kClassStatFan, 0x00, 0x08000000, 0, 0},                          // 84
    {"NEST_L", kClassStatFan, 0x01, 0x08000000, 0, 0},                          // 85
    {"DOOR_R", kClassStatFan, 0x02, 0x08040000, 0, 0},                          // 86
    {"DOOR_M", kClassStatFan, 0x03, 0x08040000, 0, 0},                          // 87
    {"DOOR_L", kClassStatFan, 0x04, 0x08040000, 0, 0},                          // 88
    {"FAN_N1", kClassStatFan, 0x08, 0x73FB8000, 0x41280000, 0},                 // 89
    {"FAN_N2", kClassStatFan, 0x09, 0x73FB8000, 0x41280000, 0},                 // 90
    {"FAN_N3", kClassStatFan, 0x0A, 0x40000000, 0x41280000, 0},                 // 91
    {"FAN_N4", kClassStatFan, 0x0B, 0x40000000, 0x41280000, 0},                 // 92
    {"FAN_D1", kClassStatFan, 0x0C, 0x30828000, 0, 0x22180000},                 // 93
    {"FAN_D2", kClassStatFan, 0x0D, 0x30828000, 0, 0x22180000},                 // 94
    {"FAN_D3", kClassStatFan, 0x0E, 0x30828000, 0, 0x22180000},                 // 95
    {"FAN_D4", kClassStatFan, 0x0F, 0x30808000, 0, 0x22180000},                 // 96
    {"FAN_R1", kClassStatFan, 0x10, 0x40000000, 0x41280000, 0},                 // 97
    {"FAN_R2", kClassStatFan, 0x11, 0x40000000, 0x41280000, 0},                 // 98
    {"FAN_R3", kClassStatFan, 0x12, 0x40000000, 0x41280000, 0},                 // 99
    {"FAN_R4", kClassStatFan, 0x13, 0x40000000, 0x41280000, 0},                 // 100
    {"FAN_S1", kClassStatFan, 0x14, 0x40000000, 0x41280000, 0},                 // 101
    {"FAN_S2", kClassStatFan, 0x15, 0x40000000, 0x41280000, 0},                 // 102
    {"FAN_S3", kClassStatFan, 0x16, 0x40000000, 0x41280000, 0},                 // 103
    {"FAN_S4", kClassStatFan, 0x17, 0x40000000, 0x41280000, 0},                 // 104
    {"VINS_R", kClassStatPower, 0x40000030, 0x33F88000, 0, 0},                  // 105
    {"VINS_L", kClassStatPower, 0x80000031, 0x33F88000, 0, 0},                  // 106
    {"POWERS_R", kClassStatPower, 0x40000032, 0x33F88000, 0, 0},                // 107
    {"POWERS_L", kClassStatPower, 0x80000033, 0x33F88000, 0, 0},                // 108
    {"INPUT_R", kClassStatPower, 0x40000034, 0x33F88000, 0, 0},                 // 109
    {"INPUT_L", kClassStatPower, 0x80000035, 0x33F88000, 0, 0},                 // 110
    {"BATVOL_R", kClassStatPower, 0x40000036, 0x33F88000, 0, 0},                // 111
    {"BATVOL_L", kClassStatPower, 0x80000037, 0x33F88000, 0, 0},                // 112
    {"INPUT", kClassStatPower, 0x38, 0x00030000, 0, 0},                         // 113
    // Notification elements: the m_dwFlags bit in bits 3..0, required sub-groups in bits
    // 7..4, allowed groups in bits 31..15.
    {"NOTIFY_TEMP", kClassNotify, 0x0C, 0, 0, 0},        // 114
    {"NOTIFY_FAN", kClassNotify, 0x0D, 0, 0, 0},         // 115
    {"NOTIFY_ECC", kClassNotify, 0x1E, 0, 0, 0},         // 116
    {"NOTIFY_SMT", kClassNotify, 0x0C04008F, 0, 0, 0},   // 117
    {nullptr, 0, 0, 0, 0, 0},                            // 118: terminator
};

namespace {

// Element number to keyword index; 0 where the number is no element.
constexpr int32_t kElementKeywordIndex[kMaxElementNo + 1] = {
    75, 74, 73, 72, 71, 70, 69, 68, 67,                  // 0..8 ECC .. MEMORY
    0, 0, 0,                                             // 9..11
    114, 115, 116, 117,                                  // 12..15 NOTIFY_TEMP .. NOTIFY_SMT
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,      // 16..31
    84, 85, 86, 87, 88,                                  // 32..36 NEST_R .. DOOR_L
    0, 0, 0,                                             // 37..39
    89, 90, 91, 92, 93, 94, 95, 96,                      // 40..47 FAN_N1 .. FAN_D4
    97, 98, 99, 100, 101, 102, 103, 104,                 // 48..55 FAN_R1 .. FAN_S4
    0, 0, 0, 0, 0, 0, 0, 0,                              // 56..63
    76, 77, 78, 79, 80, 81, 82, 83,                      // 64..71 AIRIN .. BATTERY
    0, 0, 0, 0, 0, 0, 0, 0,                              // 72..79
    105, 106, 107, 108, 109, 110, 111, 112, 113,         // 80..88 VINS_R .. INPUT
};

// ---- Compile-time checks that the tables agree with each other. ----

constexpr bool IsElementClass(int32_t cls) { return cls >= kClassPerfMemory; }

// The element number an element entry encodes in its value.
constexpr uint32_t EncodedElementNo(const TokenContext& e) {
  if (e.m_lClass >= kClassStatAir && e.m_lClass <= kClassStatPower)
    return (e.m_dwValue & 0xFFu) + 32;
  if (e.m_lClass == kClassNotify) return e.m_dwValue & 0x0Fu;
  return e.m_dwValue & 0xFFu;
}

constexpr bool ElementIndexAgreesWithCodes() {
  for (uint32_t n = 0; n <= kMaxElementNo; ++n) {
    const int32_t index = kElementKeywordIndex[n];
    if (index == 0) continue;
    if (!IsElementClass(kKeywordTable[index].m_lClass)) return false;
    if (EncodedElementNo(kKeywordTable[index]) != n) return false;
  }
  for (int32_t i = 0; i < kKeywordCount; ++i) {
    const TokenContext& e = kKeywordTable[i];
    if (IsElementClass(e.m_lClass) && kElementKeywordIndex[EncodedElementNo(e)] != i)
      return false;
  }
  return true;
}
static_assert(ElementIndexAgreesWithCodes(), "element index table disagrees with the codes");

// The entries agree with the index table (checked above), so an entry's own code gives its
// element number.
constexpr KeywordElementNos MakeKeywordElementNos() {
  KeywordElementNos nos = {};
  for (int32_t i = 0; i < kKeywordCount; ++i) {
    const TokenContext& e = kKeywordTable[i];
    nos.no[i] = IsElementClass(e.m_lClass) ? static_cast<int8_t>(EncodedElementNo(e)) : -1;
  }
  return nos;
}

constexpr PaddedNames MakePaddedNames() {
  PaddedNames padded = {};
  for (int32_t i = 0; i < kKeywordCount; ++i) {
    PaddedName& name = padded.names[i];
    const char* text = kKeywordTable[i].m_pszName;
    while (text[name.length] != '\0') {
      name.text[name.length] = text[name.length];
      ++name.length;
    }
  }
  return padded;
}

// ---- Name lookup. ----

// Names are compared after ASCII upper-casing, which is what a case-insensitive compare of
// the upper-case names amounts to; bytes outside ASCII compare as themselves.
constexpr char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

constexpr int CompareUpper(const char* a, const char* b) {
  for (;; ++a, ++b) {
    const unsigned char ca = static_cast<unsigned char>(UpperAscii(*a));
    const unsigned char cb = static_cast<unsigned char>(UpperAscii(*b));
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 0) return 0;
  }
}

constexpr size_t NameLength(const char* s) {
  size_t n = 0;
  while (s[n] != '\0') ++n;
  return n;
}

constexpr size_t LongestName() {
  size_t longest = 0;
  for (int32_t i = 0; i < kKeywordCount; ++i) {
    const size_t n = NameLength(kKeywordTable[i].m_pszName);
    if (n > longest) longest = n;
  }
  return longest;
}
constexpr size_t kLongestName = LongestName();

// The tokenizer takes a field that starts with a digit for no keyword without looking it up.
constexpr bool SomeNameStartsWithDigit() {
  for (int32_t i = 0; i < kKeywordCount; ++i) {
    const char first = kKeywordTable[i].m_pszName[0];
    if (first >= '0' && first <= '9') return true;
  }
  return false;
}
static_assert(!SomeNameStartsWithDigit(), "the tokenizer skips the lookup of digit fields");

// Keyword indexes ordered by upper-cased name: neighbours in this order are compared to
// prove at compile time that no two names are equal when case is ignored.
using SortedIndex = std::array<int16_t, kKeywordCount>;

constexpr SortedIndex SortByName() {
  SortedIndex order{};
  for (int32_t i = 0; i < kKeywordCount; ++i) {
    int32_t j = i;
    while (j > 0 && CompareUpper(kKeywordTable[order[j - 1]].m_pszName,
                                 kKeywordTable[i].m_pszName) > 0) {
      order[j] = order[j - 1];
      --j;
    }
    order[j] = static_cast<int16_t>(i);
  }
  return order;
}
constexpr SortedIndex kSortedByName = SortByName();

constexpr bool NamesDistinctIgnoringCase() {
  for (int32_t i = 1; i < kKeywordCount; ++i) {
    if (CompareUpper(kKeywordTable[kSortedByName[i - 1]].m_pszName,
                     kKeywordTable[kSortedByName[i]].m_pszName) >= 0)
      return false;
  }
  return true;
}
static_assert(NamesDistinctIgnoringCase(), "two keywords differ only in case");

constexpr bool NamesAreUpperCase() {
  for (int32_t i = 0; i < kKeywordCount; ++i) {
    for (const char* c = kKeywordTable[i].m_pszName; *c != '\0'; ++c) {
      if (UpperAscii(*c) != *c) return false;
    }
  }
  return true;
}
static_assert(NamesAreUpperCase(), "the lookup compares with upper-cased words");

static_assert(kLongestName <= 16, "a name fits the two words of a packed word");
static_assert(kLongestName <= kPaddedNameSize, "a name fits its padded copy");

// ---- The hash of the names (see FindKeywordOfPacked). ----

// The packed form of the `length` (at most 16) characters at `word`, upper-cased.
constexpr PackedWord UpperPacked(const char* word, size_t length) {
  PackedWord packed{0, 0};
  size_t i = 0;
  for (; i < length && i < 8; ++i)
    packed.low |= static_cast<uint64_t>(static_cast<unsigned char>(UpperAscii(word[i]))) << (8 * i);
  for (; i < length; ++i)
    packed.high |= static_cast<uint64_t>(static_cast<unsigned char>(UpperAscii(word[i])))
                   << (8 * (i - 8));
  return packed;
}

static_assert(kKeywordCount < 255, "keyword indexes + 1 are kept in bytes");

// Every name packed, by keyword index.
struct PackedNames {
  PackedWord names[kKeywordCount];
};

constexpr PackedNames PackNames() {
  PackedNames packed{};
  for (int32_t i = 0; i < kKeywordCount; ++i) {
    const char* name = kKeywordTable[i].m_pszName;
    packed.names[i] = UpperPacked(name, NameLength(name));
  }
  return packed;
}

constexpr PackedNames kPackedNames = PackNames();

constexpr KeywordHash HashNames() {
  KeywordHash table{};
  for (int32_t i = 0; i < kKeywordCount; ++i) {
    const PackedWord& name = kPackedNames.names[i];
    const uint32_t slot = KeywordSlot(name.low & kKeywordFold, name.high & kKeywordFold);
    // A slot taken twice is left marked as taken by the first name; the check below fails.
    if (table.entries[slot] == 0) {
      table.entries[slot] = static_cast<uint8_t>(i + 1);
      table.names[slot] = name;
    }
  }
  return table;
}

}  // namespace

constexpr KeywordHash kKeywordHash = HashNames();

namespace {

// Every name has a slot of its own, and the lookup finds it written in upper case, in lower
// case and in mixed case.
constexpr bool EveryNameFindsItself() {
  for (int32_t i = 0; i < kKeywordCount; ++i) {
    const char* name = kKeywordTable[i].m_pszName;
    const size_t length = NameLength(name);
    char lower[kLongestName + 1] = {};
    char mixed[kLongestName + 1] = {};
    for (size_t k = 0; k < length; ++k) {
      const bool letter = name[k] >= 'A' && name[k] <= 'Z';
      lower[k] = letter ? static_cast<char>(name[k] + 32) : name[k];
      mixed[k] = (k % 2 == 1) ? lower[k] : name[k];
    }
    for (const char* form : {name, static_cast<const char*>(lower),
                             static_cast<const char*>(mixed)}) {
      // UpperPacked of a lower-case form gives the name; pack the form as it is written.
      PackedWord packed{0, 0};
      for (size_t k = 0; k < length; ++k) {
        const uint64_t c = static_cast<unsigned char>(form[k]);
        if (k < 8) {
          packed.low |= c << (8 * k);
        } else {
          packed.high |= c << (8 * (k - 8));
        }
      }
      if (FindPackedIn(kKeywordHash, packed.low, packed.high) != i) return false;
    }
  }
  return true;
}
static_assert(EveryNameFindsItself(), "two names share a slot, or the lookup misses a name");

// Every name has a slot of its own under `slot`: so under the slot function of the other
// word size too, which this build does not use.
template <typename SlotFunction>
constexpr bool SlotsAreDistinct(SlotFunction slot) {
  bool taken[1u << kKeywordHashBits] = {};
  for (int32_t i = 0; i < kKeywordCount; ++i) {
    const PackedWord& name = kPackedNames.names[i];
    const uint32_t at = slot(name.low & kKeywordFold, name.high & kKeywordFold);
    if (taken[at]) return false;
    taken[at] = true;
  }
  return true;
}
static_assert(SlotsAreDistinct(KeywordSlotBy64), "two names share a 64-bit slot");
static_assert(SlotsAreDistinct(KeywordSlotBy32), "two names share a 32-bit slot");

// UpperAscii8 agrees with UpperAscii for every byte in every place of the word, whatever
// its neighbours hold.
constexpr bool UpperAscii8AgreesWithUpperAscii() {
  const uint64_t neighbours[] = {0, 0xFFFFFFFFFFFFFFFFull, 0x7A617A617A617A61ull,
                                 0x8060807B80408041ull};
  for (uint64_t around : neighbours) {
    for (int place = 0; place < 8; ++place) {
      for (uint32_t b = 0; b < 256; ++b) {
        const uint64_t mask = 0xFFull << (8 * place);
        const uint64_t w = (around & ~mask) | (static_cast<uint64_t>(b) << (8 * place));
        const uint64_t upper = UpperAscii8(w);
        const uint64_t expected = static_cast<unsigned char>(UpperAscii(static_cast<char>(b)));
        if (((upper & mask) >> (8 * place)) != expected) return false;
        if ((upper & ~mask) != (UpperAscii8(around) & ~mask)) return false;
      }
    }
  }
  return true;
}
static_assert(UpperAscii8AgreesWithUpperAscii(), "the eight-byte upper-casing is wrong");

// Folding keeps every byte a name may hold apart from every other (letters, digits and "_"),
// so the folded names are as distinct as the names.
constexpr bool FoldKeepsNameCharactersApart() {
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < a; ++b) {
      const bool nameA = (a >= 'A' && a <= 'Z') || (a >= '0' && a <= '9') || a == '_';
      const bool nameB = (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '_';
      if (nameA && nameB && (a & 0xDF) == (b & 0xDF)) return false;
    }
  }
  return true;
}
static_assert(FoldKeepsNameCharactersApart(), "the fold merges two characters of names");

constexpr bool NamesHoldOnlyNameCharacters() {
  for (int32_t i = 0; i < kKeywordCount; ++i) {
    for (const char* c = kKeywordTable[i].m_pszName; *c != '\0'; ++c) {
      if (!((*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') || *c == '_')) return false;
    }
  }
  return true;
}
static_assert(NamesHoldOnlyNameCharacters(), "a name holds a character the fold may merge");


}  // namespace

const int32_t kGroupNameIndex[18] = {10, 11, 12, 13, 14, 15, 16, 17, 18,
                                     19, 20, 21, 22, 23, 24, 25, 26, 27};
const int32_t kStnKindNameIndex[4] = {37, 38, 39, 40};
const int32_t kRedundancyNameIndex[5] = {41, 42, 43, 44, 45};
const int32_t kHkuNameIndex[21] = {50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60,
                                   61, 62, 63, 64, 65, 66, 46, 47, 48, 49};
const int32_t kSubGroupNameIndex[7] = {28, 29, 30, 31, 32, 33, 34};
const int32_t kSwitchNameIndex[2] = {35, 36};

int32_t ElementTokenIndex(uint32_t elementNo) { return kElementKeywordIndex[elementNo]; }

constexpr KeywordElementNos kKeywordElementNos = MakeKeywordElementNos();

constexpr PaddedNames kPaddedNames = MakePaddedNames();

int32_t FindUpperCasedPacked(uint64_t low, uint64_t high, uint32_t slot) {
  const PackedWord& name = kKeywordHash.names[slot];
  return (UpperAscii8(low) == name.low && UpperAscii8(high) == name.high)
             ? kKeywordHash.entries[slot] - 1
             : kNoKeyword;
}

int32_t FindKeyword(const char* word) {
  if (word == nullptr) return kNoKeyword;
  size_t len = 0;
  while (word[len] != '\0') {
    // Longer words can be no keyword.
    if (len == kLongestName) return kNoKeyword;
    ++len;
  }
  return FindKeywordOfLength(word, len);
}

int32_t FindKeywordOfLength(const char* word, size_t length) {
  if (length > kLongestName) return kNoKeyword;
  const PackedWord packed = UpperPacked(word, length);
  return FindKeywordOfPacked(packed.low, packed.high);
}

}  // namespace zel
