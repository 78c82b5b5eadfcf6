// Hostile text in every text field: format directives, quotes, commas where a value may hold
// them, bytes 0x80 to 0xFF, embedded NUL bytes, lines at the 2047-character limit and lines
// of more than 255 fields. Loads, saves, dumps, fault reports and comparison reports must
// keep such texts byte for byte and never crash.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "reliability/reliability_util.h"
#include "zelcfg.h"

namespace {

using reliability::CapturedStream;
using reliability::Lines;
using reliability::ReadFile;
using reliability::WriteFile;

// One set of hostile texts, each fitting the field it goes into.
struct Payload {
  const char* name;
  std::string short8;   // fields of 8 characters: project, station type, station name
  std::string field15;  // fields of 15 characters: host names, addresses, computer name
  std::string rest;     // values that run to the end of the line (commas allowed)
};

const std::vector<Payload>& Payloads() {
  static const std::vector<Payload> payloads = {
      {"format directives", "%s%n%x", "%s%n%x%n%s%p%d", "%s%n%x,%s%n%x,%99999s%n"},
      {"quotes", "\"q'\"", "\"quoted\" 'x'", "\"a,b\",'c,d',\"\""},
      {"high bytes", "\x80\x81\xfe\xff", "\x80\x9f\xa0\xe0\xef\xf0\xff",
       "\x82\xa0,\xff\xfe,\x80\x8e\x9a"},
      {"mixed", "%\xff\"%n", "#%s\x80\"%n'\xfe", "#,%n,\xff\"%s\",'%x'"},
  };
  return payloads;
}

// A target station file with the payload in every text, as Save writes it (less the INFO
// line, which carries the time of saving).
std::vector<std::string> TargetBody(const Payload& p) {
  return {
      "LOG," + p.rest,
      "REMOTE," + p.rest,
      "PROJECT," + p.short8,
      "STN,1,1," + p.short8 + ",46,GROUP_B,SG_ECC,SG_NNN,SG_NNN,SG_NNN,SG_NNN,SG_NNN,FCS,DUAL_R",
      "STNI,5,1,1," + p.short8 + "," + p.short8 + "," + p.field15 + "," + p.field15 + "," +
          p.field15 + "," + p.field15,
  };
}

std::string Joined(const std::string& first, const std::vector<std::string>& lines) {
  std::string text = first + "\n";
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::vector<std::string> WithoutFirst(std::vector<std::string> lines) {
  if (!lines.empty()) lines.erase(lines.begin());
  return lines;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(HostileText, TargetStationFileKeepsEveryTextThroughLoadSaveDumpAndCompare) {
  for (const Payload& p : Payloads()) {
    SCOPED_TRACE(p.name);
    const std::vector<std::string> body = TargetBody(p);
    WriteFile("hostile_target.cfg", Joined("INFO,5,2004,3,1,15,9,30,0,0", body));

    ZelTgtStnInfo info;
    ASSERT_EQ(0, info.Load("hostile_target.cfg"));
    EXPECT_EQ(p.rest, info.m_szPath);
    EXPECT_EQ(p.rest, info.m_szRemote);
    EXPECT_EQ(p.short8, info.m_szProjectName);
    ASSERT_EQ(1, info.m_lNumStn);
    const ZelTgtStn& stn = info.m_pTgtStns[0];
    EXPECT_EQ(p.short8, stn.StnType());
    EXPECT_EQ(p.short8, stn.StnName());
    EXPECT_EQ(p.field15, stn.EtherHostName());

    ASSERT_EQ(0, info.Save("hostile_saved.cfg", nullptr));
    EXPECT_EQ(body, WithoutFirst(Lines(ReadFile("hostile_saved.cfg"))));
    ZelTgtStnInfo again;
    ASSERT_EQ(0, again.Load("hostile_saved.cfg"));
    EXPECT_EQ(0, memcmp(&stn, &again.m_pTgtStns[0], sizeof stn));

    CapturedStream dump;
    info.DbgDump(dump.get());
    ZelTgtStn* const list[] = {&info.m_pTgtStns[0], nullptr};
    ZelADbgDumpTgtStns(list, dump.get());
    EXPECT_TRUE(Contains(dump.Text(), "\"" + p.rest + "\"")) << dump.Text();
    EXPECT_TRUE(Contains(dump.Text(), p.field15)) << dump.Text();

    // The remote side differs in its station name and host names, so that the report shows
    // the texts of both sides.
    std::vector<std::string> remoteBody = body;
    remoteBody[4] = "STNI,5,1,1,OTHER,T,OTHER,1.1.1.1,OTHER,2.2.2.2";
    WriteFile("hostile_remote.cfg", Joined("INFO,5,2004,3,1,15,9,30,0,0", remoteBody));
    int32_t verdict = 7;
    ASSERT_EQ(0, ZelCompareTgtStnInfo("hostile.report", "hostile_target.cfg",
                                      "hostile_remote.cfg", &verdict));
    EXPECT_EQ(0, verdict);
    const std::string report = ReadFile("hostile.report");
    EXPECT_TRUE(Contains(report, "\"" + p.short8 + "\"")) << report;
    EXPECT_TRUE(Contains(report, p.field15)) << report;
    EXPECT_TRUE(Contains(report, p.rest)) << report;
  }
}

TEST(HostileText, StationListKeepsEveryTextThroughLoadSaveAndDump) {
  for (const Payload& p : Payloads()) {
    SCOPED_TRACE(p.name);
    // The INFO text is a single field: it holds no comma.
    const std::string infoText = p.field15;
    const std::vector<std::string> body = {
        "CMNT," + p.rest,
        "PROJECT," + p.short8,
        "STN," + p.short8 + "," + p.field15 + "," + p.field15 +
            ",DISABLE,0,0,1,1," + p.short8 +
            ",46,GROUP_B,SG_ECC,SG_NNN,SG_NNN,SG_NNN,SG_NNN,SG_NNN,FCS,DUAL_R",
        "STNI,0,1,1," + p.short8 + "," + p.short8 + "," + p.field15 + "," + p.field15 + "," +
            p.field15 + "," + p.field15,
        "LOG,1,1," + p.rest,
        "REMOTE,1,1," + p.rest,
    };
    const std::string times = "2003,6,4,5,14,7,9,45,2003,6,4,5,14,7,9,45";
    WriteFile("hostile_list.cfg", Joined("INFO,5,0," + infoText + "," + times, body));

    ZelStnInfo list;
    ASSERT_EQ(0, list.Load("hostile_list.cfg"));
    EXPECT_EQ(infoText, list.m_szInfoText);
    ASSERT_NE(nullptr, list.QueryCmnt());
    EXPECT_EQ(p.rest, list.QueryCmnt());
    ZelStn* stn = list.FindStn(1, 1);
    ASSERT_NE(nullptr, stn);
    EXPECT_EQ(p.field15, stn->m_szComputerName);
    EXPECT_EQ(p.rest, stn->m_Remote);
    ASSERT_NE(nullptr, stn->QueryLogPath());
    EXPECT_EQ(p.rest, stn->QueryLogPath());

    ASSERT_EQ(0, list.Save("hostile_list_saved.cfg"));
    const std::vector<std::string> saved = Lines(ReadFile("hostile_list_saved.cfg"));
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(0u, saved[0].find("INFO,5,0," + infoText + ",")) << saved[0];
    EXPECT_EQ(body, WithoutFirst(saved));

    CapturedStream dump;
    list.m_StnSlot.DbgDump(dump.get());
    EXPECT_TRUE(Contains(dump.Text(), p.field15)) << dump.Text();
    EXPECT_TRUE(Contains(dump.Text(), p.rest)) << dump.Text();
  }
}

// The fault report echoes the line as read, byte for byte, with the caret under the field.
TEST(HostileText, FaultReportEchoesHostileLinesExactly) {
  for (const Payload& p : Payloads()) {
    SCOPED_TRACE(p.name);
    const std::string bad = "STN,1,99," + p.short8 + "," + p.rest;
    WriteFile("hostile_faulty.cfg", "INFO,5\nPROJECT,P\n" + bad + "\n");
    CapturedStream out;
    ZelTgtStnInfo info;
    EXPECT_EQ(1, info.Examine("hostile_faulty.cfg", out.get()));
    const std::vector<std::string> lines = Lines(out.Text());
    ASSERT_EQ(3u, lines.size()) << out.Text();
    EXPECT_EQ("\"hostile_faulty.cfg\"(3):Error Invalid Station Number.", lines[0]);
    EXPECT_EQ(bad, lines[1]);
    EXPECT_EQ("------^", lines[2]);
  }
  // A line that begins with a byte of 0x80 or more is not skipped as blank: it has no keyword.
  WriteFile("hostile_high.cfg", "INFO,5\nPROJECT,P\n\xa0STN\n");
  CapturedStream out;
  ZelTgtStnInfo info;
  EXPECT_EQ(1, info.Examine("hostile_high.cfg", out.get()));
  EXPECT_EQ((std::vector<std::string>{"\"hostile_high.cfg\"(3):Error Wrong Keyword.",
                                      "\xa0STN", "^"}),
            Lines(out.Text()));
}

// A NUL byte ends the text of its line; the line still counts as one line.
TEST(HostileText, EmbeddedNulEndsTheValueButNotTheLine) {
  const std::string text = std::string("INFO,5\nPROJECT,P\nREMOTE,abc\0def,ghi\n", 37) +
                           std::string("LOG,x\0\nSTN,1,99\n", 16);
  WriteFile("hostile_nul.cfg", text);
  CapturedStream out;
  ZelTgtStnInfo examined;
  EXPECT_EQ(1, examined.Examine("hostile_nul.cfg", out.get()));
  EXPECT_TRUE(Contains(out.Text(), "\"hostile_nul.cfg\"(5):Error ")) << out.Text();

  WriteFile("hostile_nul_ok.cfg", std::string("INFO,5\nPROJECT,P\0Q\nREMOTE,abc\0def\n", 34));
  ZelTgtStnInfo info;
  ASSERT_EQ(0, info.Load("hostile_nul_ok.cfg"));
  EXPECT_STREQ("abc", info.m_szRemote);
  EXPECT_STREQ("P", info.m_szProjectName);
  ASSERT_EQ(0, info.Save("hostile_nul_saved.cfg", nullptr));
  EXPECT_EQ((std::vector<std::string>{"REMOTE,abc", "PROJECT,P"}),
            WithoutFirst(Lines(ReadFile("hostile_nul_saved.cfg"))));
}

// Lines at the limit: 2046 and 2047 characters are read whole, a longer one arrives in
// pieces of 2047 characters, each a line of its own. A line of exactly 2047 characters leaves
// its line end to be read as an empty line, which counts.
TEST(HostileText, LinesAtTheLengthLimit) {
  struct Case {
    size_t length;       // characters of the long line, without its line end
    int32_t faults;      // faults of the file
    int nextLineNumber;  // line number reported for the faulty line after it
  };
  const Case cases[] = {{2046, 2, 4}, {2047, 2, 5}, {2048, 3, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE("line of " + std::to_string(c.length));
    // The long line is itself faulty (station 99), padded with a text field.
    std::string longLine = "STN,1,99,";
    longLine += std::string(c.length - longLine.size(), '%');
    WriteFile("hostile_long.cfg", "INFO,5\nPROJECT,P\n" + longLine + "\nSTN,1,98\n");
    CapturedStream out;
    ZelTgtStnInfo info;
    EXPECT_EQ(c.faults, info.Examine("hostile_long.cfg", out.get()));
    const std::vector<std::string> lines = Lines(out.Text());
    ASSERT_GE(lines.size(), 6u) << out.Text();
    EXPECT_EQ("\"hostile_long.cfg\"(3):Error Invalid Station Number.", lines[0]);
    EXPECT_EQ(longLine.substr(0, 2047), lines[1]);
    EXPECT_EQ("------^", lines[2]);
    if (c.length > 2047) {
      // The rest of the line: one "%" without keyword.
      EXPECT_EQ("\"hostile_long.cfg\"(4):Error Wrong Keyword.", lines[3]);
      EXPECT_EQ("%", lines[4]);
    }
    EXPECT_EQ("\"hostile_long.cfg\"(" + std::to_string(c.nextLineNumber) +
                  "):Error Invalid Station Number.",
              lines[lines.size() - 3]);
  }
  // A value running to the end of a long line is cut to its field, whole characters only.
  const std::string log = "LOG," + std::string(2043, 'L');
  WriteFile("hostile_long_log.cfg", "INFO,5\nPROJECT,P\n" + log + "\n");
  ZelTgtStnInfo info;
  ASSERT_EQ(0, info.Load("hostile_long_log.cfg"));
  EXPECT_EQ(std::string(259, 'L'), info.m_szPath);
}

// Fields after the 255th are dropped without a fault; the 255th is still read.
TEST(HostileText, LinesOfManyFields) {
  struct Case {
    int fields;
    int32_t faults;  // the last field is no element: a fault only when it is read
  };
  const Case cases[] = {{254, 1}, {255, 1}, {256, 0}, {300, 0}};
  const std::string head =
      "STN,1,1,T,46,GROUP_B,SG_ECC,SG_BUS,SG_CPU,SG_SMT,SG_NNN,SG_NNN,FCS,DUAL_R";
  const int headFields = 14;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fields) + " fields");
    std::string line = head;
    for (int i = headFields; i < c.fields - 1; ++i) line += ",CPU";
    line += ",%s%n\xff";
    WriteFile("hostile_wide.cfg", "INFO,5\nPROJECT,P\n" + line + "\n");
    CapturedStream out;
    ZelTgtStnInfo examined;
    EXPECT_EQ(c.faults, examined.Examine("hostile_wide.cfg", out.get()));
    if (c.faults > 0) {
      const std::vector<std::string> lines = Lines(out.Text());
      ASSERT_EQ(3u, lines.size()) << out.Text();
      EXPECT_EQ(line, lines[1]);
      EXPECT_EQ(std::string(line.rfind(',') + 1, '-') + "^", lines[2]);
    }
    ZelTgtStnInfo info;
    ASSERT_EQ(c.faults, info.Load("hostile_wide.cfg"));
    if (c.faults == 0) {
      ASSERT_EQ(0, info.Save("hostile_wide_saved.cfg", nullptr));
      ZelTgtStnInfo again;
      EXPECT_EQ(0, again.Load("hostile_wide_saved.cfg"));
      EXPECT_EQ(0, memcmp(&info.m_pTgtStns[0], &again.m_pTgtStns[0], sizeof(ZelTgtStn)));
    }
  }
}

}  // namespace

