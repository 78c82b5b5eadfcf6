// The built-in table of station type designations and their numeric ids, and the two
// lookups that translate between them.
#include <cstdlib>

#include "stntype/no_case_compare.h"
#include "stntype/stn_type_ids.h"
#include "zelcfg.h"
#include "platform/platform.h"

namespace zel {

// Rows stand in ascending order of their names under NoCaseCompare: the name lookup is a
// binary search and depends on it. The end row is not searched.
const StnTypeIdRow kStnTypeIdTable[kStnTypeIdCount + 1] = {
    {"ZEL_STNTYPE_T001", 1},
    {"ZEL_STNTYPE_T002", 2},
    {"ZEL_STNTYPE_T003", 3},
    {"ZEL_STNTYPE_T004", 4},
    {"ZEL_STNTYPE_T005", 5},
    {"ZEL_STNTYPE_T006", 6},
    {"ZEL_STNTYPE_T007", 7},
    {"ZEL_STNTYPE_T008", 8},
    {"ZEL_STNTYPE_T009", 9},
    {"ZEL_STNTYPE_T010", 10},
    {"ZEL_STNTYPE_T011", 11},
    {"ZEL_STNTYPE_T012", 12},
    {"ZEL_STNTYPE_T013", 13},
    {"ZEL_STNTYPE_T014", 14},
    {"ZEL_STNTYPE_T015", 15},
    {"ZEL_STNTYPE_T016", 16},
    {"ZEL_STNTYPE_T017", 17},
    {"ZEL_STNTYPE_T018", 18},
    {"ZEL_STNTYPE_T019", 19},
    {"ZEL_STNTYPE_T020", 20},
    {"ZEL_STNTYPE_T021", 21},
    {"ZEL_STNTYPE_T022", 22},
    {"ZEL_STNTYPE_T023", 23},
    {"ZEL_STNTYPE_T024", 24},
    {"ZEL_STNTYPE_T025", 25},
    {"ZEL_STNTYPE_T026", 26},
    {"ZEL_STNTYPE_T027", 27},
    {"ZEL_STNTYPE_T028", 28},
    {"ZEL_STNTYPE_T029", 29},
    {"ZEL_STNTYPE_T030", 30},
    {"ZEL_STNTYPE_T031", 31},
    {"ZEL_STNTYPE_T032", 32},
    {"ZEL_STNTYPE_T033", 33},
    {"ZEL_STNTYPE_T034", 34},
    {"ZEL_STNTYPE_T035", 35},
    {"ZEL_STNTYPE_T036", 36},
    {"ZEL_STNTYPE_T037", 37},
    {"ZEL_STNTYPE_T038", 38},
    {"ZEL_STNTYPE_T039", 39},
    {"ZEL_STNTYPE_T040", 40},
    {"ZEL_STNTYPE_T041", 41},
    {"ZEL_STNTYPE_T042", 42},
    {"ZEL_STNTYPE_T043", 43},
    {"ZEL_STNTYPE_T044", 44},
    {"ZEL_STNTYPE_T045", 45},
    {"ZEL_STNTYPE_T046", 46},
    {"ZEL_STNTYPE_T047", 47},
    {"ZEL_STNTYPE_T048", 48},
    {"ZEL_STNTYPE_T049", 49},
    {"ZEL_STNTYPE_T050", 50},
    {"ZEL_STNTYPE_T051", 51},
    {"ZEL_STNTYPE_T052", 52},
    {"ZEL_STNTYPE_T053", 53},
    {"ZEL_STNTYPE_T054", 54},
    {"ZEL_STNTYPE_T055", 55},
    {"ZEL_STNTYPE_T056", 56},
    {"ZEL_STNTYPE_T057", 57},
    {"ZEL_STNTYPE_T058", 58},
    {"ZEL_STNTYPE_T059", 59},
    {"ZEL_STNTYPE_T060", 60},
    {"ZEL_STNTYPE_T061", 61},
    {"ZEL_STNTYPE_T062", 62},
    {"ZEL_STNTYPE_T063", 63},
    {"ZEL_STNTYPE_T064", 64},
    {"ZEL_STNTYPE_T065", 65},
    {"ZEL_STNTYPE_T066", 66},
    {"ZEL_STNTYPE_T067", 67},
    {"ZEL_STNTYPE_T068", 68},
    {"ZEL_STNTYPE_T069", 69},
    {"ZEL_STNTYPE_T070", 70},
    {"ZEL_STNTYPE_T071", 71},
    {"ZEL_STNTYPE_T072", 72},
    {"ZEL_STNTYPE_T073", 73},
    {"ZEL_STNTYPE_T074", 74},
    {"ZEL_STNTYPE_T075", 75},
    {"ZEL_STNTYPE_T076", 76},
    {"ZEL_STNTYPE_T077", 77},
    {"ZEL_STNTYPE_T078", 78},
    {"ZEL_STNTYPE_T079", 79},
    {"ZEL_STNTYPE_T080", 80},
    {"ZEL_STNTYPE_T081", 81},
    {"ZEL_STNTYPE_T082", 82},
    {"ZEL_STNTYPE_T083", 83},
    {"ZEL_STNTYPE_T084", 84},
    {"ZEL_STNTYPE_T085", 85},
    {"ZEL_STNTYPE_T086", 86},
    {"ZEL_STNTYPE_T087", 87},
    {"ZEL_STNTYPE_T088", 88},
    {"ZEL_STNTYPE_T089", 89},
    {"ZEL_STNTYPE_T090", 90},
    {"ZEL_STNTYPE_T091", 91},
    {"ZEL_STNTYPE_T092", 92},
    {"ZEL_STNTYPE_T093", 93},
    {"ZEL_STNTYPE_T094", 94},
    {"ZEL_STNTYPE_T095", 95},
    {"ZEL_STNTYPE_T096", 96},
    {"ZEL_STNTYPE_T097", 97},
    {"ZEL_STNTYPE_T098", 98},
    {"ZEL_STNTYPE_T099", 99},
    {"ZEL_STNTYPE_T100", 100},
    {"ZEL_STNTYPE_T101", 101},
    {"ZEL_STNTYPE_T102", 102},
    {"ZEL_STNTYPE_T103", 103},
    {"ZEL_STNTYPE_T104", 104},
    {"ZEL_STNTYPE_T105", 105},
    {"ZEL_STNTYPE_T106", 106},
    {"ZEL_STNTYPE_T107", 107},
    {"ZEL_STNTYPE_T108", 108},
    {"ZEL_STNTYPE_T109", 109},
    {"ZEL_STNTYPE_T110", 110},
    {"ZEL_STNTYPE_T111", 111},
    {"ZEL_STNTYPE_T112", 112},
    {"ZEL_STNTYPE_T113", 113},
    {"ZEL_STNTYPE_T114", 114},
    {"ZEL_STNTYPE_T115", 115},
    {"ZEL_STNTYPE_T116", 116},
    {"ZEL_STNTYPE_T117", 117},
    {"ZEL_STNTYPE_T118", 118},
    {"ZEL_STNTYPE_T119", 119},
    {"ZEL_STNTYPE_T120", 120},
    {"ZEL_STNTYPE_T121", 121},
    {"ZEL_STNTYPE_T122", 122},
    {"ZEL_STNTYPE_T123", 123},
    {"ZEL_STNTYPE_T124", 124},
    {"ZEL_STNTYPE_T125", 125},
    {"ZEL_STNTYPE_T126", 126},
    {"ZEL_STNTYPE_T127", 127},
    {"ZEL_STNTYPE_T128", 128},
    {"ZEL_STNTYPE_T129", 129},
    {"ZEL_STNTYPE_T130", 130},
    {"ZEL_STNTYPE_T131", 131},
    {"ZEL_STNTYPE_T132", 132},
    {"ZEL_STNTYPE_T133", 133},
    {"ZEL_STNTYPE_T134", 134},
    {"ZEL_STNTYPE_T135", 135},
    {"ZEL_STNTYPE_T136", 136},
    {"ZEL_STNTYPE_T137", 137},
    {"ZEL_STNTYPE_T138", 138},
    {"ZEL_STNTYPE_T139", 139},
    {"ZEL_STNTYPE_T140", 140},
    {"ZEL_STNTYPE_T141", 141},
    {"ZEL_STNTYPE_T142", 142},
    {"ZEL_STNTYPE_T143", 143},
    {nullptr, 0},
};

namespace {

// bsearch passes the searched name first and a table row second, so the two arguments have
// different types and cannot be swapped. The result is negative when the name sorts before the
// row, zero on a match and positive after it.
int CompareNameWithRow(const void* key, const void* row) {
  // NoCaseCompare reads both texts without a null check, so a row that reaches this point must
  // have a name.
  return NoCaseCompare(static_cast<const char*>(key),
                       static_cast<const StnTypeIdRow*>(row)->m_pszName);
}

}  // namespace

}  // namespace zel

