// ZelStn: unique ids, flags, log path, consistency checks, its lines of the file and its dump.
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "stnlist_test_util.h"
#include "zelcfg.h"

namespace {

using stnlist_test::CaptureStream;

TEST(StnId, EveryConstructionTakesTheNextIdAndCopiesKeepTheirOwn) {
  ZelStn a;
  // The counter holds the last id handed out, not the next one, so right after a construction it
  // equals the new station's id. The exact steps below rely on no other thread creating stations
  // meanwhile.
  EXPECT_EQ(ZelStn::sm_dwStnId, a.m_dwId);
  ZelStn b;
  EXPECT_EQ(b.m_dwId, a.m_dwId + 1);
  ZelStn c(a);
  EXPECT_EQ(c.m_dwId, a.m_dwId + 2);  // a copy gets a new id, not the source's
  const uint32_t bId = b.m_dwId;
  b = a;
  a.Export(&b);
  EXPECT_EQ(b.m_dwId, bId);           // assignment and Export never copy the id
}

// Concurrent constructions on many threads never share an id, and none is lost.
TEST(StnId, ConcurrentConstructionsGetDistinctIds) {
  constexpr int kThreads = 8;
  constexpr int kPerThread = 2000;
  const uint32_t before = ZelStn::sm_dwStnId;
  std::vector<std::vector<uint32_t>> ids(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // Each thread appends to its own inner vector, and the outer one already has its full size, so
    // no lock is needed. t is captured by value because the loop changes it while threads are
    // running.
    threads.emplace_back([&ids, t] {
      for (int i = 0; i < kPerThread; ++i) {
        ZelStn stn;
        ids[t].push_back(stn.m_dwId);
      }
    });
  }
  // The id lists may be read only after every thread has finished.
  for (std::thread& th : threads) th.join();
  std::set<uint32_t> all;
  for (const auto& v : ids) all.insert(v.begin(), v.end());
  // A set drops duplicates, so its size reaches 8 * 2000 = 16000 only if no id was given out
  // twice.
  EXPECT_EQ(all.size(), static_cast<size_t>(kThreads * kPerThread));
  // The counter must have advanced by exactly 16000. A lost update, where two threads read the
  // same old value, would leave it short.
  EXPECT_EQ(ZelStn::sm_dwStnId, before + kThreads * kPerThread);
}

TEST(StnCopy, ImportCopiesEverythingButTheId) {
  ZelStn src;
  ASSERT_EQ(src.SetLogPath("D:\\LOGS"), 0);
  StrSafeCopy(src.m_Remote, "remote text", sizeof src.m_Remote);
  StrSafeCopy(src.m_szComputerName, "PC01", sizeof src.m_szComputerName);
  src.m_wMonitorDomainNo = 1;
  src.m_wMonitorStnNo = 5;
  src.m_dwMonitorId = 77;
  // Combines Dirty (0x80000000), Transmitted (0x200), Ghost (0x4) and Disable (0x1), so the
  // comparison below covers flags at both ends of the word.
  src.m_dwFlags = 0x80000205u;
  src.m_TgtStn.m_wDomainNo = 3;
  src.m_TgtStn.SetStnName("FCS0301");

  ZelStn dst;
  // Gives the destination a path of its own first, so the assignment has to replace an existing
  // string and not just fill an empty pointer.
  ASSERT_EQ(dst.SetLogPath("old"), 0);
  const uint32_t dstId = dst.m_dwId;
  dst = src;
  EXPECT_EQ(dst.m_dwId, dstId);
  ASSERT_NE(dst.QueryLogPath(), nullptr);
  EXPECT_STREQ(dst.QueryLogPath(), "D:\\LOGS");
  // The text is equal but the buffers must differ; with a shared one, changing or destroying one
  // station would invalidate the other's path.
  EXPECT_NE(dst.QueryLogPath(), src.QueryLogPath());  // its own copy
  EXPECT_STREQ(dst.m_Remote, "remote text");
  EXPECT_STREQ(dst.m_szComputerName, "PC01");
  EXPECT_EQ(dst.m_wMonitorDomainNo, 1);
  EXPECT_EQ(dst.m_wMonitorStnNo, 5);
  EXPECT_EQ(dst.m_dwMonitorId, 77u);
  EXPECT_EQ(dst.m_dwFlags, 0x80000205u);
  EXPECT_EQ(dst.m_TgtStn.m_wDomainNo, 3);
  EXPECT_STREQ(dst.m_TgtStn.StnName(), "FCS0301");

  // A source without log path removes the destination's.
  ZelStn plain;
  dst.Import(&plain);
  EXPECT_EQ(dst.QueryLogPath(), nullptr);
  dst.Import(&dst);  // itself: nothing happens
  dst.Import(nullptr);
}

TEST(StnCopy, TargetStationRecordInAndOut) {
  ZelTgtStn record;
  record.m_wDomainNo = 4;
  record.SetStnName("X");
  ZelStn stn;
  // Replaces the embedded target station record; ExportTgtStn below is the way back out, and the
  // name has to survive both steps.
  stn.ImportTgtStn(&record);
  EXPECT_EQ(stn.m_TgtStn.m_wDomainNo, 4);
  ZelTgtStn out;
  stn.ExportTgtStn(&out);
  EXPECT_STREQ(out.StnName(), "X");
}

// Each named setter touches only its own bits and keeps only the low bits that fit.
struct FlagCase {
  const char* name;
  // Pointers to member functions let one test body run every setter and query pair.
  void (ZelStn::*set)(int);
  int (ZelStn::*query)() const;
  uint32_t mask;
  int value;       // given to the setter
  int stored;      // what the query gives back
};

class StnFlagTest : public testing::TestWithParam<FlagCase> {};

TEST_P(StnFlagTest, SetterReplacesOnlyItsBits) {
  const FlagCase& c = GetParam();
  // Starting from all zeros shows bits the setter wrongly sets, and starting from all ones shows
  // bits it wrongly clears or fails to clear within its own field.
  for (uint32_t start : {0u, 0xFFFFFFFFu}) {
    ZelStn stn;
    stn.m_dwFlags = start;
    (stn.*c.set)(c.value);
    EXPECT_EQ((stn.*c.query)(), c.stored) << c.name;
    EXPECT_EQ(stn.m_dwFlags & ~c.mask, start & ~c.mask) << c.name << " changed other bits";
  }
}

// Values too wide for their field lose the high bits. For Disable, 2 is binary 10 and its low bit
// is 0; for Baby, 3 becomes 1; for the three bits of Equality, 9 is 1001 and leaves 001; for
// AgentStatus, 13 is 1101 and leaves 101, which is 5.
INSTANTIATE_TEST_SUITE_P(
    Flags, StnFlagTest,
    testing::Values(
        FlagCase{"Disable", &ZelStn::SetDisable, &ZelStn::QueryDisable, 0x1, 1, 1},
        FlagCase{"Disable2", &ZelStn::SetDisable, &ZelStn::QueryDisable, 0x1, 2, 0},
        FlagCase{"Baby", &ZelStn::SetBaby, &ZelStn::QueryBaby, 0x2, 3, 1},
        FlagCase{"Ghost", &ZelStn::SetGhost, &ZelStn::QueryGhost, 0x4, 1, 1},
        FlagCase{"Equality9", &ZelStn::SetEquality, &ZelStn::QueryEquality, 0x38, 9, 1},
        FlagCase{"Equality7", &ZelStn::SetEquality, &ZelStn::QueryEquality, 0x38, 7, 7},
        FlagCase{"AgentStatus", &ZelStn::SetAgentStatus, &ZelStn::QueryAgentStatus, 0x1C0, 13, 5},
        FlagCase{"Transmitted", &ZelStn::SetTransmitted, &ZelStn::QueryTransmitted, 0x200, 1, 1},
        FlagCase{"Dirty", &ZelStn::SetDirty, &ZelStn::QueryDirty, 0x80000000u, 1, 1},
        FlagCase{"DirtyOff", &ZelStn::SetDirty, &ZelStn::QueryDirty, 0x80000000u, 0, 0}),
    [](const testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.name); });

