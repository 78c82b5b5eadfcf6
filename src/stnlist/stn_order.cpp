// The station order of the monitoring station list.
#include "stnlist/stn_order.h"

#include <cstdint>

namespace zel {

namespace {

// The list compares bus address numbers as signed bytes: 128 to 255 come before 0 to 127,
// so a station outside the domains (255) leads the list.
int SignedLowByte(uint16_t number) { return static_cast<int8_t>(static_cast<uint8_t>(number)); }

// The flags that order stations with the same bus address, most significant first.
const uint32_t kOrderFlagMasks[] = {ZelStn::kDisableMask, ZelStn::kBabyMask, ZelStn::kGhostMask};

}  // namespace

int CompareStnOrder(const ZelStn* a, const ZelStn* b) {
  if (a == nullptr || b == nullptr) return (a == nullptr) - (b == nullptr);
  int diff = SignedLowByte(a->m_TgtStn.m_wDomainNo) - SignedLowByte(b->m_TgtStn.m_wDomainNo);
  if (diff != 0) return diff;
  diff = SignedLowByte(a->m_TgtStn.m_wStnNo) - SignedLowByte(b->m_TgtStn.m_wStnNo);
  if (diff != 0) return diff;
  for (uint32_t mask : kOrderFlagMasks) {
    const int fa = (a->m_dwFlags & mask) != 0;
    const int fb = (b->m_dwFlags & mask) != 0;
    if (fa != fb) return fa - fb;
  }
  return 0;
}

}  // namespace zel
