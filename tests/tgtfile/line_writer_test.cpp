// The exact lines the station writers produce for records built by hand: the sub-group
// fields by bit, the station kind and redundancy keywords, and one TBC line per unit of the
// device map (never for bit 0), between the STN and the STNI line.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "frame/keywords.h"
#include "tgtfile_test_util.h"
#include "zelcfg.h"

namespace {

// The element number of an element keyword, or 0xFFFFFFFF when there is none.
uint32_t ElementNo(const char* name) {
  const int32_t index = zel::FindKeyword(name);
  for (uint32_t e = 0; e <= zel::kMaxElementNo; ++e) {
    if (zel::ElementTokenIndex(e) == index) return e;
  }
  return 0xFFFFFFFFu;
}

struct Element {
  int hku;
  const char* name;
};

struct WriterCase {
  const char* name;
  uint16_t group;
  uint16_t subGroups;
  uint32_t flags;      // kind and redundancy bits
  uint32_t devMap;
  Element elements[3];
  const char* lines;   // what WriteTgtStn and WriteTgtStnSri write
};

const WriterCase kCases[] = {
    {"sub_groups_by_bit_and_units_1_and_9", 2, 0x05, 0x40000000u, (1u << 0) | (1u << 1) | (1u << 9),
     {{0, "AIRIN"}, {1, "FAN_D1"}, {9, "AIROUT"}},
     "STN,3,7,TYPE1,46,GROUP_B,SG_ECC,SG_NNN,SG_CPU,SG_NNN,SG_NNN,SG_NNN,FCS,SINGLE_R,AIRIN\n"
     "TBC,3,7,RIO1_1,FAN_D1\n"
     "TBC,3,7,RIO2_1,AIROUT\n"
     "STNI,12,3,7,NAME,TYPE1,EH,EIP,XH,XIP\n"},
    {"unit_without_elements_still_has_its_line", 2, 0x00, 0x40000000u | 0x08000000u,
     (1u << 0) | (1u << 1), {{0, "AIRIN"}, {0, "AIRIN"}, {0, "AIRIN"}},
     "STN,3,7,TYPE1,46,GROUP_B,SG_NNN,SG_NNN,SG_NNN,SG_NNN,SG_NNN,SG_NNN,FCS,DUAL_R,AIRIN\n"
     "TBC,3,7,RIO1_1\n"
     "STNI,12,3,7,NAME,TYPE1,EH,EIP,XH,XIP\n"},
    {"his_without_redundancy_bits_is_single", 4, 0x04, 0x10000000u, 0u,
     {{0, "CPU"}, {0, "CPU"}, {0, "CPU"}},
     "STN,3,7,TYPE1,46,GROUP_D,SG_NNN,SG_NNN,SG_CPU,SG_NNN,SG_NNN,SG_NNN,HIS,SINGLE,CPU\n"
     "STNI,12,3,7,NAME,TYPE1,EH,EIP,XH,XIP\n"},
    {"group_x_has_all_six_sub_groups", 0xFFFF, 0xFFFF, 0x20000000u | 0x04000000u, 0u,
     {{0, "BUS"}, {0, "NOTIFY_FAN"}, {0, "BUS"}},
     "STN,3,7,TYPE1,46,GROUP_X,SG_ECC,SG_BUS,SG_CPU,SG_SMT,SG_DSK,SG_MEM,BCV,SINGLE_L,BUS,"
     "NOTIFY_FAN\n"
     "STNI,12,3,7,NAME,TYPE1,EH,EIP,XH,XIP\n"},
};

void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.name; }

ZelTgtStn BuildStation(const WriterCase& c) {
  ZelTgtStn stn;
  stn.m_wDomainNo = 3;
  stn.m_wStnNo = 7;
  stn.CopyStnType("TYPE1");
  stn.m_wStnTypeId = 46;
  stn.m_wGroup = c.group;
  stn.m_wSubGroup = c.subGroups;
  stn.m_dwFlags = c.flags;
  stn.m_dwDevMap = c.devMap;
  stn.SetSriSerial(12);
  stn.SetStnName("NAME");
  stn.SetEtherHostName("EH");
  stn.SetEtherIpAddress("EIP");
  stn.SetXnetHostName("XH");
  stn.SetXnetIpAddress("XIP");
  for (const Element& e : c.elements) {
    EXPECT_EQ(stn.SetElement(e.hku, ElementNo(e.name), 1), 0) << e.name << " at " << e.hku;
  }
  return stn;
}

class LineWriter : public testing::TestWithParam<WriterCase> {};

TEST_P(LineWriter, WritesTheStationsLines) {
  const WriterCase& c = GetParam();
  const ZelTgtStn stn = BuildStation(c);
  const std::string path = tgtfile_test::ScratchPath(std::string("writer_") + c.name);
  FILE* out = std::fopen(path.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(stn.WriteTgtStn(out), 0);
  EXPECT_EQ(stn.WriteTgtStnSri(out), 0);
  std::fclose(out);
  EXPECT_EQ(zel_test::ReadBytes(path), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Stations, LineWriter, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<WriterCase>& info) {
                           return std::string(info.param.name);
                         });

// The numbers and text fields at the ends of their ranges: the serial as "%d" from the most
// negative number to the largest, the 16-bit numbers with five digits, and text fields that
// fill their arrays without a closing zero, written in full and no further.
TEST(LineWriter, WritesNumbersAndTextFieldsAtTheirWidest) {
  const int32_t serials[] = {INT32_MIN, -1, 0, 9, 10, 99999, 100000, INT32_MAX};
  for (int32_t serial : serials) {
    ZelTgtStn stn;
    stn.m_wDomainNo = 65535;
    stn.m_wStnNo = 10000;
    stn.m_wStnTypeId = 65535;
    stn.m_wGroup = 4;
    stn.m_dwFlags = 0x10000000u;
    std::memcpy(stn.m_szStnType, "TYPE56789", sizeof stn.m_szStnType);
    std::memcpy(stn.m_szStnName, "NAME56789", sizeof stn.m_szStnName);
    std::memcpy(stn.m_szEtherHostName, "ETHERHOST123456", sizeof stn.m_szEtherHostName);
    std::memcpy(stn.m_szEtherIpAddress, "255.255.255.255", sizeof stn.m_szEtherIpAddress);
    std::memcpy(stn.m_szXnetHostName, "XNET_HOSTNAME_7", 15);
    std::memcpy(stn.m_szXnetIpAddress, "10.0.0.1", 9);
    stn.m_lSriSerial = serial;
    char number[16];
    std::snprintf(number, sizeof number, "%d", static_cast<int>(serial));
    const std::string expected =
        "STN,65535,10000,TYPE56789,65535,GROUP_D,SG_NNN,SG_NNN,SG_NNN,SG_NNN,SG_NNN,SG_NNN,"
        "HIS,SINGLE\nSTNI," + std::string(number) +
        ",65535,10000,NAME56789,TYPE56789,ETHERHOST123456,255.255.255.255,XNET_HOSTNAME_7,"
        "10.0.0.1\n";
    const std::string path = tgtfile_test::ScratchPath("writer_widest");
    FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(stn.WriteTgtStn(out), 0);
    EXPECT_EQ(stn.WriteTgtStnSri(out), 0);
    std::fclose(out);
    EXPECT_EQ(zel_test::ReadBytes(path), expected) << "serial " << serial;
  }
}

}  // namespace
