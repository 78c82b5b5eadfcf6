#include "zelcfg_toolkit/text/station_units.h"

namespace zelcfg_tool {

namespace {

// Past every HKU and element number; the library says which numbers below are units and
// elements.
constexpr int kHkuNumberLimit = 64;
constexpr uint32_t kElementNumberLimit = 256;

// Whether `hku` is a unit number: its name for an FCS station, which names every unit,
// leads back to it.
bool IsHkuNumber(int hku) {
  int32_t back = -1;
  return ZelHkuFromName(ZelQueryHkuName(ZEL_KIND_FCS, hku), &back) == 0 && back == hku;
}

UnitElements NewUnit(const ZelTgtStn& stn, int hku) {
  UnitElements u;
  u.hku = hku;
  u.unit = ZelQueryHkuName(stn.QueryStnKind(), hku);
  u.primary = hku == stn.QueryPrimaryHkuNo();
  return u;
}

// Appends `element` at `hku`, opening a new unit when the walk has moved on to another HKU.
void AddElement(const ZelTgtStn& stn, int hku, uint32_t element,
                std::vector<UnitElements>* units) {
  if (units->empty() || units->back().hku != hku) units->push_back(NewUnit(stn, hku));
  units->back().elements.push_back(ElementWord(element));
}

}  // namespace

std::string ElementWord(uint32_t element) {
  const char* name = ZelElementName(element);
  return name != nullptr ? name : std::to_string(element);
}

std::vector<UnitElements> DesignatedElements(const ZelTgtStn& stn) {
  std::vector<UnitElements> units;
  ForEachDesignatedElement(stn, [&](int hku, uint32_t element) {
    AddElement(stn, hku, element, &units);
  });
  return units;
}

std::vector<UnitElements> DesignatableElements(const ZelTgtStn& stn) {
  std::vector<UnitElements> units;
  for (int hku = 0; hku < kHkuNumberLimit; ++hku) {
    if (!IsHkuNumber(hku)) continue;
    for (uint32_t element = 0; element < kElementNumberLimit; ++element) {
      if (ZelElementName(element) != nullptr && stn.TestElement(hku, element) == 0)
        AddElement(stn, hku, element, &units);
    }
  }
  return units;
}

}  // namespace zelcfg_tool
