// Saving target station files: the lines written, the header file, and the replacement of
// an existing file.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tgtfile_test_util.h"
#include "zelcfg.h"

namespace {

namespace fs = std::filesystem;
using tgtfile_test::SavedText;
using tgtfile_test::ScratchPath;
using zel_test::ExamplePath;
using zel_test::ReadBytes;
using zel_test::WriteBytes;

// The text after the first line (the INFO line, whose time is the time of saving).
std::string AfterFirstLine(const std::string& text) { return text.substr(text.find('\n') + 1); }

TEST(Save, EmptyConfigurationIsInfoAndProject) {
  ZelTgtStnInfo info;
  info.SetProjectName("PJT1");
  const std::string path = ScratchPath("empty.cfg");
  ASSERT_EQ(info.Save(path.c_str(), nullptr), 0);
  EXPECT_EQ(info.m_lVersion, 5);
  EXPECT_NE(info.m_CreateTime.wYear, 0);
  const std::string bytes = ReadBytes(path);
  char info5[96];
  const SYSTEMTIME& t = info.m_CreateTime;
  std::snprintf(info5, sizeof info5, "INFO,5,%d,%d,%d,%d,%d,%d,%d,%d\r\n", t.wYear, t.wMonth,
                t.wDayOfWeek, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds);
  EXPECT_EQ(bytes, std::string(info5) + "PROJECT,PJT1\r\n");  // CR LF on every platform
}

TEST(Save, WithoutProjectNameWritesNoProjectLineAndDoesNotLoad) {
  ZelTgtStnInfo info;
  const std::string path = ScratchPath("no_project.cfg");
  ASSERT_EQ(info.Save(path.c_str(), nullptr), 0);
  EXPECT_EQ(SavedText(path).find("PROJECT"), std::string::npos);
  EXPECT_EQ(info.Load(path.c_str()), 1);
}

TEST(Save, ValuesAreWrittenAsPlainText) {
  ZelTgtStnInfo info;
  std::strcpy(info.m_szPath, "C:\\%s%d%n\\LOG");
  std::strcpy(info.m_szRemote, "100% %x");
  info.SetProjectName("P%s");
  const std::string path = ScratchPath("percent.cfg");
  ASSERT_EQ(info.Save(path.c_str(), nullptr), 0);
  EXPECT_EQ(AfterFirstLine(SavedText(path)),
            "LOG,C:\\%s%d%n\\LOG\nREMOTE,100% %x\nPROJECT,P%s\n");
  ZelTgtStnInfo back;
  ASSERT_EQ(back.Load(path.c_str()), 0);
  EXPECT_STREQ(back.m_szPath, "C:\\%s%d%n\\LOG");
}

TEST(Save, MissingHeaderFileIsNotedAsAComment) {
  ZelTgtStnInfo info;
  ASSERT_EQ(info.Load(ExamplePath("target_one_station.cfg").c_str()), 0);
  const std::string path = ScratchPath("missing_header.cfg");
  ASSERT_EQ(info.Save(path.c_str(), "tgtfile_no_header.txt"), 0);
  const std::string text = SavedText(path);
  EXPECT_EQ(text.substr(0, text.find('\n') + 1),
            "#Warning : Can't open 'tgtfile_no_header.txt'.\n");
  ZelTgtStnInfo back;
  EXPECT_EQ(back.Load(path.c_str()), 0);
}

struct HeaderCase {
  const char* name;
  std::string header;     // the header file's bytes
  std::string expected;   // how it starts the saved file (bytes)
  bool loadsBack = true;  // whether the saved file must load on every platform
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class HeaderFile : public testing::TestWithParam<HeaderCase> {};

// The header is copied byte for byte ahead of the INFO line; its lines end as the file's
// lines do, and the INFO line always starts a line of its own.
TEST_P(HeaderFile, IsCopiedAheadOfTheInfoLine) {
  const HeaderCase& c = GetParam();
  const std::string header = ScratchPath(std::string(c.name) + "_header.txt");
  WriteBytes(header, c.header);
  ZelTgtStnInfo info;
  ASSERT_EQ(info.Load(ExamplePath("target_one_station.cfg").c_str()), 0);
  const std::string path = ScratchPath(std::string(c.name) + "_saved.cfg");
  ASSERT_EQ(info.Save(path.c_str(), header.c_str()), 0);
  const std::string bytes = ReadBytes(path);
  EXPECT_EQ(bytes.substr(0, c.expected.size()), c.expected);
  EXPECT_EQ(bytes.compare(c.expected.size(), 5, "INFO,"), 0) << bytes;
  if (!c.loadsBack) return;
  ZelTgtStnInfo back;
  EXPECT_EQ(back.Load(path.c_str()), 0);
  EXPECT_EQ(back.m_lNumStn, 1);
}

const std::string kBinary("#a\0b\xff\x80 z\n", 9);

INSTANTIATE_TEST_SUITE_P(
    Headers, HeaderFile,
    testing::Values(
        HeaderCase{"two_comments", "# plant north\n# saved by the manager\n",
                   "# plant north\r\n# saved by the manager\r\n"},
        HeaderCase{"crlf_lines", "# one\r\n# two\r\n", "# one\r\n# two\r\n"},
        HeaderCase{"binary_bytes", kBinary + "#lone\rcr\n",
                   "#a" + std::string(1, '\0') + "b\xff\x80 z\r\n#lone\rcr\r\n"},
        // Copied as well; the Windows reader takes Ctrl-Z for the end of a text file, so the
        // saved file is only copied here, not loaded back.
        HeaderCase{"ctrl_z", "#\x1a\n", "#\x1a\r\n", false},
        HeaderCase{"no_final_line_end", "# last line", "# last line\r\n"},
        HeaderCase{"cr_at_piece_boundary", std::string("#") + std::string(2045, 'x') + "\r\n#y\n",
                   std::string("#") + std::string(2045, 'x') + "\r\n#y\r\n"},
        HeaderCase{"empty", "", ""}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

// A file of one station after `header`, to be saved again with itself as the header: its
// leading comment and blank lines are its header. (Save itself refuses a header that is not
// all comments; such a file is written by hand.)
std::string SaveWithHeader(const std::string& name, const std::string& header) {
  const std::string path = ScratchPath(name + ".cfg");
  fs::remove(path);
  ZelTgtStnInfo info;
  EXPECT_EQ(info.Load(ExamplePath("target_one_station.cfg").c_str()), 0);
  EXPECT_EQ(info.Save(path.c_str(), nullptr), 0);
  WriteBytes(path, header + ReadBytes(path));
  return path;
}

struct SelfHeaderCase {
  const char* name;
  std::string header;    // the header of the first save
  std::string expected;  // what the file starts with after saving it onto itself
};

void PrintTo(const SelfHeaderCase& c, std::ostream* os) { *os << c.name; }

class SelfHeader : public testing::TestWithParam<SelfHeaderCase> {};

// Saving a file with itself as the header, under its own name or another one: the header is
// read from the old contents before they are replaced, and only its leading comment and blank
// lines are copied, so the header survives and the old configuration is not repeated.
TEST_P(SelfHeader, KeepsOnlyTheOldHeader) {
  const SelfHeaderCase& c = GetParam();
  const std::string path = SaveWithHeader(c.name, c.header);
  for (const std::string& headerName : {path, "./" + path}) {
    SCOPED_TRACE(headerName);
    ZelTgtStnInfo info;
    ASSERT_EQ(info.Load(ExamplePath("target_one_station.cfg").c_str()), 0);
    ASSERT_EQ(info.Save(path.c_str(), headerName.c_str()), 0);
    const std::string bytes = ReadBytes(path);
    EXPECT_EQ(bytes.substr(0, c.expected.size()), c.expected);
    EXPECT_EQ(bytes.compare(c.expected.size(), 5, "INFO,"), 0) << bytes;
    ZelTgtStnInfo back;
    EXPECT_EQ(back.Load(path.c_str()), 0);
    EXPECT_EQ(back.m_lNumStn, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Headers, SelfHeader,
    testing::Values(
        SelfHeaderCase{"self_comments", "# plant north\n\n  # indented\n",
                       "# plant north\r\n\r\n  # indented\r\n"},
        SelfHeaderCase{"self_no_header", "", ""},
        // A header that is not all comments ends where its first other line begins (this
        // file does not load: it has two PROJECT lines).
        SelfHeaderCase{"self_header_with_blank_line_then_text", "# one\n \t\nPROJECT,X\n",
                       "# one\r\n \t\r\n"}),
    [](const testing::TestParamInfo<SelfHeaderCase>& info) {
      return std::string(info.param.name);
    });

// A header whose lines a load of the saved file would not all read as comments (a record
// line: it would add a station; a line longer than the reader's line: its second piece is a
// record line), or whose path would not stay within the comment line that names an unreadable
// header, is refused (-2) and the old file stays as it was.
TEST(Save, HeaderThatWouldNotLoadAsCommentsIsRefused) {
  struct Case {
    const char* name;
    std::string header;
  };
  const Case cases[] = {
      {"record_line", "# plant\nSTN,9,9,EVIL,0,GROUP_B,SG_ECC,SG_BUS,SG_CPU,SG_SMT,FCS,DUAL_R\n"},
      {"long_line", "#" + std::string(2047, 'x') + "\n"},
      {"long_last_line", "# a\n#" + std::string(3000, 'y')},
  };
  const std::string path = ScratchPath("refused_header.cfg");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string headerPath = ScratchPath(std::string(c.name) + "_header.txt");
    WriteBytes(headerPath, c.header);
    WriteBytes(path, "old\r\n");
    ZelTgtStnInfo info;
    ASSERT_EQ(info.Load(ExamplePath("target_one_station.cfg").c_str()), 0);
    EXPECT_EQ(info.Save(path.c_str(), headerPath.c_str()), -2);
    EXPECT_EQ(ReadBytes(path), "old\r\n");
  }
  // The longest comment line is taken, and the file loads.
  const std::string headerPath = ScratchPath("longest_header.txt");
  WriteBytes(headerPath, "#" + std::string(2046, 'x') + "\n");
  ZelTgtStnInfo info;
  ASSERT_EQ(info.Load(ExamplePath("target_one_station.cfg").c_str()), 0);
  ASSERT_EQ(info.Save(path.c_str(), headerPath.c_str()), 0);
  ZelTgtStnInfo back;
  EXPECT_EQ(back.Load(path.c_str()), 0);
  // A missing header is named in a comment line: a path with a line end would end it.
  WriteBytes(path, "old\r\n");
  EXPECT_EQ(info.Save(path.c_str(), "no_such\nSTN,9,9"), -2);
  EXPECT_EQ(info.Save(path.c_str(), std::string(2030, 'h').c_str()), -2);
  EXPECT_EQ(ReadBytes(path), "old\r\n");
}

// Only a regular file is read as a header: a folder (and, where the platform has them, a pipe
// or a device) is noted as a header that cannot be opened, and the save goes on.
TEST(Save, FolderAsHeaderIsNotedAsAComment) {
  const std::string folder = ScratchPath("header_folder");
  fs::create_directories(folder);
  ZelTgtStnInfo info;
  ASSERT_EQ(info.Load(ExamplePath("target_one_station.cfg").c_str()), 0);
  const std::string path = ScratchPath("folder_header.cfg");
  ASSERT_EQ(info.Save(path.c_str(), folder.c_str()), 0);
  const std::string text = SavedText(path);
  EXPECT_EQ(text.substr(0, text.find('\n') + 1),
            "#Warning : Can't open '" + folder + "'.\n");
}

TEST(Save, BadPathAndUncreatableFile) {
  ZelTgtStnInfo info;
  info.SetProjectName("P");
  EXPECT_EQ(info.Save(nullptr, nullptr), -2);
  EXPECT_EQ(info.m_lVersion, 0);
  EXPECT_EQ(info.Save("", nullptr), -2);   // before anything is written
  EXPECT_EQ(info.m_lVersion, 0);
  EXPECT_EQ(info.Save("tgtfile_no_such_folder/x.cfg", nullptr), -4);
  EXPECT_EQ(info.m_lVersion, 0);  // nothing was written, the object is unchanged
}

// A configuration that saves to well over a megabyte: 24 domains of 64 stations, each with
// TBC lines for 16 units. The element sets change from station to station (64 sets of
// unit elements, shared by the units of a station) and from unit to unit now and then.
std::string ManyStationsText() {
  static const char* const kUnitElements[] = {"FAN_D1", "FAN_D2", "FAN_D3",
                                              "FAN_D4", "AIRIN",  "AIROUT"};
  std::string text = "INFO,5,2004,3,1,15,9,30,0,0\nPROJECT,BIG\n";
  for (int d = 1; d <= 24; ++d) {
    for (int s = 1; s <= 64; ++s) {
      const std::string at = std::to_string(d) + "," + std::to_string(s);
      text += "STN," + at + ",T025,25,GROUP_B,SG_ECC,SG_BUS,SG_CPU,SG_SMT,SG_DSK,SG_MEM,FCS," +
              (s % 2 ? "DUAL_R" : "DUAL_L") + ",ECC_R,ECC_L,BUS,CPU" + (s % 3 ? ",AIRIN\n" : "\n");
      for (int unit = 0; unit < 16; ++unit) {
        const int set = (d * 64 + s + (unit == 7 ? 1 : 0)) % 64;
        text += "TBC," + at + ",RIO" + std::to_string(1 + unit / 8) + "_" +
                std::to_string(1 + unit % 8);
        for (int e = 0; e < 6; ++e) {
          if (set & (1 << e)) text += std::string(",") + kUnitElements[e];
        }
        text += "\n";
      }
      text += "STNI,7," + at + ",S" + at.substr(0, 1) + ",T025,ETH" + std::to_string(s) +
              ",10.0.1." + std::to_string(s) + ",CTL,10.1.1.1\n";
    }
  }
  return text;
}

// A save writes what the line writers write to a stream, with CR LF line ends, also where the
// file passes from one of the large pieces it is written in to the next.
TEST(Save, LargeFileIsWhatTheLineWritersWrite) {
  const std::string source = ScratchPath("many_stations.cfg");
  WriteBytes(source, ManyStationsText());
  ZelTgtStnInfo info;
  ASSERT_EQ(info.Load(source.c_str()), 0);
  ASSERT_EQ(info.m_lNumStn, 24 * 64);
  const std::string path = ScratchPath("many_stations_saved.cfg");
  ASSERT_EQ(info.Save(path.c_str(), nullptr), 0);
  const std::string expected = zel_test::CaptureStream(ScratchPath("many_stations_lines.txt"),
                                                       [&](FILE* out) {
    info.WriteInfo(out);
    for (int32_t i = 0; i < info.m_lNumStn; ++i) {
      info.m_pTgtStns[i].WriteTgtStn(out);
      info.m_pTgtStns[i].WriteTgtStnSri(out);
    }
  });
  const std::string saved = ReadBytes(path);
  const std::string wanted = zel_test::WithCrLf(expected);
  EXPECT_GT(saved.size(), 1000000u);
  EXPECT_TRUE(saved == wanted) << "first difference at byte "
                               << std::mismatch(saved.begin(), saved.end(), wanted.begin(),
                                                wanted.end()).first - saved.begin();
}

// The file a save is meant to replace, with a known text.
std::string MakeOldFile(const std::string& name) {
  const std::string path = ScratchPath(name);
  fs::remove(path);
  WriteBytes(path, "INFO,5\r\nPROJECT,OLD\r\n");
  return path;
}

TEST(Save, ReplacesAnExistingFileAndLeavesNoTemporary) {
  const std::string path = MakeOldFile("replace.cfg");
  ZelTgtStnInfo info;
  ASSERT_EQ(info.Load(ExamplePath("target_plant.cfg").c_str()), 0);
  ASSERT_EQ(info.Save(path.c_str(), nullptr), 0);
  ZelTgtStnInfo back;
  ASSERT_EQ(back.Load(path.c_str()), 0);
  EXPECT_STREQ(back.QueryProjectName(), "PLANT1");
  for (const auto& entry : fs::directory_iterator(fs::current_path()))
    EXPECT_EQ(entry.path().filename().string().find("tgtfile_replace.cfg."), std::string::npos)
        << entry.path();
}

TEST(Save, ReadOnlyFileIsRefusedAndKept) {
  const std::string path = MakeOldFile("read_only.cfg");
  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  FILE* probe = std::fopen(path.c_str(), "r+");
  if (probe != nullptr) {  // this user may write it anyway (a superuser)
    std::fclose(probe);
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    GTEST_SKIP() << "read-only files are writable for this user";
  }
  ZelTgtStnInfo info;
  ASSERT_EQ(info.Load(ExamplePath("target_plant.cfg").c_str()), 0);
  EXPECT_EQ(info.Save(path.c_str(), nullptr), -4);
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(ReadBytes(path), "INFO,5\r\nPROJECT,OLD\r\n");
}

// A target that cannot be replaced by a file (a folder) fails the save and stays as it was,
// with no temporary left beside it.
TEST(Save, FailingSaveLeavesTheTargetAsItWas) {
  const std::string folder = ScratchPath("folder_target");
  fs::remove_all(folder);
  fs::create_directory(folder);
  WriteBytes(folder + "/inside.txt", "kept");
  ZelTgtStnInfo info;
  ASSERT_EQ(info.Load(ExamplePath("target_plant.cfg").c_str()), 0);
  const int32_t result = info.Save(folder.c_str(), nullptr);
  EXPECT_TRUE(result == -4 || result == -5) << result;
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(ReadBytes(folder + "/inside.txt"), "kept");
  for (const auto& entry : fs::directory_iterator(fs::current_path()))
    EXPECT_EQ(entry.path().filename().string().find("tgtfile_folder_target."), std::string::npos)
        << entry.path();
}

}  // namespace
