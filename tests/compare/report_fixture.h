// Helpers for the comparison tests: reading reports back, and the masks that make a report
// comparable with its golden file. Paths and file reading come from support/test_files.h.
#ifndef ZELCFG_TESTS_COMPARE_REPORT_FIXTURE_H_
#define ZELCFG_TESTS_COMPARE_REPORT_FIXTURE_H_

#include <cstdio>
#include <string>

namespace compare_test {

bool FileExists(const std::string& path);

// A scratch stream in the process's temporary folder (zel_test::TempPath), and everything
// written to it since OpenScratch when it is closed.
FILE* OpenScratch(const std::string& name);
std::string CloseScratch(FILE* out, const std::string& name);

// True when every line feed of `text` ends a CR LF pair.
bool AllLinesEndWithCrLf(const std::string& text);

// Makes a report comparable across runs and platforms: the folder of the test files becomes
// "@DATA@", the time of the comparison "@TIME@" (only when it has the report's layout) and
// the system's text at the end of an error line "@SYSTEXT@".
std::string MaskReport(const std::string& report);

}  // namespace compare_test

#endif  // ZELCFG_TESTS_COMPARE_REPORT_FIXTURE_H_
