// The element fields of a set of elements met again are copied from where they were written,
// and only while they are still there: once the buffer has handed them on (and moved the
// bytes after them to its front), they are put together anew.
#include "tgtfile/unit_element_writer.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/text_buffer.h"
#include "model/element_bits.h"
#include "zelcfg.h"

namespace {

bool Collect(void* context, const char* data, size_t size) {
  static_cast<std::string*>(context)->append(data, size);
  return true;
}

TEST(UnitElementWriter, CopiesASetOnlyWhileItsFieldsAreInTheBuffer) {
  const char text[] =
      "INFO,5,2004,3,1,15,9,30,0,0\nPROJECT,P\n"
      "STN,1,1,T025,25,GROUP_B,SG_ECC,SG_BUS,SG_CPU,SG_SMT,SG_DSK,SG_MEM,FCS,DUAL_R,CPU\n"
      "TBC,1,1,RIO1_1,FAN_D1,AIRIN\nTBC,1,1,RIO1_2,FAN_D2\n";
  ZelTgtStnInfo info;
  ASSERT_EQ(info.LoadBuffer("units.cfg", text, sizeof text - 1), 0);
  ASSERT_EQ(info.m_lNumStn, 1);
  const ZelTgtStn& stn = info.m_pTgtStns[0];
  const int rio1_1 = 1;  // the HKU numbers of RIO1_1 and RIO1_2
  const int rio1_2 = 2;

  std::string written;
  std::string expected;
  constexpr size_t kPiece = 4096;
  std::vector<char> buffer(kPiece + zel::TextBuffer::kMaxReserve);
  {
    zel::TextBuffer line(zel::ByteSink{Collect, &written}, buffer.data(), kPiece);
    zel::UnitElementWriter elements(line);
    zel::StationValidSets valid(stn);
    // Each round writes both sets and then more than a third of a piece of other bytes, so
    // that the buffer hands pieces on and the first fields written are overwritten.
    for (int round = 0; round < 12; ++round) {
      elements.Put(stn, valid, rio1_1);
      elements.Put(stn, valid, rio1_2);
      line.Repeat('x', 1500).LineEnd();
      expected += ",FAN_D1,AIRIN,FAN_D2" + std::string(1500, 'x') + "\r\n";
    }
  }
  EXPECT_EQ(written, expected);
}

}  // namespace
