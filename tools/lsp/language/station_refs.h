// Where the lines of a document name a station by its bus address: the STN line that defines
// it, its TBC and STNI lines (in a station list its LOG and REMOTE lines too), and the
// monitoring station fields of a station list's STN lines. Definition, references, rename
// and folding all read the document through this one view.
#ifndef ZELCFG_TOOL_LSP_STATION_REFS_H_
#define ZELCFG_TOOL_LSP_STATION_REFS_H_

#include <cstdint>
#include <vector>

#include "protocol/document.h"
#include "protocol/protocol.h"

namespace zelcfg_tool {

enum class RefRole {
  kDefinition,  // the address of an STN line
  kLine,        // the address of a TBC, STNI, LOG or REMOTE line
  kMonitor,     // the monitoring station of a station list's STN line
};

struct StationAddress {
  uint32_t domain = 0;
  uint32_t station = 0;
  bool operator==(const StationAddress& o) const {
    return domain == o.domain && station == o.station;
  }
};

// One pair of address fields: a domain number and the station number after it.
struct StationRef {
  size_t line;
  RefRole role;
  StationAddress address;  // the low 16 bits of each number, as the loaders store them
  size_t domainIndex;      // the domain field's index among the line's fields
  LineField domainField;
  LineField stationField;
  bool unitLine;  // a TBC line, whose address takes 1 to 64 only
};

// The references of one line; none for a comment, a line of another kind or an address field
// that holds no number (a faulty line names no station). A monitoring station of 0 is none.
std::vector<StationRef> StationRefsOfLine(const Document& doc, size_t line);

// The references of every line, in line order.
std::vector<StationRef> StationRefsOf(const Document& doc);

// The reference at a position: the monitoring station when the position is in those fields
// of a station list's STN line, else the station of the line. False when there is none.
bool StationRefAt(const Document& doc, const BytePosition& pos, StationRef* out);

// The editor's range of the address fields, from the domain number to the station number.
json AddressRangeJson(const Document& doc, const StationRef& ref);

// {"uri": ..., "range": the address fields}.
json AddressLocationJson(const Document& doc, const StationRef& ref);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_LSP_STATION_REFS_H_
