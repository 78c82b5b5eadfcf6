/*
 * Captures report text and removes what varies between runs. A test writes to a scratch stream,
 * closes it to get the bytes back, or reads a finished report and masks it before comparing it
 * with a golden file.
 */
#include "report_fixture.h"

#include <cctype>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "support/test_files.h"

namespace compare_test {

bool FileExists(const std::string& path) {
  // The error_code form does not throw; a failed query counts as absent.
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

FILE* OpenScratch(const std::string& name) {
  // Binary mode keeps line ends as written.
  return std::fopen(zel_test::TempPath(name).c_str(), "wb");
}

std::string CloseScratch(FILE* out, const std::string& name) {
  // Closing flushes the stream, so it must come before the read.
  std::fclose(out);
  return zel_test::ReadBytes(zel_test::TempPath(name));
}

bool AllLinesEndWithCrLf(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    // A line feed at index 0 has no character before it to test.
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
  }
  return true;
}

namespace {

// "YYYY/MM/DD Www hh:mm:ss" after 54 blanks.
bool IsTimeLine(const std::string& line) {
  // d stands for a digit and a for a letter; with the indent a line is 54 + 23 = 77 characters.
  const std::string pattern = "dddd/dd/dd aaa dd:dd:dd";
  const std::string indent(54, ' ');
  if (line.size() != indent.size() + pattern.size()) return false;
  if (line.compare(0, indent.size(), indent) != 0) return false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    // isdigit and isalpha need a non-negative value.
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
  zel_test::ReplaceAll(text, zel_test::GoldenPath(""), "@DATA@/");
  std::istringstream lines(text);
  std::string masked;
  std::string line;
  const std::string errorLine = "        Win32  Error Code: 0x";
  while (std::getline(lines, line)) {
    if (IsTimeLine(line)) {
      line = std::string(54, ' ') + "@TIME@";
    } else if (line.compare(0, errorLine.size(), errorLine) == 0) {
      // The error code up to the bracket stays and is still compared.
      size_t end = line.find(") ");
      if (end != std::string::npos) line = line.substr(0, end + 2) + "@SYSTEXT@";
    }
    masked += line;
    masked += '\n';
  }
  return masked;
}

}  // namespace compare_test
