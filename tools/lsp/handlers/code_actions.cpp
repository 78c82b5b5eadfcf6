// textDocument/codeAction: quick fixes that put one of the library's suggested keywords in
// place of an unknown or misplaced one.
#include <tuple>

#include "handlers/handlers.h"

namespace zelcfg_tool {

namespace {

std::tuple<long long, long long> Pos(const json& p) {
  return {p.value("line", 0LL), p.value("character", 0LL)};
}

// Ranges that touch count as overlapping, so that a cursor at either end of a field finds it.
bool Overlaps(const json& a, const json& b) {
  return !(Pos(a["end"]) < Pos(b["start"])) && !(Pos(b["end"]) < Pos(a["start"]));
}

}  // namespace

json CodeActionsResult(const Document& doc, const std::vector<Fault>& faults, const json& range) {
  json actions = json::array();
  for (const Fault& f : faults) {
    if (f.suggestions.empty()) continue;
    json faultRange = RangeJson(FaultRange(doc, f));
    if (!Overlaps(faultRange, range)) continue;
    json diagnostic = DiagnosticJson(doc, f);
    for (size_t i = 0; i < f.suggestions.size(); ++i) {
      const std::string& word = f.suggestions[i];
      json edit = {{"changes", {{doc.uri(), json::array({{{"range", faultRange}, {"newText", word}}})}}}};
      actions.push_back({{"title", "Replace with " + word},
                         {"kind", "quickfix"},
                         {"diagnostics", json::array({diagnostic})},
                         {"isPreferred", i == 0},
                         {"edit", edit}});
    }
  }
  return actions;
}

}  // namespace zelcfg_tool
