// textDocument/foldingRange: a station folds from its STN line over the lines of the same
// station that follow it (comment lines between them included, trailing ones not).
#include "handlers/station_handlers.h"
#include "language/station_refs.h"

namespace zelcfg_tool {

namespace {

// The address a line belongs to as a line of a station, if it is one.
bool LineAddress(const std::vector<StationRef>& refs, RefRole role, StationAddress* out) {
  for (const StationRef& r : refs)
    if (r.role == role) {
      *out = r.address;
      return true;
    }
  return false;
}

bool IsComment(const Document& doc, size_t line) {
  return SplitLineFields(doc.lines()[line].bytes).empty();
}

// The last line of the station block that the STN line `first` opens.
size_t BlockEnd(const Document& doc, size_t first, const StationAddress& address) {
  size_t last = first;
  for (size_t i = first + 1; i < doc.lines().size(); ++i) {
    if (IsComment(doc, i)) continue;
    StationAddress a;
    if (!LineAddress(StationRefsOfLine(doc, i), RefRole::kLine, &a) || !(a == address)) break;
    last = i;
  }
  return last;
}

}  // namespace

json FoldingRangesResult(const Document& doc) {
  json list = json::array();
  for (size_t i = 0; i < doc.lines().size(); ++i) {
    StationAddress a;
    if (!LineAddress(StationRefsOfLine(doc, i), RefRole::kDefinition, &a)) continue;
    size_t last = BlockEnd(doc, i, a);
    if (last > i) list.push_back({{"startLine", i}, {"endLine", last}, {"kind", "region"}});
  }
  return list;
}

}  // namespace zelcfg_tool
