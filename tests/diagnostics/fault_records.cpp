/*
 * Turns the faults a check reports into records that tests can compare, and renders these as text.
 * ExamineRecords passes CollectRecord as the fault sink, which appends one Record per call to the
 * caller's vector. TextReportOf rebuilds the plain report from the errors, to be held against what
 * ExamineText gets from the text check, while DumpOf writes warnings too, in the form kept in
 * golden files.
 */
#include "fault_records.h"

#include <cstdio>

#include "support/test_files.h"

namespace diagnostics_test {

void ZEL_STDCALL CollectRecord(const ZELFAULT* f, void* context) {
  Record r;
  r.severity = f->lSeverity;
  r.code = f->lCode;
  r.line = f->lLine;
  r.column = f->lColumn;
  r.endColumn = f->lEndColumn;
  r.caretColumn = f->lCaretColumn;
  r.relatedLine = f->lRelatedLine;
  r.relatedKind = f->lRelatedKind;
  r.file = f->pszFile;
  r.lineText = f->pszLineText;
  r.field = f->pszField;
  r.message = f->pszMessage;
  r.messageUtf8 = f->pszMessageUtf8;
  r.kept = f->pszKept;
  r.keptWhole = f->pszKeptWhole;
  r.limit = f->lLimit;
  for (uint32_t i = 0; i < f->dwSuggestionCount; ++i) r.suggestions.push_back(f->apszSuggestions[i]);
  // The context must point to a std::vector<Record>, as nothing checks the cast.
  static_cast<std::vector<Record>*>(context)->push_back(r);
}

std::string TextReportOf(const std::vector<Record>& records) {
  std::string text;
  for (const Record& r : records) {
    // Warnings are left out because the text report holds errors only.
    if (r.severity != ZEL_SEVERITY_ERROR) continue;
    text += "\"" + r.file + "\"(" + std::to_string(r.line) + "):Error " +
            (r.message.empty() ? std::to_string(r.code) : r.message) + "\n";
    // A fault without line text gets no source line and no caret.
    if (r.lineText.empty()) continue;
    // Columns count from 1, so caret column 5 gives four dashes and then the caret.
    text += r.lineText + "\n" + std::string(r.caretColumn - 1, '-') + "^\n";
  }
  return text;
}

namespace {

// A text of the file with every byte outside ASCII as \xNN, so that the dumps are ASCII
// apart from their messages.
std::string Escaped(const std::string& text) {
  std::string out;
  // Unsigned, so that byte 0xE6 compares as 230 and prints as \xE6; a signed char would be
  // negative and pass as ASCII.
  for (unsigned char c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  return out;
}

}  // namespace

std::string DumpOf(const std::vector<Record>& records, bool utf8) {
  // Indexed by relatedKind, so the order must follow its values 0 to 2.
  static const char* const kKinds[] = {"", " first-definition", " rejected-station"};
  std::string dump;
  for (const Record& r : records) {
    dump += std::to_string(r.line) + ":" + std::to_string(r.column) + "-" +
            std::to_string(r.endColumn) + (r.severity == ZEL_SEVERITY_ERROR ? " error " : " warning ") +
            std::to_string(r.code);
    if (r.relatedLine != 0) dump += " related " + std::to_string(r.relatedLine) + kKinds[r.relatedKind];
    dump += " field \"" + Escaped(r.field) + "\"";
    if (!r.suggestions.empty()) {
      dump += " suggest";
      for (const std::string& s : r.suggestions) dump += " " + s;
    }
    if (r.limit != 0) dump += " limit " + std::to_string(r.limit) + " kept \"" + Escaped(r.kept) + "\"";
    if (r.code == ZEL_WARN_TEXT_CUT && r.keptWhole != r.kept) dump += " whole \"" + Escaped(r.keptWhole) + "\"";
    // The message is not escaped, so the dump takes on the encoding chosen by utf8.
    dump += " | " + (utf8 ? r.messageUtf8 : r.message) + "\n";
  }
  return dump;
}

std::vector<Record> ExamineRecords(const std::string& fileClass, const std::string& path,
                                   int32_t* result) {
  std::vector<Record> records;
  *result = WithFileClass(fileClass, [&](auto& file) {
    // The generic lambda lets one body serve whichever file type WithFileClass passes in.
    return file.ExamineFaults(path.c_str(), CollectRecord, &records);
  });
  return records;
}

std::string ExamineText(const std::string& fileClass, const std::string& path, int32_t* result) {
  const std::string report = zel_test::TempPath("examine_report.txt");
  return WithFileClass(fileClass, [&](auto& file) {
    return zel_test::ExamineOutput(file, path, report, result);
  });
}

}  // namespace diagnostics_test
