// The faults and warnings of a check as records the tool keeps, taken from the library's
// fault records (ZELFAULT), and the outcome of checking one file.
#ifndef ZELCFG_TOOL_FAULT_RECORDS_H_
#define ZELCFG_TOOL_FAULT_RECORDS_H_

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "zelcfg_toolkit/files/config_files.h"

namespace zelcfg_tool {

// A copy of one ZELFAULT: the texts as the library handed them (message as its own bytes
// and as UTF-8, line and field as the file's bytes).
struct FaultRecord {
  bool warning = false;
  int32_t code = 0;
  int32_t line = 0;          // 0 for a fault of the whole file
  int32_t column = 0;        // 1-based, in bytes of the line
  int32_t endColumn = 0;
  int32_t caretColumn = 0;
  int32_t relatedLine = 0;   // 0: none
  int32_t relatedKind = 0;   // ZEL_RELATED_...
  std::string file;
  std::string lineText;
  std::string field;
  std::string message;
  std::string messageUtf8;
  std::vector<std::string> suggestions;
  int32_t limit = 0;         // a text cut to its field: the field's size
  std::string kept;          // and the text kept
  std::string keptWhole;     // the kept text without a half character at its end (else kept)
  // A record of the tool's own (an audit's finding) may relate to a line of another file and
  // say in words what that line is, and carry a fix in words where no field can be replaced.
  std::string relatedFile;   // empty: the record's own file
  std::string relatedText;   // empty: the note of relatedKind
  bool raised = false;       // a warning that the project file or the call makes an error
  std::string fix;           // "write \"10.0.1.2\""; empty: none
};

// One file named to `check` and what came of it.
struct FileCheck {
  std::string path;          // as named on the command line ("-" for standard input)
  std::string failure;       // why the file could not be checked, as UTF-8; empty when it was
  FileKind kind = FileKind::kUnknown;
  int32_t faults = 0;        // the errors the library counted
  std::vector<FaultRecord> records;
  // The warnings, and those of them raised to errors, that went to a RecordSink instead of
  // records (counted by the one that hands them on).
  int32_t handedWarnings = 0;
  int32_t handedRaised = 0;

  int32_t warnings() const;
  int32_t raisedWarnings() const;  // the warnings among them made errors
};

// Receives the records of a check one at a time, in the order of the file; the record is
// valid during the call only (the receiver may change it).
using RecordSink = std::function<void(FaultRecord&)>;

// Checks `file` with the library, keeping every record. A negative result of the library
// becomes `failure` (its message as UTF-8).
FileCheck CheckFile(const InputFile& file);
// The same check with each record handed to `sink` as the library gives it, none kept: a
// report that writes records as they come holds no more than one of them. An empty sink
// keeps them as CheckFile(file) does.
FileCheck CheckFile(const InputFile& file, const RecordSink& sink);

// "ZC003": the identifier of a record's code in every output format (RuleId).
std::string CodeId(bool warning, int code);
std::string CodeId(const FaultRecord& record);

// "error" for a fault or a raised warning, else "warning": the severity the formats print.
const char* SeverityWord(const FaultRecord& record);

// The suggestions as words of a sentence: "FAN_D1", "FAN_D1 or FAN_D2", "A, B or C".
std::string SuggestionList(const std::vector<std::string>& words);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_FAULT_RECORDS_H_
