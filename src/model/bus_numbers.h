// The numbers of a station's bus address as the files admit them, shared by the line parsers
// and by the calls that take finished records.
#ifndef ZELCFG_MODEL_BUS_NUMBERS_H_
#define ZELCFG_MODEL_BUS_NUMBERS_H_

#include <cstdint>

namespace zel {

constexpr uint16_t kOffBusNumber = 255;      // domain and station number of a station off the bus
constexpr uint16_t kOffBusStnTypeId = 79;    // the one station type admitted off the bus

// A domain or station number on the bus: 1 to 64.
constexpr bool IsBusNumber(uint16_t n) { return n >= 1 && n <= 64; }
// On the bus, or off it (255).
constexpr bool IsBusOrOffBus(uint16_t n) { return IsBusNumber(n) || n == kOffBusNumber; }
// The monitoring station's numbers in a station list: 0 (none), 1 to 64, or 255.
constexpr bool IsMonitorNumber(uint16_t n) { return n <= 64 || n == kOffBusNumber; }

}  // namespace zel

#endif  // ZELCFG_MODEL_BUS_NUMBERS_H_
