// textDocument/prepareRename and textDocument/rename: a station's bus address, changed on
// every line that names it. An address another line already names is refused: the two
// stations would become one.
#include <string>

#include "handlers/station_handlers.h"
#include "language/station_refs.h"
#include "zelcfg.h"

namespace zelcfg_tool {

namespace {

constexpr uint32_t kLastNumber = 64;
constexpr uint32_t kOffBusNumber = 255;  // a station off the bus; no TBC line takes it
constexpr uint32_t kOffBusTypeId = 79;    // the only station type id of a station off the bus
constexpr size_t kTypeIdAfterDomain = 3;  // STN: domain, station, station type, type id

std::string AddressText(const StationAddress& a) {
  return std::to_string(a.domain) + "/" + std::to_string(a.station);
}

// Where a reference stands, for the messages: "line 8 (STN)", 1-based as editors number.
std::string PlaceText(const Document& doc, const StationRef& r) {
  std::string key = UpperText(SplitLineFields(doc.lines()[r.line].bytes)[0].text);
  if (r.role == RefRole::kMonitor) key += ", its monitoring station";
  return "line " + std::to_string(r.line + 1) + " (" + key + ")";
}

// Digits only, at most five of them (a larger number is out of range anyway).
bool ReadNumber(const std::string& text, uint32_t* value) {
  size_t b = text.find_first_not_of(" \t");
  size_t e = text.find_last_not_of(" \t");
  if (b == std::string::npos || e - b >= 5) return false;
  *value = 0;
  for (size_t i = b; i <= e; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    *value = *value * 10 + static_cast<uint32_t>(text[i] - '0');
  }
  return true;
}

bool InRange(uint32_t n) { return (n >= 1 && n <= kLastNumber) || n == kOffBusNumber; }

// "domain/station" (a comma may stand for the slash), each 1 to 64 or 255.
StationAddress ReadNewAddress(const std::string& text) {
  size_t sep = text.find_first_of("/,");
  StationAddress a;
  if (sep == std::string::npos || !ReadNumber(text.substr(0, sep), &a.domain) ||
      !ReadNumber(text.substr(sep + 1), &a.station))
    throw RpcError(kRequestFailed, "\"" + text + "\" is no bus address: write domain/station, "
                                   "for example 1/5");
  if (!InRange(a.domain) || !InRange(a.station))
    throw RpcError(kRequestFailed, "the bus address " + AddressText(a) +
                                       " is out of range: domain and station are 1 to 64 or 255");
  return a;
}

bool OffBus(const StationAddress& a) { return a.domain > kLastNumber || a.station > kLastNumber; }

// An STN line whose station type id the loaders take for a station off the bus.
bool HasOffBusType(const Document& doc, const StationRef& r) {
  std::vector<LineField> f = SplitLineFields(doc.lines()[r.line].bytes);
  uint32_t id = 0;
  const size_t i = r.domainIndex + kTypeIdAfterDomain;
  return i < f.size() && FieldNumber(f[i], &id) && id == kOffBusTypeId;
}

std::string OffBusTypeName() {
  const char* name = ZelStnTypeIdNameFromValue(kOffBusTypeId);
  return name != nullptr ? name : std::to_string(kOffBusTypeId);
}

// Refuses the new address when a line names it already, or when a line of the station could
// not take it: 255 stands on no TBC line, and only on the STN line of a station off the bus.
void CheckNewAddress(const Document& doc, const std::vector<StationRef>& refs,
                     const StationAddress& from, const StationAddress& to) {
  const std::string refused = "the bus address " + AddressText(to);
  for (const StationRef& r : refs)
    if (r.address == to) throw RpcError(kRequestFailed, refused + " is already in use: " + PlaceText(doc, r));
  if (!OffBus(to)) return;
  for (const StationRef& r : refs)
    if (r.address == from && r.unitLine)
      throw RpcError(kRequestFailed, refused + " cannot stand on a TBC line (1 to 64 only): " +
                                         PlaceText(doc, r));
  for (const StationRef& r : refs)
    if (r.address == from && r.role == RefRole::kDefinition && !HasOffBusType(doc, r))
      throw RpcError(kRequestFailed, refused + " is off the bus, for a station of type " +
                                         OffBusTypeName() + " (id " +
                                         std::to_string(kOffBusTypeId) + ") only: " +
                                         PlaceText(doc, r));
}

json FieldEdit(const Document& doc, const StationRef& r, const LineField& f, uint32_t value) {
  return {{"range", ByteRangeJson(doc, r.line, f.begin, f.end)},
          {"newText", std::to_string(value)}};
}

}  // namespace

json PrepareRenameResult(const Document& doc, const BytePosition& pos) {
  StationRef at;
  if (!StationRefAt(doc, pos, &at)) return nullptr;
  return {{"range", AddressRangeJson(doc, at)}, {"placeholder", AddressText(at.address)}};
}

json RenameResult(const Document& doc, const BytePosition& pos, const std::string& newName) {
  StationRef at;
  if (!StationRefAt(doc, pos, &at))
    throw RpcError(kRequestFailed, "no station is named here: place the cursor on a line of "
                                   "the station or on its bus address");
  StationAddress to = ReadNewAddress(newName);
  json edits = json::array();
  if (to == at.address) return {{"changes", {{doc.uri(), edits}}}};
  std::vector<StationRef> refs = StationRefsOf(doc);
  CheckNewAddress(doc, refs, at.address, to);
  for (const StationRef& r : refs) {
    if (!(r.address == at.address)) continue;
    if (r.address.domain != to.domain) edits.push_back(FieldEdit(doc, r, r.domainField, to.domain));
    if (r.address.station != to.station)
      edits.push_back(FieldEdit(doc, r, r.stationField, to.station));
  }
  return {{"changes", {{doc.uri(), edits}}}};
}

}  // namespace zelcfg_tool
