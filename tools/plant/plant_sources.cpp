// Reading the files of a plant through the library's readers, with the lines of their
// records.
#include "plant_sources.h"

#include <cstring>

namespace zelplant {
namespace {

// The record lines of a load, by keyword and station address (or record number).
struct LineIndex {
  // The keyword is part of the key because the STN and STNI lines of one station share its
  // address.
  std::map<std::pair<std::string, uint32_t>, int32_t> lines;

  // Gives 0 for an unknown record, which a Place takes as having no line.
  int32_t Of(const std::string& keyword, uint32_t key) const {
    auto found = lines.find({keyword, key});
    return found == lines.end() ? 0 : found->second;
  }
};

// Called by the readers during a load; context is the LineIndex that was passed to LoadWithLines
// beside it.
void ZEL_STDCALL NoteLine(const ZELRECORDLINE* line, void* context) {
  auto& index = static_cast<LineIndex*>(context)->lines;
  // A record with a domain or station number is keyed by its address, one with neither by its
  // record number, which is how ReadStationTypes looks up its lines.
  const uint32_t key = line->lDomainNo != 0 || line->lStnNo != 0
                           ? AddressKey(static_cast<uint16_t>(line->lDomainNo),
                                        static_cast<uint16_t>(line->lStnNo))
                           : static_cast<uint32_t>(line->lRecord);
  // emplace keeps the first line noted for a key, so a repeated record does not move it.
  index.emplace(std::make_pair(std::string(line->pszKeyword), key), line->lLine);
}

// The address, names and addresses of a station of either reader, whose records name these
// fields alike.
template <typename Record>
PlantStation IdentityOf(const Record& stn, int32_t serial) {
  // The serial comes as an argument because the two record types name that member differently,
  // m_lSriSerial and m_lStnSerial.
  PlantStation s;
  s.domainNo = stn.m_wDomainNo;
  s.stnNo = stn.m_wStnNo;
  s.serial = serial;
  s.name = stn.m_szStnName;
  s.type = stn.m_szStnType;
  s.ethHost = stn.m_szEtherHostName;
  s.ethIp = stn.m_szEtherIpAddress;
  s.ctlHost = stn.m_szXnetHostName;
  s.ctlIp = stn.m_szXnetIpAddress;
  return s;
}

// Target files and station lists hold the whole station, so it is copied into record and hasHeader
// is set. The STN and STNI lines are looked up separately under the one address key.
PlantStation FromRecord(const ZelTgtStn& stn, const std::string& path, const LineIndex& index) {
  PlantStation s = IdentityOf(stn, stn.m_lSriSerial);
  s.hasHeader = true;
  s.record = stn;
  const uint32_t key = AddressKey(stn.m_wDomainNo, stn.m_wStnNo);
  s.header = Place{path, index.Of("STN", key)};
  s.names = Place{path, index.Of("STNI", key)};
  return s;
}

// A second station with the same address is dropped, since emplace leaves an existing entry alone.
// out->path must be set before this call, because it goes into the station's places.
void AddStation(const ZelTgtStn& stn, const LineIndex& index, PlantSource* out) {
  out->stations.emplace(AddressKey(stn.m_wDomainNo, stn.m_wStnNo),
                        FromRecord(stn, out->path, index));
}

// Loads `reader` from `path` with its record lines; when it loaded, `fill` takes the
// stations into `out`. Returns the load's result.
template <typename Reader, typename Fill>
int32_t ReadSource(Reader& reader, const std::string& path, SourceKind kind, PlantSource* out,
                   Fill fill) {
  // Set before the load, so that a source that failed still tells its kind and path, and because
  // fill relies on the path.
  out->kind = kind;
  out->path = path;
  LineIndex index;
  const int32_t result = reader.LoadWithLines(path.c_str(), NoteLine, &index);
  if (result == 0) fill(index);
  return result;
}

// A system revision gives no header data here: hasHeader stays false, and both places point at the
// STNI line.
void AddSysStations(const ZelSysStnInfo& revision, const LineIndex& index, PlantSource* out) {
  const std::string& path = out->path;
  for (int32_t i = 0; i < revision.m_lNumStn; ++i) {
    const ZelSysStn& stn = revision.m_pSysInfs[i];
    PlantStation s = IdentityOf(stn, stn.m_lStnSerial);
    s.header = Place{path, index.Of("STNI", AddressKey(stn.m_wDomainNo, stn.m_wStnNo))};
    s.names = s.header;
    out->stations.emplace(AddressKey(s.domainNo, s.stnNo), s);
  }
  // The other readers here leave the project name empty; InitPlant takes it from this one.
  out->project = revision.QueryProjectName();
}

}  // namespace

// The domain fills the upper 16 bits and the station the lower, so domain 1, station 5 gives
// 65541, and keys sort by domain first. The cast comes before the shift, since a uint16_t would be
// promoted to int and a large domain would reach its sign bit.
uint32_t AddressKey(uint16_t domainNo, uint16_t stnNo) {
  return static_cast<uint32_t>(domainNo) << 16 | stnNo;
}

int32_t ReadTargetFile(const std::string& path, PlantSource* out) {
  ZelTgtStnInfo file;
  // The lambda refers to the local reader, which outlives the call; the stations are copied out of
  // it.
  return ReadSource(file, path, SourceKind::kTarget, out, [&](const LineIndex& index) {
    for (int32_t i = 0; i < file.m_lNumStn; ++i) AddStation(file.m_pTgtStns[i], index, out);
  });
}

int32_t ReadStationList(const std::string& path, PlantSource* out) {
  ZelStnInfo list;
  return ReadSource(list, path, SourceKind::kStationList, out, [&](const LineIndex& index) {
    for (int32_t i = 0; i < list.m_StnSlot.m_lNumStn; ++i) {
      const ZelStn* stn = list.m_StnSlot.Enum(static_cast<uint32_t>(i));
      // Enum can give null, and such an entry is passed over.
      if (stn != nullptr) AddStation(stn->m_TgtStn, index, out);
    }
  });
}

int32_t ReadSystemRevision(const std::string& path, PlantSource* out) {
  ZelSysStnInfo revision;
  return ReadSource(revision, path, SourceKind::kSystemRevision, out,
                    [&](const LineIndex& index) { AddSysStations(revision, index, out); });
}

int32_t ReadSystemRevisionOf(const std::string& computer, const std::string& folder,
                             PlantSource* out) {
  // Follows the same steps as ReadSource, written out because this load takes a computer and a
  // folder instead of one path.
  out->kind = SourceKind::kSystemRevision;
  out->path = "\\\\" + computer + "\\" + folder;
  ZelSysStnInfo revision;
  LineIndex index;
  const int32_t result =
      revision.LoadWithLines(computer.c_str(), folder.c_str(), NoteLine, &index);
  if (result == 0) AddSysStations(revision, index, out);
  return result;
}

int32_t ReadStationTypes(const std::string& path, PlantTypes* out) {
  out->path = path;
  ZelStnTypeInfo types;
  LineIndex index;
  const int32_t result = types.LoadWithLines(path.c_str(), NoteLine, &index);
  if (result != 0) return result;
  for (int32_t i = 0; i < types.m_lNumStn; ++i) {
    const ZelStnType& record = types.m_pStnTypes[i];
    if (out->types.count(record.m_szStnType) != 0) continue;  // the first, as lookups find it
    PlantType& t = out->types[record.m_szStnType];
    t.record = record;  // the record's own copy: it declares no copy constructor
    // The line is sought by record number, so i has to count the types as lRecord does.
    t.place = Place{path, index.Of("STN", static_cast<uint32_t>(i))};
  }
  return 0;
}

}  // namespace zelplant
