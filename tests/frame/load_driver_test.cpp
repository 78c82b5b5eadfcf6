// The load driver run with a small line handler of the test's own over tiny files, with the
// fault reports compared against golden files. In the golden files "@FILE@" stands for the
// path given to the load and "{code}" for the parse message of that code in the user's
// language (the texts themselves are checked by the message tests).
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "frame/keywords.h"
#include "frame/load_driver.h"
#include "frame/messages.h"
#include "frame/parse_state.h"
#include "frame/reporter.h"
#include "frame/result_codes.h"
#include "frame/tokenizer.h"
#include "frame_test_util.h"

namespace {

using frame_test::TempPath;
using zel_test::DataPath;
using zel_test::ReadBytes;
using zel_test::WriteBytes;

// A file class in miniature. INFO,<version> (version above 5 ends the reading), PROJECT,
// LOG,<rest of line>, STN,<domain 1-64>,<station 1-64> (one record in the temporary table),
// CMNT (runs out of memory); every other keyword is no line type.
class TestClient : public zel::LoadClient {
 public:
  bool eofChecks = true;
  std::vector<int> contents;       // records packed into the "object"
  std::vector<std::string> logs;   // values of the LOG lines, in order
  int liveRecords = 0;             // records made and not yet released
  int lastStnTokens = 0;           // tokens before the end marker on the last STN line

  bool HasEndOfFileChecks() const override { return eofChecks; }
  bool ResetsHeaderCounts() const override { return eofChecks; }
  bool UsesTempTable() const override { return true; }
  void DiscardContents() override { contents.clear(); }

  int32_t ParseTokenBuf(TokenItem* tokens, void** table) override {
    int32_t keyword = 0;
    const int32_t rc = zel::BeginParseTokenBuf(tokens, &keyword);
    if (rc != 0) return rc;
    zel::ParseState& ps = zel::CurrentParseState();
    switch (keyword) {
      case zel::kKwInfo:
        ++ps.m_lInfoCount;
        ps.m_pCurToken = &tokens[1];
        if (tokens[1].m_lKind != zel::kTokNumber) return -4;
        if (tokens[1].m_lValue > 5) return zel::parse::kVersionTooNew;
        return 0;
      case zel::kKwProject:
        ++ps.m_lProjectCount;
        return 0;
      case zel::kKwLog:
        ps.m_pCurToken = &tokens[1];
        if (tokens[1].m_lKind == zel::kTokEnd) return -23;
        logs.push_back(zel::RestOfLine(&tokens[1]));
        return 0;
      case zel::kKwStn:
        return ParseStn(tokens, table);
      case zel::kKwCmnt:
        throw std::bad_alloc();
      default:
        return -5;
    }
  }

  int32_t Pack(void** table) override {
    for (int i = 0; i < zel::kTempTableSize && table[i] != nullptr; ++i)
      contents.push_back(*static_cast<int*>(table[i]));
    return 0;
  }

  void ReleaseRecord(void* record) override {
    delete static_cast<int*>(record);
    --liveRecords;
  }

 private:
  static bool InRange(const TokenItem& t) {
    return t.m_lKind == zel::kTokNumber && t.m_lValue >= 1 && t.m_lValue <= 64;
  }

  int32_t ParseStn(TokenItem* tokens, void** table) {
    zel::ParseState& ps = zel::CurrentParseState();
    ps.m_pCurToken = &tokens[1];
    if (!InRange(tokens[1])) return -6;
    ps.m_pCurToken = &tokens[2];
    if (!InRange(tokens[2])) return -7;
    for (lastStnTokens = 0; tokens[lastStnTokens].m_lKind != zel::kTokEnd; ++lastStnTokens) {
    }
    int slot = 0;
    while (slot < zel::kMaxRecords && table[slot] != nullptr) ++slot;
    if (slot == zel::kMaxRecords) return -2;
    table[slot] = new int(tokens[1].m_lValue * 100 + tokens[2].m_lValue);
    ++liveRecords;
    return 0;
  }
};

// The golden report with its placeholders filled in.
std::string ExpectedReport(const std::string& golden, const std::string& path) {
  std::string text = ReadBytes(DataPath("load/" + golden));
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (text.compare(i, 6, "@FILE@") == 0) {
      out += path;
      i += 6;
    } else if (text[i] == '{') {
      const size_t close = text.find('}', i);
      out += zel::ParseMessage(std::stoi(text.substr(i + 1, close - i - 1)));
      i = close + 1;
    } else {
      out += text[i++];
    }
  }
  return out;
}

struct Outcome {
  int32_t result;
  std::string report;
  std::vector<std::string> logs;
};

