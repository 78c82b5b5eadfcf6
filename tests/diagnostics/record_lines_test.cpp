// LoadWithLines of the four readers: every line that gave a record, with its station, in the
// order of the file; lines with faults, comments and ignored lines give none, and the load
// itself is Load's.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_files.h"
#include "zelcfg.h"

namespace {

// Texts written to a temporary file are loaded by each of the four readers with a callback, and
// the lines the callback reports are compared as strings. LinesOf() writes the text, starts the
// load and hands back what Collect() gathered, while the reader stays with the test so that its
// contents can be checked afterwards.
void ZEL_STDCALL Collect(const ZELRECORDLINE* line, void* context) {
  // The form is "line keyword domain/station #record", as in "7 STN 2/7 #1". The context must be
  // the vector that LinesOf passes. The keyword is copied into the string, so nothing here depends
  // on how long the reader's pointer stays valid.
  static_cast<std::vector<std::string>*>(context)->push_back(
      std::to_string(line->lLine) + " " + line->pszKeyword + " " +
      std::to_string(line->lDomainNo) + "/" + std::to_string(line->lStnNo) + " #" +
      std::to_string(line->lRecord));
}

// Works with any reader that has LoadWithLines. The result goes out through `result`, and lines
// gathered before a failure are still returned.
template <typename Reader>
std::vector<std::string> LinesOf(Reader& reader, const std::string& text, int32_t* result) {
  // LoadWithLines takes a path, so the text has to be on disk first. All tests use the same file
  // name.
  const std::string path = zel_test::TempPath("record_lines.cfg");
  zel_test::WriteBytes(path, text);
  std::vector<std::string> lines;
  *result = reader.LoadWithLines(path.c_str(), Collect, &lines);
  return lines;
}

const char kStnA[] = "46,GROUP_A,SG_NNN,SG_BUS,SG_CPU,SG_NNN,SG_NNN,SG_NNN,FCS,SINGLE_R,BUS,CPU";

TEST(RecordLinesTest, TargetFile) {
  ZelTgtStnInfo file;
  int32_t result = 0;
  const std::vector<std::string> lines = LinesOf(
      file,
      std::string("INFO,5,2004,3,1,15,9,30,0,0\n# comment\nPROJECT,PLANT1\n") +
          "STN,1,2,FCSA0," + kStnA + "\nTBC,1,2,HKU0,FAN_N1\n"
          "STNI,102,1,2,FCS2,FCSA0,ETH2,10.0.1.2,CTL2,10.1.1.2\n"
          "STN,2,7,FCSA0," + kStnA + "\n",
      &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(file.m_lNumStn, 2);
  EXPECT_EQ(lines, (std::vector<std::string>{"1 INFO 0/0 #0", "3 PROJECT 0/0 #0",
                                             "4 STN 1/2 #0", "5 TBC 1/2 #0", "6 STNI 1/2 #0",
                                             "7 STN 2/7 #1"}));
}

TEST(RecordLinesTest, StationListGivesTheLinesOfTheFileNotOfItsOrder) {
  ZelStnInfo list;
  int32_t result = 0;
  const std::vector<std::string> lines = LinesOf(
      list,
      std::string("INFO,5,0,plant,2004,3,1,15,9,30,0,0,2004,3,1,15,9,30,0,0\nPROJECT,P\n") +
          "STN,B,PCB,ETHB,ENABLE,0,0,1,2,FCSA0," + kStnA + "\nLOG,1,2,D:\\LOGS\n" +
          "STN,A,PCA,ETHA,DISABLE,1,2,1,1,FCSA0," + kStnA + "\n",
      &result);
  EXPECT_EQ(result, 0);
  // Station 1/2 comes before 1/1 in the text, and the numbers follow the text: #0 for 1/2 and its
  // LOG line, #1 for 1/1.
  EXPECT_EQ(lines, (std::vector<std::string>{"1 INFO 0/0 #0", "2 PROJECT 0/0 #0",
                                             "3 STN 1/2 #0", "4 LOG 1/2 #0", "5 STN 1/1 #1"}));
}

TEST(RecordLinesTest, StationTypesSkipAFaultyLine) {
  ZelStnTypeInfo types;
  int32_t result = 0;
  const std::vector<std::string> lines = LinesOf(
      types,
      "STN,FCS01,ZEL_STNTYPE_T012,GROUP_B,SG_ECC,SG_NNN,SG_NNN,SG_NNN,FCS,DUAL_R\n"
      "STN,BAD,ZEL_STNTYPE_T012,GRUOP_B,SG_ECC,SG_NNN,SG_NNN,SG_NNN,FCS,DUAL_R\n"
      "STN,HIS01,ZEL_STNTYPE_T112,GROUP_D,SG_CPU,SG_MEM,SG_NNN,SG_NNN,HIS,SINGLE\n",
      &result);
  EXPECT_EQ(result, 1);  // the faulty line: the catalogue is empty, as Load leaves it
  EXPECT_EQ(lines, (std::vector<std::string>{"1 STN 0/0 #0", "3 STN 0/0 #1"}));
}

TEST(RecordLinesTest, SystemRevision) {
  ZelSysStnInfo revision;
  int32_t result = 0;
  const std::vector<std::string> lines = LinesOf(
      revision,
      "# A system revision file\nPJTN,1,\"PROJ-A\"\n"
      "STNI,1,1,1,FCS0101,AFF10D,fcs0101e,10.1.2.3,fcs0101x,172.16.1.1\n"
      "Any other line\nSTNI,bad\n"
      "STNI,2,1,5,\x83|\x83\x93\x83v1,PC,his0105e,10.1.2.5,his0105x,172.16.1.5\n",
      &result);
  // In this file a line of another kind and the short "STNI,bad" are passed over without counting
  // as faults, so the result stays 0.
  EXPECT_EQ(result, 0);
  // Stops the test here if the count is wrong, since the next line reads the second element.
  ASSERT_EQ(revision.m_lNumStn, 2);
  // Some second bytes of this name are the ASCII characters | and v; the name must come through
  // byte for byte.
  EXPECT_STREQ(revision.m_pSysInfs[1].m_szStnName, "\x83|\x83\x93\x83v1");
  EXPECT_EQ(lines, (std::vector<std::string>{"2 PJTN 0/0 #0", "3 STNI 1/1 #0",
                                             "6 STNI 1/5 #1"}));
}

}  // namespace
