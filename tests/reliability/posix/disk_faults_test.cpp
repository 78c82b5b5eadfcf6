// Disk faults: saving the target station file, the station list and the comparison report
// onto a disk that fills up before (or while) the file is written must fail with a negative
// result and leave the file that was there before exactly as it was, with no temporary left
// behind. The full disk is a small RAM file system mounted by the test (skipped where the
// test may not mount); streams to /dev/full, where every write fails, show that the writers
// to a caller's stream survive write errors.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <string>

#include "reliability/reliability_util.h"
#include "zelcfg.h"

namespace {

using reliability::ReadFile;
using reliability::WriteFile;

constexpr long kPage = 4096;

// A target station file big enough that saving it takes many pages: 3 domains of 64 stations.
std::string ManyTargetStations() {
  std::string text = "INFO,5,2004,3,1,15,9,30,0,0\nPROJECT,BIG\n";
  for (int d = 1; d <= 3; ++d) {
    for (int s = 1; s <= 64; ++s) {
      const std::string at = std::to_string(d) + "," + std::to_string(s);
      text += "STN," + at +
              ",TYPE1,46,GROUP_B,SG_ECC,SG_BUS,SG_CPU,SG_SMT,SG_NNN,SG_NNN,FCS,DUAL_R,"
              "ECC_R,ECC_L,BUS,CPU,AIRIN\nTBC," + at + ",RIO1_1,FAN_D1,AIRIN\nSTNI,7," + at +
              ",FCS" + std::to_string(d * 100 + s) + ",TYPE1,ETH0101,10.0.1.1,CTL0101,10.1.1.1\n";
    }
  }
  return text;
}

// The same stations as a station list.
std::string ManyListStations() {
  std::string text = "INFO,5,0,,2003,6,4,5,14,7,9,45,2003,6,4,5,14,7,9,45\nPROJECT,BIG\n";
  for (int d = 1; d <= 3; ++d) {
    for (int s = 1; s <= 64; ++s) {
      const std::string at = std::to_string(d) + "," + std::to_string(s);
      text += "STN,S" + std::to_string(d * 100 + s) + ",PC01,ETH0101,ENABLE,0,0," + at +
              ",TYPE1,46,GROUP_B,SG_ECC,SG_BUS,SG_CPU,SG_SMT,SG_NNN,SG_NNN,FCS,DUAL_R,"
              "ECC_R,ECC_L,BUS,CPU,AIRIN\nSTNI,0," + at +
              ",FCS0101,TYPE1,ETH0101,10.0.1.1,CTL0101,10.1.1.1\nLOG," + at +
              ",D:\\LOGS\\STATION\nREMOTE," + at + ",room " + at + "\n";
    }
  }
  return text;
}

// The names in a folder.
std::set<std::string> Entries(const std::string& dir) {
  std::set<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0) names.insert(e->d_name);
    }
    closedir(d);
  }
  return names;
}

// A RAM file system of a few pages, filled up by a filler file except for `pages` pages.
class FullDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    char cwd[4096];
    ASSERT_NE(nullptr, getcwd(cwd, sizeof cwd));
    dir_ = std::string(cwd) + "/small_disk";
    mkdir(dir_.c_str(), 0755);
    umount(dir_.c_str());  // a leftover of an interrupted run
    if (mount("tmpfs", dir_.c_str(), "tmpfs", 0, "size=256k") != 0) {
      GTEST_SKIP() << "cannot mount a small file system here (" << strerror(errno)
                   << "); the full-disk cases need root with CAP_SYS_ADMIN";
    }
    mounted_ = true;
  }
  void TearDown() override {
    if (mounted_) umount(dir_.c_str());
  }

  std::string Path(const char* name) const { return dir_ + "/" + name; }

  // Fills the file system, then gives `pages` pages back.
  void LeaveFree(long pages) {
    const std::string filler = Path("filler");
    const int fd = open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    static const char block[kPage] = {};
    long written = 0;
    while (write(fd, block, sizeof block) == static_cast<ssize_t>(sizeof block)) {
      written += kPage;
    }
    ASSERT_EQ(0, ftruncate(fd, written > pages * kPage ? written - pages * kPage : 0));
    close(fd);
  }

  std::string dir_;
  bool mounted_ = false;
};

const char kOldTarget[] = "INFO,5,2000,1,6,1,0,0,0,0\nPROJECT,OLD\n";
constexpr long kFreePages[] = {0, 1, 2, 4};

