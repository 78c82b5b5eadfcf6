#include "language/station_refs.h"

#include <string>

namespace zelcfg_tool {

namespace {

// Where the domain field of a line keyword's address stands in a file kind. A target station
// file's LOG and REMOTE lines and every line of a station type file carry none.
struct AddressPlace {
  const char* keyword;
  FileKind kind;
  size_t field;
  RefRole role;
};

const AddressPlace kPlaces[] = {
    {"STN", FileKind::kTarget, 1, RefRole::kDefinition},
    {"TBC", FileKind::kTarget, 1, RefRole::kLine},
    {"STNI", FileKind::kTarget, 2, RefRole::kLine},  // after the serial number
    {"STN", FileKind::kStations, 7, RefRole::kDefinition},  // after the monitoring fields
    {"STN", FileKind::kStations, 5, RefRole::kMonitor},
    {"TBC", FileKind::kStations, 1, RefRole::kLine},
    {"STNI", FileKind::kStations, 2, RefRole::kLine},
    {"LOG", FileKind::kStations, 1, RefRole::kLine},
    {"REMOTE", FileKind::kStations, 1, RefRole::kLine},
};

// A number field as the loaders read it: its low 16 bits (65537 is 1). An empty field is 0,
// which names no station.
bool AddressNumber(const LineField& field, uint32_t* value) {
  if (field.text.empty() || !FieldNumber(field, value)) return false;
  *value &= 0xFFFF;
  return true;
}

bool ReadRef(const std::vector<LineField>& f, size_t line, const AddressPlace& place,
             StationRef* out) {
  if (f.size() <= place.field + 1) return false;
  StationAddress a;
  if (!AddressNumber(f[place.field], &a.domain) || !AddressNumber(f[place.field + 1], &a.station))
    return false;
  if (place.role == RefRole::kMonitor && (a.domain == 0 || a.station == 0)) return false;
  *out = StationRef{line, place.role, a, place.field, f[place.field], f[place.field + 1],
                    std::string(place.keyword) == "TBC"};
  return true;
}

bool Within(const StationRef& r, size_t byte) {
  return r.domainField.rawBegin <= byte && byte <= r.stationField.rawEnd;
}

}  // namespace

std::vector<StationRef> StationRefsOfLine(const Document& doc, size_t line) {
  std::vector<StationRef> refs;
  std::vector<LineField> f = SplitLineFields(doc.lines()[line].bytes);
  if (f.empty()) return refs;
  const std::string key = UpperText(f[0].text);
  for (const AddressPlace& p : kPlaces) {
    StationRef r;
    if (p.kind == doc.kind() && key == p.keyword && ReadRef(f, line, p, &r)) refs.push_back(r);
  }
  return refs;
}

std::vector<StationRef> StationRefsOf(const Document& doc) {
  std::vector<StationRef> refs;
  for (size_t i = 0; i < doc.lines().size(); ++i) {
    std::vector<StationRef> line = StationRefsOfLine(doc, i);
    refs.insert(refs.end(), line.begin(), line.end());
  }
  return refs;
}

bool StationRefAt(const Document& doc, const BytePosition& pos, StationRef* out) {
  std::vector<StationRef> refs = StationRefsOfLine(doc, pos.line);
  const StationRef* own = nullptr;
  for (const StationRef& r : refs) {
    if (r.role == RefRole::kMonitor && Within(r, pos.byte)) {
      *out = r;
      return true;
    }
    if (r.role != RefRole::kMonitor) own = &r;
  }
  if (own == nullptr) return false;
  *out = *own;
  return true;
}

json AddressRangeJson(const Document& doc, const StationRef& ref) {
  return ByteRangeJson(doc, ref.line, ref.domainField.begin, ref.stationField.end);
}

json AddressLocationJson(const Document& doc, const StationRef& ref) {
  return {{"uri", doc.uri()}, {"range", AddressRangeJson(doc, ref)}};
}

}  // namespace zelcfg_tool
