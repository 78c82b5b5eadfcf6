// The recognition of a file's kind from its bytes, fed in blocks of every size.
#include <gtest/gtest.h>

#include <string>

#include "zelcfg_toolkit/files/file_kind.h"

namespace zelcfg_tool {
namespace {

struct Case {
  const char* what;
  std::string content;
  FileKind kind;
};

std::string LongField(size_t n) { return std::string(n, 'X'); }

const Case kCases[] = {
    {"target header lines", "INFO,5,2004,3,1,15,9,30,0,0\r\nPROJECT,PLANT1\r\n", FileKind::kTarget},
    {"target STN line, group in the sixth field",
     "STN,1,1,TYPE1,46,group_b,SG_NNN,SG_BUS,SG_CPU,SG_NNN,FCS,DUAL_R\n", FileKind::kTarget},
    {"station type STN line, group in the fourth field",
     "STN,FCSB,ZEL_STNTYPE_T046, GROUP_B ,SG_ECC,SG_BUS,SG_CPU,SG_SMT,FCS,SINGLE\n",
     FileKind::kTypes},
    {"station list INFO line of twenty fields",
     "INFO,5,0,north,2003,6,4,5,14,7,9,45,2003,6,4,5,14,7,9,45\n", FileKind::kStations},
    {"a station list cue wins over target cues before it",
     "PROJECT,P\nTBC,1,1,RIO1_1,FAN_D1\nSTN,A,PC,ETH,enable,0,0,1,1\n", FileKind::kStations},
    {"a target cue wins over a station type cue",
     "STN,FCSB,T046,GROUP_B,SG_ECC\nSTNI,0,1,1,A,B,C,D,E,F\n", FileKind::kTarget},
    {"comments and blank lines give no cue", "# STN,A,PC,ETH,ENABLE\n  \t\n  # CMNT\n",
     FileKind::kUnknown},
    {"CR alone ends no line, as the library reads lines", "PROJECT,P\rCMNT,x\r",
     FileKind::kTarget},
    {"a last line without line end", "\n\nCMNT,x", FileKind::kStations},
    {"a NUL byte", std::string("PROJECT,P\n\0CMNT\n", 16), FileKind::kUnknown},
    {"a keyword must be the whole field", "PROJECTS,P\nTBCX,1\nSTN,1,1,T,46,GROUP_BB\n",
     FileKind::kUnknown},
    {"a very long line is read no further than its head",
     "STN,1,1," + LongField(600) + ",46,GROUP_B\nSTN,A," + LongField(200000) + "\nLOG,1\n",
     FileKind::kTarget},
};

FileKind ScanInBlocks(const std::string& content, size_t block) {
  KindScanner scanner;
  for (size_t at = 0; at < content.size() && !scanner.Decided(); at += block)
    scanner.Feed(content.data() + at, std::min(block, content.size() - at));
  return scanner.Finish();
}

TEST(KindScannerTest, TellsTheKindWhateverTheBlocks) {
  for (const Case& c : kCases) {
    for (size_t block : {size_t{1}, size_t{2}, size_t{7}, size_t{64}, size_t{4096}, c.content.size() + 1}) {
      if (block == 0) continue;
      EXPECT_EQ(ScanInBlocks(c.content, block), c.kind) << c.what << ", blocks of " << block;
    }
  }
}

TEST(KindScannerTest, IsDoneAtTheFirstStationListCue) {
  KindScanner scanner;
  const std::string head = "PROJECT,P\nCMNT,x\n";
  scanner.Feed(head.data(), head.size());
  EXPECT_TRUE(scanner.Decided());
  const std::string rest("\0\0", 2);  // never read
  scanner.Feed(rest.data(), rest.size());
  EXPECT_EQ(scanner.Finish(), FileKind::kStations);
}

}  // namespace
}  // namespace zelcfg_tool
