// The elements of a station unit by unit, as the library's element operations see them.
#ifndef ZELCFG_TOOL_STATION_UNITS_H_
#define ZELCFG_TOOL_STATION_UNITS_H_

#include <string>
#include <vector>

#include "zelcfg.h"

namespace zelcfg_tool {

// One unit (HKU) of a station with element keywords, in ascending element number.
struct UnitElements {
  int hku;                            // HKU number 0 to 20
  std::string unit;                   // its name for the station's kind (ZelQueryHkuName)
  bool primary;                       // the unit that holds the station-wide elements
  std::vector<std::string> elements;  // element keywords
};

// Calls visit(hku, element) for each element designated on `stn` (set and designatable),
// HKU by HKU and element by element in rising order, as FindNextElement walks them.
template <typename Visit>
void ForEachDesignatedElement(const ZelTgtStn& stn, Visit visit) {
  int hku = -1;
  uint32_t element = 0xFFFFFFFFu;
  while (stn.FindNextElement(&hku, &element) == 0) visit(hku, element);
}

// The keyword of an element number, or the number itself when it has none.
std::string ElementWord(uint32_t element);

// The elements designated on `stn`. Units without such an element are left out.
std::vector<UnitElements> DesignatedElements(const ZelTgtStn& stn);

// The elements that may be designated on `stn` at every HKU of its m_dwDevMap and at its
// primary HKU (TestElement); the bits of `stn` are not read. Units where nothing may be
// designated are left out.
std::vector<UnitElements> DesignatableElements(const ZelTgtStn& stn);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_STATION_UNITS_H_