TEST_F(FullDisk, TargetStationFileSaveKeepsTheOldFile) {
  WriteFile(Path("source.cfg"), ManyTargetStations());
  ZelTgtStnInfo info;
  ASSERT_EQ(0, info.Load(Path("source.cfg").c_str()));
  WriteFile(Path("target.cfg"), kOldTarget);
  for (const long pages : kFreePages) {
    SCOPED_TRACE(std::to_string(pages) + " pages free");
    LeaveFree(pages);
    const std::set<std::string> before = Entries(dir_);
    const int32_t result = info.Save(Path("target.cfg").c_str(), nullptr);
    EXPECT_TRUE(result == -4 || result == -5) << result;
    EXPECT_EQ(kOldTarget, ReadFile(Path("target.cfg")));
    EXPECT_EQ(before, Entries(dir_)) << "a temporary was left behind";
  }
  unlink(Path("filler").c_str());
  ASSERT_EQ(0, info.Save(Path("target.cfg").c_str(), nullptr));
  ZelTgtStnInfo again;
  EXPECT_EQ(0, again.Load(Path("target.cfg").c_str()));
  EXPECT_EQ(info.m_lNumStn, again.m_lNumStn);
}

TEST_F(FullDisk, StationListSaveKeepsTheOldFile) {
  WriteFile(Path("source.cfg"), ManyListStations());
  ZelStnInfo list;
  ASSERT_EQ(0, list.Load(Path("source.cfg").c_str()));
  const std::string old = "INFO,5,0,,2003,6,4,5,14,7,9,45,2003,6,4,5,14,7,9,45\nPROJECT,OLD\n";
  WriteFile(Path("list.cfg"), old);
  for (const long pages : kFreePages) {
    SCOPED_TRACE(std::to_string(pages) + " pages free");
    LeaveFree(pages);
    const std::set<std::string> before = Entries(dir_);
    const int32_t result = list.Save(Path("list.cfg").c_str());
    EXPECT_TRUE(result == -4 || result == -5) << result;
    EXPECT_EQ(old, ReadFile(Path("list.cfg")));
    EXPECT_EQ(before, Entries(dir_)) << "a temporary was left behind";
  }
  unlink(Path("filler").c_str());
  ASSERT_EQ(0, list.Save(Path("list.cfg").c_str()));
  ZelStnInfo again;
  EXPECT_EQ(0, again.Load(Path("list.cfg").c_str()));
  EXPECT_EQ(list.m_StnSlot.m_lNumStn, again.m_StnSlot.m_lNumStn);
}

TEST_F(FullDisk, ComparisonReportKeepsTheOldReport) {
  // The configurations lie outside the full file system; only the report goes onto it.
  WriteFile("disk_fault_local.cfg", ManyTargetStations());
  const std::string old = "the report of yesterday\n";
  WriteFile(Path("compare.report"), old);
  for (const long pages : kFreePages) {
    SCOPED_TRACE(std::to_string(pages) + " pages free");
    LeaveFree(pages);
    const std::set<std::string> before = Entries(dir_);
    int32_t verdict = 7;
    const int32_t result = ZelCompareTgtStnInfo(Path("compare.report").c_str(),
                                                 "disk_fault_local.cfg", "disk_fault_local.cfg",
                                                 &verdict);
    EXPECT_TRUE(result == -4 || result == -5) << result;
    if (result == -5) EXPECT_EQ(1, verdict);
    EXPECT_EQ(old, ReadFile(Path("compare.report")));
    EXPECT_EQ(before, Entries(dir_)) << "a temporary was left behind";
  }
}

// Writers to a caller's stream do not test it for errors; a stream on which every write fails
// must still be harmless, and the fault count of Examine must not depend on the stream.
TEST(FailingStream, WritersAndReportsSurviveAStreamThatCannotBeWritten) {
  FILE* full = fopen("/dev/full", "w");
  if (!full) GTEST_SKIP() << "no /dev/full";
  setvbuf(full, nullptr, _IONBF, 0);  // every write reaches the device and fails
  ZelTgtStnInfo info;
  ASSERT_EQ(0, info.Load(reliability::Example("target_plant.cfg").c_str()));
  EXPECT_EQ(0, info.WriteInfo(full));
  for (int32_t i = 0; i < info.m_lNumStn; ++i) {
    EXPECT_EQ(0, info.m_pTgtStns[i].WriteTgtStn(full));
    EXPECT_EQ(0, info.m_pTgtStns[i].WriteTgtStnSri(full));
    info.m_pTgtStns[i].DbgDump(full);
  }
  info.DbgDump(full);
  EXPECT_EQ(1, info.CompareTgtStnInfo(info, full));

  ZelStnInfo list;
  ASSERT_EQ(0, list.Load(reliability::Example("station_list_plant.cfg").c_str()));
  EXPECT_EQ(0, list.WriteInfo(full));
  EXPECT_EQ(list.m_StnSlot.m_lNumStn, list.m_StnSlot.WriteAll(full));
  list.m_StnSlot.DbgDump(full);

  const std::string faulty = reliability::Example("target_with_faults.cfg");
  ZelTgtStnInfo examined;
  const int32_t faults = examined.Load(faulty.c_str());
  ASSERT_GT(faults, 0);
  EXPECT_EQ(faults, examined.Examine(faulty.c_str(), full));
  ZelStnInfo examinedList;
  EXPECT_EQ(0, examinedList.Examine(reliability::Example("station_list_plant.cfg").c_str(),
                                    full));
  fclose(full);
}

}  // namespace