Outcome Examine(TestClient& client, const std::string& path) {
  const std::string reportPath = TempPath("report.txt");
  FILE* out = std::fopen(reportPath.c_str(), "wb");
  EXPECT_NE(out, nullptr);
  Outcome o;
  o.result = zel::DriveExamine(client, path.c_str(), out);
  std::fclose(out);
  o.report = ReadBytes(reportPath);
  o.logs = client.logs;
  return o;
}

// The same file written with CR LF line ends.
std::string CrLfCopy(const std::string& fixture) {
  const std::string path = TempPath("crlf_" + fixture);
  WriteBytes(path, zel_test::WithCrLf(ReadBytes(DataPath("load/" + fixture))));
  return path;
}

struct FixtureCase {
  const char* fixture;
  const char* golden;
  int32_t result;
};

const FixtureCase kFixtures[] = {
    {"faults.cfg", "faults.golden", 6},
    {"clean.cfg", "clean.golden", 0},
    {"no_info.cfg", "no_info.golden", 1},        // -34 once, no -43 after it
    {"no_project.cfg", "no_project.golden", 1},
    {"new_version.cfg", "new_version.golden", 1},  // the reading stops: line 2 unseen
};

TEST(LoadDriverTest, ExamineReportsFaultsAsTheGoldenFilesShow) {
  for (const FixtureCase& c : kFixtures) {
    const std::string lfPath = DataPath(std::string("load/") + c.fixture);
    const std::string crlfPath = CrLfCopy(c.fixture);
    for (const std::string& path : {lfPath, crlfPath}) {
      TestClient client;
      const Outcome o = Examine(client, path);
      EXPECT_EQ(o.result, c.result) << path;
      EXPECT_EQ(o.report, ExpectedReport(c.golden, path)) << path;
      EXPECT_TRUE(client.contents.empty()) << "Examine keeps nothing: " << path;
      EXPECT_EQ(client.liveRecords, 0) << path;
    }
  }
}

TEST(LoadDriverTest, LoadKeepsRecordsOnlyWithoutFaults) {
  TestClient clean;
  EXPECT_EQ(zel::DriveLoad(clean, DataPath("load/clean.cfg").c_str()), 0);
  EXPECT_EQ(clean.contents, (std::vector<int>{102, 304}));
  EXPECT_EQ(clean.liveRecords, 0);
  EXPECT_EQ(clean.logs, (std::vector<std::string>{"C:\\logs\\a, b ,c "}));

  TestClient faulty;
  EXPECT_EQ(zel::DriveLoad(faulty, DataPath("load/faults.cfg").c_str()), 6);
  EXPECT_TRUE(faulty.contents.empty());
  EXPECT_EQ(faulty.liveRecords, 0);
}

TEST(LoadDriverTest, CrLfLineEndsLeaveNoCarriageReturnInValues) {
  TestClient client;
  EXPECT_EQ(zel::DriveLoad(client, CrLfCopy("clean.cfg").c_str()), 0);
  EXPECT_EQ(client.logs, (std::vector<std::string>{"C:\\logs\\a, b ,c "}));
  EXPECT_EQ(client.contents, (std::vector<int>{102, 304}));
}

TEST(LoadDriverTest, WithoutEndOfFileChecksAHeaderlessFileIsClean) {
  TestClient client;
  client.eofChecks = false;
  EXPECT_EQ(zel::DriveLoad(client, DataPath("load/no_info.cfg").c_str()), 0);
  EXPECT_EQ(client.contents, (std::vector<int>{102}));
}

TEST(LoadDriverTest, MissingFile) {
  const std::string path = DataPath("load/does_not_exist.cfg");
  TestClient examined;
  const Outcome o = Examine(examined, path);
  EXPECT_EQ(o.result, -4);
  EXPECT_EQ(o.report, "Error : File Can't open. \"" + path + "\"\n");
  TestClient loaded;
  EXPECT_EQ(zel::DriveLoad(loaded, path.c_str()), -4);
}

TEST(LoadDriverTest, LongPathIsCutInTheFileNameField) {
  const std::string path = TempPath(std::string(400, 'p') + ".cfg");
  TestClient client;
  const Outcome o = Examine(client, path);
  EXPECT_EQ(o.result, -4);
  EXPECT_EQ(o.report, "Error : File Can't open. \"" + path + "\"\n");
  const zel::ParseState& ps = zel::CurrentParseState();
  EXPECT_EQ(std::string(ps.m_szFileName), path.substr(0, zel::kPathSize - 1));
}

TEST(LoadDriverTest, UnusableArguments) {
  TestClient client;
  EXPECT_EQ(zel::DriveLoad(client, nullptr), -2);
  EXPECT_EQ(zel::DriveExamine(client, nullptr, stdout), -2);
}

