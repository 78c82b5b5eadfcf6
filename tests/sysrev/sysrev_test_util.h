// Helpers shared by the system revision tests: golden and scratch files.
#ifndef ZELCFG_TESTS_SYSREV_TEST_UTIL_H_
#define ZELCFG_TESTS_SYSREV_TEST_UTIL_H_

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "zelcfg.h"

namespace sysrev_test {

inline std::string GoldenPath(const std::string& name) {
  return std::string(ZELCFG_TEST_DATA_DIR) + "/golden/" + name;
}

inline std::string TempPath(const std::string& name) {
  static const std::string dir = [] {
    std::filesystem::path p =
        std::filesystem::temp_directory_path() /
        ("zelcfg_sysrev_" + std::to_string(std::random_device{}()) + "_" +
         std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(p);
    return p.string();
  }();
  return dir + "/" + name;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// Setting ZELCFG_UPDATE_GOLDEN rewrites the expected outputs from the current ones.
inline void ExpectGolden(const std::string& golden, const std::string& actual) {
  if (std::getenv("ZELCFG_UPDATE_GOLDEN") != nullptr) WriteFile(GoldenPath(golden), actual);
  EXPECT_EQ(ReadFile(GoldenPath(golden)), actual) << golden;
}

// Loads `text` as a file of its own.
inline int32_t LoadText(ZelSysStnInfo& info, const std::string& text) {
  const std::string path = TempPath("case.txt");
  WriteFile(path, text);
  return info.Load(path.c_str());
}

// A station line that loads.
inline const std::string kGoodLine =
    "STNI,1,1,1,FCS0101,AFF10D,fcs0101e,10.1.2.3,fcs0101x,172.16.1.1";

// A file of `count` good station lines with the serial numbers 0 to count - 1.
inline std::string Stations(int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += "STNI," + std::to_string(i) + ",1,1,N,T,E,1.2.3.4,X,5.6.7.8\n";
  return text;
}

}  // namespace sysrev_test

#endif  // ZELCFG_TESTS_SYSREV_TEST_UTIL_H_
