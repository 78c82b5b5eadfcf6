// The related lines of records at the corners of the station addresses: a repeated station
// and unit point at their first lines, a knock-on fault at the rejected STN line, and
// neighbouring addresses never share their lines.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "fault_records.h"
#include "zelcfg.h"

namespace {

using diagnostics_test::CollectRecord;
using diagnostics_test::Record;

struct AddressCase {
  const char* kept;      // the address of the station that is read
  const char* rejected;  // a neighbour whose STN line is rejected
};

const AddressCase kCases[] = {{"1,1", "1,2"}, {"1,64", "2,1"}, {"2,1", "1,64"},
                              {"64,64", "64,63"}, {"64,1", "63,64"}};

const char kHead[] = ",T,46,GROUP_B,SG_ECC,SG_BUS,SG_CPU,SG_SMT,FCS,DUAL_R,ECC_R,AIRIN\n";

// (line, related line, kind) of every record that has a related line.
std::vector<std::vector<int>> RelatedOf(const std::string& text) {
  std::vector<Record> records;
  ZelTgtStnInfo info;
  info.ExamineBufferFaults("related.cfg", text.data(), static_cast<uint32_t>(text.size()),
                           CollectRecord, &records);
  std::vector<std::vector<int>> related;
  for (const Record& r : records) {
    if (r.relatedLine != 0) related.push_back({r.line, r.relatedLine, r.relatedKind});
  }
  return related;
}

TEST(RelatedLines, PointAtTheLinesOfTheirOwnAddress) {
  for (const AddressCase& c : kCases) {
    const std::string kept = c.kept;
    const std::string rejected = c.rejected;
    const std::string text = "INFO,5\nPROJECT,P\n"
                             "STN," + kept + kHead +                              // 3
                             "TBC," + kept + ",RIO1_1,FAN_D1,AIRIN\n"             // 4
                             "STN," + rejected + ",T,46,GROUP_Q\n"                // 5
                             "STN," + kept + kHead +                              // 6
                             "TBC," + kept + ",RIO1_1,AIRIN\n"                    // 7
                             "TBC," + rejected + ",RIO1_1,AIRIN\n"                // 8
                             "STNI,1," + rejected + ",N,T,E,1.1.1.1,X,2.2.2.2\n"  // 9
                             "TBC," + kept + ",RIO1_2,AIRIN\n";                   // 10
    const std::vector<std::vector<int>> expected = {
        {6, 3, ZEL_RELATED_FIRST_DEFINITION},
        {7, 4, ZEL_RELATED_FIRST_DEFINITION},
        {8, 5, ZEL_RELATED_REJECTED_STATION},
        {9, 5, ZEL_RELATED_REJECTED_STATION}};
    EXPECT_EQ(RelatedOf(text), expected) << c.kept << " beside " << c.rejected;
  }
}

// The station off the bus has an address of its own, apart from the last one on the bus.
TEST(RelatedLines, OffTheBus) {
  const std::string text = std::string("INFO,5\nPROJECT,P\n") +
                           "STN,64,64" + kHead +                        // 3
                           "STN,255,255,T,79,GROUP_Q\n"                // 4
                           "STNI,1,255,255,N,T,E,1.1.1.1,X,2.2.2.2\n"  // 5
                           "STN,64,64" + kHead;                         // 6
  const std::vector<std::vector<int>> expected = {{5, 4, ZEL_RELATED_REJECTED_STATION},
                                                  {6, 3, ZEL_RELATED_FIRST_DEFINITION}};
  EXPECT_EQ(RelatedOf(text), expected);
}

}  // namespace