TEST(StnFlags, DirtyAloneIsBit31AndGenericAccessorsReachTheUnnamedBits) {
  ZelStn stn;
  stn.SetDirty(1);
  EXPECT_EQ(stn.m_dwFlags, 0x80000000u);
  // The arguments are shift, mask and value. 0x1FFFFF is 21 one bits, and shifted by 10 it fills
  // the mask 0x7FFFFC00 exactly. Together with Dirty in bit 31 the word becomes 0xFFFFFC00.
  stn.SetFlag(10, 0x7FFFFC00u, 0x1FFFFF);
  EXPECT_EQ(stn.QueryFlag(10, 0x7FFFFC00u), 0x1FFFFF);
  EXPECT_EQ(stn.m_dwFlags, 0xFFFFFC00u);
  // Shifting a 32-bit value by 32 is undefined in C++, so SetFlag must turn this down before it
  // shifts, even though the mask covers the whole word.
  stn.SetFlag(32, 0xFFFFFFFFu, 0);  // no such shift: nothing changes
  EXPECT_EQ(stn.m_dwFlags, 0xFFFFFC00u);
}

TEST(StnMonitor, SetMonitorTakesNumbersAndIdOrClearsThem) {
  ZelStn monitor;
  monitor.m_TgtStn.m_wDomainNo = 2;
  monitor.m_TgtStn.m_wStnNo = 7;
  ZelStn stn;
  stn.SetMonitor(&monitor);
  EXPECT_EQ(stn.m_wMonitorDomainNo, 2);
  EXPECT_EQ(stn.m_wMonitorStnNo, 7);
  EXPECT_EQ(stn.m_dwMonitorId, monitor.m_dwId);
  // A null monitor clears the numbers as well as the id. If the numbers stayed, a later
  // ZelStnSlot::UpdateMonitorId could resolve them and bring the link back.
  stn.SetMonitor(nullptr);
  EXPECT_EQ(stn.m_wMonitorDomainNo, 0);
  EXPECT_EQ(stn.m_wMonitorStnNo, 0);
  EXPECT_EQ(stn.m_dwMonitorId, 0u);
}

