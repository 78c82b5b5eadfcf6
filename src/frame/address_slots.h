// The station addresses that a station line gives a station in most files, numbered for a
// direct index: domain and station numbers 1 to 64 on the bus, then 255 for both off it. The
// records a detailed check keeps per station are found by this number instead of a hashed
// look-up, and the stations of a file, written in order, visit the index in order.
#ifndef ZELCFG_FRAME_ADDRESS_SLOTS_H_
#define ZELCFG_FRAME_ADDRESS_SLOTS_H_

#include <cstdint>

namespace zel {

constexpr int kAddressSide = 64;
constexpr uint16_t kOffBusAddress = 255;
constexpr int kAddressSlots = kAddressSide * kAddressSide + 1;

// The slot of an address, or -1 for any other (off the bus in one number only, or of a
// rejected line).
constexpr int AddressSlot(uint16_t domainNo, uint16_t stnNo) {
  return domainNo >= 1 && domainNo <= kAddressSide && stnNo >= 1 && stnNo <= kAddressSide
             ? (domainNo - 1) * kAddressSide + stnNo - 1
         : domainNo == kOffBusAddress && stnNo == kOffBusAddress ? kAddressSlots - 1
                                                                 : -1;
}

}  // namespace zel

#endif  // ZELCFG_FRAME_ADDRESS_SLOTS_H_
