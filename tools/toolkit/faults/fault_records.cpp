/*
 * Runs the library's check on one input file and turns what it reports into FaultRecord objects.
 * CheckFile picks the library class for the file's kind, and Examine starts it on the path or on
 * the content taken from standard input. The library calls TakeRecord with a fault, which is
 * copied and then either kept in the result or handed to the sink. The functions at the end word
 * severities, codes and suggestions for the reports.
 */
#include "zelcfg_toolkit/faults/fault_records.h"

#include "zelcfg.h"
#include "zelcfg_toolkit/faults/rule_codes.h"
#include "zelcfg_toolkit/text/text_encoding.h"

namespace zelcfg_tool {

namespace {

const char* Text(const char* s) { return s != nullptr ? s : ""; }

// Where the records of one check go: kept, or handed one by one to a sink through one
// record whose texts keep their storage from one fault to the next.
struct RecordTarget {
  std::vector<FaultRecord>* kept = nullptr;
  const RecordSink* sink = nullptr;
  FaultRecord handed;
};

// A member skipped here would still show the previous fault's value when a sink is in use, as
// `handed` is filled again and again.
void CopyFault(const ZELFAULT* f, FaultRecord* r) {
  r->warning = f->lSeverity == ZEL_SEVERITY_WARNING;
  r->code = f->lCode;
  r->line = f->lLine;
  r->column = f->lColumn;
  r->endColumn = f->lEndColumn;
  r->caretColumn = f->lCaretColumn;
  r->relatedLine = f->lRelatedLine;
  r->relatedKind = f->lRelatedKind;
  r->file = Text(f->pszFile);
  r->lineText = Text(f->pszLineText);
  r->field = Text(f->pszField);
  r->message = Text(f->pszMessage);
  r->messageUtf8 = Text(f->pszMessageUtf8);
  r->suggestions.clear();
  // A count above ZEL_MAX_SUGGESTIONS is cut to that many, so the loop stays inside the array.
  for (uint32_t i = 0; i < f->dwSuggestionCount && i < ZEL_MAX_SUGGESTIONS; ++i)
    r->suggestions.push_back(Text(f->apszSuggestions[i]));
  r->limit = f->lLimit;
  r->kept = Text(f->pszKept);
  r->keptWhole = Text(f->pszKeptWhole);
  // What the tool adds to a record (the record handed to a sink is reused).
  r->relatedFile.clear();
  r->relatedText.clear();
  r->raised = false;
  r->fix.clear();
}

void ZEL_STDCALL TakeRecord(const ZELFAULT* f, void* context) {
  RecordTarget& target = *static_cast<RecordTarget*>(context);
  if (target.sink == nullptr) {
    target.kept->emplace_back();
    CopyFault(f, &target.kept->back());
    return;
  }
  CopyFault(f, &target.handed);
  (*target.sink)(target.handed);
}

// ExamineFaults or ExamineBufferFaults of `Info`, the class of the file's kind.
template <class Info>
int32_t Examine(const InputFile& file, RecordTarget* target) {
  Info info;
  if (!file.fromStdin) return info.ExamineFaults(file.path.c_str(), TakeRecord, target);
  return info.ExamineBufferFaults(file.path.c_str(), file.content.data(),
                                  static_cast<uint32_t>(file.content.size()), TakeRecord,
                                  target);
}

}  // namespace

// Raised warnings count here too: two warnings in `records`, one of them raised, add 2 here and 1
// in raisedWarnings().
int32_t FileCheck::warnings() const {
  int32_t n = handedWarnings;
  for (const FaultRecord& r : records) n += r.warning ? 1 : 0;
  return n;
}

int32_t FileCheck::raisedWarnings() const {
  int32_t n = handedRaised;
  for (const FaultRecord& r : records) n += r.warning && r.raised ? 1 : 0;
  return n;
}

const char* SeverityWord(const FaultRecord& record) {
  return record.warning && !record.raised ? "warning" : "error";
}

FileCheck CheckFile(const InputFile& file) { return CheckFile(file, RecordSink()); }

FileCheck CheckFile(const InputFile& file, const RecordSink& sink) {
  FileCheck check;
  check.path = file.path;
  check.kind = file.kind;
  RecordTarget target;
  target.kept = &check.records;
  // An empty sink becomes null, which makes TakeRecord fill check.records; with a sink that list
  // stays empty.
  target.sink = sink ? &sink : nullptr;
  // An unknown kind runs no check and keeps this negative value, so it ends as a failure and not
  // as zero faults.
  int32_t result = -2;
  switch (file.kind) {
    case FileKind::kTarget:
      result = Examine<ZelTgtStnInfo>(file, &target);
      break;
    case FileKind::kStations:
      result = Examine<ZelStnInfo>(file, &target);
      break;
    case FileKind::kTypes:
      result = Examine<ZelStnTypeInfo>(file, &target);
      break;
    case FileKind::kUnknown:
      break;
  }
  if (result < 0) check.failure = Utf8FromLibrary(ResultText(result));
  else check.faults = result;
  return check;
}

std::string CodeId(bool warning, int code) { return RuleId(warning, code); }

// Goes by `warning` alone, so a raised warning keeps its warning id although SeverityWord calls it
// an error.
std::string CodeId(const FaultRecord& record) { return CodeId(record.warning, record.code); }

// Three words A, B, C give "A, B or C", two give "A or B"; one stands alone and an empty list
// gives an empty string.
std::string SuggestionList(const std::vector<std::string>& words) {
  std::string out;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) out += i + 1 == words.size() ? " or " : ", ";
    out += words[i];
  }
  return out;
}

}  // namespace zelcfg_tool
