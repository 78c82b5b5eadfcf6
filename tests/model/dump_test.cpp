// The diagnostic dumps: a record field by field, a null-terminated list of records, and an
// HKU map with its labels.
#include <string>

#include <gtest/gtest.h>

#include "model_test_util.h"

namespace {

using namespace model_test;

// Gives the names and addresses different texts, so a dump that swaps two of them no longer
// matches the golden file.
ZelTgtStn FilledStation() {
  ZelTgtStn stn;
  stn.SetDomainNo(3);
  stn.SetStnNo(12);
  stn.CopyStnType("LFCS2");
  stn.SetSriSerial(99);  // not part of the dump
  stn.SetStnName("A%sB%d");  // printed as text, never as a format
  stn.SetEtherHostName("fcs0312-eth");
  stn.SetEtherIpAddress("172.16.3.12");
  stn.SetXnetHostName("fcs0312-xnet");
  stn.SetXnetIpAddress("172.17.3.12");
  stn.SetStnTypeId(46);
  stn.SetGroup(0xFFFF);
  stn.m_wSubGroup = 0xFFFF;
  stn.m_dwDevMap = 0xFFFFFFFF;
  // The top half is the FCS bit with DUAL_L (0x40000000 | 0x0C000000). The low half sets bits 0 to
  // 8 and 12 to 15, leaving out 9 to 11, which are no element.
  stn.m_dwFlags = 0x4C00F1FF;
  // No two words are alike and the largest still fits 16 bits: word 1 is 0xA101, word 2 is 0x0202
  // and word 67 is 0xE343.
  for (int i = 0; i < 68; ++i) {
    stn.m_wData[i] = static_cast<uint16_t>(i * 0x0101 + (i % 2 ? 0xA000 : 0));
  }
  return stn;
}

TEST(Dumps, RecordFieldByField) {
  const ZelTgtStn fresh;
  EXPECT_EQ(Capture([&](FILE* out) { fresh.DbgDump(out); }),
            ReadGolden("dump_new_record.txt"));
  const ZelTgtStn filled = FilledStation();
  EXPECT_EQ(Capture([&](FILE* out) { filled.DbgDump(out); }),
            ReadGolden("dump_filled_record.txt"));
  fresh.DbgDump(nullptr);  // prints nothing, and must not fail
}

TEST(Dumps, StationList) {
  ZelTgtStn filled = FilledStation();
  ZelTgtStn fresh;
  // The entry after the null must stay out of the dump, because the null ends the list.
  ZelTgtStn* list[] = {&filled, &fresh, nullptr, &filled};
  EXPECT_EQ(Capture([&](FILE* out) { ZelADbgDumpTgtStns(list, out); }),
            ReadGolden("dump_station_list.txt"));

  ZelTgtStn* empty[] = {nullptr, &filled};
  EXPECT_EQ(Capture([&](FILE* out) { ZelADbgDumpTgtStns(empty, out); }), "");
  EXPECT_EQ(Capture([&](FILE* out) { ZelADbgDumpTgtStns(nullptr, out); }), "");
  // Nothing is compared here: the call only has to return when it gets a list but no stream.
  ZelADbgDumpTgtStns(list, nullptr);
}

TEST(Dumps, DevMapLabels) {
  struct Case {
    uint32_t devMap;
    const char* line;
  } cases[] = {
      {0, "DevMap:0x00000000 \n"},
      {0x20003, "DevMap:0x00020003 (CPUHKU/HKU0) (RIO1-1/HKU1) (?[bit17]) \n"},
      {0x80000000, "DevMap:0x80000000 (?[bit31]) \n"},
      {0x1E0000, "DevMap:0x001E0000 (?[bit17]) (?[bit18]) (?[bit19]) (?[bit20]) \n"},
      {0x1FFFF,
       "DevMap:0x0001FFFF (CPUHKU/HKU0) (RIO1-1/HKU1) (RIO1-2/HKU2) (RIO1-3/HKU3) (RIO1-4) "
       "(RIO1-5) (RIO1-6) (RIO1-7) (RIO1-8) (RIO2-1) (RIO2-2) (RIO2-3) (RIO2-4) (RIO2-5) "
       "(RIO2-6) (RIO2-7) (RIO2-8) \n"},
      {0x80000001, "DevMap:0x80000001 (CPUHKU/HKU0) (?[bit31]) \n"},
      {0xABCDEF12,
       "DevMap:0xABCDEF12 (RIO1-1/HKU1) (RIO1-4) (RIO1-8) (RIO2-1) (RIO2-2) (RIO2-3) "
       "(RIO2-5) (RIO2-6) (RIO2-7) (RIO2-8) (?[bit18]) (?[bit19]) (?[bit22]) (?[bit23]) "
       "(?[bit24]) (?[bit25]) (?[bit27]) (?[bit29]) (?[bit31]) \n"},
  };
  // Bits 0 to 16 have names and higher ones print as a bit number. 0x20003 has bits 0, 1 and 17,
  // hence two names and one "?[bit17]", each followed by a space.
  for (const Case& c : cases) {
    EXPECT_EQ(Capture([&](FILE* out) { ZelADbgDumpDevMap(c.devMap, out); }), c.line)
        << std::hex << c.devMap;
  }
  ZelADbgDumpDevMap(0x1, nullptr);
}

}  // namespace
