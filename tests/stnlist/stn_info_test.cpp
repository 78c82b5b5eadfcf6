// ZelStnInfo: loading and examining station list files (golden fault reports), the line
// handlers' edge cases, saving and reading back, and the ownership of shared stations.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stnlist_test_util.h"
#include "support/line_tokens.h"
#include "zelcfg.h"

namespace {

using stnlist_test::CaptureStream;
using stnlist_test::ExamineOutput;
using stnlist_test::Header;
using stnlist_test::ScratchFile;
using stnlist_test::ScratchPath;
using stnlist_test::StnLine;
using zel_test::DataPath;
using zel_test::ExamplePath;
using zel_test::ReadBytes;
using zel_test::WithoutCr;
using zel_test::WriteBytes;

// Drives station lists through real files and checks return codes, public fields and pointers. A
// load gives 0 for success, a positive number of faults or a negative code for a refusal, and
// ExpectEmptyWithClearedHeader holds the state that the last two leave behind. Two tables feed
// fixtures and accepted lines through Load, with Station fetching stations for the checks of the
// accepted ones. The save tests write a list and read it again, and the ownership tests end
// sharing lists, removed stations and caller-made strings in different orders to show who releases
// what.
bool IsZeroTime(const SYSTEMTIME& t) {
  static const SYSTEMTIME zero = {};
  // SYSTEMTIME is eight 16-bit numbers without padding, so comparing bytes is the same as
  // comparing the fields.
  return std::memcmp(&t, &zero, sizeof t) == 0;
}

// A list left by a failed load: no station, version 0, zero times, no texts.
void ExpectEmptyWithClearedHeader(const ZelStnInfo& list) {
  EXPECT_EQ(list.m_StnSlot.m_lNumStn, 0);
  // Version 0 and zero times tell a failed load from a new list, which starts with version 5 and
  // the current time.
  EXPECT_EQ(list.m_lVersion, 0);
  EXPECT_EQ(list.m_lNumExStn, 0);
  EXPECT_TRUE(IsZeroTime(list.m_CreateTime));
  EXPECT_TRUE(IsZeroTime(list.m_ModifyTime));
  // A missing comment is a null pointer, while a missing project name or info text is an empty
  // string, so a caller has to test the comment for null before using it.
  EXPECT_EQ(list.QueryCmnt(), nullptr);
  EXPECT_STREQ(list.QueryProjectName(), "");
  EXPECT_STREQ(list.m_szInfoText, "");
}

struct GoldenCase {
  const char* fixture;   // in faults/, with its golden report beside it (.expected)
  // The positive number that both Examine and Load return for the file.
  int32_t faults;
};

class StnListFaultReportTest : public testing::TestWithParam<GoldenCase> {};

// Examine prints exactly the golden report; Load counts the same faults and leaves the list
// empty with a cleared header.
TEST_P(StnListFaultReportTest, MatchesGoldenReport) {
  if (zel_test::ExpectJapanese()) GTEST_SKIP() << "golden reports are English";
  const GoldenCase& c = GetParam();
  const std::string fixture = std::string("faults/") + c.fixture;
  const std::string name = std::string(c.fixture) + ".cfg";  // short name in the messages
  // Reports quote the path they were given, so the fixture is copied into the working folder; its
  // full data path would make the golden text depend on the machine.
  WriteBytes(name, ReadBytes(DataPath(fixture + ".cfg")));
  int32_t result = 0;
  EXPECT_EQ(ExamineOutput(name, &result), ReadBytes(DataPath(fixture + ".expected")));
  EXPECT_EQ(result, c.faults);

  // A second object takes the plain Load path. One fault is enough to lose the whole list:
  // stations from good lines are not kept beside a positive result.
  ZelStnInfo list;
  EXPECT_EQ(list.Load(name.c_str()), c.faults);
  ExpectEmptyWithClearedHeader(list);
}

INSTANTIATE_TEST_SUITE_P(Files, StnListFaultReportTest,
                         testing::Values(GoldenCase{"line_faults", 21},
                                         GoldenCase{"no_info", 1},
                                         GoldenCase{"no_project", 1},
                                         GoldenCase{"version6", 2}),
                         [](const testing::TestParamInfo<GoldenCase>& info) {
                           // The fixture name ends the test's name, as in
                           // MatchesGoldenReport/no_info, so googletest needs it to be unique and
                           // made of letters, digits and underscores.
                           return std::string(info.param.fixture);
                         });

// A caller that hands an INFO line of a newer version to the public line handlers gets the
// code back; only a load ends its reading on it (the version6 report above).
TEST(StnListLineHandlers, NewerVersionIsReturnedNotThrown) {
  using Handler = int32_t (*)(ZelStnInfo&, TokenItem*);
  // Lambdas without captures convert to plain function pointers, which lets one loop run both
  // member functions on the same tokens.
  const Handler handlers[] = {
      [](ZelStnInfo& list, TokenItem* tokens) { return list.ParseTokenBuf(tokens); },
      [](ZelStnInfo& list, TokenItem* tokens) { return list.ParseTokenBufInfo(tokens); },
  };
  for (Handler handler : handlers) {
    bool threw = false;
    // 6 is one above version 5, the one a new list has and Save writes, so it is the lowest number
    // that counts as newer.
    const int32_t code = zel_test::CallWithInfoLine(6, [&](TokenItem* tokens) {
      ZelStnInfo list;
      return handler(list, tokens);
    }, &threw);
    EXPECT_FALSE(threw);
    EXPECT_EQ(code, -36);
  }
}

TEST(StnListLoad, MissingFileAndBadArguments) {
  ZelStnInfo list;
  // Gives the list something to lose; without it the check after the refused load could not show
  // that the comment is cleared.
  ASSERT_EQ(list.SetCmnt("old"), 0);
  EXPECT_EQ(list.Load("stnlist_no_such_file.cfg"), -4);
  ExpectEmptyWithClearedHeader(list);
  int32_t result = 0;
  EXPECT_EQ(ExamineOutput("stnlist_no_such_file.cfg", &result),
            "Error : File Can't open. \"stnlist_no_such_file.cfg\"\n");
  EXPECT_EQ(result, -4);
  // A null path has its own code, -2, apart from the -4 of a path that cannot be opened.
  EXPECT_EQ(list.Load(nullptr), -2);
  EXPECT_EQ(list.Examine(nullptr, nullptr), -2);
  EXPECT_EQ(list.Save(nullptr), -2);
}

TEST(StnListLoad, OneStationExample) {
  ZelStnInfo list;
  ASSERT_EQ(list.Load(ExamplePath("station_list_one_station.cfg").c_str()), 0);
  EXPECT_EQ(list.m_lVersion, 5);
  EXPECT_EQ(list.m_lNumExStn, 0);
  EXPECT_STREQ(list.m_szInfoText, "");
  EXPECT_EQ(list.m_CreateTime.wYear, 2003);
  EXPECT_EQ(list.m_CreateTime.wMilliseconds, 45);
  EXPECT_EQ(list.m_ModifyTime.wDay, 5);
  EXPECT_STREQ(list.QueryProjectName(), "PJT1");
  ASSERT_EQ(list.m_StnSlot.m_lNumStn, 1);
  const ZelStn* stn = list.FindStn(1, 1);
  // Stops the test here if the station is missing, since the lines below go through the pointer.
  ASSERT_NE(stn, nullptr);
  EXPECT_STREQ(stn->m_TgtStn.StnName(), "FCS0101");
  EXPECT_STREQ(stn->m_szComputerName, "PC01");
  EXPECT_STREQ(stn->m_TgtStn.EtherHostName(), "ETH0101");
  EXPECT_STREQ(stn->m_TgtStn.EtherIpAddress(), "10.0.1.1");
  EXPECT_STREQ(stn->m_TgtStn.XnetHostName(), "CTL0101");
  EXPECT_EQ(stn->m_TgtStn.m_wGroup, 2);
  EXPECT_EQ(stn->m_TgtStn.m_dwDevMap, 0x3u);
  EXPECT_EQ(stn->m_dwFlags, 0u);
  EXPECT_EQ(stn->m_dwMonitorId, 0u);
  // A station without a log path gives null, not an empty string.
  EXPECT_EQ(stn->QueryLogPath(), nullptr);
}

TEST(StnListLoad, PlantExampleIsSortedWithResolvedMonitorLinks) {
  ZelStnInfo list;
  ASSERT_EQ(list.Load(ExamplePath("station_list_plant.cfg").c_str()), 0);
  ASSERT_EQ(list.m_StnSlot.m_lNumStn, 11);
  EXPECT_EQ(list.m_StnSlot.m_ppStn[0]->m_TgtStn.m_wDomainNo, 255);  // 255 sorts first
  EXPECT_STREQ(list.QueryCmnt(), "stations watched from the control rooms");
  const ZelStn* his = list.FindStn(1, 5);
  const ZelStn* fcs = list.FindStn(1, 1);
  const ZelStn* bcv = list.FindStn(1, 6);
  ASSERT_TRUE(his != nullptr && fcs != nullptr && bcv != nullptr);
  // The file names a monitor by domain and station number; loading turns that into the m_dwId of
  // the station with those numbers in the same list. Here 1/1 is watched by 1/5, which itself has
  // no monitor and keeps 0.
  EXPECT_EQ(fcs->m_dwMonitorId, his->m_dwId);
  EXPECT_EQ(his->m_dwMonitorId, 0u);
  EXPECT_EQ(bcv->QueryDisable(), 1);
  EXPECT_STREQ(fcs->QueryLogPath(), "D:\\ZELMONT\\LOGS\\FCS0101");
  EXPECT_STREQ(his->m_Remote, "control room north");
}

TEST(StnListLoad, ExamineOfAGoodFileKeepsNothing) {
  ZelStnInfo list;
  // Starts at a value other than success, so the 0 expected below can only come from Examine.
  int32_t result = -1;
  const std::string report = CaptureStream([&](FILE* f) {
    result = list.Examine(ExamplePath("station_list_plant.cfg").c_str(), f);
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(report, "");
  EXPECT_EQ(list.m_StnSlot.m_lNumStn, 0);
}

// Files that load: what the handlers store.
struct AcceptedCase {
  // Becomes part of both the scratch file's name and the test's name, so it must be unique and
  // hold letters, digits or underscores.
  const char* name;
  // Holds the whole text of the file. A case starts it with its own INFO and PROJECT lines or with
  // Header(), and ScratchFile writes it as given.
  std::string body;                         // lines after the header
  // A plain function pointer, so a check cannot capture anything; it runs after Load has returned
  // 0.
  void (*check)(ZelStnInfo& list);
};

class StnListAcceptedTest : public testing::TestWithParam<AcceptedCase> {};

TEST_P(StnListAcceptedTest, LoadsAndStores) {
  const AcceptedCase& c = GetParam();
  const std::string path = ScratchFile(std::string("accepted_") + c.name + ".cfg", c.body);
  ZelStnInfo list;
  ASSERT_EQ(list.Load(path.c_str()), 0) << c.body;
  c.check(list);
}

// Finds a station for a check and returns a reference, so the check can go straight to a field.
// ASSERT macros need a function returning void, so a missing station is recorded with ADD_FAILURE
// and a blank station is handed back, which lets the rest of the check run without a null pointer.
ZelStn& Station(ZelStnInfo& list, uint16_t d, uint16_t s) {
  ZelStn* stn = list.FindStn(d, s);
  if (stn == nullptr) {
    ADD_FAILURE() << "no station " << d << "/" << s;
    // Static because the reference outlives this call.
    static ZelStn none;
    return none;
  }
  return *stn;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, StnListAcceptedTest,
    testing::Values(
        AcceptedCase{"HeaderOnly", "INFO,5,0,T,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16\nPROJECT,P1\n",
                     [](ZelStnInfo& l) {
                       EXPECT_EQ(l.m_lVersion, 5);
                       EXPECT_EQ(l.m_StnSlot.m_lNumStn, 0);
                       EXPECT_STREQ(l.QueryProjectName(), "P1");
                       EXPECT_STREQ(l.m_szInfoText, "T");
                       // After the version, the count and the text, the INFO line carries eight
                       // numbers for each time, from year to milliseconds. Numbers 1 to 8 make the
                       // creation time and 9 to 16 the modification time, so 8 and 16 are the
                       // milliseconds and 9 is the second year.
                       EXPECT_EQ(l.m_CreateTime.wMilliseconds, 8);
                       EXPECT_EQ(l.m_ModifyTime.wYear, 9);
                       EXPECT_EQ(l.m_ModifyTime.wMilliseconds, 16);
                     }},
        AcceptedCase{"OldVersionShortInfo", "INFO,3,7,text,2003\nPROJECT,P1\n",
                     [](ZelStnInfo& l) {
                       EXPECT_EQ(l.m_lVersion, 3);
                       EXPECT_EQ(l.m_lNumExStn, 7);
                       EXPECT_EQ(l.m_CreateTime.wYear, 2003);
                       // The line stops after the creation year; the time fields it leaves out are
                       // read as 0 and are not a fault.
                       EXPECT_EQ(l.m_CreateTime.wMonth, 0);
                     }},
        AcceptedCase{"ProjectKeepsCommasAndBlanks", "INFO,5,0,\nPROJECT,AB,CD  \n",
                     [](ZelStnInfo& l) { EXPECT_STREQ(l.QueryProjectName(), "AB,CD  "); }},
        AcceptedCase{"ProjectCutTo8", "INFO,5,0,\nPROJECT,ABCDEFGHIJ\n",
                     [](ZelStnInfo& l) { EXPECT_STREQ(l.QueryProjectName(), "ABCDEFGH"); }},
        AcceptedCase{"EmptyProject", "INFO,5,0,\nPROJECT,\n",
                     [](ZelStnInfo& l) { EXPECT_STREQ(l.QueryProjectName(), ""); }},
        AcceptedCase{"EmptyCommentIsNoRepeat", Header() + "CMNT,  \nCMNT,a, b \t\n",
                     [](ZelStnInfo& l) { EXPECT_STREQ(l.QueryCmnt(), "a, b"); }},
        AcceptedCase{"LogRunsToTheEndOfTheLine",
                     Header() + StnLine("FCS0102", 1, 2) + "LOG,1,2,  D:\\a,b c \t\n",
                     [](ZelStnInfo& l) {
                       // Blanks before the path and the blank and tab after it are dropped, while
                       // the comma and the inner blank belong to the path.
                       EXPECT_STREQ(Station(l, 1, 2).QueryLogPath(), "D:\\a,b c");
                     }},
        AcceptedCase{"RemoteKeepsBlanksAnd79Characters",
                     Header() + StnLine("FCS0102", 1, 2) + "REMOTE,1,2,r,s  \n" +
                         StnLine("FCS0103", 1, 3) + "REMOTE,1,3," + std::string(100, 'x') + "\n",
                     [](ZelStnInfo& l) {
                       // Unlike LOG, REMOTE keeps its trailing blanks, and the comma is part of
                       // the text.
                       EXPECT_STREQ(Station(l, 1, 2).m_Remote, "r,s  ");
                       EXPECT_EQ(std::string(Station(l, 1, 3).m_Remote), std::string(79, 'x'));
                     }},
        AcceptedCase{"MonitoringNumbers", Header() + StnLine("A", 1, 1, "0,0") +
                                              StnLine("B", 1, 2, "255,255", "DISABLE") +
                                              StnLine("C", 1, 3, "1,1"),
                     [](ZelStnInfo& l) {
                       EXPECT_EQ(Station(l, 1, 1).m_dwMonitorId, 0u);
                       EXPECT_EQ(Station(l, 1, 2).m_wMonitorDomainNo, 255);
                       EXPECT_EQ(Station(l, 1, 2).m_dwFlags, 1u);
                       // The three monitor entries differ: 0,0 leaves the id at 0, 255,255 is
                       // stored as numbers, and 1,1 names station A, whose id station C receives.
                       EXPECT_EQ(Station(l, 1, 3).m_dwMonitorId, Station(l, 1, 1).m_dwId);
                     }},
        AcceptedCase{"NamesAreCut",
                     Header() + StnLine("ABCDEFGHIJ", 1, 2).replace(4, 10, "ABCDEFGHIJ") +
                         "STNI,5,1,2,OTHER,T,OTHERHOST,10.0.0.9,CTL,10.1.0.9\n",
                     [](ZelStnInfo& l) {
                       const ZelStn& s = Station(l, 1, 2);
                       EXPECT_STREQ(s.m_TgtStn.StnName(), "ABCDEFGH");  // STNI keeps it
                       EXPECT_STREQ(s.m_szComputerName, "PCABCDEFGHIJ");
                       EXPECT_STREQ(s.m_TgtStn.EtherHostName(), "ETHABCDEFGHIJ");
                       EXPECT_STREQ(s.m_TgtStn.EtherIpAddress(), "10.0.0.9");
                       EXPECT_EQ(s.m_TgtStn.SriSerial(), 5);
                     }}),
    [](const testing::TestParamInfo<AcceptedCase>& info) { return std::string(info.param.name); });

// The header operations of a new list.
TEST(StnListHeader, NewListAndSetters) {
  ZelStnInfo list;
  EXPECT_EQ(list.m_lVersion, 5);
  // Both times of a new list agree to the millisecond, which two separate readings of the clock
  // could miss.
  EXPECT_EQ(std::memcmp(&list.m_CreateTime, &list.m_ModifyTime, sizeof list.m_CreateTime), 0);
  EXPECT_NE(list.m_CreateTime.wYear, 0);
  // A new list owns its stations; the sharing tests below see this flag turn to 0 in a copy.
  EXPECT_EQ(list.m_StnSlot.m_bAutoDelete, 1);
  EXPECT_EQ(list.m_StnSlot.m_dwStnSize, 64);
  EXPECT_EQ(list.SetProjectName(nullptr), -2);
  EXPECT_EQ(list.SetProjectName("ABCDEFGHIJ"), 0);
  EXPECT_STREQ(list.QueryProjectName(), "ABCDEFGH");
  EXPECT_EQ(list.SetCmnt("note  \t"), 0);
  EXPECT_STREQ(list.QueryCmnt(), "note");
  // An empty text removes the comment, so the query is null again and WriteInfo below writes no
  // CMNT line.
  EXPECT_EQ(list.SetCmnt(""), 0);
  EXPECT_EQ(list.QueryCmnt(), nullptr);

  const std::string info = CaptureStream([&](FILE* f) { EXPECT_EQ(list.WriteInfo(f), 0); });
  // A position of 0 means the text starts this way: version 5, count 0 and an empty info text. The
  // times behind it come from the clock, so they are not compared.
  EXPECT_EQ(info.find("INFO,5,0,,"), 0u);
  EXPECT_EQ(info.find("CMNT"), std::string::npos);
  EXPECT_NE(info.find("\nPROJECT,ABCDEFGH\n"), std::string::npos);

  // Values other than those of a new list show that the dump prints the fields.
  list.m_lVersion = 3;
  list.m_lNumExStn = 2;
  const std::string dump = CaptureStream([&](FILE* f) { list.DbgDump(f); });
  EXPECT_EQ(dump.find("m_lVersion  : 3\nm_lNumExStn : 2\nCreate      : "), 0u) << dump;
  EXPECT_NE(dump.find("\nModify      : "), std::string::npos);
}

// Saving and reading back gives the same list, and the file is the example as written.
TEST(StnListSave, RoundTripOfThePlantExample) {
  ZelStnInfo original;
  ASSERT_EQ(original.Load(ExamplePath("station_list_plant.cfg").c_str()), 0);
  const std::string path = ScratchPath("round_trip.cfg");
  ASSERT_EQ(original.Save(path.c_str()), 0);

  // Byte for byte the example without its comments, but for the modification time, with
  // CR LF line ends.
  const std::string saved = ReadBytes(path);
  EXPECT_NE(saved.find("\r\n"), std::string::npos);
  std::string expected;
  std::string example = ReadBytes(ExamplePath("station_list_plant.cfg"));
  for (size_t pos = 0; pos < example.size();) {
    size_t end = example.find('\n', pos);
    // A last line without a line end is taken up to the last byte. With 10 bytes and pos 7, end
    // becomes 9, the line is 3 bytes long and the next pos of 10 ends the loop.
    if (end == std::string::npos) end = example.size() - 1;
    const std::string line = example.substr(pos, end - pos + 1);
    if (line[0] != '#') expected += line;
    pos = end + 1;
  }
  const std::string savedText = WithoutCr(saved);
  const size_t infoEnd = savedText.find('\n');
  // Compares from the first line end on, which leaves out the whole INFO line because Save puts a
  // new modification time there. The fields of that line are compared through the reread list
  // below.
  EXPECT_EQ(savedText.substr(infoEnd), expected.substr(expected.find('\n')));

  ZelStnInfo reread;
  ASSERT_EQ(reread.Load(path.c_str()), 0);
  EXPECT_EQ(reread.m_lVersion, 5);
  // Save stores the new modification time in the list as well as in the file, so the saved object
  // is the right one to compare with.
  EXPECT_EQ(std::memcmp(&reread.m_ModifyTime, &original.m_ModifyTime, sizeof(SYSTEMTIME)), 0);
  EXPECT_EQ(std::memcmp(&reread.m_CreateTime, &original.m_CreateTime, sizeof(SYSTEMTIME)), 0);
  EXPECT_STREQ(reread.QueryCmnt(), original.QueryCmnt());
  EXPECT_STREQ(reread.m_szInfoText, original.m_szInfoText);
  ASSERT_EQ(reread.m_StnSlot.m_lNumStn, original.m_StnSlot.m_lNumStn);
  // Both lists are sorted by domain and station number, so equal indexes mean the same station.
  for (int32_t i = 0; i < original.m_StnSlot.m_lNumStn; ++i) {
    const ZelStn& a = *original.m_StnSlot.m_ppStn[i];
    const ZelStn& b = *reread.m_StnSlot.m_ppStn[i];
    // Compares every byte of the member, including those behind the end of a short name. A field
    // that differs from load to load, such as a pointer, would make this fail.
    EXPECT_EQ(std::memcmp(&a.m_TgtStn, &b.m_TgtStn, sizeof a.m_TgtStn), 0) << i;
    EXPECT_EQ(a.IsConsistent(b, 0xFF), 1) << i;
    EXPECT_EQ(a.m_dwFlags, b.m_dwFlags) << i;
    EXPECT_EQ(a.m_wMonitorDomainNo, b.m_wMonitorDomainNo) << i;
    EXPECT_EQ(a.m_wMonitorStnNo, b.m_wMonitorStnNo) << i;
    EXPECT_STREQ(a.m_Remote, b.m_Remote) << i;
    // Null and an empty path count as equal here; EXPECT_STREQ by itself takes them for different.
    EXPECT_STREQ(a.QueryLogPath() ? a.QueryLogPath() : "", b.QueryLogPath() ? b.QueryLogPath() : "");
  }
}

// Only the Disable flag is kept by the file; Ghost stations are not written at all.
TEST(StnListSave, FileKeepsOnlyTheDisableFlagAndLeavesGhostsOut) {
  ZelStnInfo list;
  ASSERT_EQ(list.Load(ExamplePath("station_list_one_station.cfg").c_str()), 0);
  ZelStn* stn = list.FindStn(1, 1);
  stn->m_dwFlags = 0xFFFFFFFBu;  // everything but Ghost
  const std::string path = ScratchPath("flags.cfg");
  ASSERT_EQ(list.Save(path.c_str()), 0);
  ZelStnInfo reread;
  ASSERT_EQ(reread.Load(path.c_str()), 0);
  ASSERT_NE(reread.FindStn(1, 1), nullptr);
  EXPECT_EQ(reread.FindStn(1, 1)->m_dwFlags, 1u);

  // The list's one station is now a ghost, so no station line of any kind may appear, while the
  // header lines are still written.
  stn->SetGhost(1);
  ASSERT_EQ(list.Save(path.c_str()), 0);
  const std::string saved = WithoutCr(ReadBytes(path));
  EXPECT_EQ(saved.find("STN"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\nPROJECT,PJT1\n"), std::string::npos);
}

TEST(StnListSave, VersionAndTimeChangeOnlyWhenTheFileIsWritten) {
  ZelStnInfo list;
  list.m_lVersion = 3;
  // A zero time makes it visible whether Save has stamped the list: it must stay zero after the
  // refused save and change after the successful one.
  list.m_ModifyTime = SYSTEMTIME();
  EXPECT_EQ(list.Save("stnlist_no_such_folder/list.cfg"), -4);
  EXPECT_EQ(list.m_lVersion, 3);
  EXPECT_TRUE(IsZeroTime(list.m_ModifyTime));
  ASSERT_EQ(list.Save(ScratchPath("version.cfg").c_str()), 0);
  EXPECT_EQ(list.m_lVersion, 5);
  EXPECT_FALSE(IsZeroTime(list.m_ModifyTime));
}

TEST(StnListSave, RefusesAnInvalidSlotArrayWithoutTouchingTheFile) {
  const std::string path = ScratchFile("kept.cfg", "old contents\n");
  ZelStnInfo list;
  ZelStn* stn = new ZelStn();
  list.m_StnSlot.m_ppStn[5] = stn;  // a station outside the packed front
  // The count promises one station at index 0, but it stands at index 5.
  list.m_StnSlot.m_lNumStn = 1;
  // The array is checked before the file is opened for writing, since opening would already cut
  // off the old contents checked below.
  EXPECT_EQ(list.Save(path.c_str()), -3);
  EXPECT_EQ(ReadBytes(path), "old contents\n");

  stnlist_test::NoArraySlot noArray;
  ZelStnInfo imported;
  imported.m_StnSlot.Import(&noArray.slot);
  EXPECT_EQ(imported.Save(path.c_str()), -3);
}

// Sharing between lists: the source keeps owning its stations, a copy never destroys them,
// and every station is destroyed exactly once (checked under the leak and address
// sanitizers).
TEST(StnListOwnership, AssignmentSharesWithoutOwning) {
  // Declared before b and therefore destroyed after it, so the station pointers b shares stay
  // valid for as long as b lives.
  ZelStnInfo a;
  ASSERT_EQ(a.Load(ExamplePath("station_list_plant.cfg").c_str()), 0);
  ZelStnInfo b;
  ASSERT_EQ(b.Load(ExamplePath("station_list_one_station.cfg").c_str()), 0);
  b = a;  // b's own station is destroyed, a's are shared
  EXPECT_EQ(b.m_StnSlot.m_bAutoDelete, 0);
  EXPECT_EQ(a.m_StnSlot.m_bAutoDelete, 1);
  EXPECT_EQ(b.m_StnSlot.m_ppStn[0], a.m_StnSlot.m_ppStn[0]);
  EXPECT_STREQ(b.QueryCmnt(), a.QueryCmnt());
  EXPECT_NE(b.QueryCmnt(), a.QueryCmnt());  // the comment is copied
  {
    // The copy ends with this block; the check after it shows that destroying a sharing list
    // leaves the stations alone.
    ZelStnInfo c(a);
    EXPECT_EQ(c.m_StnSlot.m_bAutoDelete, 0);
    EXPECT_EQ(c.FindStn(1, 5), a.FindStn(1, 5));
  }
  EXPECT_STREQ(a.FindStn(1, 5)->m_TgtStn.StnName(), "HIS0105");  // still alive
}

TEST(StnListOwnership, OwnerTakingItsStationsBackKeepsOwningThem) {
  ZelStnInfo a;
  ASSERT_EQ(a.Load(ExamplePath("station_list_plant.cfg").c_str()), 0);
  ZelStnInfo copy(a);
  // The stations in copy are a's own. Destroying a's contents before taking the new ones, as
  // happens to b's station in the test above, would leave dangling pointers, and taking over
  // copy's flag of 0 would leave the stations without an owner.
  a = copy;
  EXPECT_EQ(a.m_StnSlot.m_bAutoDelete, 1);
  EXPECT_EQ(a.m_StnSlot.m_lNumStn, 11);
  a.Export(&copy);
  EXPECT_EQ(copy.m_StnSlot.m_bAutoDelete, 0);
}

TEST(StnListOwnership, ASharingCopyEmptiedOrReloadedLeavesTheSourceIntact) {
  ZelStnInfo a;
  ASSERT_EQ(a.Load(ExamplePath("station_list_plant.cfg").c_str()), 0);
  ZelStnInfo copy(a);
  // A list that does not own its stations just lets go of the pointers.
  copy.DeleteContents();
  EXPECT_EQ(copy.m_StnSlot.m_lNumStn, 0);
  EXPECT_EQ(a.m_StnSlot.m_lNumStn, 11);
  copy = a;
  // Loading into a sharing list has to turn ownership back on, or the stations it reads would be
  // released by nobody.
  ASSERT_EQ(copy.Load(ExamplePath("station_list_one_station.cfg").c_str()), 0);
  EXPECT_EQ(copy.m_StnSlot.m_bAutoDelete, 1);  // owns what it read itself
  EXPECT_STREQ(a.FindStn(2, 4)->m_TgtStn.StnName(), "HIS0204");
}

TEST(StnListOwnership, DeepImportOwnsItsCopies) {
  ZelStnInfo a;
  ASSERT_EQ(a.Load(ExamplePath("station_list_plant.cfg").c_str()), 0);
  ZelStnInfo copy(a);  // shares first
  copy.DeepImport(&a);
  EXPECT_EQ(copy.m_StnSlot.m_bAutoDelete, 1);
  ASSERT_EQ(copy.m_StnSlot.m_lNumStn, 11);
  EXPECT_NE(copy.FindStn(1, 1), a.FindStn(1, 1));
  EXPECT_STREQ(copy.QueryProjectName(), "PLANT1");
  // The copies still name the source's stations as their monitors until resolved.
  EXPECT_EQ(copy.FindStn(1, 1)->m_dwMonitorId, a.FindStn(1, 5)->m_dwId);
  // Needed after a deep import before monitor ids are looked up in the copy, as it replaces the
  // source's ids with those of the copy's own stations.
  copy.m_StnSlot.UpdateMonitorId();
  EXPECT_EQ(copy.FindStn(1, 1)->m_dwMonitorId, copy.FindStn(1, 5)->m_dwId);
  copy.DeepImport(&copy);  // itself: nothing
  EXPECT_EQ(copy.m_StnSlot.m_lNumStn, 11);
}

// A loaded log path belongs to its station, not to the list: it outlives a reload and the
// destruction of the list for a station taken out of it, and a replaced one leaves the others
// intact. The trailing blank and tab go, a long path (1500 bytes) stays whole, and Shift-JIS
// paths (a second byte 0x5C) stay as read.
TEST(StnListOwnership, LoadedLogPathsLiveAsLongAsTheirStations) {
  // Builds the path expected for a station: odd station numbers get the Shift-JIS folder, and
  // station 7 of each domain a last part of 1500 letters instead of 90. So path(2, 7, 'a') tests
  // both a double-byte folder and a long path.
  auto path = [](int d, int s, char fill) {
    const std::string folder = s % 2 != 0 ? "\x95\x5C\x83\x8D\x83\x4F" : "LOGS";  // 表ログ
    return "D:\\" + folder + "\\" + std::to_string(d) + "_" + std::to_string(s) + "\\" +
           std::string(s == 7 ? 1500 : 90, fill);
  };
  auto listText = [&](char fill) {
    std::string text = Header();
    for (int d = 1; d <= 6; ++d) {
      for (int s = 1; s <= 64; ++s) {
        text += StnLine("S" + std::to_string(s), d, s, "1,1") + "LOG," + std::to_string(d) +
                "," + std::to_string(s) + "," + path(d, s, fill) + " \t\n";
      }
    }
    return text;
  };
  const std::string file = ScratchFile("log_paths.cfg", listText('a'));
  // Has the same line lengths as the first file but another letter, so a path left pointing into
  // released memory would likely show z where a is expected.
  const std::string other = ScratchFile("log_paths_other.cfg", listText('z'));
  ZelStn* taken[2] = {};
  {
    ZelStnInfo list;
    ASSERT_EQ(list.Load(file.c_str()), 0);
    ASSERT_EQ(list.m_StnSlot.m_lNumStn, 6 * 64);
    EXPECT_EQ(list.FindStn(6, 64)->m_dwMonitorId, list.FindStn(1, 1)->m_dwId);
    taken[0] = list.FindStn(1, 3);
    taken[1] = list.FindStn(2, 7);
    // RemoveStn takes the station out without destroying it. From here the test owns both stations
    // and deletes them itself at the end.
    ASSERT_EQ(list.m_StnSlot.RemoveStn(taken[0]->m_dwId), 0);
    ASSERT_EQ(list.m_StnSlot.RemoveStn(taken[1]->m_dwId), 0);
    ASSERT_EQ(list.FindStn(1, 4)->SetLogPath("E:\\NEW"), 0);
    EXPECT_STREQ(list.FindStn(1, 5)->QueryLogPath(), path(1, 5, 'a').c_str());
    ASSERT_EQ(list.Load(file.c_str()), 0);  // the first load's stations are destroyed
    EXPECT_STREQ(list.FindStn(3, 9)->QueryLogPath(), path(3, 9, 'a').c_str());
  }
  ZelStnInfo reuse;  // takes what was freed, with other bytes
  ASSERT_EQ(reuse.Load(other.c_str()), 0);
  EXPECT_STREQ(taken[0]->QueryLogPath(), path(1, 3, 'a').c_str());
  EXPECT_STREQ(taken[1]->QueryLogPath(), path(2, 7, 'a').c_str());
  ASSERT_EQ(taken[0]->SetLogPath("F:\\X  "), 0);
  EXPECT_STREQ(taken[0]->QueryLogPath(), "F:\\X");
  // The copied station has a log path of its own, so it can still be read after the source station
  // is deleted.
  ZelStn copy(*taken[1]);
  delete taken[1];
  EXPECT_STREQ(copy.QueryLogPath(), path(2, 7, 'a').c_str());
  delete taken[0];
}

// m_pLogPath is a public heap string: a caller may free a loaded one with std::free and leave
// the field null or put a malloc'd string of its own there. The list saves what it finds and
// releases the caller's string with its station, however the station goes.
TEST(StnListOwnership, CallerMayReplaceALoadedLogPathWithItsOwnHeapString) {
  using Ending = void (*)(ZelStnInfo* list, const std::string& file);
  struct Case {
    const char* name;
    // Must delete the list itself, as the loop below does not; the file is passed for the ending
    // that loads again.
    Ending end;  // lets the stations go, then the list
  };
  const Case kCases[] = {
      {"list destroyed", [](ZelStnInfo* list, const std::string&) { delete list; }},
      {"list reloaded",
       [](ZelStnInfo* list, const std::string& file) {
         ASSERT_EQ(list->Load(file.c_str()), 0);
         EXPECT_STREQ(list->FindStn(1, 1)->QueryLogPath(), "D:\\LOGS\\A");
         delete list;
       }},
      {"list emptied",
       [](ZelStnInfo* list, const std::string&) {
         list->DeleteContents();
         EXPECT_EQ(list->m_StnSlot.m_lNumStn, 0);
         delete list;
       }},
      {"path set again",
       [](ZelStnInfo* list, const std::string&) {
         // Replacing the path has to release the caller's malloc'd string, just as destroying the
         // station does.
         ASSERT_EQ(list->FindStn(1, 1)->SetLogPath("F:\\SET"), 0);
         EXPECT_STREQ(list->FindStn(1, 1)->QueryLogPath(), "F:\\SET");
         delete list;
       }},
  };
  const std::string file =
      ScratchFile("caller_log_path.cfg", Header() + StnLine("A", 1, 1) +
                                             "LOG,1,1,D:\\LOGS\\A \t\n" + StnLine("B", 1, 2) +
                                             "LOG,1,2,D:\\LOGS\\B\n");
  const std::string saved = ScratchPath("caller_log_path_saved.cfg");
  const char kOwn[] = "E:\\\x95\x5C\\OWN";  // 表, whose second byte is a backslash
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ZelStnInfo* list = new ZelStnInfo();
    ASSERT_EQ(list->Load(file.c_str()), 0);
    ZelStn* own = list->FindStn(1, 1);
    ZelStn* none = list->FindStn(1, 2);
    ASSERT_STREQ(own->m_pLogPath, "D:\\LOGS\\A");
    std::free(own->m_pLogPath);
    // sizeof of the array counts the closing null byte, so the copy below is a complete string.
    own->m_pLogPath = static_cast<char*>(std::malloc(sizeof kOwn));
    ASSERT_NE(own->m_pLogPath, nullptr);
    std::memcpy(own->m_pLogPath, kOwn, sizeof kOwn);
    std::free(none->m_pLogPath);
    // Null stands for no log path: the station is saved without a LOG line, and the freed string
    // is not released a second time.
    none->m_pLogPath = nullptr;
    ASSERT_EQ(list->Save(saved.c_str()), 0);
    const std::string text = ReadBytes(saved);
    // The line ends on both sides make this a match of the whole line, so the 0x5C inside the
    // double-byte character must be written unchanged.
    EXPECT_NE(text.find(std::string("\r\nLOG,1,1,") + kOwn + "\r\n"), std::string::npos);
    EXPECT_EQ(text.find("LOG,1,2,"), std::string::npos);
    c.end(list, file);
  }
}

// The largest list: 4095 stations arriving in reverse order are stored sorted; placing each
// by binary search keeps the load fast.
TEST(StnListLoad, LargestListInReverseOrder) {
  std::string text = Header();
  int count = 0;
  // 64 domains of 64 stations would make 4096, so the limit of 4095 drops just the last one built,
  // 1/1. Stations 64/64 to 1/2 remain.
  for (int d = 64; d >= 1 && count < 4095; --d) {
    for (int s = 64; s >= 1 && count < 4095; --s, ++count) {
      text += StnLine("S" + std::to_string(count), d, s, "1,1");
    }
  }
  const std::string path = ScratchFile("largest.cfg", text);
  ZelStnInfo list;
  ASSERT_EQ(list.Load(path.c_str()), 0);
  ASSERT_EQ(list.m_StnSlot.m_lNumStn, 4095);
  // A new list has 64 places, so the array has grown during the load to hold the 4095 stations.
  EXPECT_EQ(list.m_StnSlot.m_dwStnSize, 4096);
  EXPECT_EQ(list.m_StnSlot.m_ppStn[0]->m_TgtStn.m_wStnNo, 2);  // 1/1 was left out
  // With 1/1 missing, station d/s stands at index (d - 1) * 64 + s - 2, so 64/64 is at 63 * 64 +
  // 62 = 4094, the last place.
  EXPECT_EQ(list.m_StnSlot.m_ppStn[4094]->m_TgtStn.m_wDomainNo, 64);
  const uint32_t monitorId = list.FindStn(1, 2)->m_dwId;
  // Index 100 is station 2/38. Its monitor 1/1 cannot be found, which leaves the id at 0 without
  // making the load fail.
  EXPECT_EQ(list.m_StnSlot.m_ppStn[100]->m_dwMonitorId, 0u);  // 1/1 is not in the list
  (void)monitorId;
  EXPECT_EQ(list.m_StnSlot.IsValid(), 1);
}

}  // namespace
