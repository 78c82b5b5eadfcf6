// textDocument/codeAction: quick fixes that put one of the library's suggested keywords in
// place of an unknown or misplaced one, and that cut a text too long for its field at the
// last whole character where the load's own cut would split a double-byte one.
#include <tuple>

#include "handlers/handlers.h"
#include "zelcfg_toolkit/text/text_encoding.h"

namespace zelcfg_tool {

namespace {

std::tuple<long long, long long> Pos(const json& p) {
  return {p.value("line", 0LL), p.value("character", 0LL)};
}

// Ranges that touch count as overlapping, so that a cursor at either end of a field finds it.
bool Overlaps(const json& a, const json& b) {
  return !(Pos(a["end"]) < Pos(b["start"])) && !(Pos(b["end"]) < Pos(a["start"]));
}

// True for a text cut that ends in the first byte of a double-byte character.
bool CutsACharacter(const Fault& f) { return f.limit > 0 && f.keptWhole != f.kept; }

json Action(const std::string& title, const json& diagnostic, bool preferred,
            const std::string& uri, const json& range, const std::string& newText) {
  json edit = {{"changes", {{uri, json::array({{{"range", range}, {"newText", newText}}})}}}};
  return {{"title", title},
          {"kind", "quickfix"},
          {"diagnostics", json::array({diagnostic})},
          {"isPreferred", preferred},
          {"edit", edit}};
}

}  // namespace

json CodeActionsResult(const Document& doc, const std::vector<Fault>& faults, const json& range) {
  json actions = json::array();
  for (const Fault& f : faults) {
    if (f.suggestions.empty() && !CutsACharacter(f)) continue;
    json faultRange = RangeJson(FaultRange(doc, f));
    if (!Overlaps(faultRange, range)) continue;
    json diagnostic = DiagnosticJson(doc, f);
    if (CutsACharacter(f)) {
      const std::string whole = Utf8FromLibrary(f.keptWhole);
      actions.push_back(Action("Cut to \"" + whole + "\" (" + std::to_string(f.keptWhole.size()) +
                                   " of " + std::to_string(f.limit) + " bytes, whole characters)",
                               diagnostic, true, doc.uri(), faultRange, whole));
    }
    for (size_t i = 0; i < f.suggestions.size(); ++i) {
      const std::string& word = f.suggestions[i];
      actions.push_back(Action("Replace with " + word, diagnostic, i == 0, doc.uri(), faultRange, word));
    }
  }
  return actions;
}

}  // namespace zelcfg_tool