TEST(StnLogPath, EmptyMeansNoneAndTrailingBlanksGo) {
  ZelStn stn;
  // Spaces and tabs at the end are cut. The check for an empty path looks at the text as given,
  // before the cut, which is why "" below means no path while three blanks leave an empty string.
  ASSERT_EQ(stn.SetLogPath("D:\\LOGS  \t"), 0);
  EXPECT_STREQ(stn.QueryLogPath(), "D:\\LOGS");
  ASSERT_EQ(stn.SetLogPath(""), 0);
  EXPECT_EQ(stn.QueryLogPath(), nullptr);
  // Sets a path again so that the null call after it has something to remove.
  ASSERT_EQ(stn.SetLogPath("x"), 0);
  ASSERT_EQ(stn.SetLogPath(nullptr), 0);
  EXPECT_EQ(stn.QueryLogPath(), nullptr);
  ASSERT_EQ(stn.SetLogPath("   "), 0);  // blanks only: an empty string, not "none"
  ASSERT_NE(stn.QueryLogPath(), nullptr);
  EXPECT_STREQ(stn.QueryLogPath(), "");
}

// IsConsistent compares exactly the fields its mask selects.
TEST(StnConsistent, EachMaskBitComparesItsField) {
  struct Case {
    uint32_t bit;
    // Changes one field of the station. The lambdas below capture nothing, so they convert to this
    // plain function pointer.
    void (*differ)(ZelStn& s);
  };
  const Case cases[] = {
      {0x01, [](ZelStn& s) { s.m_TgtStn.SetStnName("fcs0101"); }},  // case counts
      {0x02, [](ZelStn& s) { s.m_TgtStn.CopyStnType("TYPE2"); }},
      {0x04, [](ZelStn& s) { s.m_TgtStn.m_wStnTypeId = 47; }},
      {0x08, [](ZelStn& s) { StrSafeCopy(s.m_szComputerName, "PC02", 16); }},
      {0x10, [](ZelStn& s) { s.m_TgtStn.SetEtherHostName("ETH2"); }},
      {0x20, [](ZelStn& s) { s.m_TgtStn.SetEtherIpAddress("10.0.0.2"); }},
      {0x40, [](ZelStn& s) { s.m_TgtStn.SetXnetHostName("CTL2"); }},
      {0x80, [](ZelStn& s) { s.m_TgtStn.SetXnetIpAddress("10.1.0.2"); }},
  };
  ZelStn base;
  base.m_TgtStn.SetStnName("FCS0101");
  base.m_TgtStn.CopyStnType("TYPE1");
  base.m_TgtStn.m_wStnTypeId = 46;
  StrSafeCopy(base.m_szComputerName, "PC01", 16);
  base.m_TgtStn.SetEtherHostName("ETH1");
  base.m_TgtStn.SetEtherIpAddress("10.0.0.1");
  base.m_TgtStn.SetXnetHostName("CTL1");
  base.m_TgtStn.SetXnetIpAddress("10.1.0.1");
  for (const Case& c : cases) {
    // A fresh copy for each case keeps the changes from adding up; with an earlier difference
    // still in place, the checks on the other bits would fail.
    ZelStn other(base);
    EXPECT_EQ(base.IsConsistent(other, 0xFF), 1);
    c.differ(other);
    // The selected bit alone must notice the change, and the other seven together must not. Both
    // checks are needed to show that a field belongs to exactly one bit.
    EXPECT_EQ(base.IsConsistent(other, c.bit), 0) << "bit " << c.bit;
    EXPECT_EQ(base.IsConsistent(other, 0xFF & ~c.bit), 1) << "bit " << c.bit;
    EXPECT_EQ(base.IsConsistent(other, 0), 1);
    EXPECT_EQ(base.IsConsistent(other, 0xFFFFFF00u), 1);  // bits above 7 are ignored
  }
}

