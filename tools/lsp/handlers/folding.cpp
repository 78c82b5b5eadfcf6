// textDocument/foldingRange: a station folds from its STN line over the lines of the same
// station that follow it (comment lines between them included, trailing ones not).
#include "handlers/station_handlers.h"
#include "language/station_refs.h"

namespace zelcfg_tool {

namespace {

// What a line is to the folds: a comment, the STN line of a station, a line of one, or else.
struct FoldLine {
  enum { kComment, kStation, kStationLine, kOther } what = kOther;
  StationAddress address;
};

FoldLine FoldLineOf(const Document& doc, size_t line) {
  FoldLine l;
  if (SplitLineFields(doc.lines()[line].bytes).empty()) {
    l.what = FoldLine::kComment;
    return l;
  }
  for (const StationRef& r : StationRefsOfLine(doc, line)) {
    if (r.role == RefRole::kMonitor) continue;
    l.what = r.role == RefRole::kDefinition ? FoldLine::kStation : FoldLine::kStationLine;
    l.address = r.address;
  }
  return l;
}

}  // namespace

json FoldingRangesResult(const Document& doc) {
  json list = json::array();
  std::vector<FoldLine> lines;
  for (size_t i = 0; i < doc.lines().size(); ++i) lines.push_back(FoldLineOf(doc, i));
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].what != FoldLine::kStation) continue;
    size_t last = i;
    for (size_t j = i + 1; j < lines.size(); ++j) {
      if (lines[j].what == FoldLine::kComment) continue;
      if (lines[j].what != FoldLine::kStationLine || !(lines[j].address == lines[i].address)) break;
      last = j;
    }
    if (last > i) list.push_back({{"startLine", i}, {"endLine", last}, {"kind", "region"}});
  }
  return list;
}

}  // namespace zelcfg_tool
