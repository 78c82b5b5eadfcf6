// Reading system revision files: station and project lines, the last-line rule, limits and
// the share path of an engineering computer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "sysrev/sysrev_test_util.h"
#include "zelcfg.h"

namespace {

using sysrev_test::kGoodLine;
using sysrev_test::LoadText;
using sysrev_test::Stations;
using zel_test::ExpectGolden;
using zel_test::GoldenPath;
using zel_test::ReadBytes;
using zel_test::TempPath;

TEST(SysStnInfo, ReadsTheStationsAndTheProjectOfAFile) {
  ZelSysStnInfo info;
  ASSERT_EQ(0, info.Load(GoldenPath("revision.txt").c_str()));
  EXPECT_STREQ("PROJ-A", info.QueryProjectName());
  ASSERT_EQ(3, info.m_lNumStn);
  const ZelSysStn& second = info.m_pSysInfs[1];
  EXPECT_EQ(-7, second.m_lStnSerial);   // read as strtol reads it
  EXPECT_EQ(2, second.m_wDomainNo);
  EXPECT_EQ(1, second.m_wStnNo);        // 65537 kept in 16 bits
  EXPECT_STREQ("172.16.1.64", second.m_szXnetIpAddress);   // no CR of the line end
  for (int i = 0; i < info.m_lNumStn; ++i) EXPECT_STREQ("", info.m_pSysInfs[i].m_szComputerName);

  const std::string dumpPath = TempPath("revision.dump");
  FILE* out = std::fopen(dumpPath.c_str(), "wb");
  ASSERT_NE(nullptr, out);
  info.DbgDump(out);
  info.DbgDumpSysInfs(out);
  std::fclose(out);
  // The array's address differs from run to run.
  std::string dump = ReadBytes(dumpPath);
  const std::string pointerLabel = "m_pSysInfs      : ";
  size_t at = dump.find(pointerLabel);
  ASSERT_NE(std::string::npos, at);
  at += pointerLabel.size();
  // The count runs from the end of the label to the line end, so an address of any width is
  // replaced and the rest of the dump stays as it is.
  dump.replace(at, dump.find('\n', at) - at, "@PTR@");
  ExpectGolden("revision.dump", dump);
}

struct IpCase {
  const char* text;
  uint8_t bytes[4];
};

TEST(SysStnInfo, IpAddressBytes) {
  // Traced: 258 is 0x102, so its low byte is 2, and 511 gives 255. 9999999999999 stops at
  // 2147483647 (0x7FFFFFFF), low byte 255. -255 is 0xFFFFFF01 in 32 bits, which gives 1. A part
  // that is missing, empty or not a number gives 0, and parts after the fourth are ignored.
  const IpCase cases[] = {
      {"10.1.2.3", {10, 1, 2, 3}},
      {"", {0, 0, 0, 0}},
      {"10.1.2", {10, 1, 2, 0}},
      {"1.2.3.4.5", {1, 2, 3, 4}},
      {" 7. 8.9.10", {7, 8, 9, 10}},          // leading white space of a number
      {"256.257.258.511", {0, 1, 2, 255}},     // the low 8 bits
      {"1..2.3", {1, 0, 2, 3}},
      {"a.b.c.d", {0, 0, 0, 0}},
      {"9999999999999.1", {255, 1, 0, 0}},    // saturates as a 32-bit number
      {"-1.-255.2.3", {255, 1, 2, 3}},         // a sign wraps around 32 bits
  };
  for (const IpCase& c : cases) {
    SCOPED_TRACE(c.text);
    ZelSysStnInfo info;
    // The same text fills both address fields, so both conversions face the same cases. The load
    // returns 0 even for "a.b.c.d": an odd address is no fault of the line.
    ASSERT_EQ(0, LoadText(info, std::string("STNI,1,1,1,N,T,E,") + c.text + ",X," + c.text + "\n"));
    ASSERT_EQ(1, info.m_lNumStn);
    EXPECT_EQ(0, std::memcmp(c.bytes, info.m_pSysInfs[0].m_EtherIpAddress, 4));
    EXPECT_EQ(0, std::memcmp(c.bytes, info.m_pSysInfs[0].m_XnetIpAddress, 4));
  }
}

struct LineCase {
  const char* name;
  std::string text;
  int32_t result;
  int32_t stations;
  const char* project;
};

TEST(SysStnInfo, LineRules) {
  // 15 and 16 characters lie on the two sides of the limit for a station name, 31 and 32 on those
  // for a project. name31 must outlive the table, because a case keeps its c_str() pointer.
  const std::string name15(15, 'S');
  const std::string name16(16, 'S');
  const std::string name31(31, 'P');
  const LineCase cases[] = {
      {"good station", kGoodLine, 0, 1, ""},
      {"name of 15", "STNI,1,1,1," + name15 + ",T,E,I,X,I", 0, 1, ""},
      {"name of 16", "STNI,1,1,1," + name16 + ",T,E,I,X,I", -8, 0, ""},
      {"xnet ip of 16", "STNI,1,1,1,N,T,E,I,X," + name16, -8, 0, ""},
      {"missing last field", "STNI,1,1,1,N,T,E,I,X", -8, 0, ""},
      {"keyword alone", "STNI", -8, 0, ""},
      {"empty fields count", "STNI,,,,,,,,,", 0, 1, ""},
      {"keyword is only the first four characters", "STNIX,1,1,1,N,T,E,I,X,I", 0, 1, ""},
      {"lower case is no keyword", "stni,1,1,1,N,T,E,I,X,I", 0, 0, ""},
      {"leading blank is no keyword", " STNI,1,1,1,N,T,E,I,X,I", 0, 0, ""},
      {"short line", "STN", 0, 0, ""},
      {"project of 31", "PJTN,1,\"" + name31 + "\"", 0, 0, name31.c_str()},
      {"project of 32", "PJTN,1,\"" + name31 + "P\"", -8, 0, ""},
      {"empty project", "PJTN,1,\"\"", 0, 0, ""},
      {"lone quote", "PJTN,1,\"", -8, 0, ""},
      {"unquoted project", "PJTN,1,PROJ", -8, 0, ""},
      {"project not closed", "PJTN,1,\"PROJ", -8, 0, ""},
      {"two fields only", "PJTN,1", -8, 0, ""},
      {"quotes inside", "PJTN,,\"A\"B\",more", 0, 0, "A\"B"},
      {"blanks are not trimmed", "PJTN,1, \"P\"", -8, 0, ""},
      // Only the last station or project line decides.
      {"bad then good", kGoodLine + "\nSTNI,bad\n" + kGoodLine, 0, 2, ""},
      {"good then bad", kGoodLine + "\nSTNI,bad\nother line", -8, 0, ""},
      {"bad station then good project", "STNI,bad\nPJTN,1,\"P\"", 0, 0, "P"},
      {"good project then bad station", "PJTN,1,\"P\"\nSTNI,bad", -8, 0, "P"},
      {"bad project last", kGoodLine + "\nPJTN,1,P", -8, 0, ""},
      {"empty file", "", 0, 0, ""},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    ZelSysStnInfo info;
    ASSERT_EQ(0, LoadText(info, "PJTN,1,\"OLD\"\n"));   // every load starts afresh
    // The added line end makes the empty text a file of one blank line. In "good then bad" the
    // object keeps its one station although the result is -8: the bad line adds no station and
    // removes none.
    EXPECT_EQ(c.result, LoadText(info, c.text + "\n"));
    EXPECT_EQ(c.stations, info.m_lNumStn);
    EXPECT_EQ(c.stations == 0, info.m_pSysInfs == nullptr);
    EXPECT_STREQ(c.project, info.QueryProjectName());
  }
}

TEST(SysStnInfo, HoldsAtMost4100Stations) {
  ZelSysStnInfo info;
  ASSERT_EQ(0, LoadText(info, Stations(4100)));
  EXPECT_EQ(4100, info.m_lNumStn);
  EXPECT_EQ(4099, info.m_pSysInfs[4099].m_lStnSerial);
  // One station too many gives -12 and drops all stations, whereas -8 keeps the good ones. The
  // project line read before them stays in either case.
  EXPECT_EQ(-12, LoadText(info, "PJTN,1,\"P\"\n" + Stations(4101)));
  EXPECT_EQ(0, info.m_lNumStn);
  EXPECT_EQ(nullptr, info.m_pSysInfs);
  EXPECT_STREQ("P", info.QueryProjectName());
}

// Lines of any length or content are read in pieces of at most 2047 characters, each piece a
// line of its own; nothing overruns a field.
TEST(SysStnInfo, LongAndOddLinesAreSafe) {
  const std::string longField(5000, 'L');
  ZelSysStnInfo info;
  // The first piece is the 11 characters up to the name and 2036 of the L, so it lacks the later
  // fields and gives -8. The pieces after it start with L, are no station lines and cannot change
  // that result.
  EXPECT_EQ(-8, LoadText(info, "STNI,1,1,1," + longField + ",T,E,I,X,I\n"));
  EXPECT_EQ(0, info.m_lNumStn);
  EXPECT_EQ(-8, LoadText(info, "PJTN,1,\"" + longField + "\"\n"));
  EXPECT_STREQ("", info.QueryProjectName());

  // A piece that begins with the keyword is a station line.
  const std::string prefix = "X" + std::string(2046, ',');
  // X and 2046 commas fill the first piece exactly, so the next one starts at STNI. One character
  // more or fewer in the prefix would move the keyword off the start of a piece.
  EXPECT_EQ(0, LoadText(info, prefix + "STNI,7,1,1,N,T,E,I,X,I\n"));
  ASSERT_EQ(1, info.m_lNumStn);
  EXPECT_EQ(7, info.m_pSysInfs[0].m_lStnSerial);

  std::string garbage = "STNI,";
  // Byte 10 is among these and ends the first line early, after "STNI," and the bytes 1 to 9,
  // which leaves too few fields.
  for (int i = 1; i < 256; ++i) garbage += static_cast<char>(i);
  garbage += std::string(3000, ',') + "\nPJTN" + std::string(1, '\0') + ",1,\"P\"\n";
  EXPECT_EQ(-8, LoadText(info, garbage));
  EXPECT_EQ(-8, LoadText(info, kGoodLine + "\nSTNI,1,1,1,N,T,E,I,X,I"
                                           + std::string(3000, 'Z')));   // no line end
}

TEST(SysStnInfo, FileThatCannotBeOpenedChangesNothing) {
  ZelSysStnInfo info;
  ASSERT_EQ(0, info.Load(GoldenPath("revision.txt").c_str()));
  // Both calls must fail before the old content is released: the stations and the project of the
  // first load are still there afterwards.
  EXPECT_EQ(-4, info.Load(TempPath("no_such_file.txt").c_str()));
  EXPECT_EQ(-4, info.Load(nullptr));
  EXPECT_EQ(3, info.m_lNumStn);
  EXPECT_STREQ("PROJ-A", info.QueryProjectName());
}

TEST(SysStnInfo, CopiesAreDeep) {
  ZelSysStnInfo original;
  ASSERT_EQ(0, original.Load(GoldenPath("revision.txt").c_str()));
  ZelSysStnInfo copy(original);
  ASSERT_EQ(3, copy.m_lNumStn);
  EXPECT_NE(original.m_pSysInfs, copy.m_pSysInfs);
  EXPECT_STREQ("PROJ-A", copy.QueryProjectName());
  EXPECT_STREQ("HIS0164", copy.m_pSysInfs[1].m_szStnName);
  // Changing the original after the copy would show in the copy if the two shared their records.
  std::strcpy(original.m_pSysInfs[1].m_szStnName, "CHANGED");
  EXPECT_STREQ("HIS0164", copy.m_pSysInfs[1].m_szStnName);

  // An assignment that released its own array before reading the source would lose the three
  // stations here.
  copy = copy;
  EXPECT_EQ(3, copy.m_lNumStn);
  const ZelSysStnInfo empty;
  copy = empty;
  EXPECT_EQ(0, copy.m_lNumStn);
  EXPECT_EQ(nullptr, copy.m_pSysInfs);
  EXPECT_STREQ("", copy.QueryProjectName());

  ZelSysStn a;
  EXPECT_EQ(0, a.m_lStnSerial);
  a = original.m_pSysInfs[0];
  EXPECT_EQ(0, std::memcmp(&a, &original.m_pSysInfs[0], sizeof a));
}

TEST(SysStnInfo, ComputerAndFolderRefuseOverlongPaths) {
  ZelSysStnInfo info;
  const std::string longName(240, 'C');
  // With a computer name of 240 characters the share path, \\computer\P\ETC\SystemRevisionInf.txt,
  // comes to 270. The default folder cannot help, as its path holds the same name; an overlong
  // folder name does fall back to it.
  EXPECT_EQ(-2, info.Load(longName.c_str(), "P"));
  EXPECT_EQ(-2, info.Load(longName.c_str(), nullptr));
}

}  // namespace