// A station of the example: enabled, unmonitored, without log path or remote text writes
// exactly its STN, TBC and STNI lines.
ZelStn ExampleStation() {
  // Builds the station that both write tests start from. Group 2 is written as GROUP_B, and
  // subgroup 0x0F gives the four names SG_ECC, SG_BUS, SG_CPU and SG_SMT, with SG_NNN in the two
  // remaining places. The station's id does not appear in the written lines, so it does not matter
  // which one it gets.
  ZelStn stn;
  ZelTgtStn& t = stn.m_TgtStn;
  t.m_wDomainNo = 1;
  t.m_wStnNo = 1;
  t.CopyStnType("TYPE1");
  t.m_wStnTypeId = 46;
  t.m_wGroup = 2;
  t.m_wSubGroup = 0x0F;
  t.m_dwFlags = 0x40000000u | 0x08000000u;  // FCS, DUAL_R
  t.SetStnName("FCS0101");
  t.SetEtherHostName("ETH0101");
  t.SetEtherIpAddress("10.0.1.1");
  t.SetXnetHostName("CTL0101");
  t.SetXnetIpAddress("10.1.1.1");
  StrSafeCopy(stn.m_szComputerName, "PC01", sizeof stn.m_szComputerName);
  return stn;
}

TEST(StnWrite, PlainStationWritesItsStationLinesOnly) {
  const ZelStn stn = ExampleStation();
  const std::string text = CaptureStream([&](FILE* f) { EXPECT_EQ(stn.Write(f), 0); });
  // After ENABLE come the monitor's numbers, 0,0 for none, and then the station's own, 1,1. With
  // no log path and an empty remote text there must be no LOG or REMOTE line.
  EXPECT_EQ(text,
            "STN,FCS0101,PC01,ETH0101,ENABLE,0,0,1,1,TYPE1,46,GROUP_B,SG_ECC,SG_BUS,SG_CPU,"
            "SG_SMT,SG_NNN,SG_NNN,FCS,DUAL_R\n"
            "STNI,0,1,1,FCS0101,TYPE1,ETH0101,10.0.1.1,CTL0101,10.1.1.1\n");
}

