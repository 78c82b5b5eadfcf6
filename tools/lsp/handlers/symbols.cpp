// textDocument/documentSymbol: the outline of a document, one symbol per station named
// "domain/station name", with the station's TBC and STNI lines inside.
#include <map>
#include <string>

#include "handlers/handlers.h"
#include "language/line_layout.h"
#include "zelcfg_toolkit/text/text_encoding.h"

namespace zelcfg_tool {

namespace {

constexpr int kStructSymbol = 23;
constexpr int kFieldSymbol = 8;
constexpr size_t kStniAddressField = 2;
constexpr size_t kStniNameField = 4;
constexpr size_t kListNameField = 1;   // a station list's STN line starts with the name
constexpr size_t kTypeNameField = 1;

std::string FieldText(const std::vector<LineField>& f, size_t i) {
  return i < f.size() ? f[i].text : std::string();
}

struct StationSymbol {
  size_t line;
  size_t lastLine;
  std::string name;
  std::string detail;
  json children = json::array();
};

json SymbolJson(const Document& doc, const std::string& name, const std::string& detail,
                int kind, size_t first, size_t last) {
  json range = {{"start", PositionJson(first, 0)},
                {"end", PositionJson(last, doc.lines()[last].Utf16Length())}};
  // Names are the file's own bytes: Shift-JIS for Japanese ones.
  return {{"name", name.empty() ? "(unnamed)" : Utf8FromLibrary(name)},
          {"detail", Utf8FromLibrary(detail)},
          {"kind", kind},
          {"range", range}, {"selectionRange", LineRangeJson(doc, first)}};
}

uint32_t AddressKey(uint32_t domain, uint32_t station) { return (domain << 16) | (station & 0xFFFF); }

bool AddressAt(const std::vector<LineField>& f, size_t i, uint32_t* key) {
  uint32_t domain, station;
  if (f.size() <= i + 1 || !FieldNumber(f[i], &domain) || !FieldNumber(f[i + 1], &station))
    return false;
  *key = AddressKey(domain, station);
  return true;
}

// The STN line's header words: type, group, kind and redundancy.
std::string StationDetail(FileKind kind, const std::vector<LineField>& f) {
  const size_t d = StnDomainField(kind);
  std::string detail = FieldText(f, kind == FileKind::kTypes ? kTypeNameField : d + 2);
  StationHeader h = ReadStationHeader(kind, f);
  if (h.hasGroup && h.hasKind) {
    ZelTgtStn stn = StationRecord(h);
    detail += std::string(detail.empty() ? "" : " ") + stn.QueryGroupName() + " " +
              stn.QueryStnKindName() + " " + stn.QueryRedundancyName();
  }
  return detail;
}

// Adds an STN line as a new station, found by its bus address when it has one.
void AddStation(const Document& doc, size_t line, const std::vector<LineField>& f,
                std::vector<StationSymbol>* stations, std::map<uint32_t, size_t>* byAddress) {
  StationSymbol s{line, line, "", StationDetail(doc.kind(), f)};
  const size_t d = StnDomainField(doc.kind());
  uint32_t key = 0;
  if (d == 0) {
    s.name = FieldText(f, kTypeNameField);
  } else {
    s.name = FieldText(f, d) + "/" + FieldText(f, d + 1);
    if (doc.kind() == FileKind::kStations) s.name += " " + FieldText(f, kListNameField);
    if (AddressAt(f, d, &key)) byAddress->emplace(key, stations->size());
  }
  stations->push_back(std::move(s));
}

// Adds a TBC or STNI line to the station of its address.
void AddChild(const Document& doc, size_t line, const std::vector<LineField>& f, bool stni,
              std::vector<StationSymbol>* stations, const std::map<uint32_t, size_t>& byAddress) {
  uint32_t key = 0;
  if (!AddressAt(f, stni ? kStniAddressField : 1, &key)) return;
  auto it = byAddress.find(key);
  if (it == byAddress.end()) return;
  StationSymbol& s = (*stations)[it->second];
  std::string name = stni ? "STNI " + FieldText(f, kStniNameField) : "TBC " + FieldText(f, 3);
  s.children.push_back(SymbolJson(doc, name, "", kFieldSymbol, line, line));
  if (line > s.lastLine) s.lastLine = line;
  // A target station file names its stations on their STNI lines.
  if (stni && doc.kind() == FileKind::kTarget && s.name.find(' ') == std::string::npos)
    s.name += " " + FieldText(f, kStniNameField);
}

}  // namespace

json SymbolsResult(const Document& doc) {
  std::vector<StationSymbol> stations;
  std::map<uint32_t, size_t> byAddress;
  for (size_t i = 0; i < doc.lines().size(); ++i) {
    std::vector<LineField> f = SplitLineFields(doc.lines()[i].bytes);
    if (f.empty()) continue;
    std::string key = UpperText(f[0].text);
    if (key == "STN") {
      AddStation(doc, i, f, &stations, &byAddress);
    } else if ((key == "TBC" || key == "STNI") && doc.kind() != FileKind::kTypes) {
      AddChild(doc, i, f, key == "STNI", &stations, byAddress);
    }
  }
  json list = json::array();
  for (StationSymbol& s : stations) {
    json sym = SymbolJson(doc, s.name, s.detail, kStructSymbol, s.line, s.lastLine);
    sym["children"] = std::move(s.children);
    list.push_back(std::move(sym));
  }
  return list;
}

}  // namespace zelcfg_tool