namespace {

// A text that Save would write as something a load reads differently is refused by every
// setter of a file's text (-2 where the setter returns a code), which keeps what it held: a
// line feed would end its line (the rest read back as a line of its own), a CR before the
// line end belongs to the line end (so none is taken anywhere), a comma would end a field of
// names, and the reader trims blanks at both ends of a value.
struct RefusedText {
  const char* text;
  bool inLineRest;   // refused at the rest of a line too (not only in a comma field)
};

const RefusedText kRefusedTexts[] = {
    {"a\nb", true}, {"ab\r\n", true}, {"\n", true}, {"a\rb", true}, {"ab\r", true},
    {" ab", true},   {"ab\t", true},    {"H,6.6.6.6", false}, {",", false},
};

TEST(HostileText, SettersRefuseTextsThatDoNotReadBack) {
  for (const RefusedText& c : kRefusedTexts) {
    const char* text = c.text;
    SCOPED_TRACE(testing::PrintToString(std::string(text)));
    const int32_t lineRest = c.inLineRest ? -2 : 0;
    ZelTgtStnInfo info;
    ASSERT_EQ(info.SetProjectName("P"), 0);
    EXPECT_EQ(info.SetProjectName(text), lineRest);
    if (c.inLineRest) EXPECT_STREQ(info.QueryProjectName(), "P");

    ZelStnInfo list;
    ASSERT_EQ(list.SetProjectName("P"), 0);
    ASSERT_EQ(list.SetCmnt("comment"), 0);
    EXPECT_EQ(list.SetProjectName(text), lineRest);
    EXPECT_EQ(list.SetCmnt(text), c.text[0] == ' ' || std::strchr(text, '\r') ||
                                          std::strchr(text, '\n') ? -2 : 0);
    ZelStn stn;
    ASSERT_EQ(stn.SetLogPath("C:\\LOG"), 0);
    if (c.inLineRest && std::strcmp(text, "ab\t") != 0) {
      // The comment and the log path lose trailing blanks as they are stored: no refusal.
      EXPECT_EQ(stn.SetLogPath(text), -2);
      EXPECT_STREQ(stn.QueryLogPath(), "C:\\LOG");
    }

    ZelTgtStn& t = stn.m_TgtStn;
    void (ZelTgtStn::*const setters[])(const char*) = {
        &ZelTgtStn::CopyStnType, &ZelTgtStn::SetStnName, &ZelTgtStn::SetEtherHostName,
        &ZelTgtStn::SetEtherIpAddress, &ZelTgtStn::SetXnetHostName,
        &ZelTgtStn::SetXnetIpAddress};
    for (auto setter : setters) (t.*setter)("OK");
    const ZelTgtStn before = t;
    for (auto setter : setters) (t.*setter)(text);
    EXPECT_EQ(std::memcmp(&t, &before, sizeof t), 0);
  }
}

// The comment and a log path are as long as their line leaves room for: "CMNT," and
// "LOG,255,255," before them, 2047 characters in all.
TEST(HostileText, LongTextsStopWhereTheLoaderSplitsTheLine) {
  ZelStnInfo list;
  EXPECT_EQ(list.SetCmnt(std::string(2042, 'c').c_str()), 0);
  EXPECT_EQ(list.SetCmnt(std::string(2043, 'c').c_str()), -2);
  EXPECT_EQ(std::strlen(list.QueryCmnt()), 2042u);
  ZelStn stn;
  EXPECT_EQ(stn.SetLogPath(std::string(2035, 'p').c_str()), 0);
  EXPECT_EQ(stn.SetLogPath(std::string(2036, 'p').c_str()), -2);
  EXPECT_EQ(std::strlen(stn.QueryLogPath()), 2035u);
}

}  // namespace
