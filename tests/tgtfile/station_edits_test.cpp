// Adding, replacing and removing stations by call. Each refused station is also written into a
// file the way a caller could have poked it into the array, and the load of that file must
// reject it with the very code the call gave: the calls and the load apply one set of tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "model/model_numbers.h"
#include "support/test_files.h"
#include "tgtfile/tgtfile_test_util.h"
#include "zelcfg.h"

namespace {

using tgtfile_test::ScratchPath;

// Station 1/3 of the example plant: GROUP_B, FCS, DUAL_R, units RIO1_1 and RIO2_1.
constexpr uint16_t kBaseDomain = 1, kBaseStn = 3;

ZelTgtStnInfo* LoadPlant(ZelTgtStnInfo* cfg) {
  EXPECT_EQ(cfg->Load(zel_test::ExamplePath("target_plant.cfg").c_str()), 0);
  return cfg;
}

ZelTgtStn BaseStation(ZelTgtStnInfo& cfg) {
  const int32_t index = cfg.FindStnIndex(kBaseDomain, kBaseStn);
  EXPECT_GE(index, 0);
  ZelTgtStn stn = cfg.m_pTgtStns[index];
  stn.SetDomainNo(2);
  stn.SetStnNo(40);   // an address the plant does not use
  return stn;
}

void ZEL_STDCALL KeepFirstError(const ZELFAULT* fault, void* context) {
  int32_t* first = static_cast<int32_t*>(context);
  if (fault->lSeverity == ZEL_SEVERITY_ERROR && *first == 0) *first = fault->lCode;
}

// The code of the first fault a load of the plant finds with `stn` written in place of its
// first station.
int32_t CodeOfLoadWith(const ZelTgtStn& stn) {
  ZelTgtStnInfo cfg;
  LoadPlant(&cfg);
  cfg.m_pTgtStns[0] = stn;
  const std::string path = ScratchPath("poked.cfg");
  EXPECT_EQ(cfg.Save(path.c_str(), nullptr), 0);
  int32_t first = 0;
  ZelTgtStnInfo check;
  check.ExamineFaults(path.c_str(), KeepFirstError, &first);
  return first;
}

struct RefusalCase {
  const char* name;
  std::function<void(ZelTgtStn&)> spoil;
  int32_t code;
  // Whether the file can show the fault: a value no keyword names is written as another
  // station (a group without keyword as GROUP_Z, a missing kind as FCS) and would be lost
  // on the way through the file, which is why the calls refuse it.
  bool inFile;
};

const RefusalCase kRefusals[] = {
    {"domain_zero", [](ZelTgtStn& s) { s.SetDomainNo(0); }, ZEL_PARSE_INVALID_DOMAIN_NO, true},
    {"station_65", [](ZelTgtStn& s) { s.SetStnNo(65); }, ZEL_PARSE_INVALID_STN_NO, true},
    {"off_bus_wrong_type",
     [](ZelTgtStn& s) { s.SetDomainNo(255); s.SetStnNo(255); }, ZEL_PARSE_INVALID_DOMAIN_NO, true},
    {"group_without_keyword", [](ZelTgtStn& s) { s.SetGroup(17); },
     ZEL_PARSE_NOT_GROUP_KEYWORD, false},
    {"sub_group_without_keyword", [](ZelTgtStn& s) { s.m_wSubGroup |= 0x40; },
     ZEL_PARSE_NOT_SUB_GROUP_KEYWORD, false},
    {"no_kind", [](ZelTgtStn& s) { s.m_dwFlags &= ~ZEL_FLAG_FCS; }, ZEL_PARSE_NOT_STN_KIND, false},
    {"two_kinds", [](ZelTgtStn& s) { s.m_dwFlags |= ZEL_FLAG_BCV; }, ZEL_PARSE_NOT_STN_KIND, false},
    {"kind_not_in_group",
     [](ZelTgtStn& s) { s.m_dwFlags = (s.m_dwFlags & ~ZEL_FLAG_FCS) | ZEL_FLAG_BCV; },
     ZEL_PARSE_BCV_NOT_IN_GROUP, true},
    {"unit_not_in_group",
     [](ZelTgtStn& s) {
       s.m_dwDevMap |= 1u << ZEL_UNIT_HKU1;
       s.m_wData[4 * zel::HkuBlock(ZEL_UNIT_HKU1)] = 1;  // an element: Save refuses an empty unit
     },
     ZEL_PARSE_HKU_NAME_NOT_IN_GROUP, true},
    {"repeated_address", [](ZelTgtStn& s) { s.SetDomainNo(1); s.SetStnNo(1); },
     ZEL_PARSE_STN_REPEATED, false},
    // The serial number is written with its sign and read as digits.
    {"serial_minus_1", [](ZelTgtStn& s) { s.SetSriSerial(-1); }, ZEL_PARSE_NOT_DECIMAL, true},
    {"serial_int_min", [](ZelTgtStn& s) { s.SetSriSerial(INT32_MIN); }, ZEL_PARSE_NOT_DECIMAL,
     true},
    // A group without units has no primary unit to file the STN line's elements under.
    {"group_z",
     [](ZelTgtStn& s) {
       s.SetGroup(ZEL_GROUP_Z);
       s.m_wSubGroup = 0;
       s.m_dwDevMap = 0;
       std::memset(s.m_wData, 0, sizeof s.m_wData);
     },
     ZEL_PARSE_INVALID_HKU_NO, true},
    // TBC lines address stations on the bus only.
    {"off_bus_with_a_unit",
     [](ZelTgtStn& s) { s.SetDomainNo(255); s.SetStnNo(255); s.SetStnTypeId(79); },
     ZEL_PARSE_INVALID_DOMAIN_NO, true},
    // Texts that would not read back from their fields (put in past the setters, which
    // refuse them): the load gives no fault but other values, so the calls say -2.
    {"comma_in_a_host", [](ZelTgtStn& s) { std::strcpy(s.m_szEtherHostName, "H,6.6.6.6"); },
     ZEL_RESULT_INVALID_ARGUMENT, false},
    {"line_feed_in_the_type", [](ZelTgtStn& s) { std::strcpy(s.m_szStnType, "T\nSTN"); },
     ZEL_RESULT_INVALID_ARGUMENT, false},
    {"cr_ending_the_last_field", [](ZelTgtStn& s) { std::strcpy(s.m_szXnetIpAddress, "1.2\r"); },
     ZEL_RESULT_INVALID_ARGUMENT, false},
    {"blank_ending_a_name", [](ZelTgtStn& s) { std::strcpy(s.m_szStnName, "NAME "); },
     ZEL_RESULT_INVALID_ARGUMENT, false},
    {"name_without_terminator", [](ZelTgtStn& s) { std::memset(s.m_szStnName, 'N', 9); },
     ZEL_RESULT_INVALID_ARGUMENT, false},
};

class RefusedStationTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedStationTest, IsRefusedWithTheCodeItsLoadGives) {
  ZelTgtStnInfo cfg;
  ZelTgtStn stn = BaseStation(*LoadPlant(&cfg));
  GetParam().spoil(stn);
  const int32_t before = cfg.m_lNumStn;
  EXPECT_EQ(cfg.AddStn(&stn), GetParam().code);
  EXPECT_EQ(cfg.m_lNumStn, before);
  // Replacing any station but the one it repeats gives the same code.
  EXPECT_EQ(cfg.ReplaceStn(static_cast<uint32_t>(before - 1), &stn), GetParam().code);
  if (GetParam().inFile) EXPECT_EQ(CodeOfLoadWith(stn), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedStationTest, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<RefusalCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(StationEditsTest, AnAddedStationIsSavedAndLoadsAgain) {
  ZelTgtStnInfo cfg;
  ZelTgtStn stn = BaseStation(*LoadPlant(&cfg));
  ASSERT_EQ(stn.AddUnit(ZEL_UNIT_RIO1_2), 0);
  ASSERT_EQ(stn.SetElement(ZEL_UNIT_RIO1_2, ZEL_ELEMENT_FAN_D2, 1), 0);
  const int32_t before = cfg.m_lNumStn;
  ASSERT_EQ(cfg.AddStn(&stn), 0);
  EXPECT_EQ(cfg.m_lNumStn, before + 1);
  EXPECT_EQ(cfg.FindStnIndex(2, 40), before);

  const std::string path = ScratchPath("added.cfg");
  ASSERT_EQ(cfg.Save(path.c_str(), nullptr), 0);
  ZelTgtStnInfo again;
  ASSERT_EQ(again.Load(path.c_str()), 0);
  const int32_t index = again.FindStnIndex(2, 40);
  ASSERT_EQ(index, before);
  int value = 0;
  EXPECT_EQ(again.m_pTgtStns[index].QueryElement(ZEL_UNIT_RIO1_2, ZEL_ELEMENT_FAN_D2, &value), 0);
  EXPECT_EQ(value, 1);
}

TEST(StationEditsTest, ReplaceKeepsTheOrderAndMayKeepTheStationsOwnAddress) {
  ZelTgtStnInfo cfg;
  LoadPlant(&cfg);
  const int32_t index = cfg.FindStnIndex(kBaseDomain, kBaseStn);
  ZelTgtStn stn = cfg.m_pTgtStns[index];
  ASSERT_EQ(stn.SetRedundancy(ZEL_REDUNDANCY_SINGLE_R), 0);
  EXPECT_EQ(cfg.ReplaceStn(static_cast<uint32_t>(index), &stn), 0);
  EXPECT_EQ(cfg.m_pTgtStns[index].GetRedundancy(), ZEL_REDUNDANCY_SINGLE_R);
  EXPECT_EQ(cfg.ReplaceStn(static_cast<uint32_t>(cfg.m_lNumStn), &stn),
            ZEL_RESULT_INDEX_OUT_OF_RANGE);
  EXPECT_EQ(cfg.ReplaceStn(0, nullptr), ZEL_RESULT_INVALID_ARGUMENT);
  // The index is tested first.
  EXPECT_EQ(cfg.ReplaceStn(static_cast<uint32_t>(cfg.m_lNumStn), nullptr),
            ZEL_RESULT_INDEX_OUT_OF_RANGE);
  EXPECT_EQ(cfg.AddStn(nullptr), ZEL_RESULT_INVALID_ARGUMENT);
}

TEST(StationEditsTest, RemoveMovesTheLaterStationsUp) {
  ZelTgtStnInfo cfg;
  LoadPlant(&cfg);
  const int32_t count = cfg.m_lNumStn;
  const uint16_t thirdStn = cfg.m_pTgtStns[2].StnNo();
  ASSERT_EQ(cfg.RemoveStn(1), 0);
  EXPECT_EQ(cfg.m_lNumStn, count - 1);
  EXPECT_EQ(cfg.m_pTgtStns[1].StnNo(), thirdStn);
  EXPECT_EQ(cfg.RemoveStn(static_cast<uint32_t>(count - 1)), ZEL_RESULT_INDEX_OUT_OF_RANGE);
  EXPECT_EQ(cfg.FindStnIndex(1, 2), ZEL_RESULT_TARGET_NOT_FOUND);

  ZelTgtStnInfo empty;
  EXPECT_EQ(empty.RemoveStn(0), ZEL_RESULT_INDEX_OUT_OF_RANGE);
  ZelTgtStn stn = BaseStation(cfg);
  EXPECT_EQ(empty.AddStn(&stn), 0);   // the first station of an empty configuration
  EXPECT_EQ(empty.m_lNumStn, 1);
}

}  // namespace
