// The keyword table: every word with a meaning in the configuration files, with its class and
// the numbers the station model reads directly, plus the index tables that lead from model
// values back to entries.
#ifndef ZELCFG_FRAME_KEYWORDS_H_
#define ZELCFG_FRAME_KEYWORDS_H_

#include <cstddef>
#include <cstdint>

namespace zel {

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

// The entry with that index. The index is not range-tested: pass only indexes that come
// from keyword tokens or from the index tables below.
const TokenContext* TokenContextAt(int32_t index);

// The keyword index of an element number 0 to 88 (0 for a number without element). The
// caller tests the range first.
int32_t ElementTokenIndex(uint32_t elementNo);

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
// a caller that knows the length of the word anyway (the tokenizer).
int32_t FindKeywordOfLength(const char* word, size_t length);

}  // namespace zel

#endif  // ZELCFG_FRAME_KEYWORDS_H_
