// Collecting the fault records of a check, and the text forms the tests compare them in.
#ifndef ZELCFG_TESTS_DIAGNOSTICS_FAULT_RECORDS_H_
#define ZELCFG_TESTS_DIAGNOSTICS_FAULT_RECORDS_H_

#include <cstdint>
#include <string>
#include <vector>

#include "zelcfg.h"

namespace diagnostics_test {

// A record copied out of the sink call.
struct Record {
  int32_t severity, code, line, column, endColumn, caretColumn, relatedLine, relatedKind;
  std::string file, lineText, field, message, messageUtf8, kept, keptWhole;
  int32_t limit;
  std::vector<std::string> suggestions;
};

// A sink that appends each record to the std::vector<Record> given as its context.
void ZEL_STDCALL CollectRecord(const ZELFAULT* fault, void* context);

// The text report an Examine would print for these records, written from the record
// fields in the report's format (errors only).
std::string TextReportOf(const std::vector<Record>& records);

// One line per record, for golden files: place, code, related line, field, suggestions,
// kept text and the message (the library's bytes, or with `utf8` its UTF-8 copy).
std::string DumpOf(const std::vector<Record>& records, bool utf8 = false);

// Calls `use` with a new object of the file class named "target", "list" or "types".
template <typename Use>
auto WithFileClass(const std::string& fileClass, Use use) {
  if (fileClass == "target") {
    ZelTgtStnInfo file;
    return use(file);
  }
  if (fileClass == "list") {
    ZelStnInfo file;
    return use(file);
  }
  ZelStnTypeInfo file;
  return use(file);
}

// The records of ExamineFaults of `path` by file class ("target", "list", "types"), with the
// result in `*result`.
std::vector<Record> ExamineRecords(const std::string& fileClass, const std::string& path,
                                   int32_t* result);
// What Examine prints for `path` by file class, with the result in `*result`.
std::string ExamineText(const std::string& fileClass, const std::string& path,
                        int32_t* result);

}  // namespace diagnostics_test

#endif  // ZELCFG_TESTS_DIAGNOSTICS_FAULT_RECORDS_H_
