// Load, save and load again: the stations, names and addresses come back as they were.
#include <cstring>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tgtfile_test_util.h"
#include "zelcfg.h"

namespace {

using tgtfile_test::SavedText;
using tgtfile_test::ScratchPath;
using zel_test::ExamplePath;
using zel_test::ReadBytes;
using zel_test::WriteBytes;

// Every byte of every station, with a readable account of the first station that differs.
void ExpectSameStations(const ZelTgtStnInfo& a, const ZelTgtStnInfo& b) {
  ASSERT_EQ(a.m_lNumStn, b.m_lNumStn);
  for (int32_t i = 0; i < a.m_lNumStn; ++i) {
    const ZelTgtStn& x = a.m_pTgtStns[i];
    const ZelTgtStn& y = b.m_pTgtStns[i];
    EXPECT_EQ(x.m_wDomainNo, y.m_wDomainNo) << "station " << i;
    EXPECT_EQ(x.m_wStnNo, y.m_wStnNo) << "station " << i;
    EXPECT_STREQ(x.m_szStnName, y.m_szStnName) << "station " << i;
    EXPECT_STREQ(x.m_szEtherIpAddress, y.m_szEtherIpAddress) << "station " << i;
    EXPECT_EQ(x.m_dwDevMap, y.m_dwDevMap) << "station " << i;
    EXPECT_EQ(x.m_dwFlags, y.m_dwFlags) << "station " << i;
    EXPECT_EQ(0, std::memcmp(&x, &y, sizeof x)) << "station " << i;
  }
}

// The text of a file without its comment lines and its INFO line (which Save renews).
std::string WithoutCommentsAndInfo(const std::string& text) {
  std::string out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size() - 1;
    const std::string line = text.substr(start, end - start + 1);
    if (line[0] != '#' && line.compare(0, 5, "INFO,") != 0) out += line;
    start = end + 1;
  }
  return out;
}

// Loads `path`, saves it, loads the saved file; the two loads must agree.
void RoundTrip(const std::string& path, ZelTgtStnInfo* first, ZelTgtStnInfo* second,
               const std::string& savedName) {
  ASSERT_EQ(first->Load(path.c_str()), 0) << path;
  ASSERT_EQ(first->Save(savedName.c_str(), nullptr), 0);
  ASSERT_EQ(second->Load(savedName.c_str()), 0) << ReadBytes(savedName);
  ExpectSameStations(*first, *second);
  EXPECT_STREQ(first->m_szPath, second->m_szPath);
  EXPECT_STREQ(first->m_szRemote, second->m_szRemote);
  EXPECT_STREQ(first->QueryProjectName(), second->QueryProjectName());
  EXPECT_EQ(second->m_lVersion, 5);
}

class ExampleRoundTrip : public testing::TestWithParam<const char*> {};

// The examples are written as Save writes them: saving one gives its text back, and the
// saved file loads into the same stations.
TEST_P(ExampleRoundTrip, SavesItsOwnTextAndLoadsTheSameStations) {
  const std::string example = ExamplePath(GetParam());
  const std::string saved = ScratchPath(std::string("saved_") + GetParam());
  ZelTgtStnInfo first, second;
  RoundTrip(example, &first, &second, saved);
  EXPECT_EQ(WithoutCommentsAndInfo(SavedText(saved)),
            WithoutCommentsAndInfo(zel_test::WithoutCr(ReadBytes(example))));
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleRoundTrip,
                         testing::Values("target_one_station.cfg", "target_plant.cfg"));