// Runs a generated file with LF and with CR LF line ends; both must give the same outcome.
Outcome ExamineBothWays(const std::string& name, const std::string& lfText) {
  const std::string lfPath = TempPath(name);
  const std::string crlfPath = TempPath("crlf_" + name);
  WriteBytes(lfPath, lfText);
  WriteBytes(crlfPath, zel_test::WithCrLf(lfText));
  TestClient lfClient, crlfClient;
  Outcome lf = Examine(lfClient, lfPath);
  Outcome crlf = Examine(crlfClient, crlfPath);
  EXPECT_EQ(lf.result, crlf.result) << name;
  EXPECT_EQ(lf.logs, crlf.logs) << name;
  // The reports differ only in the file name.
  std::string crlfReport = crlf.report;
  for (size_t at; (at = crlfReport.find(crlfPath)) != std::string::npos;)
    crlfReport.replace(at, crlfPath.size(), lfPath);
  EXPECT_EQ(lf.report, crlfReport) << name;
  return lf;
}

TEST(LoadDriverTest, LongLinesArriveInPiecesOfAtMost2047Characters) {
  const std::string header = "INFO,1\nPROJECT,P\n";
  // 5000 characters: pieces of 2047, 2047 and 906 on lines 3, 4 and 5.
  const Outcome o = ExamineBothWays("long.cfg", header + "LOG," + std::string(4996, 'x') + "\n");
  EXPECT_EQ(o.result, 2);
  EXPECT_EQ(o.logs, (std::vector<std::string>{std::string(2043, 'x')}));
  EXPECT_NE(o.report.find("(4):Error "), std::string::npos);
  EXPECT_NE(o.report.find("\n" + std::string(906, 'x') + "\n^\n"), std::string::npos);
  EXPECT_EQ(o.report.find("(3):Error "), std::string::npos);
}

TEST(LoadDriverTest, PieceBoundariesCountLinesAlikeForBothLineEnds) {
  const std::string header = "INFO,1\nPROJECT,P\n";
  // Line 3 fills a piece with its line end; line 4 needs one more piece for its line end,
  // which arrives as an empty line 5; the fault on the next line is at line 6.
  const std::string text = header + "LOG," + std::string(2042, 'a') + "\n" + "LOG," +
                           std::string(2043, 'b') + "\n" + "STN,1,99\n";
  const Outcome o = ExamineBothWays("boundary.cfg", text);
  EXPECT_EQ(o.result, 1);
  EXPECT_NE(o.report.find("(6):Error "), std::string::npos) << o.report.substr(0, 80);
  EXPECT_EQ(o.logs, (std::vector<std::string>{std::string(2042, 'a'), std::string(2043, 'b')}));
}

TEST(LoadDriverTest, PieceEndingInCarriageReturnDoesNotKeepIt) {
  const std::string text = "INFO,1\nPROJECT,P\nLOG," + std::string(2042, 'c') + "\ryyy\n";
  TestClient client;
  const std::string path = TempPath("cr_piece.cfg");
  WriteBytes(path, text);
  const Outcome o = Examine(client, path);
  EXPECT_EQ(o.result, 1);  // "yyy" is a line of its own without keyword
  ASSERT_EQ(o.logs.size(), 1u);
  EXPECT_EQ(o.logs[0], std::string(2042, 'c'));
}

// Comment lines of exactly `bytes` bytes in all (at least 2), each shorter than a piece.
std::string CommentLines(size_t bytes) {
  std::string text;
  while (bytes > 0) {
    const size_t line = bytes > 2000 ? 1000 : bytes;
    text += "#" + std::string(line - 2, 'p') + "\n";
    bytes -= line;
  }
  return text;
}

