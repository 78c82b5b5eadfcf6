#include "report_fixture.h"

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace compare_test {

std::string DataPath(const std::string& name) {
  return std::string(ZELCFG_TEST_DATA_DIR) + "/golden/" + name;
}

namespace {

// The process's scratch folder, removed again when the test program ends.
struct ScratchFolder {
  std::filesystem::path path;
  ScratchFolder() {
    path = std::filesystem::temp_directory_path() /
           ("zelcfg_compare_" + std::to_string(std::random_device{}()) + "_" +
            std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(path);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

std::string TempPath(const std::string& name) {
  static const ScratchFolder folder;
  return folder.path.string() + "/" + name;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

FILE* OpenScratch(const std::string& name) { return std::fopen(TempPath(name).c_str(), "wb"); }

std::string CloseScratch(FILE* out, const std::string& name) {
  std::fclose(out);
  return ReadFile(TempPath(name));
}

bool AllLinesEndWithCrLf(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
  }
  return true;
}

std::string ToLf(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// "YYYY/MM/DD Www hh:mm:ss" after 54 blanks.
bool IsTimeLine(const std::string& line) {
  const std::string pattern = "dddd/dd/dd aaa dd:dd:dd";
  const std::string indent(54, ' ');
  if (line.size() != indent.size() + pattern.size()) return false;
  if (line.compare(0, indent.size(), indent) != 0) return false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(line[indent.size() + i]);
    if (pattern[i] == 'd' && !std::isdigit(c)) return false;
    if (pattern[i] == 'a' && !std::isalpha(c)) return false;
    if (pattern[i] != 'd' && pattern[i] != 'a' && c != pattern[i]) return false;
  }
  return true;
}

}  // namespace

std::string MaskReport(const std::string& report) {
  std::string text = report;
  ReplaceAll(text, DataPath(""), "@DATA@/");
  std::istringstream lines(text);
  std::string masked;
  std::string line;
  const std::string errorLine = "        Win32  Error Code: 0x";
  while (std::getline(lines, line)) {
    if (IsTimeLine(line)) {
      line = std::string(54, ' ') + "@TIME@";
    } else if (line.compare(0, errorLine.size(), errorLine) == 0) {
      size_t end = line.find(") ");
      if (end != std::string::npos) line = line.substr(0, end + 2) + "@SYSTEXT@";
    }
    masked += line;
    masked += '\n';
  }
  return masked;
}

}  // namespace compare_test
