// The lint rules of a detailed check: each fires on the tiny file that has its fault and
// stays silent on the one beside it that does not; none changes what a check counts. Names
// in Shift-JIS among them, one whose second byte looks like an ASCII letter.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fault_records.h"
#include "zelcfg.h"

namespace {

using diagnostics_test::CollectRecord;
using diagnostics_test::Record;
using diagnostics_test::WithFileClass;

// Small configuration texts are built here from line helpers, run through a detailed check in
// memory, and the resulting warnings compared with lists of expected strings. Cases() holds the
// texts, Check() feeds one to the reader of its file class and gathers the records, and
// LintWarnings() reduces them to "line:ZCcode:field". The later tests pick single cases by their
// place in that table and look at the record fields which the strings leave out. One test loads a
// text that draws a warning, and the last walks the table of codes without reading a file.
const char kTargetHead[] = "INFO,5,2004,3,1,15,9,30,0,0\nPROJECT,PLANT1\n";
const char kListHead[] =
    "INFO,5,0,plant one,2004,3,1,15,9,30,0,0,2004,3,1,15,9,30,0,0\nPROJECT,PLANT1\n";
// The tail shared by the STN lines of both file classes. SG_NNN stands in it four times while BUS
// and CPU stand once, so it draws no repeated-element warning; an element repeated here would add
// one to nearly all station cases.
const char kStnA[] = "46,GROUP_A,SG_NNN,SG_BUS,SG_CPU,SG_NNN,SG_NNN,SG_NNN,FCS,SINGLE_R,BUS,CPU";

std::string TargetStn(int stn, int domain = 1) {
  return "STN," + std::to_string(domain) + "," + std::to_string(stn) + ",FCSA0," + kStnA + "\n";
}
// The first number is 100 + stn, so station 2 gives "STNI,102,1,2,". That width matters to the
// test that checks the byte columns of the name.
std::string Stni(int stn, const std::string& name, const std::string& eth,
                 const std::string& ethIp, const std::string& ctl, const std::string& ctlIp,
                 int domain = 1) {
  return "STNI," + std::to_string(100 + stn) + "," + std::to_string(domain) + "," +
         std::to_string(stn) + "," + name + ",FCSA0," + eth + "," + ethIp + "," + ctl + "," +
         ctlIp + "\n";
}
std::string TargetStation(int stn, const std::string& name, const std::string& eth,
                          const std::string& ethIp, const std::string& ctlIp) {
  // Gives two lines, STN then STNI. The control host name is made from the station number, so a
  // case can repeat a name or an address without also repeating this host name.
  return TargetStn(stn) + Stni(stn, name, eth, ethIp, "CTL" + std::to_string(stn), ctlIp);
}
// `monitor` is a pair "domain,station" that fills two fields, such as "1,5"; the cases use "0,0"
// for a station that names no monitoring station.
std::string ListStn(int stn, const std::string& name, const std::string& computer,
                    const std::string& sw, const std::string& monitor) {
  return "STN," + name + "," + computer + ",ETH" + std::to_string(stn) + "," + sw + "," +
         monitor + ",1," + std::to_string(stn) + ",FCSA0," + kStnA + "\n";
}
std::string ListStation(int stn, const std::string& name, const std::string& monitor,
                        const std::string& sw = "ENABLE") {
  return ListStn(stn, name, "PC" + std::to_string(stn), sw, monitor) +
         Stni(stn, name, "ETH" + std::to_string(stn), "10.0.1." + std::to_string(stn),
              "CTL" + std::to_string(stn), "10.1.1." + std::to_string(stn));
}

// Stations 1 to 40 of domains 1 to 16, each with names and addresses of its own: more values
// than the rules' first tables hold, so that a repeat at the end is found after they grew.
std::string ManyTargetStations() {
  std::string text;
  for (int domain = 1; domain <= 16; ++domain) {
    for (int stn = 1; stn <= 40; ++stn) {
      const std::string id = std::to_string(domain) + "_" + std::to_string(stn);
      const std::string ip = "10." + std::to_string(domain) + "." + std::to_string(stn);
      text += TargetStn(stn, domain) +
              Stni(stn, "FCS" + id, "ETH" + id, ip + ".1", "CTL" + id, ip + ".2", domain);
    }
  }
  return text;
}

// Station types TYPE1 to TYPE600.
std::string ManyTypes() {
  std::string text;
  for (int n = 1; n <= 600; ++n)
    text += "STN,TYPE" + std::to_string(n) + ",ZEL_STNTYPE_T012,GROUP_B,SG_ECC,SG_NNN,SG_NNN,"
            "SG_NNN,FCS,DUAL_R\n";
  return text;
}

// `fileClass` goes to WithFileClass, which takes any text other than "target" and "list" as the
// station types, so a misspelt class would run the wrong reader rather than stop the test.
struct LintCase {
  const char* name;
  const char* fileClass;
  std::string text;
  // Each lint warning as "line:ZCcode:field", in the order given.
  std::vector<std::string> expected;
};

// Other tests take entries 1, 2, 11, 13 and 16 and the last one by position, so a case put in
// before them, or after the last, makes those tests look at the wrong text. Shift-JIS names are
// written as two literals, "\x98" "FA01", because a hex escape runs on through hex digits and
// would swallow the F, A, 0 and 1.
std::vector<LintCase> Cases() {
  // A std::string on the left lets the cases join literals and helper results with +; two bare
  // literals could not be added.
  const std::string t = kTargetHead;
  const std::string l = kListHead;
  return {
      {"distinct stations", "target",
       t + TargetStation(1, "FCS1", "ETH1", "10.0.1.1", "10.1.1.1") +
           TargetStation(2, "FCS2", "ETH2", "10.0.1.2", "10.1.1.2"),
       {}},
      {"station name twice", "target",
       t + TargetStation(1, "FCS1", "ETH1", "10.0.1.1", "10.1.1.1") +
           TargetStation(2, "FCS1", "ETH2", "10.0.1.2", "10.1.1.2"),
       {"6:ZC120:FCS1"}},
      {"Shift-JIS station name twice", "target",
       t + TargetStation(1, "\x98" "FA01", "ETH1", "10.0.1.1", "10.1.1.1") +
           TargetStation(2, "\x98" "FA01", "ETH2", "10.0.1.2", "10.1.1.2"),
       {"6:ZC120:\x98" "FA01"}},
      {"Shift-JIS names that differ in an ASCII-looking byte", "target",
       t + TargetStation(1, "\x98" "FA01", "\x83" "A1", "10.0.1.1", "10.1.1.1") +
           TargetStation(2, "\x98" "Fa01", "\x83" "a1", "10.0.1.2", "10.1.1.2"),
       {}},
      {"one station's STNI line twice", "target",
       t + TargetStation(1, "FCS1", "ETH1", "10.0.1.1", "10.1.1.1") +
           Stni(1, "FCS1", "ETH1", "10.0.1.1", "CTL1", "10.1.1.1"),
       {}},
      {"host names differing in case only", "target",
       t + TargetStation(1, "FCS1", "ETH1", "10.0.1.1", "10.1.1.1") +
           TargetStation(2, "FCS2", "eth1", "10.0.1.2", "10.1.1.2"),
       {"6:ZC121:eth1"}},
      {"same address on each network, written differently", "target",
       t + TargetStation(1, "FCS1", "ETH1", "10.0.1.1", "10.1.1.1") +
           TargetStation(2, "FCS2", "ETH2", "10.0.1.01", "010.1.1.1"),
       {"6:ZC122:10.0.1.01", "6:ZC122:010.1.1.1"}},
      {"one address on two networks", "target",
       t + TargetStation(1, "FCS1", "ETH1", "10.0.1.1", "10.1.1.1") +
           TargetStation(2, "FCS2", "ETH2", "10.1.1.1", "10.0.1.1"),
       {}},
      {"texts that are no IP address", "target",
       t + TargetStation(1, "FCS1", "ETH1", "10.0.1.300", "not-an-ip") +
           TargetStation(2, "FCS2", "ETH2", "10.0.1", "1.2.3.4.5") +
           TargetStation(3, "FCS3", "ETH3", "", "0.0.0.0"),
       {"4:ZC123:10.0.1.300", "4:ZC123:not-an-ip", "6:ZC123:10.0.1", "6:ZC123:1.2.3.4.5"}},
      {"element twice on a line", "target",
       t + "STN,1,1,FCSA0,46,GROUP_A,SG_ECC,SG_BUS,SG_CPU,SG_NNN,SG_NNN,SG_NNN,FCS,DUAL_R\n"
           "TBC,1,1,HKU0,ECC_R,ECC_L,ECC_R,BUS,BUS,BUS\n" +
           Stni(1, "FCS1", "ETH1", "10.0.1.1", "CTL1", "10.1.1.1") +
           "STN,1,2,FCSA0,46,GROUP_A,SG_NNN,SG_BUS,SG_CPU,SG_NNN,SG_NNN,SG_NNN,FCS,SINGLE_R,"
           "BUS,CPU,cpu\n" +
           Stni(2, "FCS2", "ETH2", "10.0.1.2", "CTL2", "10.1.1.2"),
       {"4:ZC124:ECC_R", "4:ZC124:BUS", "6:ZC124:cpu"}},  // each element once
      {"elements each once, sub-groups repeated", "target",
       t + TargetStation(1, "FCS1", "ETH1", "10.0.1.1", "10.1.1.1"), {}},
      {"station without STNI line", "target",
       t + TargetStn(1) + TargetStation(2, "FCS2", "ETH2", "10.0.1.2", "10.1.1.2"),
       {"3:ZC130:STN"}},
      {"monitored by stations of the list", "list",
       l + ListStation(1, "FCS1", "1,5") + ListStation(5, "HIS5", "0,0"), {}},
      {"monitoring station not in the list", "list",
       l + ListStation(1, "FCS1", "9,9") + ListStation(5, "HIS5", "0,0"),
       {"3:ZC125:9"}},
      {"monitoring station itself, or disabled", "list",
       l + ListStation(1, "FCS1", "1,5") + ListStation(5, "HIS5", "1,5", "DISABLE") +
           ListStation(6, "HIS6", "0,0"),
       {"5:ZC127:1", "3:ZC128:1"}},  // a warning needing the whole file comes last
      {"computer name twice in a list, Shift-JIS station name twice", "list",
       l + ListStn(1, "\x83|\x83\x93\x83v1", "PC1", "ENABLE", "0,0") +
           Stni(1, "\x83|\x83\x93\x83v1", "ETH1", "10.0.1.1", "CTL1", "10.1.1.1") +
           ListStn(2, "\x83|\x83\x93\x83v1", "pc1", "ENABLE", "0,0") +
           Stni(2, "\x83|\x83\x93\x83v2", "ETH2", "10.0.1.2", "CTL2", "10.1.1.2"),
       {"5:ZC120:\x83|\x83\x93\x83v1", "5:ZC121:pc1"}},
      {"STNI lines after both STN lines, the second's missing", "target",
       t + TargetStn(1) + TargetStn(2) + Stni(1, "FCS1", "ETH1", "10.0.1.1", "CTL1", "10.1.1.1"),
       {"4:ZC130:STN"}},
      {"monitoring stations defined above, enabled and disabled", "list",
       l + ListStation(5, "HIS5", "0,0", "DISABLE") + ListStation(6, "HIS6", "0,0") +
           ListStation(1, "FCS1", "1,5") + ListStation(2, "FCS2", "1,6"),
       {"7:ZC128:1"}},
      {"names and addresses of the first station again after 640 others", "target",
       t + ManyTargetStations() +
           TargetStation(41, "FCS1_1", "eth1_1", "10.1.1.1", "10.1.1.2") +
           TargetStation(42, "FCS1_2", "ETH1_2", "10.16.40.01", "10.99.99.2"),
       {"1284:ZC120:FCS1_1", "1284:ZC121:eth1_1", "1284:ZC122:10.1.1.1", "1284:ZC122:10.1.1.2",
        "1286:ZC120:FCS1_2", "1286:ZC121:ETH1_2", "1286:ZC122:10.16.40.01"}},
      {"status element twice, and an element first written as the station type", "target",
       t + "STN,1,1,AIRIN,46,GROUP_B,SG_ECC,SG_BUS,SG_CPU,SG_SMT,SG_NNN,SG_NNN,FCS,DUAL_R,"
           "ECC_R,AIRIN\n"
           "TBC,1,1,RIO1_1,FAN_D1,AIRIN,FAN_D1,AIROUT\n" +
           Stni(1, "FCS1", "ETH1", "10.0.1.1", "CTL1", "10.1.1.1"),
       {"3:ZC124:AIRIN", "4:ZC124:FAN_D1"}},
      {"an element first written as a list station's name", "list",
       l + "STN,AIRIN,PC1,ETH1,ENABLE,0,0,1,1,T1,46,GROUP_B,SG_ECC,SG_BUS,SG_CPU,SG_SMT,SG_NNN,"
           "SG_NNN,FCS,DUAL_R,AIRIN\n" +
           Stni(1, "AIRIN", "ETH1", "10.0.1.1", "CTL1", "10.1.1.1"),
       {"3:ZC124:AIRIN"}},
      {"type name twice after 600 others", "types",
       ManyTypes() + "STN,type1,ZEL_STNTYPE_T012,GROUP_B,SG_ECC,SG_NNN,SG_NNN,SG_NNN,FCS,DUAL_R\n",
       {"601:ZC129:type1"}},
      {"designations of the id table", "types",
       "STN,FCS01,ZEL_STNTYPE_T012,GROUP_B,SG_ECC,SG_NNN,SG_NNN,SG_NNN,FCS,DUAL_R\n"
       "STN,HIS01,zel_stntype_t112,GROUP_D,SG_CPU,SG_MEM,SG_NNN,SG_NNN,HIS,SINGLE\n",
       {}},
      {"designation misspelt, type name twice", "types",
       "STN,FCS01,ZEL_STNTYP_T050,GROUP_B,SG_ECC,SG_NNN,SG_NNN,SG_NNN,FCS,DUAL_R\n"
       "STN,fcs01,ZEL_STNTYPE_T012,GROUP_B,SG_ECC,SG_NNN,SG_NNN,SG_NNN,FCS,DUAL_R\n",
       {"1:ZC126:ZEL_STNTYP_T050", "2:ZC129:fcs01"}},
  };
}

struct Checked {
  int32_t result;
  std::vector<Record> records;
};

Checked Check(const LintCase& c) {
  Checked out{0, {}};
  out.result = WithFileClass(c.fileClass, [&](auto& file) {
    return file.ExamineBufferFaults("plant.cfg", c.text.data(),
                                    static_cast<uint32_t>(c.text.size()), CollectRecord,
                                    &out.records);
  });
  return out;
}

std::vector<std::string> LintWarnings(const std::vector<Record>& records) {
  std::vector<std::string> found;
  for (const Record& r : records) {
    // Codes are looked up together with a severity, so the number alone does not mark a lint
    // warning. Warnings below the first lint code are dropped, and a case need not list them.
    if (r.severity == ZEL_SEVERITY_WARNING && r.code >= ZEL_WARN_DUPLICATE_STATION_NAME)
      found.push_back(std::to_string(r.line) + ":ZC" + std::to_string(100 + r.code) + ":" +
                      r.field);
  }
  return found;
}

TEST(LintRulesTest, FireOnTheirFaultsOnly) {
  for (const LintCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const Checked checked = Check(c);
    EXPECT_EQ(checked.result, 0);  // a warning is never a fault
    // The whole vectors are compared, so a missing warning, an extra one or a changed order fails
    // the case.
    EXPECT_EQ(LintWarnings(checked.records), c.expected);
  }
}

// The warnings need a detailed sink; a load keeps the file as it is.
TEST(LintRulesTest, LeaveLoadAndTextReportAlone) {
  // A copy is needed, since the vector returned by Cases() is gone after this statement and a
  // reference into it would dangle.
  const LintCase c = Cases()[1];
  ZelTgtStnInfo file;
  EXPECT_EQ(file.LoadBuffer("plant.cfg", c.text.data(), static_cast<uint32_t>(c.text.size())), 0);
  // Both stations are kept although they share the name FCS1.
  EXPECT_EQ(file.m_lNumStn, 2);
}

// Gives the first match, or null if there is none. The pointer leads into `records`, so callers
// keep the Checked in a named variable for as long as they use it.
const Record* FindCode(const std::vector<Record>& records, int32_t code) {
  for (const Record& r : records) {
    if (r.code == code && r.severity == ZEL_SEVERITY_WARNING) return &r;
  }
  return nullptr;
}

TEST(LintRulesTest, RecordsCarryTheirDetails) {
  const std::vector<LintCase> cases = Cases();
  const Checked names = Check(cases[2]);  // Shift-JIS station name twice
  const Record* twice = FindCode(names.records, ZEL_WARN_DUPLICATE_STATION_NAME);
  ASSERT_NE(twice, nullptr);
  EXPECT_EQ(twice->relatedLine, 4);
  EXPECT_EQ(twice->relatedKind, ZEL_RELATED_FIRST_DEFINITION);
  // Columns count bytes from 1, and the end column is one past the field. "STNI,102,1,2," is 13
  // bytes, so the name starts at 14; its five bytes, two of them for the first character, end
  // before 19.
  EXPECT_EQ(twice->column, 14);
  EXPECT_EQ(twice->endColumn, 19);
  // The file's bytes stand in the message as they are; the UTF-8 copy decodes them.
  EXPECT_NE(twice->message.find("\x98" "FA01"), std::string::npos) << twice->message;
  EXPECT_NE(twice->messageUtf8.find("炉A01"), std::string::npos) << twice->messageUtf8;

  const Checked types = Check(cases.back());
  const Record* misspelt = FindCode(types.records, ZEL_WARN_UNKNOWN_DESIGNATION);
  ASSERT_NE(misspelt, nullptr);
  // The misspelt text lacks one E, and exactly one suggestion is expected.
  EXPECT_EQ(misspelt->suggestions, std::vector<std::string>{"ZEL_STNTYPE_T050"});

  // A warning given at the end of the file shows its own line.
  const Checked late = Check(cases[13]);
  const Record* unknown = FindCode(late.records, ZEL_WARN_UNKNOWN_MONITOR);
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(unknown->lineText, cases[13].text.substr(cases[13].text.find("STN,FCS1"),
                                                     cases[13].text.find("\nSTNI") -
                                                         cases[13].text.find("STN,FCS1")));
  EXPECT_EQ(unknown->field, "9");

  // Of the stations without an STNI line, each warning shows that station's STN line, whose
  // text was kept while other stations' lines came and went.
  for (const LintCase* c : {&cases[11], &cases[16]}) {
    SCOPED_TRACE(c->name);
    const Checked checked = Check(*c);
    const Record* missing = FindCode(checked.records, ZEL_WARN_NO_ADDRESSES);
    ASSERT_NE(missing, nullptr);
    // In case 11 station 1 lacks its STNI line, in case 16 station 2. TargetStn ends with a
    // newline, so one is added to lineText before comparing.
    EXPECT_EQ(missing->lineText + "\n", TargetStn(c == &cases[11] ? 1 : 2));
  }
}

TEST(LintRulesTest, CodeTableDescribesEveryRule) {
  // Each number between the two ends must have a row, so the lint codes have to stay without gaps.
  for (int32_t code = ZEL_WARN_DUPLICATE_STATION_NAME; code <= ZEL_WARN_NO_ADDRESSES; ++code) {
    SCOPED_TRACE(code);
    const ZELCODEINFO* row = ZelCodeInfo(ZEL_SEVERITY_WARNING, code);
    ASSERT_NE(row, nullptr);
    // The right side is a std::string, so this compares the characters and not the pointers.
    EXPECT_EQ(row->pszId, "ZC" + std::to_string(100 + code));
    EXPECT_NE(std::string(row->pszName).find('-'), std::string::npos);
    EXPECT_GT(std::string(row->pszHelp).size(), std::string(row->pszSummary).size());
  }
  // The numbers just past these two codes must have no row. A new warning that takes either number
  // has to change these expectations too.
  EXPECT_EQ(ZelCodeInfo(ZEL_SEVERITY_WARNING, ZEL_WARN_UTF8_TEXT + 1), nullptr);
  EXPECT_EQ(ZelCodeInfo(ZEL_SEVERITY_WARNING, ZEL_WARN_NO_ADDRESSES + 1), nullptr);
}

}  // namespace
