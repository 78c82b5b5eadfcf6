// The files of a plant read into one shape: each station with its names, addresses, type
// and header, and the file and line each came from. Read through the library's readers and
// their record lines; nothing is parsed here.
#ifndef ZELCFG_PLANT_PLANT_SOURCES_H_
#define ZELCFG_PLANT_PLANT_SOURCES_H_

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "zelcfg.h"

namespace zelplant {

// A line of a file; line 0 when the file has no line for it.
struct Place {
  std::string file;
  int32_t line = 0;
};

enum class SourceKind { kTarget, kStationList, kSystemRevision };

struct PlantStation {
  uint16_t domainNo = 0;
  uint16_t stnNo = 0;
  int32_t serial = 0;        // of the STNI line
  std::string name, type, ethHost, ethIp, ctlHost, ctlIp;
  bool hasHeader = false;    // group, sub-groups, kind, redundancy and type id are known
  ZelTgtStn record;          // the whole station of a target file or station list
  Place header;              // the STN line; the STNI line of a system revision file
  Place names;               // the STNI line
};

// The stations of one file, by bus address.
struct PlantSource {
  SourceKind kind = SourceKind::kTarget;
  std::string path;
  std::string project;       // the project name
  std::map<uint32_t, PlantStation> stations;
};

struct PlantType {
  ZelStnType record;
  Place place;
};

// The station types of a type file, by name as the file writes it.
struct PlantTypes {
  std::string path;
  std::map<std::string, PlantType> types;
};

uint32_t AddressKey(uint16_t domainNo, uint16_t stnNo);

// Each returns the library's result of the load (0 when the file loaded; a positive count of
// faults, or a negative code, when it did not: the source is then empty).
int32_t ReadTargetFile(const std::string& path, PlantSource* out);
int32_t ReadStationList(const std::string& path, PlantSource* out);
int32_t ReadSystemRevision(const std::string& path, PlantSource* out);
// The revision file of project folder `folder` on `computer`, as ZelSysStnInfo finds it;
// its places name "\\computer\folder".
int32_t ReadSystemRevisionOf(const std::string& computer, const std::string& folder,
                             PlantSource* out);
int32_t ReadStationTypes(const std::string& path, PlantTypes* out);

}  // namespace zelplant

#endif  // ZELCFG_PLANT_PLANT_SOURCES_H_
