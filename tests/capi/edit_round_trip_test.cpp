// The editing calls of the C interface take only what a load of the lines Save writes would
// take, and give back: every edit of the tables below is either accepted, and then the saved
// file loads and reads back as the edited configuration, or refused with nothing changed, and
// then the lines Save would have written with that value (written here by hand) do not load
// as that value either.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "capi_snapshot.h"
#include "support/test_files.h"
#include "zelcfg_c.h"

namespace {

namespace fs = std::filesystem;
using zel_test::ReadBytes;
using zel_test::Snapshot;
using zel_test::TempPath;
using zel_test::WriteBytes;

using zel_test::kListLines;
using zel_test::kTgtLines;

// `text` with `from` replaced by `to` (which must be there).
std::string With(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

template <typename H>
struct Handles;
template <>
struct Handles<ZelcTgtFile> {
  static constexpr const char* kLines = kTgtLines;
  static ZelcTgtFile* Create() {
    ZelcTgtFile* h = nullptr;
    EXPECT_EQ(ZelcTgtFileCreate(&h), 0);
    return h;
  }
  static int32_t Load(ZelcTgtFile* h, const char* p) { return ZelcTgtFileLoad(h, p); }
  static int32_t Save(ZelcTgtFile* h, const char* p) { return ZelcTgtFileSave(h, p, nullptr); }
  static void Destroy(ZelcTgtFile* h) { ZelcTgtFileDestroy(h); }
};
template <>
struct Handles<ZelcStnList> {
  static constexpr const char* kLines = kListLines;
  static ZelcStnList* Create() {
    ZelcStnList* h = nullptr;
    EXPECT_EQ(ZelcStnListCreate(&h), 0);
    return h;
  }
  static int32_t Load(ZelcStnList* h, const char* p) { return ZelcStnListLoad(h, p); }
  static int32_t Save(ZelcStnList* h, const char* p) { return ZelcStnListSave(h, p); }
  static void Destroy(ZelcStnList* h) { ZelcStnListDestroy(h); }
};

// A handle that is destroyed at the end of its scope.
template <typename H>
class Loaded {
 public:
  // Loads `text` (written to a scratch file `name`); the load's result in result().
  Loaded(const std::string& name, const std::string& text) : m_h(Handles<H>::Create()) {
    const std::string path = TempPath(name);
    WriteBytes(path, text);
    m_result = Handles<H>::Load(m_h, path.c_str());
  }
  ~Loaded() { Handles<H>::Destroy(m_h); }
  Loaded(const Loaded&) = delete;
  Loaded& operator=(const Loaded&) = delete;
  H* get() const { return m_h; }
  int32_t result() const { return m_result; }

 private:
  H* m_h;
  int32_t m_result = 0;
};

template <typename H>
struct EditCase {
  const char* name;
  std::function<int32_t(H*)> edit;
  int32_t code;              // what the edit returns
  std::string refusedLines;  // for a refused edit: the file Save would have written
  // For a refused edit: whether the handle loaded from those lines holds what the edit asked.
  std::function<bool(H*)> holdsValue;
  std::function<void(H*)> prepare = nullptr;  // accepted edits made before `edit`
};

template <typename H>
void PrintTo(const EditCase<H>& c, std::ostream* os) {
  *os << c.name;
}

// An accepted edit saves into a file that loads and reads back the same; a refused one
// changes nothing, and its lines do not load as what it asked for.
template <typename H>
void ExpectSameVerdictAsTheLoad(const EditCase<H>& c) {
  Loaded<H> edited("edit_base.cfg", Handles<H>::kLines);
  ASSERT_EQ(edited.result(), 0);
  if (c.prepare) c.prepare(edited.get());
  const std::string before = Snapshot(edited.get());
  ASSERT_EQ(c.edit(edited.get()), c.code);
  const std::string path = TempPath(std::string(c.name) + "_saved.cfg");
  if (c.code == 0) {
    ASSERT_EQ(Handles<H>::Save(edited.get(), path.c_str()), 0);
    Loaded<H> back("edit_back.cfg", ReadBytes(path));
    EXPECT_EQ(back.result(), 0) << ReadBytes(path);
    EXPECT_EQ(Snapshot(back.get()), Snapshot(edited.get())) << ReadBytes(path);
    return;
  }
  EXPECT_EQ(Snapshot(edited.get()), before);
  Loaded<H> load(std::string(c.name) + "_lines.cfg", c.refusedLines);
  EXPECT_FALSE(load.result() == 0 && c.holdsValue(load.get()))
      << "the load takes what the edit was refused:\n" << c.refusedLines;
}

std::string TgtText(ZelcTgtFile* f, int32_t which) {
  char text[ZELC_TEXT_MAX] = {};
  ZelcTgtFileGetText(f, which, text, sizeof text);
  return text;
}
std::string StnText(ZelcTgtFile* f, int32_t field) {
  char text[ZELC_TEXT_MAX] = {};
  ZelcTgtStnGetText(f, 0, field, text, sizeof text);
  return text;
}
int32_t StnNumber(ZelcTgtFile* f, uint32_t index, int32_t field) {
  int32_t value = -1;
  ZelcTgtStnGetNumber(f, index, field, &value);
  return value;
}
uint32_t CountOf(ZelcTgtFile* f) {
  uint32_t count = 0;
  ZelcTgtFileCount(f, &count);
  return count;
}

const char kEvilStation[] =
    "STN,9,9,EVIL,46,GROUP_B,SG_ECC,SG_BUS,SG_CPU,SG_SMT,SG_NNN,SG_NNN,FCS,DUAL_R";
const char kStni[] = "STNI,0,1,1,FCS0101,TYPE1,ETH0101,10.0.1.1,CTL0101,10.1.1.1";

using TgtCase = EditCase<ZelcTgtFile>;

const TgtCase kTgtCases[] = {
    // Header texts: a line feed would add a station; a CR or blank at an end is trimmed.
    {"log_path_with_a_line_feed",
     [](ZelcTgtFile* f) {
       return ZelcTgtFileSetText(f, ZELC_TGT_LOG, (std::string("D:\\LOGS\n") + kEvilStation).c_str());
     },
     -2, With(kTgtLines, "LOG,D:\\LOGS\n", std::string("LOG,D:\\LOGS\n") + kEvilStation + "\n"),
     [](ZelcTgtFile* f) { return CountOf(f) == 1; }},
    {"project_ending_in_cr", [](ZelcTgtFile* f) { return ZelcTgtFileSetText(f, ZELC_TGT_PROJECT, "PJT1\r"); },
     -2, With(kTgtLines, "PROJECT,PJT1\n", "PROJECT,PJT1\r\n"),
     [](ZelcTgtFile* f) { return TgtText(f, ZELC_TGT_PROJECT) == "PJT1\r"; }},
    {"remote_with_a_leading_blank",
     [](ZelcTgtFile* f) { return ZelcTgtFileSetText(f, ZELC_TGT_REMOTE, " R"); }, -2,
     With(kTgtLines, "PROJECT,", "REMOTE, R\nPROJECT,"),
     [](ZelcTgtFile* f) { return TgtText(f, ZELC_TGT_REMOTE) == " R"; }},
    {"remote_with_a_comma", [](ZelcTgtFile* f) { return ZelcTgtFileSetText(f, ZELC_TGT_REMOTE, "A,B"); },
     0, "", nullptr},
    // Station texts.
    {"ether_host_with_a_comma",
     [](ZelcTgtFile* f) { return ZelcTgtStnSetText(f, 0, ZELC_FIELD_ETHER_HOST, "H,6.6.6.6"); }, -2,
     With(kTgtLines, "ETH0101,", "H,6.6.6.6,"),
     [](ZelcTgtFile* f) { return StnText(f, ZELC_FIELD_ETHER_HOST) == "H,6.6.6.6"; }},
    {"station_type_with_a_comma",
     [](ZelcTgtFile* f) { return ZelcTgtStnSetText(f, 0, ZELC_FIELD_STN_TYPE, "T,1"); }, -2,
     With(kTgtLines, "STN,1,1,TYPE1,", "STN,1,1,T,1,"),
     [](ZelcTgtFile* f) { return StnText(f, ZELC_FIELD_STN_TYPE) == "T,1"; }},
    {"station_name_with_a_line_feed",
     [](ZelcTgtFile* f) { return ZelcTgtStnSetText(f, 0, ZELC_FIELD_STN_NAME, "A\nB"); }, -2,
     With(kTgtLines, "FCS0101,", "A\nB,"),
     [](ZelcTgtFile* f) { return StnText(f, ZELC_FIELD_STN_NAME) == "A\nB"; }},
    {"xnet_ip_ending_in_cr",
     [](ZelcTgtFile* f) { return ZelcTgtStnSetText(f, 0, ZELC_FIELD_XNET_IP, "10.1.1.1\r"); }, -2,
     With(kTgtLines, "10.1.1.1\n", "10.1.1.1\r\n"),
     [](ZelcTgtFile* f) { return StnText(f, ZELC_FIELD_XNET_IP) == "10.1.1.1\r"; }},
    {"name_cut_to_a_final_blank",
     [](ZelcTgtFile* f) { return ZelcTgtStnSetText(f, 0, ZELC_FIELD_STN_NAME, "ABCDEFG XYZ"); }, -2,
     With(kTgtLines, "FCS0101,", "ABCDEFG ,"),
     [](ZelcTgtFile* f) { return StnText(f, ZELC_FIELD_STN_NAME) == "ABCDEFG "; }},
    {"name_cut_to_eight", [](ZelcTgtFile* f) { return ZelcTgtStnSetText(f, 0, ZELC_FIELD_STN_NAME, "ABCDEFGHIJ"); },
     0, "", nullptr},
    // Numbers past what the line's field reads.
    {"serial_minus_1", [](ZelcTgtFile* f) { return ZelcTgtStnSetNumber(f, 0, ZELC_FIELD_SRI_SERIAL, -1); },
     ZEL_PARSE_NOT_DECIMAL, With(kTgtLines, "STNI,0,", "STNI,-1,"),
     [](ZelcTgtFile* f) { return StnNumber(f, 0, ZELC_FIELD_SRI_SERIAL) == -1; }},
    {"serial_int_min",
     [](ZelcTgtFile* f) { return ZelcTgtStnSetNumber(f, 0, ZELC_FIELD_SRI_SERIAL, INT_MIN); },
     ZEL_PARSE_NOT_DECIMAL, With(kTgtLines, "STNI,0,", "STNI,-2147483648,"),
     [](ZelcTgtFile* f) { return StnNumber(f, 0, ZELC_FIELD_SRI_SERIAL) == INT_MIN; }},
    {"serial_int_max",
     [](ZelcTgtFile* f) { return ZelcTgtStnSetNumber(f, 0, ZELC_FIELD_SRI_SERIAL, INT_MAX); }, 0,
     "", nullptr},
    // Stations the load refuses.
    {"group_z", [](ZelcTgtFile* f) { return ZelcTgtStnSetNumber(f, 0, ZELC_FIELD_GROUP, ZEL_GROUP_Z); },
     ZEL_PARSE_INVALID_HKU_NO,
     With(kTgtLines, "GROUP_B,SG_ECC,SG_BUS,SG_CPU,SG_SMT,", "GROUP_Z,SG_NNN,SG_NNN,SG_NNN,SG_NNN,"),
     [](ZelcTgtFile* f) { return StnNumber(f, 0, ZELC_FIELD_GROUP) == ZEL_GROUP_Z; }},
    {"added_group_z_station",
     [](ZelcTgtFile* f) {
       return ZelcTgtFileAddStn(f, 2, 1, ZEL_GROUP_Z, ZEL_KIND_FCS, ZEL_REDUNDANCY_SINGLE_R, nullptr);
     },
     ZEL_PARSE_INVALID_HKU_NO,
     std::string(kTgtLines) +
         "STN,2,1,,0,GROUP_Z,SG_NNN,SG_NNN,SG_NNN,SG_NNN,SG_NNN,SG_NNN,FCS,SINGLE_R\n"
         "STNI,0,2,1,,,,,,\n",
     [](ZelcTgtFile* f) { return CountOf(f) == 2; }},
    {"off_bus_station_with_a_unit",
     [](ZelcTgtFile* f) { return ZelcTgtStnSetNumber(f, 0, ZELC_FIELD_DOMAIN_NO, 255); },
     ZEL_PARSE_INVALID_DOMAIN_NO,
     With(With(With(kTgtLines, "STN,1,1,TYPE1,46,", "STN,255,1,TYPE1,79,"), "TBC,1,1,", "TBC,255,1,"),
          "STNI,0,1,1,", "STNI,0,255,1,"),
     [](ZelcTgtFile* f) { return StnNumber(f, 0, ZELC_FIELD_DOMAIN_NO) == 255; },
     [](ZelcTgtFile* f) { EXPECT_EQ(ZelcTgtStnSetNumber(f, 0, ZELC_FIELD_STN_TYPE_ID, 79), 0); }},
    {"off_bus_station_without_units",
     [](ZelcTgtFile* f) {
       EXPECT_EQ(ZelcTgtStnRemoveUnit(f, 0, ZEL_UNIT_RIO1_1), 0);
       EXPECT_EQ(ZelcTgtStnSetNumber(f, 0, ZELC_FIELD_STN_TYPE_ID, 79), 0);
       EXPECT_EQ(ZelcTgtStnSetNumber(f, 0, ZELC_FIELD_DOMAIN_NO, 255), 0);
       return ZelcTgtStnSetNumber(f, 0, ZELC_FIELD_STN_NO, 255);
     },
     0, "", nullptr},
    // Units: one with an element is kept; an empty one is taken, and Save refuses it (below).
    // A status element at the primary unit comes back with the unit in use.
    {"status_element_at_the_primary_unit_not_in_use",
     [](ZelcTgtFile* f) { return ZelcTgtStnSetElement(f, 0, ZEL_UNIT_CPUHKU, ZEL_ELEMENT_AIROUT, 1); },
     0, "", nullptr,
     [](ZelcTgtFile* f) { EXPECT_EQ(ZelcTgtStnRemoveUnit(f, 0, ZEL_UNIT_CPUHKU), 0); }},
    {"unit_with_an_element",
     [](ZelcTgtFile* f) {
       EXPECT_EQ(ZelcTgtStnAddUnit(f, 0, ZEL_UNIT_RIO1_4), 0);
       return ZelcTgtStnSetElement(f, 0, ZEL_UNIT_RIO1_4, ZEL_ELEMENT_FAN_D1, 1);
     },
     0, "", nullptr},
};

class TgtEdits : public testing::TestWithParam<TgtCase> {};
TEST_P(TgtEdits, TakeWhatTheLoadOfTheirLinesTakes) { ExpectSameVerdictAsTheLoad(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Cases, TgtEdits, testing::ValuesIn(kTgtCases),
                         [](const testing::TestParamInfo<TgtCase>& info) {
                           return std::string(info.param.name);
                         });

std::string ListText(ZelcStnList* l, int32_t which) {
  std::string text(4096, '\0');
  ZelcStnListGetText(l, which, &text[0], 4096);
  return text.c_str();
}
std::string ListStnText(ZelcStnList* l, int32_t field) {
  std::string text(4096, '\0');
  ZelcListStnGetText(l, 0, field, &text[0], 4096);
  return text.c_str();
}

using ListCase = EditCase<ZelcStnList>;

const ListCase kListCases[] = {
    {"info_text_with_a_comma",
     [](ZelcStnList* l) { return ZelcStnListSetText(l, ZELC_LIST_INFO, "A,B"); }, -2,
     With(kListLines, "INFO,5,0,,", "INFO,5,0,A,B,"),
     [](ZelcStnList* l) { return ListText(l, ZELC_LIST_INFO) == "A,B"; }},
    {"computer_name_with_a_comma",
     [](ZelcStnList* l) { return ZelcListStnSetText(l, 0, ZELC_FIELD_COMPUTER_NAME, "PC,01"); }, -2,
     With(kListLines, ",PC01,", ",PC,01,"),
     [](ZelcStnList* l) { return ListStnText(l, ZELC_FIELD_COMPUTER_NAME) == "PC,01"; }},
    {"remote_with_a_line_feed",
     [](ZelcStnList* l) {
       return ZelcListStnSetText(l, 0, ZELC_FIELD_REMOTE, (std::string("R\n") + kStni).c_str());
     },
     -2, std::string(kListLines) + "REMOTE,1,1,R\n" + kStni + "\n",
     [](ZelcStnList* l) { return ListStnText(l, ZELC_FIELD_REMOTE) == std::string("R\n") + kStni; }},
    // The reader reads lines of up to 2047 characters whole.
    {"comment_of_2042", [](ZelcStnList* l) { return ZelcStnListSetText(l, ZELC_LIST_COMMENT, std::string(2042, 'c').c_str()); },
     0, "", nullptr},
    {"comment_of_2043",
     [](ZelcStnList* l) { return ZelcStnListSetText(l, ZELC_LIST_COMMENT, std::string(2043, 'c').c_str()); },
     -2, With(kListLines, "PROJECT,", "CMNT," + std::string(2043, 'c') + "\nPROJECT,"),
     [](ZelcStnList* l) { return ListText(l, ZELC_LIST_COMMENT) == std::string(2043, 'c'); }},
    // The longest log path fits the longest LOG line, of station 255/255.
    {"log_path_of_2035",
     [](ZelcStnList* l) { return ZelcListStnSetText(l, 0, ZELC_FIELD_LOG_PATH, std::string(2035, 'p').c_str()); },
     0, "", nullptr},
    {"log_path_of_2040",
     [](ZelcStnList* l) { return ZelcListStnSetText(l, 0, ZELC_FIELD_LOG_PATH, std::string(2040, 'p').c_str()); },
     -2, std::string(kListLines) + "LOG,1,1," + std::string(2040, 'p') + "\n",
     [](ZelcStnList* l) { return ListStnText(l, ZELC_FIELD_LOG_PATH) == std::string(2040, 'p'); }},
    {"serial_minus_5",
     [](ZelcStnList* l) { return ZelcListStnSetNumber(l, 0, ZELC_FIELD_SRI_SERIAL, -5); },
     ZEL_PARSE_NOT_DECIMAL, With(kListLines, "STNI,0,", "STNI,-5,"),
     [](ZelcStnList* l) {
       int32_t v = 0;
       return ZelcListStnGetNumber(l, 0, ZELC_FIELD_SRI_SERIAL, &v) == 0 && v == -5;
     }},
};

class ListEdits : public testing::TestWithParam<ListCase> {};
TEST_P(ListEdits, TakeWhatTheLoadOfTheirLinesTakes) { ExpectSameVerdictAsTheLoad(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Cases, ListEdits, testing::ValuesIn(kListCases),
                         [](const testing::TestParamInfo<ListCase>& info) {
                           return std::string(info.param.name);
                         });

// A unit taken into use and given no element would be written as a bare TBC line, which a
// load reads as the unit not in use: Save refuses the configuration (-2) and writes nothing
// until the unit has an element or is removed again.
TEST(EmptyUnit, SaveRefusesItUntilItHasAnElement) {
  Loaded<ZelcTgtFile> file("empty_unit.cfg", kTgtLines);
  ASSERT_EQ(file.result(), 0);
  ASSERT_EQ(ZelcTgtStnAddUnit(file.get(), 0, ZEL_UNIT_RIO1_4), 0);
  EXPECT_EQ(StnNumber(file.get(), 0, ZELC_FIELD_DEVMAP) & (1 << ZEL_UNIT_RIO1_4), 1 << ZEL_UNIT_RIO1_4);
  const std::string path = TempPath("empty_unit_saved.cfg");
  WriteBytes(path, "old");
  EXPECT_EQ(ZelcTgtFileSave(file.get(), path.c_str(), nullptr), -2);
  EXPECT_EQ(ReadBytes(path), "old");
  ASSERT_EQ(ZelcTgtStnSetElement(file.get(), 0, ZEL_UNIT_RIO1_4, ZEL_ELEMENT_FAN_D1, 1), 0);
  EXPECT_EQ(ZelcTgtFileSave(file.get(), path.c_str(), nullptr), 0);

  Loaded<ZelcStnList> list("empty_unit_list.cfg", kListLines);
  ASSERT_EQ(list.result(), 0);
  ASSERT_EQ(ZelcListStnAddUnit(list.get(), 0, ZEL_UNIT_RIO1_4), 0);
  EXPECT_EQ(ZelcStnListSave(list.get(), path.c_str()), -2);
  ASSERT_EQ(ZelcListStnRemoveUnit(list.get(), 0, ZEL_UNIT_RIO1_4), 0);
  EXPECT_EQ(ZelcStnListSave(list.get(), path.c_str()), 0);
}

// The index is tested before anything else; null outputs give -2 and change nothing; the
// unit cursor ends at any value past the last unit.
TEST(Arguments, NullOutputsAndCursorsAtTheEdges) {
  Loaded<ZelcTgtFile> file("arguments.cfg", kTgtLines);
  ASSERT_EQ(file.result(), 0);
  int32_t version = 77;
  EXPECT_EQ(ZelcTgtFileInfo(file.get(), &version, nullptr), -2);
  EXPECT_EQ(version, 77);
  ZELC_TIME created = {};
  EXPECT_EQ(ZelcTgtFileInfo(file.get(), &version, &created), 0);
  EXPECT_EQ(created.wYear, 2003);

  Loaded<ZelcStnList> list("arguments_list.cfg", kListLines);
  ASSERT_EQ(list.result(), 0);
  ZELC_TIME modified = {};
  created = ZELC_TIME{};
  version = 77;
  EXPECT_EQ(ZelcStnListInfo(list.get(), &version, nullptr, &modified), -2);
  EXPECT_EQ(ZelcStnListInfo(list.get(), &version, &created, nullptr), -2);
  EXPECT_EQ(version, 77);
  EXPECT_EQ(created.wYear, 0);
  EXPECT_EQ(modified.wYear, 0);

  for (int32_t start : {INT_MAX, INT_MAX - 1, 20, 21}) {
    int32_t hku = start;
    EXPECT_EQ(ZelcTgtStnNextUnit(file.get(), 0, &hku), ZEL_RESULT_NO_MORE_DATA) << start;
    EXPECT_EQ(ZelcListStnNextUnit(list.get(), 0, &hku), ZEL_RESULT_NO_MORE_DATA) << start;
  }
  int32_t hku = INT_MIN;
  EXPECT_EQ(ZelcTgtStnNextUnit(file.get(), 0, &hku), 0);
  EXPECT_EQ(hku, 0);

  EXPECT_EQ(ZelcTgtFileRemoveStn(file.get(), 1), ZEL_RESULT_INDEX_OUT_OF_RANGE);
  EXPECT_EQ(ZelcTgtStnSetText(file.get(), 1, ZELC_FIELD_STN_NAME, nullptr),
            ZEL_RESULT_INDEX_OUT_OF_RANGE);
}

// A report path that names the checked file under any name is refused before anything is
// written: the report would replace the file it reports on.
TEST(Reports, NeverReplaceTheCheckedFile) {
  const std::string checked = TempPath("checked.cfg");
  WriteBytes(checked, kTgtLines);
  const std::string hard = TempPath("checked_hard_link.cfg");
  const std::string soft = TempPath("checked_symlink.cfg");
  std::error_code ignored;
  fs::remove(hard, ignored);
  fs::remove(soft, ignored);
  std::vector<std::string> names = {checked, (fs::path(checked).parent_path() / "." /
                                              fs::path(checked).filename()).string()};
  std::error_code linkError;
  fs::create_hard_link(checked, hard, linkError);
  if (!linkError) names.push_back(hard);
  fs::create_symlink(checked, soft, linkError);
  if (!linkError) names.push_back(soft);

  Loaded<ZelcTgtFile> file("report_handle.cfg", kTgtLines);
  Loaded<ZelcStnList> list("report_list.cfg", kListLines);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ZelcTgtFileReport(file.get(), checked.c_str(), name.c_str()), -2);
    EXPECT_EQ(ZelcStnListReport(list.get(), checked.c_str(), name.c_str()), -2);
    EXPECT_EQ(ReadBytes(checked), kTgtLines);
  }
  const std::string report = TempPath("checked_report.txt");
  EXPECT_EQ(ZelcTgtFileReport(file.get(), checked.c_str(), report.c_str()), 0);
  EXPECT_EQ(ReadBytes(checked), kTgtLines);
}

}  // namespace
