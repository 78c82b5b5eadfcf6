// Helpers shared by the monitoring station list tests: files, reports and small stations.
#ifndef ZELCFG_TESTS_STNLIST_STNLIST_TEST_UTIL_H_
#define ZELCFG_TESTS_STNLIST_STNLIST_TEST_UTIL_H_

#include <cstdint>
#include <cstdio>
#include <string>

#include "support/test_files.h"
#include "zelcfg.h"

namespace stnlist_test {

// A scratch file name in the test's working folder.
inline std::string ScratchPath(const std::string& name) { return "stnlist_" + name; }

// Writes `text` to a scratch file and returns its name.
inline std::string ScratchFile(const std::string& name, const std::string& text) {
  const std::string path = ScratchPath(name);
  zel_test::WriteBytes(path, text);
  return path;
}

// What Examine prints for `path`, and its result.
inline std::string ExamineOutput(const std::string& path, int32_t* result) {
  ZelStnInfo list;
  return zel_test::ExamineOutput(list, path, ScratchPath("examine_report.txt"), result);
}

// Everything `write` puts on a stream, as text.
template <typename WriteFn>
std::string CaptureStream(WriteFn write) {
  return zel_test::CaptureStream(ScratchPath("capture.txt"), write);
}

// A heap station with a bus address and the given flags (Disable, Baby, Ghost bits).
inline ZelStn* NewStation(uint16_t domainNo, uint16_t stnNo, uint32_t flags = 0) {
  ZelStn* stn = new ZelStn();
  stn->m_TgtStn.m_wDomainNo = domainNo;
  stn->m_TgtStn.m_wStnNo = stnNo;
  stn->m_dwFlags = flags;
  return stn;
}

// A slot array without pointer array (Init0 forgets the array without freeing it; it is
// given back before destruction so that nothing leaks).
struct NoArraySlot {
  NoArraySlot() : kept(slot.m_ppStn), keptSize(slot.m_dwStnSize) { slot.Init0(); }
  ~NoArraySlot() {
    slot.m_ppStn = kept;
    slot.m_dwStnSize = keptSize;
  }
  ZelStnSlot slot;
  ZelStn** kept;
  int32_t keptSize;
};

// The header lines every station list file needs.
inline std::string Header() {
  return "INFO,5,0,,2003,6,4,5,14,7,9,45,2003,6,4,5,14,7,9,45\nPROJECT,PJT1\n";
}

// A valid station list STN line for a GROUP_B FCS station (name, domain, station,
// monitoring numbers and ENABLE/DISABLE chosen by the caller).
inline std::string StnLine(const std::string& name, int domainNo, int stnNo,
                           const std::string& monitor = "0,0",
                           const std::string& enable = "ENABLE") {
  return "STN," + name + ",PC" + name + ",ETH" + name + "," + enable + "," + monitor + "," +
         std::to_string(domainNo) + "," + std::to_string(stnNo) +
         ",TYPE1,46,GROUP_B,SG_ECC,SG_BUS,SG_CPU,SG_SMT,SG_NNN,SG_NNN,FCS,DUAL_R,BUS,CPU\n";
}

}  // namespace stnlist_test

#endif  // ZELCFG_TESTS_STNLIST_STNLIST_TEST_UTIL_H_
