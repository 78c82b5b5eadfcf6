// The json format: one document for the whole run, described in docs/check-json.md.
#include <cstdio>
#include <nlohmann/json.hpp>

#include "faults/report_formats.h"
#include "zelcfg.h"
#include "zelcfg_toolkit/text/text_encoding.h"
#include "zelcfg_toolkit/version.h"

namespace zelcfg_tool {

namespace {

using json = nlohmann::ordered_json;

// The version of the document's layout; raised when a field changes meaning or goes.
constexpr int kJsonFormatVersion = 1;

json Utf8List(const std::vector<std::string>& words) {
  json list = json::array();
  for (const std::string& w : words) list.push_back(Utf8FromLibrary(w));
  return list;
}

// A kind without a word of its own becomes "other", so the field is a string for any value.
const char* RelatedKindWord(int32_t kind) {
  switch (kind) {
    case ZEL_RELATED_FIRST_DEFINITION:
      return "firstDefinition";
    case ZEL_RELATED_REJECTED_STATION:
      return "rejectedStation";
    default:
      return "other";
  }
}

json RecordJson(const FaultRecord& r) {
  json related = nullptr;
  if (r.relatedLine > 0) related = {{"line", r.relatedLine}, {"kind", RelatedKindWord(r.relatedKind)}};
  // The line is tested again because indexing a null json value with a key would turn it into an
  // object that has no line.
  if (r.relatedLine > 0 && !r.relatedFile.empty()) {
    related["file"] = Utf8FromUser(r.relatedFile);
    related["note"] = Utf8FromLibrary(r.relatedText);
  }
  json record = {{"severity", SeverityWord(r)},
              {"code", r.code},
              {"id", CodeId(r)},
              {"message", Utf8FromLibrary(r.message)},
              {"line", r.line},
              {"column", r.column},
              {"endColumn", r.endColumn},
              {"caretColumn", r.caretColumn},
              {"field", Utf8FromLibrary(r.field)},
              {"lineText", Utf8FromLibrary(r.lineText)},
              {"suggestions", Utf8List(r.suggestions)},
              {"related", related}};
  if (!r.fix.empty()) record["fix"] = Utf8FromLibrary(r.fix);
  // The limit and the kept text appear only for a record with a positive limit, and keptWhole only
  // when the cut fell inside a character.
  if (r.limit > 0) {
    record["limit"] = r.limit;
    record["kept"] = Utf8FromLibrary(r.kept);
    if (CutSplitsCharacter(r)) record["keptWhole"] = Utf8FromLibrary(r.keptWhole);
  }
  return record;
}

json FileJson(const FileCheck& check) {
  json records = json::array();
  for (const FaultRecord& r : check.records) records.push_back(RecordJson(r));
  json error = nullptr;
  // Not converted here, unlike the path: CheckFile has already made the failure text UTF-8.
  if (!check.failure.empty()) error = check.failure;
  // A file that could not be checked has a null kind and its text in "error"; otherwise "error" is
  // null. "warnings" includes raised ones, whose own severity reads "error".
  return json{{"path", Utf8FromUser(check.path)},
              {"kind", check.failure.empty() ? json(FileKindWord(check.kind)) : json(nullptr)},
              {"error", error},
              {"faults", check.faults},
              {"warnings", check.warnings()},
              {"diagnostics", records}};
}

std::string DocumentText(const json& files) {
  json doc = {{"version", kJsonFormatVersion},
              {"tool", {{"name", "zelcfg"}, {"version", ToolVersion()}}},
              {"files", files}};
  return doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

class JsonReport : public CheckReport {
 public:
  // Only collects: nothing reaches standard output before Finish, since the files share one
  // document.
  void Add(const FileCheck& check) override { files_.push_back(FileJson(check)); }
  void Finish() override {
    const std::string text = DocumentText(files_);
    WriteUtf8Document(stdout, text);
    std::fflush(stdout);
  }

 private:
  // Starts as an array so that a run without files writes [] and not null.
  json files_ = json::array();
};

}  // namespace

// Builds the same document as JsonReport, but returns it as text instead of writing it.
std::string ChecksJson(const std::vector<FileCheck>& checks) {
  json files = json::array();
  for (const FileCheck& check : checks) files.push_back(FileJson(check));
  return DocumentText(files);
}

std::unique_ptr<CheckReport> NewJsonReport(const ReportOptions&) {
  return std::unique_ptr<CheckReport>(new JsonReport);
}

}  // namespace zelcfg_tool
