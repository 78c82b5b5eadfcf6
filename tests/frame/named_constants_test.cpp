// The named constants of zelcfg_constants.h against the library's own names and numbers: each
// element and unit constant must carry the number the library gives that keyword, every
// number with a keyword must have its constant, and the result codes must be the library's.
#include <cstdint>
#include <cstring>
#include <set>

#include <gtest/gtest.h>

#include "frame/keywords.h"
#include "frame/result_codes.h"
#include "zelcfg.h"

namespace {

// Ties the public constants to the library from several sides. Tables pair each element and unit
// constant with its keyword, and the library is asked to name the constant's number, so a wrong
// value shows up as a wrong name. A station record is given group and flag constants and asked for
// the names and numbers it derives from them. Subgroup bits are compared with the keyword table,
// and the result codes are compared at compile time, so a mismatch there stops the build before a
// test can run.
struct Named {
  uint32_t number;
  const char* name;
};

// The text in each row must be the library's exact spelling of the keyword, because it is compared
// character by character. Row order is free, since the test looks only at the number and the name.
// A new element needs a row here, or the reverse check in ElementsCarryTheLibrarysNumbers reports
// its number as missing.
const Named kElements[] = {
      {ZEL_ELEMENT_ECC, "ECC"},
      {ZEL_ELEMENT_ECC_R, "ECC_R"},
      {ZEL_ELEMENT_ECC_L, "ECC_L"},
      {ZEL_ELEMENT_BUS, "BUS"},
      {ZEL_ELEMENT_CPU, "CPU"},
      {ZEL_ELEMENT_SMT, "SMT"},
      {ZEL_ELEMENT_DISKREAS, "DISKREAS"},
      {ZEL_ELEMENT_DISKUSED, "DISKUSED"},
      {ZEL_ELEMENT_MEMORY, "MEMORY"},
      {ZEL_ELEMENT_NOTIFY_TEMP, "NOTIFY_TEMP"},
      {ZEL_ELEMENT_NOTIFY_FAN, "NOTIFY_FAN"},
      {ZEL_ELEMENT_NOTIFY_ECC, "NOTIFY_ECC"},
      {ZEL_ELEMENT_NOTIFY_SMT, "NOTIFY_SMT"},
      {ZEL_ELEMENT_NEST_R, "NEST_R"},
      {ZEL_ELEMENT_NEST_L, "NEST_L"},
      {ZEL_ELEMENT_DOOR_R, "DOOR_R"},
      {ZEL_ELEMENT_DOOR_M, "DOOR_M"},
      {ZEL_ELEMENT_DOOR_L, "DOOR_L"},
      {ZEL_ELEMENT_FAN_N1, "FAN_N1"},
      {ZEL_ELEMENT_FAN_N2, "FAN_N2"},
      {ZEL_ELEMENT_FAN_N3, "FAN_N3"},
      {ZEL_ELEMENT_FAN_N4, "FAN_N4"},
      {ZEL_ELEMENT_FAN_D1, "FAN_D1"},
      {ZEL_ELEMENT_FAN_D2, "FAN_D2"},
      {ZEL_ELEMENT_FAN_D3, "FAN_D3"},
      {ZEL_ELEMENT_FAN_D4, "FAN_D4"},
      {ZEL_ELEMENT_FAN_R1, "FAN_R1"},
      {ZEL_ELEMENT_FAN_R2, "FAN_R2"},
      {ZEL_ELEMENT_FAN_R3, "FAN_R3"},
      {ZEL_ELEMENT_FAN_R4, "FAN_R4"},
      {ZEL_ELEMENT_FAN_S1, "FAN_S1"},
      {ZEL_ELEMENT_FAN_S2, "FAN_S2"},
      {ZEL_ELEMENT_FAN_S3, "FAN_S3"},
      {ZEL_ELEMENT_FAN_S4, "FAN_S4"},
      {ZEL_ELEMENT_AIRIN, "AIRIN"},
      {ZEL_ELEMENT_AIROUT, "AIROUT"},
      {ZEL_ELEMENT_HDD0, "HDD0"},
      {ZEL_ELEMENT_HDD1, "HDD1"},
      {ZEL_ELEMENT_BATTERY_R, "BATTERY_R"},
      {ZEL_ELEMENT_BATTERY_L, "BATTERY_L"},
      {ZEL_ELEMENT_HDD, "HDD"},
      {ZEL_ELEMENT_BATTERY, "BATTERY"},
      {ZEL_ELEMENT_VINS_R, "VINS_R"},
      {ZEL_ELEMENT_VINS_L, "VINS_L"},
      {ZEL_ELEMENT_POWERS_R, "POWERS_R"},
      {ZEL_ELEMENT_POWERS_L, "POWERS_L"},
      {ZEL_ELEMENT_INPUT_R, "INPUT_R"},
      {ZEL_ELEMENT_INPUT_L, "INPUT_L"},
      {ZEL_ELEMENT_BATVOL_R, "BATVOL_R"},
      {ZEL_ELEMENT_BATVOL_L, "BATVOL_L"},
      {ZEL_ELEMENT_INPUT, "INPUT"},
};

// The number passed to the library comes from the constant and not from the position in the table,
// so rows may be moved freely. A new unit constant is compared only through a row of its own here.
const Named kUnits[] = {
      {ZEL_UNIT_CPUHKU, "CPUHKU"},
      {ZEL_UNIT_RIO1_1, "RIO1_1"},
      {ZEL_UNIT_RIO1_2, "RIO1_2"},
      {ZEL_UNIT_RIO1_3, "RIO1_3"},
      {ZEL_UNIT_RIO1_4, "RIO1_4"},
      {ZEL_UNIT_RIO1_5, "RIO1_5"},
      {ZEL_UNIT_RIO1_6, "RIO1_6"},
      {ZEL_UNIT_RIO1_7, "RIO1_7"},
      {ZEL_UNIT_RIO1_8, "RIO1_8"},
      {ZEL_UNIT_RIO2_1, "RIO2_1"},
      {ZEL_UNIT_RIO2_2, "RIO2_2"},
      {ZEL_UNIT_RIO2_3, "RIO2_3"},
      {ZEL_UNIT_RIO2_4, "RIO2_4"},
      {ZEL_UNIT_RIO2_5, "RIO2_5"},
      {ZEL_UNIT_RIO2_6, "RIO2_6"},
      {ZEL_UNIT_RIO2_7, "RIO2_7"},
      {ZEL_UNIT_RIO2_8, "RIO2_8"},
      {ZEL_UNIT_HKU0, "HKU0"},
      {ZEL_UNIT_HKU1, "HKU1"},
      {ZEL_UNIT_HKU2, "HKU2"},
      {ZEL_UNIT_HKU3, "HKU3"},
};

// Works in both directions. The first loop goes from constant to name and collects the numbers it
// has seen; the second goes from the library's numbers back to that set, which catches a keyword
// that has no row in kElements.
TEST(NamedConstantsTest, ElementsCarryTheLibrarysNumbers) {
  std::set<uint32_t> named;
  for (const Named& e : kElements) {
    EXPECT_STREQ(ZelElementName(e.number), e.name);
    named.insert(e.number);
  }
  // 88 is the highest number with a name (INPUT), so this bound must rise when elements are added
  // above it. Numbers in the gaps, such as 9 to 11, have no name and are passed over. On a failure
  // the message is the keyword that lacks a row.
  for (uint32_t n = 0; n <= 88; ++n)
    if (ZelElementName(n) != nullptr) EXPECT_TRUE(named.count(n)) << ZelElementName(n);
}

TEST(NamedConstantsTest, UnitsCarryTheLibrarysHkuNumbers) {
  // The kind has to be one for which number 0 is called "CPUHKU". Kind 3 answers "(Main)" there,
  // and the first row of kUnits would fail with it. For the numbers above 0 the names expected
  // here are the same ones that kind 3 gives.
  for (const Named& u : kUnits)
    EXPECT_STREQ(ZelQueryHkuName(ZEL_KIND_FCS, static_cast<int32_t>(u.number)), u.name);
}

// One record serves all three loops. This works because each pass sets the field it is about to
// query, so nothing read in a pass depends on the row before it.
TEST(NamedConstantsTest, GroupsKindsAndRedundanciesNameWhatTheRecordReports) {
  ZelTgtStn stn;
  const struct {
    uint16_t group;
    const char* name;
  } groups[] = {{ZEL_GROUP_X, "GROUP_X"}, {ZEL_GROUP_Z, "GROUP_Z"}, {ZEL_GROUP_A, "GROUP_A"},
                 {ZEL_GROUP_K, "GROUP_K"}, {ZEL_GROUP_P, "GROUP_P"}};
  for (const auto& g : groups) {
    stn.SetGroup(g.group);
    EXPECT_STREQ(stn.QueryGroupName(), g.name);
  }
  const struct {
    uint32_t flag;
    int kind;
    const char* name;
  } kinds[] = {{ZEL_FLAG_ICS, ZEL_KIND_ICS, "ICS"}, {ZEL_FLAG_FCS, ZEL_KIND_FCS, "FCS"},
                {ZEL_FLAG_BCV, ZEL_KIND_BCV, "BCV"}, {ZEL_FLAG_HIS, ZEL_KIND_HIS, "HIS"}};
  for (const auto& k : kinds) {
    // Assigned and not or-ed in, so that the flag of the previous row is gone. With two kind flags
    // set at once the answer would no longer tell which constant was being tested.
    stn.m_dwFlags = k.flag;
    EXPECT_EQ(stn.QueryStnKind(), k.kind);
    EXPECT_STREQ(stn.QueryStnKindName(), k.name);
  }
  // The right side and single are what an FCS reports when no further bit is set. ZEL_FLAG_LEFT
  // changes the side and ZEL_FLAG_DUAL changes single to dual, each without touching the other:
  // FCS alone is SINGLE_R, with LEFT it is SINGLE_L, with DUAL it is DUAL_R, and with both it is
  // DUAL_L. An HIS has no side and reports plain SINGLE.
  const struct {
    uint32_t flags;
    int redundancy;
    const char* name;
  } redundancies[] = {
      {ZEL_FLAG_FCS, ZEL_REDUNDANCY_SINGLE_R, "SINGLE_R"},
      {ZEL_FLAG_FCS | ZEL_FLAG_LEFT, ZEL_REDUNDANCY_SINGLE_L, "SINGLE_L"},
      {ZEL_FLAG_FCS | ZEL_FLAG_DUAL, ZEL_REDUNDANCY_DUAL_R, "DUAL_R"},
      {ZEL_FLAG_FCS | ZEL_FLAG_DUAL | ZEL_FLAG_LEFT, ZEL_REDUNDANCY_DUAL_L, "DUAL_L"},
      {ZEL_FLAG_HIS, ZEL_REDUNDANCY_SINGLE, "SINGLE"},
  };
  for (const auto& r : redundancies) {
    stn.m_dwFlags = r.flags;
    EXPECT_EQ(stn.GetRedundancy(), r.redundancy);
    EXPECT_STREQ(stn.QueryRedundancyName(), r.name);
  }
}

TEST(NamedConstantsTest, SubGroupBitsAreTheKeywordsBits) {
  // The order must be that of the keyword table from kKwSgNnn on, because the same index i picks
  // the constant here and the keyword there. A swapped pair would fail with the keyword's name in
  // the message.
  const uint32_t bits[] = {ZEL_SUBGROUP_NNN, ZEL_SUBGROUP_ECC, ZEL_SUBGROUP_BUS, ZEL_SUBGROUP_CPU,
                           ZEL_SUBGROUP_SMT, ZEL_SUBGROUP_DSK, ZEL_SUBGROUP_MEM};
  // Shifting back by 26 drops whatever the lower 26 bits of the value hold and leaves the bit as
  // the record keeps it: a subgroup bit of 1 stands in the table as 0x04000000 and comes back as
  // 1. The 7 is the length of bits, and the two must change together.
  for (int i = 0; i < 7; ++i)  // SG_NNN .. SG_MEM keep the m_wSubGroup bit shifted left by 26
    EXPECT_EQ(zel::kKeywordTable[zel::kKwSgNnn + i].m_dwValue >> 26, bits[i])
        << zel::kKeywordTable[zel::kKwSgNnn + i].m_pszName;
}

// Both sides of each pair are constants, so the comparison costs nothing at run time and the test
// body has nothing left to execute. The text in each assertion is the name without its prefix,
// which lets the build error say which pair differs. The sixteen general codes come first, as many
// as the general message table has texts.
TEST(NamedConstantsTest, ResultCodesAreTheLibrarys) {
  static_assert(ZEL_RESULT_OK == zel::general::kOk, "OK");
  static_assert(ZEL_RESULT_NO_MEMORY == zel::general::kNoMemory, "NO_MEMORY");
  static_assert(ZEL_RESULT_INVALID_ARGUMENT == zel::general::kInvalidArgument, "INVALID_ARGUMENT");
  static_assert(ZEL_RESULT_UNEXPECTED_MEMBER == zel::general::kUnexpectedMember, "UNEXPECTED_MEMBER");
  static_assert(ZEL_RESULT_FILE_OPEN_FAILED == zel::general::kFileOpenFailed, "FILE_OPEN_FAILED");
  static_assert(ZEL_RESULT_FILE_CLOSE_FAILED == zel::general::kFileCloseFailed, "FILE_CLOSE_FAILED");
  static_assert(ZEL_RESULT_INDEX_OUT_OF_RANGE == zel::general::kIndexOutOfRange, "INDEX_OUT_OF_RANGE");
  static_assert(ZEL_RESULT_ELEMENT_INVALID == zel::general::kElementInvalid, "ELEMENT_INVALID");
  static_assert(ZEL_RESULT_INPUT_FORMAT_ERROR == zel::general::kInputFormatError, "INPUT_FORMAT_ERROR");
  static_assert(ZEL_RESULT_COMPUTER_NAME_FAILED == zel::general::kComputerNameFailed, "COMPUTER_NAME_FAILED");
  static_assert(ZEL_RESULT_TARGET_NOT_FOUND == zel::general::kTargetNotFound, "TARGET_NOT_FOUND");
  static_assert(ZEL_RESULT_NO_MORE_DATA == zel::general::kNoMoreData, "NO_MORE_DATA");
  static_assert(ZEL_RESULT_BUFFER_TOO_SMALL == zel::general::kBufferTooSmall, "BUFFER_TOO_SMALL");
  static_assert(ZEL_RESULT_UNSPECIFIED_ERROR == zel::general::kUnspecifiedError, "UNSPECIFIED_ERROR");
  static_assert(ZEL_RESULT_INVALID_HKU_NO == zel::general::kInvalidHkuNo, "INVALID_HKU_NO");
  static_assert(ZEL_RESULT_NOT_IN_THIS_GROUP == zel::general::kNotInThisGroup, "NOT_IN_THIS_GROUP");
  // From here on the right side must come from zel::parse. OK, NO_MEMORY and INVALID_HKU_NO occur
  // in both families, so a row copied from above with the wrong namespace could still compile.
  // There are 44 parse rows, matching the 44 texts for codes 0 to -43, so a new parse code
  // concerns the message tests too.
  static_assert(ZEL_PARSE_OK == zel::parse::kOk, "OK");
  static_assert(ZEL_PARSE_NO_MEMORY == zel::parse::kNoMemory, "NO_MEMORY");
  static_assert(ZEL_PARSE_EXCESS_STATIONS == zel::parse::kExcessStations, "EXCESS_STATIONS");
  static_assert(ZEL_PARSE_WRONG_KEYWORD == zel::parse::kWrongKeyword, "WRONG_KEYWORD");
  static_assert(ZEL_PARSE_NOT_DECIMAL == zel::parse::kNotDecimal, "NOT_DECIMAL");
  static_assert(ZEL_PARSE_INVALID_MAIN_KEYWORD == zel::parse::kInvalidMainKeyword, "INVALID_MAIN_KEYWORD");
  static_assert(ZEL_PARSE_INVALID_DOMAIN_NO == zel::parse::kInvalidDomainNo, "INVALID_DOMAIN_NO");
  static_assert(ZEL_PARSE_INVALID_STN_NO == zel::parse::kInvalidStnNo, "INVALID_STN_NO");
  static_assert(ZEL_PARSE_NOT_GROUP_KEYWORD == zel::parse::kNotGroupKeyword, "NOT_GROUP_KEYWORD");
  static_assert(ZEL_PARSE_NOT_SUB_GROUP_KEYWORD == zel::parse::kNotSubGroupKeyword, "NOT_SUB_GROUP_KEYWORD");
  static_assert(ZEL_PARSE_NOT_STN_KIND == zel::parse::kNotStnKind, "NOT_STN_KIND");
  static_assert(ZEL_PARSE_NOT_REDUNDANCY == zel::parse::kNotRedundancy, "NOT_REDUNDANCY");
  static_assert(ZEL_PARSE_ICS_NOT_IN_GROUP == zel::parse::kIcsNotInGroup, "ICS_NOT_IN_GROUP");
  static_assert(ZEL_PARSE_FCS_NOT_IN_GROUP == zel::parse::kFcsNotInGroup, "FCS_NOT_IN_GROUP");
  static_assert(ZEL_PARSE_BCV_NOT_IN_GROUP == zel::parse::kBcvNotInGroup, "BCV_NOT_IN_GROUP");
  static_assert(ZEL_PARSE_HIS_NOT_IN_GROUP == zel::parse::kHisNotInGroup, "HIS_NOT_IN_GROUP");
  static_assert(ZEL_PARSE_WRONG_DUAL == zel::parse::kWrongDual, "WRONG_DUAL");
  static_assert(ZEL_PARSE_WRONG_SINGLE == zel::parse::kWrongSingle, "WRONG_SINGLE");
  static_assert(ZEL_PARSE_NOT_IN_GROUP == zel::parse::kNotInGroup, "NOT_IN_GROUP");
  static_assert(ZEL_PARSE_NOT_IN_SUB_GROUP == zel::parse::kNotInSubGroup, "NOT_IN_SUB_GROUP");
  static_assert(ZEL_PARSE_NOT_IN_STATION == zel::parse::kNotInStation, "NOT_IN_STATION");
  static_assert(ZEL_PARSE_NOT_IN_SINGLE == zel::parse::kNotInSingle, "NOT_IN_SINGLE");
  static_assert(ZEL_PARSE_NOT_IN_TBC == zel::parse::kNotInTbc, "NOT_IN_TBC");
  static_assert(ZEL_PARSE_KEYWORD_MISSING == zel::parse::kKeywordMissing, "KEYWORD_MISSING");
  static_assert(ZEL_PARSE_STN_REPEATED == zel::parse::kStnRepeated, "STN_REPEATED");
  static_assert(ZEL_PARSE_TBC_WITHOUT_STN == zel::parse::kTbcWithoutStn, "TBC_WITHOUT_STN");
  static_assert(ZEL_PARSE_TBC_REPEATED == zel::parse::kTbcRepeated, "TBC_REPEATED");
  static_assert(ZEL_PARSE_NOT_HKU_RIO == zel::parse::kNotHkuRio, "NOT_HKU_RIO");
  static_assert(ZEL_PARSE_HKU_NAME_NOT_IN_GROUP == zel::parse::kHkuNameNotInGroup, "HKU_NAME_NOT_IN_GROUP");
  // Shares its short name with a general code above but is a constant of its own, with its own
  // place in the parse texts.
  static_assert(ZEL_PARSE_INVALID_HKU_NO == zel::parse::kInvalidHkuNo, "INVALID_HKU_NO");
  static_assert(ZEL_PARSE_NOT_PERF_ELEMENT == zel::parse::kNotPerfElement, "NOT_PERF_ELEMENT");
  static_assert(ZEL_PARSE_NOT_ELEMENT == zel::parse::kNotElement, "NOT_ELEMENT");
  static_assert(ZEL_PARSE_NOTIFY_NOT_IN_GROUP == zel::parse::kNotifyNotInGroup, "NOTIFY_NOT_IN_GROUP");
  static_assert(ZEL_PARSE_NOTIFY_NOT_IN_SUB_GROUP == zel::parse::kNotifyNotInSubGroup, "NOTIFY_NOT_IN_SUB_GROUP");
  static_assert(ZEL_PARSE_INFO_NOT_FOUND == zel::parse::kInfoNotFound, "INFO_NOT_FOUND");
  static_assert(ZEL_PARSE_INFO_REPEATED == zel::parse::kInfoRepeated, "INFO_REPEATED");
  static_assert(ZEL_PARSE_VERSION_TOO_NEW == zel::parse::kVersionTooNew, "VERSION_TOO_NEW");
  static_assert(ZEL_PARSE_NOT_ENABLE_DISABLE == zel::parse::kNotEnableDisable, "NOT_ENABLE_DISABLE");
  static_assert(ZEL_PARSE_LOG_REPEATED == zel::parse::kLogRepeated, "LOG_REPEATED");
  static_assert(ZEL_PARSE_STN_TYPE_ID_MISMATCH == zel::parse::kStnTypeIdMismatch, "STN_TYPE_ID_MISMATCH");
  static_assert(ZEL_PARSE_CMNT_REPEATED == zel::parse::kCmntRepeated, "CMNT_REPEATED");
  static_assert(ZEL_PARSE_REMOTE_REPEATED == zel::parse::kRemoteRepeated, "REMOTE_REPEATED");
  static_assert(ZEL_PARSE_PROJECT_REPEATED == zel::parse::kProjectRepeated, "PROJECT_REPEATED");
  static_assert(ZEL_PARSE_PROJECT_NOT_FOUND == zel::parse::kProjectNotFound, "PROJECT_NOT_FOUND");
}

}  // namespace