TEST(StnWrite, DisabledMonitoredStationWithLogAndRemote) {
  ZelStn stn = ExampleStation();
  stn.SetDisable(1);
  stn.m_wMonitorDomainNo = 1;
  stn.m_wMonitorStnNo = 5;
  ASSERT_EQ(stn.SetLogPath("D:\\LOGS\\%s,100%"), 0);  // written as text, not as a format
  // The two trailing blanks have to reach the file: unlike the log path, the remote text is not
  // trimmed. Its %d must come out as plain text too.
  StrSafeCopy(stn.m_Remote, "host:%d  ", sizeof stn.m_Remote);
  const std::string text = CaptureStream([&](FILE* f) { EXPECT_EQ(stn.Write(f), 0); });
  // Compared with the plain station, DISABLE and the monitor numbers 1,5 change in the STN line,
  // and the LOG and REMOTE lines follow STNI, both starting with the station's own numbers.
  EXPECT_EQ(text,
            "STN,FCS0101,PC01,ETH0101,DISABLE,1,5,1,1,TYPE1,46,GROUP_B,SG_ECC,SG_BUS,SG_CPU,"
            "SG_SMT,SG_NNN,SG_NNN,FCS,DUAL_R\n"
            "STNI,0,1,1,FCS0101,TYPE1,ETH0101,10.0.1.1,CTL0101,10.1.1.1\n"
            "LOG,1,1,D:\\LOGS\\%s,100%\n"
            "REMOTE,1,1,host:%d  \n");
}

TEST(StnDump, FieldsOneLineEach) {
  ZelStn stn;
  stn.m_dwMonitorId = 3;
  StrSafeCopy(stn.m_Remote, "r", sizeof stn.m_Remote);
  StrSafeCopy(stn.m_szComputerName, "PC", sizeof stn.m_szComputerName);
  stn.m_wMonitorDomainNo = 1;
  stn.m_wMonitorStnNo = 2;
  // A short value shows that the flags are padded to eight hex digits, 0x00000201.
  stn.m_dwFlags = 0x201;
  const std::string noPath = CaptureStream([&](FILE* f) { stn.DbgDump(f); });
  // A null pointer is written as zeros padded to the pointer's width on every build.
  const std::string pointer(2 * sizeof(void*), '0');
  EXPECT_EQ(noPath, "m_dwId             : " + std::to_string(stn.m_dwId) +
                        "\n"
                        "m_dwMonitorId      : 3\n"
                        "m_Remote           : \"r\"\n"
                        "m_szComputerName\t: \"PC\"\n"
                        "m_pLogPath         : " + pointer + "\n"
                        "m_wMonitorDomainNo : 1\n"
                        "m_wMonitorStnNo    : 2\n"
                        "m_dwFlags          : 0x00000201\n");
  ASSERT_EQ(stn.SetLogPath("L"), 0);
  const std::string withPath = CaptureStream([&](FILE* f) { stn.DbgDump(f); });
  // With a path set, its text follows in quotes on a line of its own after the pointer. The
  // pointer's value differs from run to run, so the search starts at the line break behind it.
  EXPECT_NE(withPath.find("\n\"L\"\nm_wMonitorDomainNo"), std::string::npos) << withPath;
  stn.DbgDump(nullptr);  // nothing, no crash
}

}  // namespace
