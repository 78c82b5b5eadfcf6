// textDocument/references: the lines of one station, and the monitoring fields that name it.
#include "handlers/station_handlers.h"
#include "language/station_refs.h"

namespace zelcfg_tool {

json ReferencesResult(const Document& doc, const BytePosition& pos, bool includeDeclaration) {
  json list = json::array();
  StationRef at;
  if (!StationRefAt(doc, pos, &at)) return list;
  for (const StationRef& r : StationRefsOf(doc))
    if (r.address == at.address && (includeDeclaration || r.role != RefRole::kDefinition))
      list.push_back(AddressLocationJson(doc, r));
  return list;
}

}  // namespace zelcfg_tool
