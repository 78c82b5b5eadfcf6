// textDocument/definition: from a line of a station, or a monitoring station, to the STN line
// that defines it.
#include "handlers/station_handlers.h"
#include "language/station_refs.h"

namespace zelcfg_tool {

json DefinitionResult(const Document& doc, const BytePosition& pos) {
  StationRef at;
  if (!StationRefAt(doc, pos, &at) || at.role == RefRole::kDefinition) return nullptr;
  for (const StationRef& r : StationRefsOf(doc))
    if (r.role == RefRole::kDefinition && r.address == at.address)
      return AddressLocationJson(doc, r);  // the first: a repeated STN line is refused
  return nullptr;
}

}  // namespace zelcfg_tool
