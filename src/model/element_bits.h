// The element bits of one HKU of a target station as a set of element numbers, read in whole
// words: the writers and the comparison visit only the elements whose bits are set (or
// differ) instead of asking for each of the 89 elements in turn. The set holds exactly what
// QueryElementBit gives for each element number 0 to 88.
#ifndef ZELCFG_MODEL_ELEMENT_BITS_H_
#define ZELCFG_MODEL_ELEMENT_BITS_H_

#include <cstddef>
#include <cstdint>

#include "model/model_numbers.h"
#include "zelcfg.h"

namespace zel {

struct ElementBits {
  uint64_t low;   // bit e: element e, 0 to 63
  uint64_t high;  // bit e - 64: element e, 64 to 88

  bool Empty() const { return (low | high) == 0; }
  bool Has(uint32_t elementNo) const {
    return ((elementNo < 64 ? low >> elementNo : high >> (elementNo - 64)) & 1u) != 0;
  }
  ElementBits operator^(const ElementBits& other) const {
    return ElementBits{low ^ other.low, high ^ other.high};
  }
  ElementBits operator&(const ElementBits& other) const {
    return ElementBits{low & other.low, high & other.high};
  }
  ElementBits operator|(const ElementBits& other) const {
    return ElementBits{low | other.low, high | other.high};
  }
  bool operator==(const ElementBits& other) const {
    return low == other.low && high == other.high;
  }
};

// The bits of HKU number `hkuNo` (0 to 20; an empty set otherwise): the station-wide bits of
// m_dwFlags below 32, whatever the HKU, and the HKU's block of m_wData from 32 on.
inline ElementBits UnitElementBits(const ZelTgtStn& stn, int hkuNo) {
  if (!IsHkuNo(hkuNo)) return ElementBits{0, 0};
  const uint16_t* block = &stn.m_wData[kWordsPerBlock * HkuBlock(hkuNo)];
  const uint64_t unit = static_cast<uint64_t>(block[0]) | static_cast<uint64_t>(block[1]) << 16 |
                        static_cast<uint64_t>(block[2]) << 32 |
                        static_cast<uint64_t>(block[3]) << 48;
  constexpr uint32_t kHighCount = kLastElement - 64 + 1;
  return ElementBits{static_cast<uint64_t>(stn.m_dwFlags) | unit << kFirstUnitElement,
                     (unit >> (64 - kFirstUnitElement)) & ((uint64_t{1} << kHighCount) - 1)};
}

// The elements that may be designated at HKU `hkuNo` of `stn`: the set of IsValidElement. The
// rules read only the group, sub-groups, flags and device map of the station, so the set is
// remembered per thread for those values and the HKU; a writer or a comparison that meets the
// same kind of station again finds it at once.
ElementBits ValidElementBits(const ZelTgtStn& stn, int hkuNo);

struct ValidSets;

// The calling thread's remembered sets, for a writer of many stations that finds them once
// instead of once per station.
ValidSets& CallingThreadValidSets();

// The sets of ValidElementBits for the HKUs of one station, for a writer that asks for many
// HKUs of the same station: what the HKUs share (the primary set, and the sets of the other
// HKUs of the station's group, each worked out once per thread) is found once, when the
// object is made. The station must not change meanwhile, and the object must stay on the
// thread whose sets it was given.
class StationValidSets {
 public:
  explicit StationValidSets(const ZelTgtStn& stn);
  StationValidSets(const ZelTgtStn& stn, ValidSets& sets);
  ElementBits At(int hkuNo) const {
    if (!IsHkuNo(hkuNo)) return ElementBits{0, 0};
    if (m_primaryMap & HkuBit(hkuNo)) return m_primary;
    return (m_devMap & HkuBit(hkuNo)) ? m_units[hkuNo] : ElementBits{0, 0};
  }
  // At of an HKU that the station's device map holds.
  ElementBits AtUnit(int hkuNo) const {
    return (m_primaryMap & HkuBit(hkuNo)) ? m_primary : m_units[hkuNo];
  }

 private:
  uint32_t m_primaryMap;  // GroupPrimaryDevMap of the station's group
  uint32_t m_devMap;
  ElementBits m_primary;
  const ElementBits* m_units;  // the sets of the HKUs away from the primary device map
};

// The keyword of element `elementNo` (0 to 88), and "," with the keyword padded with zeros
// for a copy of a fixed size: `length` bytes of `text` (the comma included) when it fits
// there, else 0.
struct ElementName {
  const char* keyword;
  char text[24];
  size_t length;
};
const ElementName& ElementNameOf(uint32_t elementNo);
// The names of all elements, indexed by element number (0 to 88): for a writer that looks up
// many elements of the bits of a unit, which cannot hold a greater number.
const ElementName* ElementNameTable();

// Calls visit(elementNo) for every element of `bits`, in ascending element number. The set
// is read in 32-bit words: a 32-bit build has no instruction that finds the lowest bit of a
// 64-bit word, and would call a function of the compiler's runtime for every element.
template <typename Visit>
void ForEachElement(ElementBits bits, Visit visit) {
  const uint32_t words[] = {static_cast<uint32_t>(bits.low), static_cast<uint32_t>(bits.low >> 32),
                            static_cast<uint32_t>(bits.high),
                            static_cast<uint32_t>(bits.high >> 32)};
  for (uint32_t i = 0; i < 4; ++i) {
    for (uint32_t w = words[i]; w != 0; w &= w - 1)
      visit(32 * i + static_cast<uint32_t>(__builtin_ctz(w)));
  }
}

}  // namespace zel

#endif  // ZELCFG_MODEL_ELEMENT_BITS_H_