// Searches the table by name, ignoring the case of ASCII letters: "zel_stntype_t010" matches the
// row of ZEL_STNTYPE_T010 and gives 10. The result 0 means no match, which is unambiguous because
// no searched row has the id 0. The STN line parser stores that 0 without reporting a fault, so an
// unknown designation does not by itself reject the line.
uint16_t ZelStnTypeIdValueFromName(const char* name) {
  // Must come before the search, since the comparison reads the name up to its terminating zero. A
  // name that fails here gives the same 0 as an unknown one.
  if (!zel::platform::IsReadableString(name)) return 0;
  // The row count leaves out the end row, whose null name the comparison would otherwise read. A
  // new row must go in at its sorted place and raise kStnTypeIdCount; a row out of order can make
  // the search miss names that are in the table.
  const void* row = std::bsearch(name, zel::kStnTypeIdTable, zel::kStnTypeIdCount,
                                 sizeof(zel::StnTypeIdRow), zel::CompareNameWithRow);
  return row == nullptr ? 0 : static_cast<const zel::StnTypeIdRow*>(row)->m_wId;
}

// Translates the other way, from id to name. The table is sorted by name, so the id is compared
// row by row and not used as an index, although at present the row at index 9 does hold id 10. The
// returned text is a string literal of the table: it stays valid for the whole run and must not be
// freed. It has the table's spelling, whatever case a caller used to look up the id.
const char* ZelStnTypeIdNameFromValue(uint16_t id) {
  // Ids outside the table's range cost nothing; inside it the rows are scanned in order.
  if (id == 0 || id > zel::kStnTypeIdCount) return nullptr;
  // The null name of the end row stops the scan, so that row must stay last.
  for (const zel::StnTypeIdRow* row = zel::kStnTypeIdTable; row->m_pszName != nullptr; ++row) {
    // If two rows shared an id, the one earlier in name order would win.
    if (row->m_wId == id) return row->m_pszName;
  }
  // Not reached with the present rows, which cover each id from 1 to 143; it matters once the
  // numbering has a gap.
  return nullptr;
}
