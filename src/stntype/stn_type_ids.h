// The built-in station type id table: 143 designations with the ids 1 to 143, sorted by name.
#ifndef ZELCFG_STNTYPE_STN_TYPE_IDS_H_
#define ZELCFG_STNTYPE_STN_TYPE_IDS_H_

#include <cstdint>

namespace zel {

struct StnTypeIdRow {
  const char* m_pszName;   // null only in the end row
  uint16_t m_wId;          // 1 to 143; 0 in the end row
};

constexpr int kStnTypeIdCount = 143;

// kStnTypeIdCount rows followed by the end row.
extern const StnTypeIdRow kStnTypeIdTable[kStnTypeIdCount + 1];

}  // namespace zel

#endif  // ZELCFG_STNTYPE_STN_TYPE_IDS_H_
