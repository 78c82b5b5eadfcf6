// Helpers shared by the monitoring station list tests: files, reports and small stations.
#ifndef ZELCFG_TESTS_STNLIST_STNLIST_TEST_UTIL_H_
#define ZELCFG_TESTS_STNLIST_STNLIST_TEST_UTIL_H_

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "zelcfg.h"

namespace stnlist_test {

inline std::string DataPath(const std::string& name) {
  return std::string(ZELCFG_TEST_DATA_DIR) + "/" + name;
}

inline std::string ExamplePath(const std::string& name) {
  return std::string(ZELCFG_EXAMPLES_DIR) + "/" + name;
}

// The messages are English unless the runner asks for Japanese.
inline bool ExpectJapanese() {
  const char* lang = std::getenv("ZELCFG_TEST_LANG");
  return lang != nullptr && std::strcmp(lang, "ja") == 0;
}

// The bytes of a file, read in binary mode; empty when it cannot be read.
inline std::string ReadBytes(const std::string& path) {
  std::string bytes;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return bytes;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
  std::fclose(f);
  return bytes;
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// `text` with every CR LF turned into LF, for comparing files the library wrote.
inline std::string WithoutCr(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

// A scratch file name in the test's working folder.
inline std::string ScratchPath(const std::string& name) { return "stnlist_" + name; }

// Writes `text` to a scratch file and returns its name.
inline std::string ScratchFile(const std::string& name, const std::string& text) {
  const std::string path = ScratchPath(name);
  WriteBytes(path, text);
  return path;
}

// What Examine prints for `path`, and its result.
inline std::string ExamineOutput(const std::string& path, int32_t* result) {
  const std::string reportPath = ScratchPath("examine_report.txt");
  FILE* report = std::fopen(reportPath.c_str(), "wb");
  if (report == nullptr) return "(cannot create the report file)";
  ZelStnInfo list;
  *result = list.Examine(path.c_str(), report);
  std::fclose(report);
  return ReadBytes(reportPath);
}

// Everything `write` puts on a stream, as text.
template <typename WriteFn>
std::string CaptureStream(WriteFn write) {
  const std::string path = ScratchPath("capture.txt");
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return "(cannot create the capture file)";
  write(f);
  std::fclose(f);
  return ReadBytes(path);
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
