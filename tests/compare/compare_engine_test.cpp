// The comparison members on configurations and stations that no file can hold: damaged bus
// addresses and stations whose headers differ.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "report_fixture.h"
#include "support/test_files.h"
#include "zelcfg.h"

using namespace compare_test;
using namespace zel_test;

namespace {

void LoadOrFail(ZelTgtStnInfo& info, const char* name) {
  ASSERT_EQ(0, info.Load(GoldenPath(name).c_str())) << name;
}

std::string StationsReport(const ZelTgtStnInfo& local, const ZelTgtStnInfo& remote,
                           int* result) {
  FILE* out = OpenScratch("stations.txt");
  *result = local.CompareTgtStns(remote, out);
  return CloseScratch(out, "stations.txt");
}

struct BusAddress {
  uint16_t domain;
  uint16_t station;
};

const BusAddress kOutsideTheGrid[] = {
    {0, 1}, {65, 1}, {1, 0}, {1, 65}, {255, 1}, {1, 255}, {0, 0}, {0xFFFF, 0xFFFF},
};

class StationOutsideTheGrid : public testing::TestWithParam<BusAddress> {};

// A Local station whose bus address is neither 1..64/1..64 nor 255/255 has no place in the
// comparison: it is left out and makes no difference.
TEST_P(StationOutsideTheGrid, IsLeftOut) {
  ZelTgtStnInfo base;
  LoadOrFail(base, "base.cfg");
  int expectedResult = 0;
  const std::string expected = StationsReport(base, base, &expectedResult);
  ASSERT_EQ(1, expectedResult);

  ZelTgtStnInfo local;
  LoadOrFail(local, "three_stations.cfg");
  ZelTgtStn* extra = nullptr;
  ASSERT_EQ(0, local.Enum(2, &extra));
  extra->m_wDomainNo = GetParam().domain;
  extra->m_wStnNo = GetParam().station;

  int result = 0;
  EXPECT_EQ(expected, StationsReport(local, base, &result));
  EXPECT_EQ(1, result);
  EXPECT_EQ(expected, StationsReport(base, local, &result));
  EXPECT_EQ(1, result);
}

INSTANTIATE_TEST_SUITE_P(Addresses, StationOutsideTheGrid, testing::ValuesIn(kOutsideTheGrid));

// Station 4/4 (GROUP_C) renumbered to 1/1 follows the GROUP_B station 1/1 in the array: the
// later station takes the cell, on either side, so the pair's groups differ.
TEST(CompareTgtStns, LaterStationWithTheSameBusAddressIsCompared) {
  ZelTgtStnInfo base;
  LoadOrFail(base, "base.cfg");
  ZelTgtStnInfo twice;
  LoadOrFail(twice, "three_stations.cfg");
  ZelTgtStn* later = nullptr;
  ASSERT_EQ(0, twice.Enum(2, &later));
  later->m_wDomainNo = 1;
  later->m_wStnNo = 1;

  struct Direction {
    const ZelTgtStnInfo* local;
    const ZelTgtStnInfo* remote;
    const char* groupLine;
  };
  const Direction directions[] = {
      {&twice, &base,
       "     !! Capability Group ...................... GROUP_C         GROUP_B \n"},
      {&base, &twice,
       "     !! Capability Group ...................... GROUP_B         GROUP_C \n"},
  };
  for (const Direction& d : directions) {
    int result = 1;
    const std::string text = StationsReport(*d.local, *d.remote, &result);
    EXPECT_EQ(0, result);
    EXPECT_NE(std::string::npos, text.find(d.groupLine)) << text;
    // Domain 1 holds one cell only, although three stations were counted for it.
    EXPECT_EQ(text.find("Domain#  :  1\n"), text.rfind("Domain#  :  1\n"));
    EXPECT_NE(std::string::npos, text.find("Domain#  :  2\nStation# :  5\n"));
  }
}

// Station 2/5 with sub-groups SMT, DSK, MEM against the same station with SMT only:
// MEMORY is valid and set on the Local side only, DISKUSED is valid on the Local side only
// but clear on both, so only MEMORY is listed.
TEST(CompareElements, ShowsInvalidSideAndSkipsElementsClearOnBothSides) {
  ZelTgtStnInfo localInfo;
  ZelTgtStnInfo remoteInfo;
  LoadOrFail(localInfo, "base.cfg");
  LoadOrFail(remoteInfo, "subgroup.cfg");
  ZelTgtStn* local = nullptr;
  ZelTgtStn* remote = nullptr;
  ASSERT_EQ(0, localInfo.Enum(1, &local));
  ASSERT_EQ(0, remoteInfo.Enum(1, &remote));
  ZelTgtStn localBefore;
  localBefore = *local;
  ZelTgtStn remoteBefore;
  remoteBefore = *remote;

  FILE* out = OpenScratch("elements.txt");
  EXPECT_EQ(0, local->CompareElements(*remote, out));
  const std::string text = CloseScratch(out, "elements.txt");

  EXPECT_EQ(
      "        Element Details                         Local          Remote\n"
      "        D# S# Unit     Element(s)               Configuration  Configuration\n"
      "        ----- -------- ------------------------ -------------- --------------\n"
      "     !! 02-05 (Main)   MEMORY ................. On             (Invalid)     \n"
      "        ----- -------- ------------------------ -------------- --------------\n"
      "\n",
      text);
  // The device maps are widened only for the comparison; both records stay as they were.
  EXPECT_EQ(0, std::memcmp(&localBefore, local, sizeof(ZelTgtStn)));
  EXPECT_EQ(0, std::memcmp(&remoteBefore, remote, sizeof(ZelTgtStn)));
}

// A station compared with itself agrees and writes no element table.
TEST(CompareElements, EqualStationsWriteNothing) {
  ZelTgtStnInfo info;
  LoadOrFail(info, "base.cfg");
  ZelTgtStn* station = nullptr;
  ASSERT_EQ(0, info.Enum(0, &station));
  FILE* out = OpenScratch("same_elements.txt");
  EXPECT_EQ(1, station->CompareElements(*station, out));
  EXPECT_EQ("", CloseScratch(out, "same_elements.txt"));
}

// Every station header item alone makes the headers differ, and its line names it; the
// texts count up to their field's end only.
struct HeaderChange {
  const char* item;  // the start of the item's line after the marker
  void (*change)(ZelTgtStn& s);
};

const HeaderChange kHeaderChanges[] = {
    {"Domain# ", [](ZelTgtStn& s) { s.m_wDomainNo = 7; }},
    {"Station# ", [](ZelTgtStn& s) { s.m_wStnNo = 9; }},
    {"Station Type ....", [](ZelTgtStn& s) { std::strcpy(s.m_szStnType, "OTHER"); }},
    {"Ether Host Name ", [](ZelTgtStn& s) { std::strcpy(s.m_szEtherHostName, "OTHER"); }},
    {"Ethernet IP Address ", [](ZelTgtStn& s) { std::strcpy(s.m_szEtherIpAddress, "1.2.3.4"); }},
    {"Xnet Host Name ", [](ZelTgtStn& s) { std::strcpy(s.m_szXnetHostName, "OTHER"); }},
    {"X-net IP Address ", [](ZelTgtStn& s) { std::strcpy(s.m_szXnetIpAddress, "1.2.3.4"); }},
    {"Station Type ID ", [](ZelTgtStn& s) { s.m_wStnTypeId = 99; }},
    {"Capability Group ", [](ZelTgtStn& s) { s.m_wGroup = s.m_wGroup == 3 ? 4 : 3; }},
    {"ECC Monitoring ", [](ZelTgtStn& s) { s.m_wSubGroup ^= 1; }},
    {"BUS Monitoring ", [](ZelTgtStn& s) { s.m_wSubGroup ^= 2; }},
    {"CPU Monitoring ", [](ZelTgtStn& s) { s.m_wSubGroup ^= 4; }},
    {"S.M.A.R.T. Monitoring ", [](ZelTgtStn& s) { s.m_wSubGroup ^= 8; }},
    {"DISK Monitoring ", [](ZelTgtStn& s) { s.m_wSubGroup ^= 16; }},
    {"MEMORY Monitoring ", [](ZelTgtStn& s) { s.m_wSubGroup ^= 32; }},
    {"Station Attribute ", [](ZelTgtStn& s) { s.m_dwFlags ^= 0x80000000u | 0x40000000u; }},
    {"Dual Station ", [](ZelTgtStn& s) { s.m_dwFlags ^= 0x04000000u; }},
};

// What CompareHeader writes of two stations, its result in `*result`.
std::string HeaderReport(const ZelTgtStn& local, const ZelTgtStn& remote, int* result) {
  FILE* out = OpenScratch("header.txt");
  *result = local.CompareHeader(remote, out);
  return CloseScratch(out, "header.txt");
}

TEST(CompareHeader, EachItemAloneDiffers) {
  ZelTgtStnInfo info;
  LoadOrFail(info, "base.cfg");
  ZelTgtStn* station = nullptr;
  ASSERT_EQ(0, info.Enum(0, &station));
  ZelTgtStn other;
  other = *station;
  // Sub-group bits the report does not show make no difference.
  other.m_wSubGroup ^= 0x40;
  int result = 0;
  EXPECT_EQ("", HeaderReport(*station, other, &result));
  EXPECT_EQ(1, result);
  for (const HeaderChange& c : kHeaderChanges) {
    other = *station;
    c.change(other);
    const std::string text = HeaderReport(*station, other, &result);
    EXPECT_EQ(0, result) << c.item;
    EXPECT_NE(std::string::npos, text.find(std::string("!! ") + c.item)) << c.item << text;
  }
}

}  // namespace
