// Making a plant's first monitoring file.
#include "plant_init.h"

#include <new>

#include "plant_sources.h"
#include "zelcfg.h"

namespace zelplant {
namespace {

constexpr size_t kKeptSize = 8;

// Callers pass sizeof of the record's member as the capacity, which is right only while that
// member is an array and not a pointer.
void CopyText(char* field, size_t capacity, const std::string& text) {
  StrSafeCopy(field, text.c_str(), static_cast<uint32_t>(capacity));
}

// The station of the project with the header of its type and the default elements of its
// primary unit.
ZelTgtStn StationOf(const PlantStation& stn, const ZelStnType& type) {
  ZelTgtStn record;
  record.SetDomainNo(stn.domainNo);
  record.SetStnNo(stn.stnNo);
  CopyText(record.m_szStnType, sizeof record.m_szStnType, stn.type);
  record.m_wStnTypeId = type.m_wStnTypeId;
  record.m_wGroup = type.m_wGroup;
  record.m_wSubGroup = type.m_wSubGroup;
  record.m_dwFlags = type.m_dwFlags;
  record.m_lSriSerial = stn.serial;
  CopyText(record.m_szStnName, sizeof record.m_szStnName, stn.name);
  CopyText(record.m_szEtherHostName, sizeof record.m_szEtherHostName, stn.ethHost);
  CopyText(record.m_szEtherIpAddress, sizeof record.m_szEtherIpAddress, stn.ethIp);
  CopyText(record.m_szXnetHostName, sizeof record.m_szXnetHostName, stn.ctlHost);
  CopyText(record.m_szXnetIpAddress, sizeof record.m_szXnetIpAddress, stn.ctlIp);
  record.SetDefaultElements();
  record.UpdateDevMap();
  return record;
}

std::string AddressText(const PlantStation& s) {
  return std::to_string(s.domainNo) + "/" + std::to_string(s.stnNo);
}

}  // namespace

InitResult InitPlant(const InitInput& input) {
  InitResult out;
  PlantSource project;
  PlantTypes types;
  if ((out.result = ReadSystemRevision(input.sysrev, &project)) != 0) {
    out.failedPath = input.sysrev;
    return out;
  }
  if ((out.result = ReadStationTypes(input.types, &types)) != 0) {
    out.failedPath = input.types;
    return out;
  }
  ZelTgtStnInfo target;
  ZelStnInfo list;
  // The map is ordered by AddressKey, so stations are added by domain and then by station number.
  for (const auto& [key, stn] : project.stations) {
    // The name is cut to kKeptSize characters for the lookup, so ABCDEFGHIJ is sought as ABCDEFGH;
    // the message below shows it whole.
    auto type = types.types.find(stn.type.substr(0, kKeptSize));
    if (type == types.types.end()) {
      out.skipped.push_back(AddressText(stn) + ": station type " + stn.type +
                            " is not in the type file");
      continue;
    }
    const ZelTgtStn record = StationOf(stn, type->second.record);
    int32_t added = 0;
    if (input.stationList) {
      ZelStn* listed = new (std::nothrow) ZelStn;
      if (listed == nullptr) {
        // A failed allocation takes the same way out as a refused station.
        added = -1;
      } else {
        listed->ImportTgtStn(&record);
        CopyText(listed->m_szComputerName, sizeof listed->m_szComputerName, stn.ethHost);
        added = list.m_StnSlot.Insert(listed);
        // The slot takes over the station only when Insert returns 0; a refused one still belongs
        // to this code.
        if (added != 0) delete listed;
      }
    } else {
      added = target.AddStn(&record);
    }
    if (added != 0) {
      out.skipped.push_back(AddressText(stn) + ": refused (" + std::to_string(added) + ")");
      continue;
    }
    ++out.stations;
  }
  const char* projectName = project.project.c_str();
  if (input.stationList) {
    list.SetProjectName(projectName);
    out.result = list.Save(input.output.c_str());
  } else {
    target.SetProjectName(projectName);
    out.result = target.Save(input.output.c_str(), nullptr);
  }
  if (out.result != 0) out.failedPath = input.output;
  return out;
}

}  // namespace zelplant