// Where CRs and LFs may fall: a lone CR is an ordinary character of the value, an LF or a CR
// LF ends the line, wherever the reading blocks (32768 bytes) and pieces (2047 characters)
// end.
TEST(LoadDriverTest, LoneCarriageReturnsStayInTheValueAndCrLfEndsTheLine) {
  const std::string header = "INFO,1\nPROJECT,P\n";
  // Puts the first character of `line` at byte `at` of the file.
  auto at = [&](size_t at, const std::string& line) {
    return CommentLines(at - header.size()) + line;
  };
  struct CrCase {
    const char* what;
    std::string lines;  // after the header
    std::vector<std::string> logs;
  };
  const CrCase cases[] = {
      {"lone CRs inside", "LOG,a\rb\r\rc\r\n", {"a\rb\r\rc"}},
      {"CR LF across the block end", at(32767 - 6, "LOG,ab\r\nLOG,c\n"), {"ab", "c"}},
      {"CR LF the last two bytes of a block", at(32768 - 8, "LOG,ab\r\nLOG,c\r\n"),
       {"ab", "c"}},
      {"CR LF lines and a blank one between", "LOG,a\r\nLOG,b\r\n\r\nLOG,c\r\n", {"a", "b", "c"}},
      {"lone CR at the block end", at(32767 - 6, "LOG,ab\rq\n"), {"ab\rq"}},
      {"lone CRs across the block end", at(32766 - 6, "LOG,ab\r\r\rq\n"), {"ab\r\r\rq"}},
      {"LF the last byte of a block", at(32768 - 7, "LOG,ab\nLOG,c\n"), {"ab", "c"}},
      {"LF the first byte of a block", at(32768 - 6, "LOG,ab\nLOG,c\n"), {"ab", "c"}},
      {"CR LF across the piece end", "LOG," + std::string(2042, 'r') + "\r\nLOG,b\n",
       {std::string(2042, 'r'), "b"}},
  };
  for (const CrCase& c : cases) {
    TestClient client;
    const std::string path = TempPath("cr_cases.cfg");
    WriteBytes(path, header + c.lines);
    EXPECT_EQ(zel::DriveLoad(client, path.c_str()), 0) << c.what;
    EXPECT_EQ(client.logs, c.logs) << c.what;
  }
}

// A file of lone CRs is read as fast as a file of blanks (both are blank lines): no CR makes
// the reader search the rest of its block again.
TEST(LoadDriverTest, LoneCarriageReturnsCostNoMoreThanBlanks) {
  const size_t size = 40u * 1024 * 1024;
  const std::string crs = TempPath("crs.cfg");
  const std::string blanks = TempPath("blanks.cfg");
  WriteBytes(crs, std::string(size, '\r'));
  WriteBytes(blanks, std::string(size, ' '));
  auto seconds = [](const std::string& path) {
    TestClient client;
    client.eofChecks = false;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(zel::DriveLoad(client, path.c_str()), 0);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  const double blankTime = seconds(blanks);
  const double crTime = seconds(crs);
  EXPECT_LT(crTime, 2 * blankTime + 0.2) << "blanks " << blankTime << " s, CRs " << crTime;
  std::remove(crs.c_str());
  std::remove(blanks.c_str());
}

// After 2^31 - 1 faults the count stays there instead of wrapping round to "no fault".
TEST(LoadDriverTest, FaultCountStopsAtItsLargestValue) {
  zel::ParseState& ps = zel::CurrentParseState();
  ps.m_pfnSink = nullptr;
  ps.m_lResult = INT32_MAX - 1;
  zel::ReportParseError(zel::parse::kNotDecimal);
  zel::ReportParseError(zel::parse::kNotDecimal);
  EXPECT_EQ(ps.m_lResult, INT32_MAX);
  ps.m_lResult = 0;
}

TEST(LoadDriverTest, FieldsPastThe255thAreDroppedWithoutFault) {
  std::string line = "STN,1,2";
  for (int i = 3; i < 300; ++i) line += ",f" + std::to_string(i);
  const Outcome o = ExamineBothWays("wide.cfg", "INFO,1\nPROJECT,P\n" + line + "\n");
  EXPECT_EQ(o.result, 0);
  TestClient client;
  const std::string path = TempPath("wide.cfg");
  EXPECT_EQ(zel::DriveLoad(client, path.c_str()), 0);
  EXPECT_EQ(client.lastStnTokens, 255);
}

TEST(LoadDriverTest, BinaryGarbageNeverCrashes) {
  std::string garbage;
  uint32_t seed = 12345;
  for (int i = 0; i < 70000; ++i) {
    seed = seed * 1103515245u + 12345u;
    garbage += static_cast<char>(seed >> 16);
    if (i % 997 == 0) garbage += std::string("\0,\r\n\x82,STN,", 10);
  }
  const std::string path = TempPath("garbage.cfg");
  WriteBytes(path, garbage);
  TestClient examined;
  EXPECT_GT(Examine(examined, path).result, 0);
  TestClient loaded;
  EXPECT_GT(zel::DriveLoad(loaded, path.c_str()), 0);
  EXPECT_EQ(loaded.liveRecords, 0);
}

TEST(LoadDriverTest, ThreadsLoadAtTheSameTime) {
  int32_t results[2][20] = {};
  auto run = [&results](int which, const char* fixture) {
    for (int i = 0; i < 20; ++i) {
      TestClient client;
      results[which][i] = zel::DriveLoad(client, DataPath(std::string("load/") + fixture).c_str());
    }
  };
  std::thread a(run, 0, "faults.cfg");
  std::thread b(run, 1, "clean.cfg");
  a.join();
  b.join();
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(results[0][i], 6);
    EXPECT_EQ(results[1][i], 0);
  }
}

}  // namespace
