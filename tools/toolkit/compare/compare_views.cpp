// What the comparison views share: how a station is named and addressed.
#include "zelcfg_toolkit/compare/compare_views.h"

#include <string>

namespace zelcfg_tool {

std::string BusAddressText(const StationCompare& s) {
  return std::to_string(s.domain) + "/" + std::to_string(s.station);
}

std::string StationName(const StationCompare& s) {
  std::string local = s.local != nullptr ? s.local->StnName() : std::string();
  std::string remote = s.remote != nullptr ? s.remote->StnName() : std::string();
  if (s.local == nullptr || local == remote) return remote.empty() ? local : remote;
  if (s.remote == nullptr) return local;
  return local + " / " + remote;
}

}  // namespace zelcfg_tool
