// Loading, examining and querying the station type catalogue.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "support/test_files.h"
#include "zelcfg.h"

namespace {

using zel_test::ExpectGolden;
using zel_test::GoldenPath;
using zel_test::ReplaceAll;
using zel_test::TempPath;
using zel_test::WriteBytes;

// Runs `write` with a scratch stream and gives back what it wrote.
template <typename Writer>
std::string Capture(const std::string& name, Writer write) {
  // The path lies in this process's own scratch folder, so programs running at once cannot
  // overwrite each other's captures.
  return zel_test::CaptureStream(TempPath(name), write);
}

// Asks the library itself which language it speaks, by comparing its text for error -4.
bool EnglishMessages() { return std::strcmp(ZelErrMsg(-4), "File Open failed.") == 0; }

// EXPECT is used because gtest's ASSERT macros cannot leave a function that returns a value. A
// failed Enum therefore still returns, with a null pointer, so callers that dereference the result
// at once must pass an index known to exist.
ZelStnType* At(ZelStnTypeInfo& info, uint32_t index) {
  ZelStnType* type = nullptr;
  EXPECT_EQ(0, info.Enum(index, &type)) << index;
  return type;
}

// A file of `lines` good STN lines.
std::string ManyTypes(int lines) {
  std::string text;
  // The names run from T0 upwards and stay within the 8 characters a record stores, so each
  // remains distinct.
  for (int i = 0; i < lines; ++i)
    text += "STN,T" + std::to_string(i) + ",ZEL_STNTYPE_T001,GROUP_B,SG_NNN,SG_NNN,SG_NNN,"
            "SG_NNN,FCS,DUAL_R\n";
  return text;
}

TEST(StnTypeInfo, LoadsEveryLineIntoItsRecord) {
  ZelStnTypeInfo info;
  ASSERT_EQ(0, info.Load(GoldenPath("types.cfg").c_str()));
  ASSERT_EQ(6, info.QueryNumStn());
  struct Expected {
    const char* name;
    uint16_t id, group, subGroup;
    uint32_t flags;
  } expected[] = {
      {"FCS01", 12, 2, 0x01, 0x48000000},
      {"his01", 112, 4, 0x24, 0x10000000},       // keywords in any case, blanks around fields
      {"ANYKIND1", 143, 0xFFFF, 0xFFFF, 0x1C000000},   // GROUP_X admits HIS with DUAL
      {"LONGNAME", 0, 6, 0x3F, 0x24000000},     // name cut to 8, unknown designation, 6 sub-groups
      {"FCS01", 1, 0, 0x02, 0x8C000000},
      {"ICS1", 66, 14, 0, 0x80000000},
  };
  for (uint32_t i = 0; i < 6; ++i) {
    ZelStnType* type = At(info, i);
    // Stops the test before the checks below would dereference a null record.
    ASSERT_NE(nullptr, type);
    EXPECT_STREQ(expected[i].name, type->m_szStnType) << i;
    EXPECT_EQ(expected[i].id, type->m_wStnTypeId) << i;
    EXPECT_EQ(expected[i].group, type->m_wGroup) << i;
    EXPECT_EQ(expected[i].subGroup, type->m_wSubGroup) << i;
    EXPECT_EQ(expected[i].flags, type->m_dwFlags) << i;
    EXPECT_EQ(0, std::memcmp(type->m_szDummy1, "\0\0\0", 3)) << i;
  }
}

// Both dumps go into one stream, so the golden file holds them in this order, one after the other.
TEST(StnTypeInfo, DumpsMatchGolden) {
  ZelStnTypeInfo info;
  ASSERT_EQ(0, info.Load(GoldenPath("types.cfg").c_str()));
  ExpectGolden("types.dump", Capture("types.dump", [&](FILE* out) {
                 info.DbgDump(out);
                 info.DbgDumpStnTypes(out);
               }));
}

// A positive result counts the faulty lines, while negative results are error codes. The object
// holds no array afterwards, hence -3 from Enum.
TEST(StnTypeInfo, ExamineReportsEveryFaultyLine) {
  if (!EnglishMessages()) GTEST_SKIP() << "the golden report holds the English messages";
  const std::string path = GoldenPath("faulty.cfg");
  ZelStnTypeInfo info;
  int32_t result = 0;
  std::string report = Capture("faulty.report", [&](FILE* out) {
    result = info.Examine(path.c_str(), out);
  });
  EXPECT_EQ(13, result);
  // The report quotes the path it was given, which depends on where the test data lies, so the
  // golden file carries a fixed mark in its place.
  ReplaceAll(report, path, "@FILE@");
  ExpectGolden("faulty.report", report);
  ZelStnType* type = nullptr;
  EXPECT_EQ(-3, info.Enum(0, &type));
}

TEST(StnTypeInfo, AnyFaultyLineLeavesTheCatalogueEmpty) {
  const std::string path = TempPath("three_faults.cfg");
  // Two good lines, two short STN lines, a good one and a short INFO line give 3 faults. The count
  // shows that reading goes on after the first fault, and the good lines around them are not kept
  // either.
  WriteBytes(path, ManyTypes(2) + "STN,X\nSTN,Y\n" + ManyTypes(1) + "INFO,1\n");
  ZelStnTypeInfo info;
  ASSERT_EQ(0, info.Load(GoldenPath("types.cfg").c_str()));
  EXPECT_EQ(3, info.Load(path.c_str()));
  EXPECT_EQ(0, info.QueryNumStn());
  ZelStnType* type = nullptr;
  EXPECT_EQ(-3, info.Enum(0, &type));
}

// Examine only checks: even a correct file leaves the object empty.
TEST(StnTypeInfo, ExamineOfAGoodFileReportsNothingAndKeepsNothing) {
  ZelStnTypeInfo info;
  // Starts at a value the test does not expect, so the 0 checked below must have come from
  // Examine.
  int32_t result = -99;
  std::string report = Capture("good.report", [&](FILE* out) {
    result = info.Examine(GoldenPath("types.cfg").c_str(), out);
  });
  EXPECT_EQ(0, result);
  EXPECT_EQ("", report);
  ZelStnType* type = nullptr;
  EXPECT_EQ(-3, info.Enum(0, &type));
}

TEST(StnTypeInfo, MissingFile) {
  const std::string path = TempPath("no_such_file.cfg");
  ZelStnTypeInfo info;
  // Six types are loaded first, so the zero count further down shows that they were dropped, not
  // that the object had been empty all along.
  ASSERT_EQ(0, info.Load(GoldenPath("types.cfg").c_str()));
  int32_t result = 0;
  std::string report = Capture("missing.report", [&](FILE* out) {
    result = info.Examine(path.c_str(), out);
  });
  EXPECT_EQ(-4, result);
  EXPECT_EQ("Error : File Can't open. \"" + path + "\"\n", report);
  EXPECT_EQ(-4, info.Load(path.c_str()));
  EXPECT_EQ(0, info.QueryNumStn());
  EXPECT_EQ(-2, info.Load(nullptr));
  EXPECT_EQ(-2, info.Examine(nullptr, nullptr));
}

// The temporary table holds 4095 types; every further STN line is a fault of its own.
TEST(StnTypeInfo, MoreThan4095TypesAreFaults) {
  const std::string path = TempPath("many.cfg");
  WriteBytes(path, ManyTypes(4095));
  ZelStnTypeInfo info;
  ASSERT_EQ(0, info.Load(path.c_str()));
  EXPECT_EQ(4095, info.QueryNumStn());
  // Indexes start at 0, so the last of 4095 types is number 4094 and bears the name T4094.
  EXPECT_STREQ("T4094", At(info, 4094)->m_szStnType);
  // 4097 lines are two more than the table holds, which gives 2 faults, and as with other faults
  // none of the 4095 that fitted is kept.
  WriteBytes(path, ManyTypes(4097));
  EXPECT_EQ(2, info.Load(path.c_str()));
  EXPECT_EQ(0, info.QueryNumStn());
}

// Enum answers -3 when no array exists, -6 when there is one but the index lies outside it, and -2
// when there is nowhere to put the result.
TEST(StnTypeInfo, EnumTellsNoArrayFromAnEmptyOne) {
  ZelStnTypeInfo info;
  // Any non-null value will do here: it is never dereferenced, and it lets the null check below
  // prove that a failing Enum clears the pointer.
  ZelStnType* type = reinterpret_cast<ZelStnType*>(&info);
  EXPECT_EQ(-3, info.Enum(0, &type));
  EXPECT_EQ(nullptr, type);
  EXPECT_EQ(-2, info.Enum(0, nullptr));
  EXPECT_EQ(nullptr, info.m_pStnTypes);   // callers may read the fields directly

  const std::string path = TempPath("comments_only.cfg");
  // A comment, an empty line and a line of blanks are all skipped without fault, so the load
  // succeeds with 0 types and still leaves an array behind.
  WriteBytes(path, "# nothing but comments\n\n   \t\n");
  ASSERT_EQ(0, info.Load(path.c_str()));
  EXPECT_EQ(0, info.m_lNumStn);
  EXPECT_NE(nullptr, info.m_pStnTypes);
  EXPECT_EQ(-6, info.Enum(0, &type));

  ASSERT_EQ(0, info.Load(GoldenPath("types.cfg").c_str()));
  EXPECT_EQ(-6, info.Enum(6, &type));
  // As a signed number this index is -1, which a lone test against the count of 6 would let
  // through.
  EXPECT_EQ(-6, info.Enum(0xFFFFFFFFu, &type));   // negative as a signed index
  EXPECT_EQ(nullptr, type);
}

TEST(StnTypeInfo, FindMatchesTheStoredNameWithoutRegardToCase) {
  ZelStnTypeInfo info;
  EXPECT_EQ(nullptr, info.Find("FCS01"));
  ASSERT_EQ(0, info.Load(GoldenPath("types.cfg").c_str()));
  // Compares addresses, not names: the file holds FCS01 at index 0 and again at index 4, and only
  // the address tells which was found.
  EXPECT_EQ(At(info, 0), info.Find("fcs01"));   // the first of two equal names
  EXPECT_EQ(At(info, 3), info.Find("longname"));
  // The argument is not cut to 8 characters before comparing, so the full name from the file no
  // longer finds its record.
  EXPECT_EQ(nullptr, info.Find("LONGNAME10"));   // only 8 characters were stored
  EXPECT_EQ(nullptr, info.Find("FCS0"));
  EXPECT_EQ(nullptr, info.Find(nullptr));
}

TEST(StnTypeInfo, CopiesAreDeepAndAnEmptySourceLeavesNoArray) {
  ZelStnTypeInfo original;
  ASSERT_EQ(0, original.Load(GoldenPath("types.cfg").c_str()));
  ZelStnTypeInfo copy(original);
  ASSERT_EQ(6, copy.QueryNumStn());
  EXPECT_NE(At(original, 2), At(copy, 2));
  EXPECT_STREQ("ANYKIND1", At(copy, 2)->m_szStnType);
  // Changing the original after the copy was made shows that the two share no records: the copy
  // keeps 0xFFFF.
  At(original, 2)->m_wGroup = 7;
  EXPECT_EQ(0xFFFF, At(copy, 2)->m_wGroup);

  ZelStnTypeInfo assigned;
  assigned = copy;
  EXPECT_EQ(6, assigned.QueryNumStn());
  // An assignment that released its own array before copying would lose the six types here.
  assigned = assigned;   // self-assignment keeps the contents
  EXPECT_EQ(6, assigned.QueryNumStn());
  ZelStnTypeInfo exported;
  copy.Export(&exported);
  EXPECT_EQ(6, exported.QueryNumStn());

  const ZelStnTypeInfo empty;
  // The target held six types, so -3 rather than -6 below shows that its array went away and was
  // not merely emptied.
  assigned = empty;
  EXPECT_EQ(0, assigned.QueryNumStn());
  ZelStnType* type = nullptr;
  EXPECT_EQ(-3, assigned.Enum(0, &type));
}

TEST(StnType, RecordCopies) {
  ZelStnType a;
  EXPECT_EQ(0, a.m_wGroup);
  EXPECT_STREQ("", a.m_szStnType);
  std::strcpy(a.m_szStnType, "ABC");
  a.m_dwFlags = 0x48000000;
  ZelStnType b;
  a.Export(&b);
  EXPECT_STREQ("ABC", b.m_szStnType);
  EXPECT_EQ(0x48000000u, b.m_dwFlags);
  ZelStnType c;
  c = b;
  // Compares whole records byte by byte, so fields not named in this test must be copied too.
  EXPECT_EQ(0, std::memcmp(&b, &c, sizeof b));
  a.DbgDump(nullptr);   // a null stream is ignored
}

}  // namespace
