// Helpers for the comparison tests: temporary files, reading reports back, and the masks
// that make a report comparable with its golden file.
#ifndef ZELCFG_TESTS_COMPARE_REPORT_FIXTURE_H_
#define ZELCFG_TESTS_COMPARE_REPORT_FIXTURE_H_

#include <cstdio>
#include <string>

namespace compare_test {

// Absolute path of a file beside the tests.
std::string DataPath(const std::string& name);
// A path in the system's temporary folder, unique to this process and `name`.
std::string TempPath(const std::string& name);

// The whole file, bytes as stored; empty when it cannot be read.
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);
bool FileExists(const std::string& path);

// Everything written to `out` since it was opened (a stream opened by OpenScratch).
FILE* OpenScratch(const std::string& name);
std::string CloseScratch(FILE* out, const std::string& name);

// True when every line feed of `text` ends a CR LF pair.
bool AllLinesEndWithCrLf(const std::string& text);
// `text` with CR LF turned into LF.
std::string ToLf(const std::string& text);

// Makes a report comparable across runs and platforms: the folder of the test files becomes
// "@DATA@", the time of the comparison "@TIME@" (only when it has the report's layout) and
// the system's text at the end of an error line "@SYSTEXT@".
std::string MaskReport(const std::string& report);

}  // namespace compare_test

#endif  // ZELCFG_TESTS_COMPARE_REPORT_FIXTURE_H_
