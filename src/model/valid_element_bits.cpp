// The remembered sets of valid elements, and the element names with their lengths.
#include <cstring>
#include <new>

#include "frame/keywords.h"
#include "model/element_bits.h"
#include "model/tgt_stn_access.h"

namespace zel {
namespace {

// The bits of m_dwFlags the designation rules read: the kind bits (31 to 28), dual (27) and
// left (26); the station-wide element bits below them decide nothing.
constexpr uint32_t kRuleFlagBits = kFlagIcs | kFlagFcs | kFlagBcv | kFlagHis | kFlagDual |
                                   kFlagLeft;
constexpr int kRuleFlagShift = 26;  // the six bits as a number below 64
static_assert((kRuleFlagBits >> kRuleFlagShift) == 0x3Fu, "six flag bits from bit 26");

// The set of the elements 0 to 88 for which valid(element) holds.
template <typename Valid>
ElementBits CollectElements(Valid valid) {
  ElementBits bits{0, 0};
  for (uint32_t e = 0; e <= kLastElement; ++e) {
    if (!valid(e)) continue;
    if (e < 64) {
      bits.low |= uint64_t{1} << e;
    } else {
      bits.high |= uint64_t{1} << (e - 64);
    }
  }
  return bits;
}

ElementBits ComputeValidBits(const ZelTgtStn& stn, int hkuNo) {
  return CollectElements(
      [&](uint32_t e) { return TgtStnAccess::IsValidElement(stn, hkuNo, e) != 0; });
}

// The set of an HKU away from the group's primary device map, for a station whose device
// map holds that HKU: it depends on the group and the HKU alone.
ElementBits ComputeUnitBits(uint16_t group, int hkuNo) {
  return CollectElements([&](uint32_t e) {
    return ZelTgtStn::IsElementDesignatable(group, 0, HkuBit(hkuNo), 0, hkuNo, e) != 0;
  });
}

// The rules split in two. At an HKU of the group's primary device map the set depends on the
// group, the sub-groups and the flags the rules test, whatever the HKU and the device map; at
// any other HKU it depends on the group and the HKU alone, and is empty when the station's
// device map lacks the HKU.
uint64_t PrimaryKey(const ZelTgtStn& stn) {
  return static_cast<uint64_t>(stn.m_wGroup) | static_cast<uint64_t>(stn.m_wSubGroup) << 16 |
         static_cast<uint64_t>((stn.m_dwFlags & kRuleFlagBits) >> kRuleFlagShift) << 32 |
         uint64_t{1} << 40;
}

// The table position of a group for the sets of the other HKUs: GROUP_X first, then GROUP_Z
// to GROUP_P; -1 for a number that names no group.
int GroupSlot(uint16_t group) {
  if (group == kGroupX) return 0;
  return group <= kLastGroup ? group + 1 : -1;
}

constexpr int kGroupSlots = kLastGroup + 2;
constexpr size_t kPrimarySets = 128;  // in pairs: two keys may share a hash

struct PrimaryEntry {
  uint64_t key;  // 0: unused
  ElementBits bits;
};

}  // namespace

// The remembered sets of the calling thread.
struct ValidSets {
  PrimaryEntry primary[kPrimarySets][2] = {};
  bool unitsKnown[kGroupSlots] = {};  // units[g] is worked out
  ElementBits units[kGroupSlots][kLastHkuNo + 1] = {};

  ElementBits Primary(const ZelTgtStn& stn, int hkuNo) {
    const uint64_t key = PrimaryKey(stn);
    PrimaryEntry* pair = primary[(key * 0x9E3779B97F4A7C15ull) >> 57];
    static_assert(kPrimarySets == 128, "the hash gives 7 bits");
    if (pair[0].key == key) return pair[0].bits;
    if (pair[1].key == key) return pair[1].bits;
    // The newer set goes first; the older of the two stays as the second.
    pair[1] = pair[0];
    pair[0] = PrimaryEntry{key, ComputeValidBits(stn, hkuNo)};
    return pair[0].bits;
  }

  // The sets of every HKU of a group away from its primary device map (empty for a number
  // that names no group), worked out once for all of them.
  const ElementBits* Units(uint16_t group) {
    static const ElementBits kNone[kLastHkuNo + 1] = {};
    const int slot = GroupSlot(group);
    if (slot < 0) return kNone;
    if (!unitsKnown[slot]) {
      for (int hku = kFirstHkuNo; hku <= kLastHkuNo; ++hku) {
        units[slot][hku] = ComputeUnitBits(group, hku);
      }
      unitsKnown[slot] = true;
    }
    return units[slot];
  }
};

namespace {

// The calling thread's sets: plain data with nothing to release, so that the end of a thread
// runs no destructor of them (on Windows the order of those destructors against the release
// of the thread's storage is not fixed).
thread_local ValidSets t_validSets;

// The names of the elements, read from the keyword table once.
struct ElementNames {
  ElementName names[kLastElement + 1];
  ElementNames() {
    for (uint32_t e = 0; e <= kLastElement; ++e) {
      const char* text = TokenContextAt(ElementTokenIndex(e))->m_pszName;
      ElementName& name = names[e];
      name.keyword = text != nullptr ? text : "";
      const size_t length = std::strlen(name.keyword);
      std::memset(name.text, 0, sizeof name.text);
      if (length < sizeof name.text) {
        name.text[0] = ',';
        std::memcpy(name.text + 1, name.keyword, length);
        name.length = length + 1;
      } else {
        name.length = 0;
      }
    }
  }
};
const ElementNames kElementNames;

}  // namespace

ValidSets& CallingThreadValidSets() { return t_validSets; }

StationValidSets::StationValidSets(const ZelTgtStn& stn)
    : StationValidSets(stn, CallingThreadValidSets()) {}

StationValidSets::StationValidSets(const ZelTgtStn& stn, ValidSets& sets)
    : m_primaryMap(ZelTgtStn::GroupPrimaryDevMap(stn.m_wGroup)), m_devMap(stn.m_dwDevMap),
      m_primary{0, 0}, m_units(sets.Units(stn.m_wGroup)) {
  if (m_primaryMap != 0) m_primary = sets.Primary(stn, __builtin_ctz(m_primaryMap));
}

ElementBits ValidElementBits(const ZelTgtStn& stn, int hkuNo) {
  return StationValidSets(stn).At(hkuNo);
}

const ElementName& ElementNameOf(uint32_t elementNo) {
  return kElementNames.names[elementNo <= kLastElement ? elementNo : 0];
}

const ElementName* ElementNameTable() { return kElementNames.names; }

}  // namespace zel
