// Helpers shared by the target station model tests: stations built from a few values,
// keyword entries written out with the numbers of the keyword table, and stream capture.
#ifndef ZELCFG_TESTS_MODEL_MODEL_TEST_UTIL_H_
#define ZELCFG_TESTS_MODEL_MODEL_TEST_UTIL_H_

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "frame/keywords.h"
#include "model/tgt_stn_access.h"
#include "zelcfg.h"

namespace model_test {

// Group numbers.
constexpr uint16_t kX = 0xFFFF, kZ = 0, kA = 1, kB = 2, kC = 3, kD = 4, kE = 5, kF = 6,
                   kG = 7, kH = 8, kI = 9, kJ = 10, kK = 11, kL = 12, kM = 13, kN = 14,
                   kO = 15, kP = 16;
// m_dwFlags bits.
constexpr uint32_t kIcs = 0x80000000u, kFcs = 0x40000000u, kBcv = 0x20000000u,
                   kHis = 0x10000000u;
constexpr uint32_t kSingleR = 0, kSingleL = 0x04000000u, kDualR = 0x08000000u,
                   kDualL = 0x0C000000u;
// m_wSubGroup bits.
constexpr uint16_t kSgEcc = 1, kSgBus = 2, kSgCpu = 4, kSgSmt = 8, kSgDsk = 16, kSgMem = 32;
constexpr uint16_t kSgAll = 0x3F;

inline ZelTgtStn Station(uint16_t group, uint32_t flags, uint16_t subGroups = 0,
                         uint32_t devMap = 0, uint16_t typeId = 0) {
  ZelTgtStn stn;
  stn.m_wGroup = group;
  stn.m_dwFlags = flags;
  stn.m_wSubGroup = subGroups;
  stn.m_dwDevMap = devMap;
  stn.m_wStnTypeId = typeId;
  return stn;
}

inline zel::TokenContext Entry(int32_t cls, uint32_t value, uint32_t stnMap = 0,
                               uint32_t hkuMap = 0, uint32_t rioMap = 0) {
  return zel::TokenContext{"", cls, value, stnMap, hkuMap, rioMap};
}

// Keyword entries of the elements and unit names the rule tests use.
inline const zel::TokenContext kEccL = Entry(13, 0xB0020002);
inline const zel::TokenContext kEccR = Entry(13, 0x30030001);
inline const zel::TokenContext kEcc = Entry(13, 0x08020000);
inline const zel::TokenContext kCpu = Entry(11, 0x78080004);
inline const zel::TokenContext kDiskReas = Entry(9, 0x40200006);
inline const zel::TokenContext kMemory = Entry(8, 0x08400008);
inline const zel::TokenContext kAirIn = Entry(14, 0x20, 0x7BFF8000, 0x41280000, 0x22180000);
inline const zel::TokenContext kHdd0 = Entry(14, 0x22, 0x08000000);
inline const zel::TokenContext kBatteryR = Entry(14, 0x40000024, 0x33F88000);
inline const zel::TokenContext kBatteryL = Entry(14, 0x80000025, 0x33F88000);
inline const zel::TokenContext kFanN1 = Entry(15, 0x08, 0x73FB8000, 0x41280000, 0);
inline const zel::TokenContext kFanD1 = Entry(15, 0x0C, 0x30828000, 0, 0x22180000);
inline const zel::TokenContext kVinsL = Entry(16, 0x80000031, 0x33F88000);
inline const zel::TokenContext kNotifyTemp = Entry(17, 0x0C);
inline const zel::TokenContext kNotifyEcc = Entry(17, 0x1E);
inline const zel::TokenContext kNotifySmt = Entry(17, 0x0C04008F);
inline const zel::TokenContext kHku1 = Entry(6, 18);
inline const zel::TokenContext kCpuHku = Entry(7, 0);
inline const zel::TokenContext kRio1_1 = Entry(7, 1);
inline const zel::TokenContext kGroupBKeyword = Entry(1, 2);

// What `write` puts on a stream, read back byte for byte (binary mode: no line end
// translation, so a "\n" written is a "\n" read).
inline std::string Capture(const std::function<void(FILE*)>& write) {
  const char* path = "model_capture.tmp";
  FILE* out = std::fopen(path, "w+b");
  if (out == nullptr) return "<cannot open scratch file>";
  write(out);
  std::fflush(out);
  std::rewind(out);
  std::string text;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, out)) > 0) text.append(buf, n);
  std::fclose(out);
  std::remove(path);
  return text;
}

inline std::string ReadGolden(const std::string& name) {
  std::string path = std::string(ZELCFG_TEST_DATA_DIR) + "/golden/" + name;
  FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr) return "<missing golden file " + path + ">";
  std::string text;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, in)) > 0) text.append(buf, n);
  std::fclose(in);
  return text;
}

}  // namespace model_test

#endif  // ZELCFG_TESTS_MODEL_MODEL_TEST_UTIL_H_
