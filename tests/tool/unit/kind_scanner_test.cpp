// The recognition of a file's kind from its bytes, fed in blocks of every size.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "zelcfg_toolkit/files/file_kind.h"

namespace zelcfg_tool {
namespace {

using namespace std::string_literals;  // "...\0..."s keeps its NUL bytes

// content is a std::string so that a case can hold a NUL byte: built with an explicit length of
// 16, the NUL case keeps the CMNT line that a plain literal would lose. what only labels a failed
// check.
struct Case {
  const char* what;
  std::string content;
  FileKind kind;
};

// With n at 200000 the field spans more than 48 blocks of 4096 bytes, so the start and end of its
// line reach the scanner in different calls.
std::string LongField(size_t n) { return std::string(n, 'X'); }

// Comment lines of `n` bytes in all: they give no cue.
std::string CommentLines(size_t n) {
  const std::string line = "# " + LongField(61) + "\n";
  std::string lines;
  while (lines.size() < n) lines += line;
  return lines;
}

// Shift-JIS texts: a plant name, and a comment whose second bytes are a backslash.
const std::string kSjisPlant = "\x83\x76\x83\x89\x83\x93\x83\x67";  // "plant" in katakana
const std::string kSjisRoom = "\x8c\x76\x8a\xed\x8e\xba\x83\x5c\x95\x5c";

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
    {"a keyword must be the whole field", "PROJECTS,P\nTBCX,1\nSTN,1,1,T,46,GROUP_BB\n",
     FileKind::kUnknown},
    {"a very long line is read no further than its head",
     "STN,1,1," + LongField(600) + ",46,GROUP_B\nSTN,A," + LongField(200000) + "\nLOG,1\n",
     FileKind::kTarget},
    {"Shift-JIS texts around the cues",
     "PROJECT," + kSjisPlant + "\r\nCMNT," + kSjisRoom + "\r\n", FileKind::kStations},

    // A NUL byte before the end of the first station list cue's line makes the kind unknown;
    // one after it changes nothing, in the same block or a later one.
    {"a NUL before a station list cue", "PROJECT,P\n\0CMNT,x\n"s, FileKind::kUnknown},
    {"a NUL right after a station list cue", "PROJECT,P\nCMNT,x\n\0\0"s, FileKind::kStations},
    {"a NUL more than a block after a station list cue",
     "CMNT,x\n" + CommentLines(70000) + "\0"s, FileKind::kStations},
    {"a NUL in the line of the cue", "CMNT,x\0\n"s, FileKind::kUnknown},
    {"a NUL in the line of the cue, past its head", "CMNT," + LongField(600) + "\0\n"s,
     FileKind::kUnknown},
    {"a NUL in the last line, of the cue, without line end", "PROJECT,P\nCMNT,x\0"s,
     FileKind::kUnknown},
    {"a NUL after target and station type cues only",
     "STN,FCSB,T046,GROUP_B,SG_ECC\nPROJECT,P\n\0CMNT,x\n"s, FileKind::kUnknown},
    {"a NUL after a CR LF station list cue", "PROJECT,P\r\nCMNT,x\r\n\0"s, FileKind::kStations},
    {"a NUL between the CR and the LF of the cue", "CMNT,x\r\0\n"s, FileKind::kUnknown},
    {"a NUL after a Shift-JIS station list cue",
     "PROJECT," + kSjisPlant + "\r\nCMNT," + kSjisRoom + "\r\n\0"s, FileKind::kStations},
    {"a NUL before a Shift-JIS station list cue",
     "PROJECT," + kSjisPlant + "\r\n\0CMNT,"s + kSjisRoom + "\r\n", FileKind::kUnknown},
};

// Every piece is fed, as standard input is read; a file is read only until Decided, which
// gives the same answer, as the scanner ignores what comes once it is decided.
FileKind ScanInPieces(const std::string& content, size_t piece) {
  KindScanner scanner;
  for (size_t at = 0; at < content.size(); at += piece)
    scanner.Feed(content.data() + at, std::min(piece, content.size() - at));
  return scanner.Finish();
}

// Pieces of every size up to this one, then the tool's blocks of 64 KiB and the whole.
constexpr size_t kEveryPieceUpTo = 1024;
constexpr size_t kToolBlock = 64 * 1024;

TEST(KindScannerTest, TellsTheKindWhateverThePieces) {
  for (const Case& c : kCases) {
    EXPECT_EQ(DetectFileKind(c.content), c.kind) << c.what << ", whole";
    const size_t upTo = std::min(kEveryPieceUpTo, c.content.size());
    for (size_t piece = 1; piece <= upTo; ++piece)
      ASSERT_EQ(ScanInPieces(c.content, piece), c.kind) << c.what << ", pieces of " << piece;
    for (size_t piece : {kToolBlock, c.content.size()})
      EXPECT_EQ(ScanInPieces(c.content, piece), c.kind) << c.what << ", pieces of " << piece;
  }
}

TEST(KindScannerTest, IsDoneAtTheFirstStationListCue) {
  KindScanner scanner;
  const std::string head = "PROJECT,P\nCMNT,x\n";
  scanner.Feed(head.data(), head.size());
  EXPECT_TRUE(scanner.Decided());
  // In the table above a NUL byte turns a target file into kUnknown, so kStations here shows that
  // bytes fed after the decision change nothing.
  const std::string rest("\0\0", 2);  // never read
  scanner.Feed(rest.data(), rest.size());
  EXPECT_EQ(scanner.Finish(), FileKind::kStations);
}

}  // namespace
}  // namespace zelcfg_tool