TEST(ExampleFile, OneStationHoldsWhatItSays) {
  ZelTgtStnInfo info;
  ASSERT_EQ(info.Load(ExamplePath("target_one_station.cfg").c_str()), 0);
  EXPECT_EQ(info.m_lVersion, 5);
  EXPECT_EQ(info.m_CreateTime.wYear, 2003);
  EXPECT_EQ(info.m_CreateTime.wMilliseconds, 45);
  EXPECT_STREQ(info.m_szPath, "D:\\LOGS");
  EXPECT_STREQ(info.QueryProjectName(), "PJT1");
  ZelTgtStn* stn = nullptr;
  ASSERT_EQ(info.Enum(0, &stn), 0);
  EXPECT_STREQ(stn->StnName(), "FCS0101");
  EXPECT_STREQ(stn->XnetIpAddress(), "10.1.1.1");
  EXPECT_EQ(stn->m_wSubGroup, 0x0F);
  EXPECT_EQ(stn->m_dwDevMap, 0x3u);  // CPUHKU (from AIRIN) and RIO1_1
  EXPECT_EQ(stn->m_dwFlags, 0x4800001Eu);  // FCS, DUAL, ECC_R, ECC_L, BUS, CPU
  EXPECT_EQ(info.Enum(1, &stn), -6);
}

// Files whose stations must survive a save: the primary HKU of group A is HKU0 (17), and the
// station-wide elements of its STN line leave HKU0 out of the device map.
struct FileCase {
  const char* name;
  const char* stations;   // lines after the INFO and PROJECT lines
  const char* savedStations;   // what Save writes for them
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

const FileCase kGroupACases[] = {
    {"perf_on_stn_line",
     "STN,1,2,T,46,GROUP_A,SG_NNN,SG_BUS,SG_CPU,SG_NNN,FCS,SINGLE_R,BUS,CPU\n",
     "STN,1,2,T,46,GROUP_A,SG_NNN,SG_BUS,SG_CPU,SG_NNN,SG_NNN,SG_NNN,FCS,SINGLE_R,BUS,CPU\n"
     "STNI,0,1,2,,T,,,,\n"},
    {"perf_and_status_on_stn_line",
     "STN,1,2,T,46,GROUP_A,SG_ECC,SG_BUS,SG_CPU,SG_NNN,FCS,DUAL_R,ECC_L,CPU,FAN_N1\n"
     "TBC,1,2,HKU2,AIRIN\n",
     "STN,1,2,T,46,GROUP_A,SG_ECC,SG_BUS,SG_CPU,SG_NNN,SG_NNN,SG_NNN,FCS,DUAL_R\n"
     "TBC,1,2,HKU0,ECC_L,CPU,FAN_N1\n"
     "TBC,1,2,HKU2,AIRIN\n"
     "STNI,0,1,2,,T,,,,\n"},
    {"perf_on_stn_line_status_on_hku0",
     "STN,1,2,T,46,GROUP_A,SG_NNN,SG_NNN,SG_CPU,SG_NNN,FCS,SINGLE_R,CPU\n"
     "TBC,1,2,HKU0,FAN_N1\n",
     "STN,1,2,T,46,GROUP_A,SG_NNN,SG_NNN,SG_CPU,SG_NNN,SG_NNN,SG_NNN,FCS,SINGLE_R\n"
     "TBC,1,2,HKU0,CPU,FAN_N1\n"
     "STNI,0,1,2,,T,,,,\n"},
};

class GroupARoundTrip : public testing::TestWithParam<FileCase> {};

TEST_P(GroupARoundTrip, KeepsEveryElement) {
  const FileCase& c = GetParam();
  const std::string source = ScratchPath(std::string(c.name) + ".cfg");
  WriteBytes(source, std::string("INFO,5\nPROJECT,P\n") + c.stations);
  ZelTgtStnInfo first, second;
  const std::string saved = ScratchPath(std::string(c.name) + "_saved.cfg");
  RoundTrip(source, &first, &second, saved);
  const std::string text = SavedText(saved);
  EXPECT_EQ(text.substr(text.find("STN,")), c.savedStations);
}

INSTANTIATE_TEST_SUITE_P(GroupA, GroupARoundTrip, testing::ValuesIn(kGroupACases),
                         [](const testing::TestParamInfo<FileCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
