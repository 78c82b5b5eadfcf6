// The sarif format: a SARIF 2.1.0 log of one run. Each record is a result whose rule is its
// code (ZC003); columns count Unicode characters of the decoded line; suggestions are fixes
// that replace the faulty field; a related line is a related location; files that could not
// be read are notifications of the invocation.
#include <cctype>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>

#include "faults/report_formats.h"
#include "zelcfg.h"
#include "zelcfg_toolkit/faults/rule_codes.h"
#include "zelcfg_toolkit/text/text_encoding.h"
#include "zelcfg_toolkit/version.h"

namespace zelcfg_tool {

namespace {

using json = nlohmann::ordered_json;

const char kSchemaUri[] = "https://json.schemastore.org/sarif-2.1.0.json";

// The characters of UTF-8 text (its bytes that do not continue a character).
size_t CharacterCount(const std::string& utf8) {
  size_t n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// The 1-based character column of 1-based byte `column` of the file's line.
int32_t CharacterColumn(const std::string& lineText, int32_t column) {
  if (column <= 1) return 1;
  const size_t bytes = static_cast<size_t>(column - 1);
  if (bytes >= lineText.size())
    return static_cast<int32_t>(CharacterCount(Utf8FromLibrary(lineText)) +
                                (bytes - lineText.size()) + 1);
  return static_cast<int32_t>(CharacterCount(Utf8FromLibrary(lineText.substr(0, bytes))) + 1);
}

// The URI of a path: a relative reference for a relative path, a file URI for an absolute one
// ("/x", "C:\\x"); "/" between folders, characters outside the unreserved and path ones
// percent-encoded.
std::string PathUri(const std::string& path) {
  static const char kHex[] = "0123456789ABCDEF";
  const bool drive = path.size() > 2 && std::isalpha(static_cast<unsigned char>(path[0])) &&
                     path[1] == ':' && (path[2] == '\\' || path[2] == '/');
  std::string out = drive ? "file:///" : !path.empty() && path[0] == '/' ? "file://" : "";
  for (unsigned char c : Utf8FromUser(path)) {
    if (c == '\\') c = '/';
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
        std::string("-._~/:@!$&'()*+,;=").find(static_cast<char>(c)) != std::string::npos) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

json Region(const FaultRecord& r, int32_t line, bool withField) {
  json region = {{"startLine", line}};
  if (!withField) return region;
  region["startColumn"] = CharacterColumn(r.lineText, r.column);
  region["endColumn"] = CharacterColumn(r.lineText, r.endColumn);
  region["snippet"] = {{"text", Utf8FromLibrary(r.lineText)}};
  return region;
}

json Location(const json& artifact, const json& region) {
  json physical = {{"artifactLocation", artifact}};
  if (!region.is_null()) physical["region"] = region;
  return json{{"physicalLocation", physical}};
}

// A fix that replaces the record's field with `text` (UTF-8).
json ReplacingFix(const FaultRecord& r, const json& artifact, const std::string& description,
                  const std::string& text) {
  json replacement = {{"deletedRegion", Region(r, r.line, true)},
                      {"insertedContent", {{"text", text}}}};
  replacement["deletedRegion"].erase("snippet");
  return {{"description", {{"text", description}}},
          {"artifactChanges", json::array({{{"artifactLocation", artifact},
                                            {"replacements", json::array({replacement})}}})}};
}

// The suggestions, or for a text cut inside a character the cut at the last whole one.
json Fixes(const FaultRecord& r, const json& artifact) {
  json fixes = json::array();
  for (const std::string& s : r.suggestions) {
    const std::string word = Utf8FromLibrary(s);
    fixes.push_back(ReplacingFix(r, artifact, "did you mean " + word + "?", word));
  }
  if (CutSplitsCharacter(r))
    fixes.push_back(ReplacingFix(r, artifact, "cut at the last whole character",
                                 Utf8FromLibrary(r.keptWhole)));
  return fixes;
}

// The rule of a record: its short description and help are the rule's, the same for every
// record of the code (a code the library's table lacks falls back to the record's message).
json RuleJson(const FaultRecord& r, const std::string& id) {
  RuleCode rule;
  if (!FindRule(r.warning, r.code, &rule)) {
    rule.summary = Utf8FromLibrary(r.message);
    rule.help = rule.summary;
  }
  json j = {{"id", id}};
  if (!rule.name.empty()) j["name"] = rule.name;
  j["shortDescription"] = {{"text", rule.summary}};
  j["fullDescription"] = {{"text", rule.summary + " " + rule.help}};
  j["help"] = {{"text", rule.help + " (zelcfg explain " + id + ")"}};
  j["defaultConfiguration"] = {{"level", r.warning ? "warning" : "error"}};
  return j;
}

class SarifReport : public CheckReport {
 public:
  void Add(const FileCheck& check) override {
    const json artifact = {{"uri", PathUri(check.path)}, {"index", artifacts_.size()}};
    artifacts_.push_back({{"location", {{"uri", PathUri(check.path)}}}});
    if (!check.failure.empty()) {
      notifications_.push_back({{"level", "error"},
                                {"message", {{"text", check.failure}}},
                                {"locations", json::array({Location(artifact, nullptr)})}});
      return;
    }
    for (const FaultRecord& r : check.records) results_.push_back(Result(r, artifact));
  }

  void Finish() override {
    json invocation = {{"executionSuccessful", notifications_.empty()}};
    if (!notifications_.empty()) invocation["toolExecutionNotifications"] = notifications_;
    json driver = {{"name", "zelcfg"}, {"version", ToolVersion()}, {"rules", rules_}};
    json run = {{"tool", {{"driver", driver}}},
                {"invocations", json::array({invocation})},
                {"columnKind", "unicodeCodePoints"},
                {"artifacts", artifacts_},
                {"results", results_}};
    json log = {{"$schema", kSchemaUri}, {"version", "2.1.0"}, {"runs", json::array({run})}};
    std::string text = log.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    WriteUtf8Document(stdout, text);
    std::fflush(stdout);
  }

 private:
  // The index of the record's rule in the driver's rules, added on first use.
  size_t RuleIndex(const FaultRecord& r) {
    const std::string id = CodeId(r);
    auto found = ruleIndex_.find(id);
    if (found != ruleIndex_.end()) return found->second;
    rules_.push_back(RuleJson(r, id));
    ruleIndex_[id] = rules_.size() - 1;
    return rules_.size() - 1;
  }

  json Result(const FaultRecord& r, const json& artifact) {
    const bool hasField = r.line > 0 && !r.lineText.empty();
    json result = {{"ruleId", CodeId(r)},
                   {"ruleIndex", RuleIndex(r)},
                   {"level", SeverityWord(r)},
                   {"message", {{"text", Utf8FromLibrary(r.message)}}},
                   {"locations", json::array({Location(
                                     artifact, r.line > 0 ? Region(r, r.line, hasField)
                                                          : json(nullptr))})}};
    if (r.relatedLine > 0) {
      const json relatedArtifact =
          r.relatedFile.empty() ? artifact : json{{"uri", PathUri(r.relatedFile)}};
      json related = Location(relatedArtifact, Region(r, r.relatedLine, false));
      related["id"] = 1;
      related["message"] = {{"text", RelatedNote(r)}};
      result["relatedLocations"] = json::array({related});
    }
    if ((!r.suggestions.empty() || CutSplitsCharacter(r)) && hasField)
      result["fixes"] = Fixes(r, artifact);
    if (!r.fix.empty()) result["properties"] = {{"fix", Utf8FromLibrary(r.fix)}};
    return result;
  }

  json artifacts_ = json::array();
  json results_ = json::array();
  json rules_ = json::array();
  json notifications_ = json::array();
  std::map<std::string, size_t> ruleIndex_;
};

}  // namespace

std::unique_ptr<CheckReport> NewSarifReport(const ReportOptions&) {
  return std::unique_ptr<CheckReport>(new SarifReport);
}

}  // namespace zelcfg_tool
