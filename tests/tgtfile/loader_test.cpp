// Loading target station files: the header lines, the container operations, the station
// limit and robustness against arbitrary bytes.
#include <cstdint>
#include <cstring>
#include <random>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "support/line_tokens.h"
#include "tgtfile_test_util.h"
#include "zelcfg.h"

namespace {

using tgtfile_test::ScratchPath;
using zel_test::ExamplePath;
using zel_test::ReadBytes;
using zel_test::WriteBytes;

// These tests write configuration text to scratch files, load it into a ZelTgtStnInfo and compare
// the result code and the object's public fields with expected values. A result of 0 means loaded,
// a positive one counts the faults in the text, and negative codes come from refused calls. After
// a faulty load the object must be empty. Further tests copy, assign, rename and dump a loaded
// object, and the last one feeds in damaged bytes. The station line here is station 1 of domain 1,
// which the TBC and STNI lines below address.
const char kStation11[] =
    "STN,1,1,TYPE1,46,GROUP_B,SG_ECC,SG_BUS,SG_CPU,SG_SMT,FCS,DUAL_R,ECC_R,AIRIN\n";

// Writes `text` to a scratch file and loads it.
int32_t LoadText(const std::string& name, const std::string& text, ZelTgtStnInfo* info) {
  const std::string path = ScratchPath(name);
  WriteBytes(path, text);
  // Passes on the load's own result, so a caller can expect a fault count as well as 0.
  return info->Load(path.c_str());
}

struct HeaderCase {
  const char* name;
  const char* text;
  const char* project;
  const char* path;
  const char* remote;
  // Zero where the INFO line leaves the value out, as the month is in "INFO,5,2004".
  uint16_t year, month, millisecond;
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

// The time on an INFO line runs year, month, day of week, day, hour, minute, second, millisecond.
// In info_full_time 45 is therefore the millisecond, and the 99 after it is ignored. In
// project_cut_then_trimmed the leading blanks do not count towards the eight characters kept:
// "ABCDEFG   X" is cut to "ABCDEFG " and then loses its last blank. Cutting before trimming would
// leave "ABCDEF".
const HeaderCase kHeaderCases[] = {
    {"info_without_time", "INFO,5\nPROJECT,P\n", "P", "", "", 0, 0, 0},
    {"info_full_time", "INFO,3,2003,6,4,5,14,7,9,45,99\nPROJECT,P\n", "P", "", "", 2003, 6, 45},
    {"project_with_comma", "INFO,5\nPROJECT,AB,CD\n", "AB,CD", "", "", 0, 0, 0},
    {"project_cut_then_trimmed", "INFO,5\nPROJECT,  ABCDEFG   X\n", "ABCDEFG", "", "", 0, 0, 0},
    {"project_after_stations", "INFO,5\nSTN,1,1,T,46,GROUP_B,SG_NNN,SG_NNN,SG_NNN,SG_NNN,FCS,"
     "DUAL_R\nPROJECT,LATE\n", "LATE", "", "", 0, 0, 0},
    {"second_log_wins", "INFO,5\nPROJECT,P\nLOG,C:\\ONE\nLOG,C:\\TWO, with comma  \t\n", "P",
     "C:\\TWO, with comma", "", 0, 0, 0},
    {"remote_text", "INFO,5\nPROJECT,P\nREMOTE,  north, room 2  \n", "P", "",
     "north, room 2", 0, 0, 0},
    {"keywords_ignore_case", "info,5\nproject,p\nLog,x\n", "p", "x", "", 0, 0, 0},
    {"crlf_line_ends", "INFO,5,2004\r\nPROJECT,P\r\nLOG,C:\\L\r\n", "P", "C:\\L", "", 2004, 0, 0},
};

class HeaderLines : public testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderLines, AreStored) {
  const HeaderCase& c = GetParam();
  ZelTgtStnInfo info;
  // The case name also names the scratch file, so it must be usable in a file name.
  ASSERT_EQ(LoadText(std::string(c.name) + ".cfg", c.text, &info), 0);
  EXPECT_STREQ(info.QueryProjectName(), c.project);
  EXPECT_STREQ(info.m_szPath, c.path);
  EXPECT_STREQ(info.m_szRemote, c.remote);
  EXPECT_EQ(info.m_CreateTime.wYear, c.year);
  EXPECT_EQ(info.m_CreateTime.wMonth, c.month);
  EXPECT_EQ(info.m_CreateTime.wMilliseconds, c.millisecond);
}

INSTANTIATE_TEST_SUITE_P(Files, HeaderLines, testing::ValuesIn(kHeaderCases),
                         [](const testing::TestParamInfo<HeaderCase>& info) {
                           // GoogleTest takes only letters, digits and underscores here, and each
                           // name must be unique within the suite.
                           return std::string(info.param.name);
                         });

// A caller that hands an INFO line of a newer version to the public line handlers gets the
// code back; only a load ends its reading on it (the version6 fault report).
TEST(LineHandlers, NewerVersionIsReturnedNotThrown) {
  using Handler = int32_t (*)(ZelTgtStnInfo&, ZelTgtStn**, TokenItem*);
  // Lambdas without captures convert to the plain function pointer type, which gives both entry
  // points one signature. The second has no use for the station table and drops it.
  const Handler handlers[] = {
      [](ZelTgtStnInfo& info, ZelTgtStn** table, TokenItem* tokens) {
        return info.ParseTokenBuf(table, tokens);
      },
      [](ZelTgtStnInfo& info, ZelTgtStn**, TokenItem* tokens) {
        return info.ParseTokenBufInfo(tokens);
      },
  };
  for (Handler handler : handlers) {
    // Kept apart from the code, so that an escaping exception is not mistaken for a returned
    // value.
    bool threw = false;
    const int32_t code = zel_test::CallWithInfoLine(6, [&](TokenItem* tokens) {
      // An INFO line describes no station, so a single null slot is enough of a table.
      ZelTgtStn* table[1] = {nullptr};
      ZelTgtStnInfo info;
      return handler(info, table, tokens);
    }, &threw);
    EXPECT_FALSE(threw);
    EXPECT_EQ(code, -36);
  }
}

// Cutting an overlong value is not a fault: the load still returns 0.
TEST(Loader, LongValuesAreCutToTheirFields) {
  ZelTgtStnInfo info;
  const std::string log(300, 'L');
  const std::string remote(100, 'R');
  ASSERT_EQ(LoadText("long_values.cfg", "INFO,5\nPROJECT,P\nLOG," + log + "\nREMOTE," + remote +
                                            "\n",
                     &info),
            0);
  // Comparing whole strings checks the length too: 259 of the 300 characters stay, and 79 of the
  // 100 of the remote text.
  EXPECT_EQ(std::string(info.m_szPath), log.substr(0, 259));
  EXPECT_EQ(std::string(info.m_szRemote), remote.substr(0, 79));
}

TEST(Loader, StationsKeepFileOrderAndTheirTexts) {
  ZelTgtStnInfo info;
  // The STNI line comes last but belongs to station 1,1, so it must find its station by the
  // numbers and not by the latest STN line. Its keyword is in lower case on purpose.
  ASSERT_EQ(LoadText("two_stations.cfg",
                     std::string("INFO,5\nPROJECT,P\n") + kStation11 +
                         "STN,65537,2,LONGTYPENAME,46,GROUP_X,SG_NNN,SG_NNN,SG_NNN,SG_NNN,HIS,"
                         "DUAL_L\n"
                         "stni,7,1,1,NAME123456,T,ETHERNET_HOST_NAME_,1.2.3.4,X,5.6.7.8\n",
                     &info),
            0);
  ZelTgtStn* first = nullptr;
  ZelTgtStn* second = nullptr;
  ASSERT_EQ(info.Enum(0, &first), 0);
  ASSERT_EQ(info.Enum(1, &second), 0);
  EXPECT_EQ(first->SriSerial(), 7);
  // Names keep 8 characters and host names 15, so "NAME123456" loses its last two.
  EXPECT_STREQ(first->StnName(), "NAME1234");
  EXPECT_STREQ(first->EtherHostName(), "ETHERNET_HOST_N");
  EXPECT_STREQ(first->XnetIpAddress(), "5.6.7.8");
  EXPECT_EQ(second->DomainNo(), 1);  // the low 16 bits of 65537
  EXPECT_STREQ(second->StnType(), "LONGTYPE");
  EXPECT_EQ(second->m_wSubGroup, 0xFFFF);  // GROUP_X has every sub-group
}

TEST(Loader, TbcWithoutAcceptedElementLeavesTheUnitFree) {
  ZelTgtStnInfo info;
  // The second TBC line names the same unit; it adds no fault because the first line had nothing
  // accepted.
  EXPECT_EQ(LoadText("tbc_again_faulty.cfg",
                     std::string("INFO,5\nPROJECT,P\n") + kStation11 +
                         "TBC,1,1,RIO1_1,FAN_N1\nTBC,1,1,RIO1_1,FAN_D1\n",
                     &info),
            1);  // FAN_N1 is refused on a remote I/O unit: one fault, no -26 after it
  ZelTgtStnInfo again;
  ASSERT_EQ(LoadText("tbc_again.cfg",
                     std::string("INFO,5\nPROJECT,P\n") + kStation11 +
                         "TBC,1,1,RIO1_1\nTBC,1,1,RIO1_1,FAN_D1\n",
                     &again),
            0);
  // Bit 0 is the CPUHKU unit, set by AIRIN on the STN line, and bit 1 is RIO1_1, set by FAN_D1.
  EXPECT_EQ(again.m_pTgtStns[0].m_dwDevMap, 0x3u);
}

TEST(Loader, OffBusStationNeedsTypeId79) {
  // Each text fills the domain, station, type and type id fields of the STN line.
  const char* const accepted[] = {"255,255,T,79", "255,3,T,79"};
  for (const char* address : accepted) {
    ZelTgtStnInfo info;
    EXPECT_EQ(LoadText("off_bus.cfg",
                       std::string("INFO,5\nPROJECT,P\nSTN,") + address +
                           ",GROUP_X,SG_NNN,SG_NNN,SG_NNN,SG_NNN,HIS,SINGLE,CPU\n",
                       &info),
              0)
        << address;
  }
}

TEST(Loader, EnumTellsNothingLoadedFromNoStations) {
  ZelTgtStnInfo info;
  // Any non-null value that is never dereferenced will do: it shows that Enum itself writes the
  // null checked below.
  ZelTgtStn* stn = reinterpret_cast<ZelTgtStn*>(&info);
  EXPECT_EQ(info.Enum(0, &stn), -3);
  EXPECT_EQ(stn, nullptr);
  // The missing out pointer is reported ahead of the nothing-loaded code -3.
  EXPECT_EQ(info.Enum(0, nullptr), -2);
  ASSERT_EQ(LoadText("no_stations.cfg", "INFO,5\nPROJECT,P\n", &info), 0);
  // A successful load without stations changes the answer from -3, nothing loaded, to -6, no such
  // index.
  EXPECT_EQ(info.Enum(0, &stn), -6);
  // This index would be -1 as a signed number and would pass a bare "less than count" test.
  EXPECT_EQ(info.Enum(0xFFFFFFFFu, &stn), -6);
  EXPECT_EQ(stn, nullptr);
}

TEST(Loader, FailedLoadAndExamineLeaveTheObjectEmpty) {
  ZelTgtStnInfo info;
  // A good load comes first, so that the failing one has stations and a project name to clear.
  ASSERT_EQ(info.Load(ExamplePath("target_plant.cfg").c_str()), 0);
  ASSERT_GT(info.m_lNumStn, 0);
  EXPECT_EQ(info.Load(ExamplePath("target_with_faults.cfg").c_str()), 9);
  EXPECT_EQ(info.m_lNumStn, 0);
  EXPECT_EQ(info.m_pTgtStns, nullptr);
  EXPECT_STREQ(info.QueryProjectName(), "");

  ASSERT_EQ(info.Load(ExamplePath("target_plant.cfg").c_str()), 0);
  FILE* report = std::fopen(ScratchPath("clean_examine.txt").c_str(), "wb");
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(info.Examine(ExamplePath("target_plant.cfg").c_str(), report), 0);
  // Closing flushes the stream, so the file read below holds everything Examine wrote.
  std::fclose(report);
  EXPECT_EQ(info.m_lNumStn, 0);
  EXPECT_EQ(info.m_pTgtStns, nullptr);
  EXPECT_EQ(ReadBytes(ScratchPath("clean_examine.txt")), "");  // no summary of its own
}

// 4096 distinct, valid stations: the last one is one too many.
TEST(Loader, The4096thStationIsRefused) {
  std::string text = "INFO,5\nPROJECT,P\n";
  for (int d = 1; d <= 64; ++d)
    for (int s = 1; s <= 64; ++s)
      text += "STN," + std::to_string(d) + "," + std::to_string(s) +
              ",T,46,GROUP_B,SG_NNN,SG_NNN,SG_NNN,SG_NNN,FCS,SINGLE_R\n";
  const std::string path = ScratchPath("4096_stations.cfg");
  WriteBytes(path, text);
  int32_t result = 0;
  const std::string report = tgtfile_test::ExamineOutput(path, &result);
  EXPECT_EQ(result, 1);
  // The message text is compared only when the English wording is expected; the result code is
  // checked either way.
  if (!zel_test::ExpectJapanese()) {
    EXPECT_NE(report.find("(4098):Error Excess Station Configuration.\nSTN,64,64,"),
              std::string::npos)
        << report;
  }
  ZelTgtStnInfo info;
  EXPECT_EQ(info.Load(path.c_str()), 1);
  // The 4095 stations before the excess one are dropped as well.
  EXPECT_EQ(info.m_lNumStn, 0);

  // One station fewer loads.
  text.resize(text.rfind("STN,64,64,"));
  WriteBytes(path, text);
  EXPECT_EQ(info.Load(path.c_str()), 0);
  EXPECT_EQ(info.m_lNumStn, 4095);
}

TEST(Container, CopyTakesStationsAndHeaderButNotProjectOrRemote) {
  ZelTgtStnInfo src;
  ASSERT_EQ(src.Load(ExamplePath("target_plant.cfg").c_str()), 0);
  ZelTgtStnInfo copy(src);
  EXPECT_EQ(copy.m_lNumStn, src.m_lNumStn);
  // The copy owns a separate array with the same bytes.
  EXPECT_NE(copy.m_pTgtStns, src.m_pTgtStns);
  EXPECT_EQ(0, std::memcmp(copy.m_pTgtStns, src.m_pTgtStns,
                           sizeof(ZelTgtStn) * static_cast<size_t>(src.m_lNumStn)));
  EXPECT_EQ(copy.m_lVersion, 5);
  EXPECT_EQ(copy.m_CreateTime.wYear, 2004);
  EXPECT_STREQ(copy.m_szPath, src.m_szPath);
  EXPECT_STREQ(copy.QueryProjectName(), "");
  EXPECT_STREQ(copy.m_szRemote, "");

  ZelTgtStnInfo assigned;
  // A name set beforehand shows that assignment keeps the target's own project name and does not
  // clear it.
  assigned.SetProjectName("MINE");
  assigned = src;
  EXPECT_EQ(assigned.m_lNumStn, src.m_lNumStn);
  EXPECT_STREQ(assigned.QueryProjectName(), "MINE");

  ZelTgtStnInfo exported;
  src.Export(&exported);
  EXPECT_EQ(exported.m_lNumStn, src.m_lNumStn);

  ZelTgtStn* before = src.m_pTgtStns;
  src = src;  // assigning to itself changes nothing
  // The same pointer proves that the array was not freed and rebuilt from itself.
  EXPECT_EQ(src.m_pTgtStns, before);
  EXPECT_STREQ(src.QueryProjectName(), "PLANT1");

  ZelTgtStnInfo empty;
  assigned = empty;  // an empty source leaves no array
  EXPECT_EQ(assigned.m_lNumStn, 0);
  EXPECT_EQ(assigned.m_pTgtStns, nullptr);
}

TEST(Container, SetProjectName) {
  ZelTgtStnInfo info;
  // Too long a name is cut to eight characters and still counts as success, while the refused
  // calls below keep the previous name.
  EXPECT_EQ(info.SetProjectName("ABCDEFGHIJ"), 0);
  EXPECT_STREQ(info.QueryProjectName(), "ABCDEFGH");
  // The PROJECT line would give blanks at either end back trimmed: refused.
  EXPECT_EQ(info.SetProjectName(" A "), -2);
  EXPECT_STREQ(info.QueryProjectName(), "ABCDEFGH");
  EXPECT_EQ(info.SetProjectName(nullptr), -2);
  EXPECT_STREQ(info.QueryProjectName(), "ABCDEFGH");
}

TEST(Container, DbgDump) {
  ZelTgtStnInfo info;
  ASSERT_EQ(info.Load(ExamplePath("target_one_station.cfg").c_str()), 0);
  const std::string path = ScratchPath("dbgdump.txt");
  FILE* out = std::fopen(path.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  info.DbgDump(out);
  // A null stream is accepted and adds nothing to the open file.
  info.DbgDump(nullptr);
  std::fclose(out);
  const std::string text = ReadBytes(path);
  EXPECT_EQ(text.substr(0, text.find("Creation : ")), "m_lVersion   : 5\n");
  EXPECT_NE(text.find("2003"), std::string::npos);
  // Comparing through to the end of the text also shows that nothing follows the station count.
  EXPECT_EQ(text.substr(text.find("\nm_szPath")),
            "\nm_szPath : \"D:\\LOGS\"\nm_lNumStn    :    1\n");
}

// Whatever the bytes, a load returns a result and leaves a consistent object.
TEST(Loader, SurvivesArbitraryBytes) {
  const std::string example = ReadBytes(ExamplePath("target_plant.cfg"));
  // An empty example would make the modulo by bytes.size() below a division by zero.
  ASSERT_FALSE(example.empty());
  // The fixed seed gives the same sequence on each run, so the round number in a failure message
  // is enough to repeat it.
  std::mt19937 random(20240531u);
  const std::string path = ScratchPath("mutated.cfg");
  for (int round = 0; round < 300; ++round) {
    std::string bytes = example;
    if (round % 10 == 0) {  // pure noise, with long lines and many commas
      // Lengths run from 0 to 5999, so an empty file can occur too.
      bytes.assign(static_cast<size_t>(random() % 6000), '\0');
      for (char& c : bytes) c = static_cast<char>(random() % 3 == 0 ? ',' : random());
    } else {
      // Between 1 and 20 bytes are overwritten in place, which keeps the length and most of the
      // structure, so the damage reaches deeper into the parser than noise does.
      const int changes = 1 + static_cast<int>(random() % 20);
      for (int i = 0; i < changes; ++i)
        bytes[random() % bytes.size()] = static_cast<char>(random());
    }
    WriteBytes(path, bytes);
    ZelTgtStnInfo info;
    const int32_t result = info.Load(path.c_str());
    ASSERT_GE(result, 0) << "round " << round;
    if (result == 0) {
      // A successful load has an array even if the damage left it without stations.
      ASSERT_NE(info.m_pTgtStns, nullptr);
    } else {
      ASSERT_EQ(info.m_lNumStn, 0);
      ASSERT_EQ(info.m_pTgtStns, nullptr);
    }
  }
}

}  // namespace
