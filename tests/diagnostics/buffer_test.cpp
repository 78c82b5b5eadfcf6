// Reading from memory goes through the same load driver as reading a file: the same bytes
// give the same records and the same contents either way.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fault_records.h"
#include "support/test_files.h"
#include "zelcfg.h"

namespace {

using diagnostics_test::CollectRecord;
using diagnostics_test::DumpOf;
using diagnostics_test::ExamineRecords;
using diagnostics_test::Record;

// The memory counterpart of ExamineRecords. WithFileClass picks the object from the class name,
// and the lambda is generic because the three classes share the method name, not a type shown
// here.
std::vector<Record> BufferRecords(const std::string& fileClass, const std::string& name,
                                  const std::string& bytes, int32_t* result) {
  std::vector<Record> records;
  *result = diagnostics_test::WithFileClass(fileClass, [&](auto& file) {
    // The name only labels the records; the contents come from the bytes alone.
    return file.ExamineBufferFaults(name.c_str(), bytes.data(), static_cast<uint32_t>(bytes.size()),
                                    CollectRecord, &records);
  });
  return records;
}

struct BytesCase {
  const char* label;
  const char* fileClass;
  // A std::string with its own length, so a case can contain a zero byte.
  std::string bytes;
};

// Has no line end, so each case chooses its own or leaves it out.
const std::string kStation =
    "STN,1,1,TYPE1,46,GROUP_B,SG_ECC,SG_BUS,SG_CPU,SG_SMT,FCS,DUAL_R,ECC_R,AIRIN";

std::vector<BytesCase> Cases() {
  // The zero_byte case gives its length because a plain literal would end at the zero: 7 + 10 + 9
  // = 26 bytes. The long_line case has 4 + 5000 = 5004 characters before its line end.
  return {
      {"empty", "target", ""},
      {"no_final_line_end", "target", "INFO,5\nPROJECT,P\n" + kStation},
      {"crlf", "target", "INFO,5\r\nPROJECT,P\r\n" + kStation + ",FAN_D5\r\n"},
      {"zero_byte", "target", std::string("INFO,5\nPROJECT,P\nSTN,1\0,1\n", 26)},
      {"long_line", "target", "INFO,5\nPROJECT,P\nLOG," + std::string(5000, 'x') + "\n"},
      {"list", "list", "INFO,5,0,t\nPROJECT,P\nSTN,N,C,H,ENABEL,0,0,1,1\n"},
      {"types", "types", "STN,T,T046,GROUP_B,SG_ECC,SG_BUS,SG_CPU,SG_SMT,FCS,DUAL_X\n"},
  };
}

TEST(BufferTest, SameRecordsAsTheFile) {
  for (const BytesCase& c : Cases()) {
    SCOPED_TRACE(c.label);
    const std::string path = zel_test::TempPath(std::string(c.label) + ".cfg");
    zel_test::WriteBytes(path, c.bytes);
    int32_t fileResult = 0;
    int32_t bufferResult = 0;
    const std::vector<Record> fromFile = ExamineRecords(c.fileClass, path, &fileResult);
    // The file's path is given as the buffer's name, so that the file field of the records can be
    // checked against it below.
    const std::vector<Record> fromBuffer = BufferRecords(c.fileClass, path, c.bytes, &bufferResult);
    EXPECT_EQ(bufferResult, fileResult);
    EXPECT_EQ(DumpOf(fromBuffer), DumpOf(fromFile));
    // Stops here on unequal sizes, since the loop indexes one vector by the size of the other.
    ASSERT_EQ(fromBuffer.size(), fromFile.size());
    for (size_t i = 0; i < fromFile.size(); ++i) EXPECT_EQ(fromBuffer[i].file, path);
  }
}

TEST(BufferTest, LoadBufferHoldsWhatLoadHolds) {
  const std::string path = zel_test::ExamplePath("target_plant.cfg");
  const std::string bytes = zel_test::ReadBytes(path);
  ASSERT_FALSE(bytes.empty());
  ZelTgtStnInfo fromFile;
  ZelTgtStnInfo fromBuffer;
  ASSERT_EQ(fromFile.Load(path.c_str()), 0);
  // The name differs from the path on purpose of the comparison: it must not affect the contents.
  ASSERT_EQ(fromBuffer.LoadBuffer("plant.cfg", bytes.data(), static_cast<uint32_t>(bytes.size())), 0);
  // Equal counts are required before the loop, which uses one index for both objects.
  ASSERT_EQ(fromBuffer.m_lNumStn, fromFile.m_lNumStn);
  EXPECT_STREQ(fromBuffer.QueryProjectName(), fromFile.QueryProjectName());
  for (int32_t i = 0; i < fromFile.m_lNumStn; ++i) {
    ZelTgtStn* a = nullptr;
    ZelTgtStn* b = nullptr;
    fromFile.Enum(static_cast<uint32_t>(i), &a);
    fromBuffer.Enum(static_cast<uint32_t>(i), &b);
    // Compares whole records byte by byte, so both ways of loading must fill every byte alike.
    EXPECT_EQ(std::memcmp(a, b, sizeof *a), 0) << "station " << i;
  }
  // The buffer's faults leave the object empty, as a file's do.
  const std::string faulty = "INFO,5\nPROJECT,P\nSTN,0,1\n";
  // The result 1 is the number of errors. The object held the whole plant until now, so the 0
  // below shows that a failed load also drops the earlier contents.
  EXPECT_EQ(fromBuffer.LoadBuffer("f.cfg", faulty.data(), static_cast<uint32_t>(faulty.size())), 1);
  EXPECT_EQ(fromBuffer.m_lNumStn, 0);

  ZelStnInfo list;
  // A list with a header and no stations loads without error.
  const std::string listText = "INFO,5,0,t\nPROJECT,P\n";
  EXPECT_EQ(list.LoadBuffer("l.cfg", listText.data(), static_cast<uint32_t>(listText.size())), 0);
  ZelStnTypeInfo types;
  const std::string typeText = "STN,T,T046,GROUP_B,SG_ECC,SG_BUS,SG_CPU,SG_SMT,FCS,DUAL_R\n";
  EXPECT_EQ(types.LoadBuffer("t.cfg", typeText.data(), static_cast<uint32_t>(typeText.size())), 0);
  EXPECT_NE(types.Find("T"), nullptr);
}

// -2 is the result for an unusable argument and -4 for a file that cannot be opened. Both are
// negative, which keeps them apart from a count of errors.
TEST(BufferTest, UnusableArguments) {
  ZelTgtStnInfo info;
  std::vector<Record> records;
  EXPECT_EQ(info.LoadBuffer(nullptr, "INFO,5\n", 7), -2);
  EXPECT_EQ(info.LoadBuffer("x", nullptr, 7), -2);
  // Without a callback the records have nowhere to go, so the call is refused even though the
  // bytes are usable.
  EXPECT_EQ(info.ExamineBufferFaults("x", "INFO,5\n", 7, nullptr, nullptr), -2);
  EXPECT_EQ(info.ExamineFaults(nullptr, CollectRecord, &records), -2);
  EXPECT_EQ(info.ExamineFaults("x", nullptr, nullptr), -2);
  // A file that cannot be opened is a result, not a record.
  EXPECT_EQ(info.ExamineFaults("diagnostics_no_such_file.cfg", CollectRecord, &records), -4);
  // Covers both the refused call and the missing file above, which were given this vector.
  EXPECT_TRUE(records.empty());
  ZelStnInfo list;
  EXPECT_EQ(list.ExamineBufferFaults("x", nullptr, 3, CollectRecord, &records), -2);
  ZelStnTypeInfo types;
  EXPECT_EQ(types.ExamineBufferFaults("x", nullptr, 3, CollectRecord, &records), -2);
}

}  // namespace
