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
  r.limit = f->lLimit;
  for (uint32_t i = 0; i < f->dwSuggestionCount; ++i) r.suggestions.push_back(f->apszSuggestions[i]);
  static_cast<std::vector<Record>*>(context)->push_back(r);
}

std::string TextReportOf(const std::vector<Record>& records) {
  std::string text;
  for (const Record& r : records) {
    if (r.severity != ZEL_SEVERITY_ERROR) continue;
    text += "\"" + r.file + "\"(" + std::to_string(r.line) + "):Error " +
            (r.message.empty() ? std::to_string(r.code) : r.message) + "\n";
    if (r.lineText.empty()) continue;
    text += r.lineText + "\n" + std::string(r.caretColumn - 1, '-') + "^\n";
  }
  return text;
}

std::string DumpOf(const std::vector<Record>& records) {
  static const char* const kKinds[] = {"", " first-definition", " rejected-station"};
  std::string dump;
  for (const Record& r : records) {
    dump += std::to_string(r.line) + ":" + std::to_string(r.column) + "-" +
            std::to_string(r.endColumn) + (r.severity == ZEL_SEVERITY_ERROR ? " error " : " warning ") +
            std::to_string(r.code);
    if (r.relatedLine != 0) dump += " related " + std::to_string(r.relatedLine) + kKinds[r.relatedKind];
    dump += " field \"" + r.field + "\"";
    if (!r.suggestions.empty()) {
      dump += " suggest";
      for (const std::string& s : r.suggestions) dump += " " + s;
    }
    if (r.limit != 0) dump += " limit " + std::to_string(r.limit) + " kept \"" + r.kept + "\"";
    dump += " | " + r.message + "\n";
  }
  return dump;
}

std::vector<Record> ExamineRecords(const std::string& fileClass, const std::string& path,
                                   int32_t* result) {
  std::vector<Record> records;
  if (fileClass == "target") {
    ZelTgtStnInfo file;
    *result = file.ExamineFaults(path.c_str(), CollectRecord, &records);
  } else if (fileClass == "list") {
    ZelStnInfo file;
    *result = file.ExamineFaults(path.c_str(), CollectRecord, &records);
  } else {
    ZelStnTypeInfo file;
    *result = file.ExamineFaults(path.c_str(), CollectRecord, &records);
  }
  return records;
}

std::string ExamineText(const std::string& fileClass, const std::string& path, int32_t* result) {
  const std::string report = zel_test::TempPath("examine_report.txt");
  if (fileClass == "target") {
    ZelTgtStnInfo file;
    return zel_test::ExamineOutput(file, path, report, result);
  }
  if (fileClass == "list") {
    ZelStnInfo file;
    return zel_test::ExamineOutput(file, path, report, result);
  }
  ZelStnTypeInfo file;
  return zel_test::ExamineOutput(file, path, report, result);
}

}  // namespace diagnostics_test
