// The related lines of fault records.
#include "frame/fault_links.h"

#include "frame/parse_state.h"
#include "frame/tokenizer.h"

namespace zel {
namespace {

enum LinkTag : uint64_t { kTagStation = 1, kTagUnit = 2, kTagRejected = 3, kTagValueLine = 4 };

uint64_t Key(LinkTag tag, uint16_t domainNo, uint16_t stnNo, uint32_t extra) {
  return (static_cast<uint64_t>(tag) << 56) | (static_cast<uint64_t>(domainNo) << 40) |
         (static_cast<uint64_t>(stnNo) << 24) | extra;
}

void Relate(ParseState& ps, int32_t line, int32_t kind) {
  if (line == 0) return;
  ps.m_lRelatedLine = line;
  ps.m_lRelatedKind = kind;
}

// The 16-bit value of a number field, as the station line parsers read it; false for a field
// that is no number.
bool NumberOf(const TokenItem* t, uint16_t* value) {
  if (t->m_lKind != kTokNumber) return false;
  *value = static_cast<uint16_t>(t->m_lValue);
  return true;
}

constexpr size_t kFirstSlotCount = 1024;

}  // namespace

size_t FaultLinks::Find(uint64_t key) const {
  const size_t mask = m_Slots.size() - 1;
  // The keys differ mostly in their middle bits (domain, station, unit); the multiplication
  // spreads them over the high bits the slot is taken from.
  size_t at = static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
  while (m_Slots[at].key != 0 && m_Slots[at].key != key) at = (at + 1) & mask;
  return at;
}

void FaultLinks::Grow() {
  std::vector<Slot> old;
  old.swap(m_Slots);
  m_Slots.assign(old.empty() ? kFirstSlotCount : old.size() * 2, Slot{0, 0});
  for (const Slot& slot : old) {
    if (slot.key != 0) m_Slots[Find(slot.key)] = slot;
  }
}

void FaultLinks::NoteFirst(uint64_t key, int32_t line) {
  if (2 * (m_count + 1) > m_Slots.size()) Grow();
  Slot& slot = m_Slots[Find(key)];
  if (slot.key == key) return;
  slot = Slot{key, line};
  ++m_count;
}

uint64_t StationKey(uint16_t domainNo, uint16_t stnNo) {
  return Key(kTagStation, domainNo, stnNo, 0);
}
uint64_t UnitKey(uint16_t domainNo, uint16_t stnNo, int hkuNo) {
  return Key(kTagUnit, domainNo, stnNo, static_cast<uint32_t>(hkuNo) & 0xFFFFFFu);
}
uint64_t RejectedStationKey(uint16_t domainNo, uint16_t stnNo) {
  return Key(kTagRejected, domainNo, stnNo, 0);
}
uint64_t ValueLineKey(int32_t keyword) {
  return Key(kTagValueLine, 0, 0, static_cast<uint32_t>(keyword) & 0xFFFFFFu);
}

void NoteStationDefined(ParseState& ps, uint16_t domainNo, uint16_t stnNo) {
  if (ps.m_pLinks != nullptr) ps.m_pLinks->NoteFirst(StationKey(domainNo, stnNo), ps.m_lLineNo);
}

void NoteStationRejected(ParseState& ps, const TokenItem* domain) {
  if (ps.m_pLinks == nullptr || domain->m_lKind == kTokEnd) return;
  uint16_t domainNo = 0;
  uint16_t stnNo = 0;
  if (!NumberOf(domain, &domainNo) || !NumberOf(domain + 1, &stnNo)) return;
  if (ps.m_pLinks->LineOf(StationKey(domainNo, stnNo)) != 0) return;
  ps.m_pLinks->NoteFirst(RejectedStationKey(domainNo, stnNo), ps.m_lLineNo);
}

void NoteUnitDefined(ParseState& ps, uint16_t domainNo, uint16_t stnNo, int hkuNo) {
  if (ps.m_pLinks != nullptr)
    ps.m_pLinks->NoteFirst(UnitKey(domainNo, stnNo, hkuNo), ps.m_lLineNo);
}

void RelateToStation(ParseState& ps, uint16_t domainNo, uint16_t stnNo) {
  if (ps.m_pLinks != nullptr)
    Relate(ps, ps.m_pLinks->LineOf(StationKey(domainNo, stnNo)), ZEL_RELATED_FIRST_DEFINITION);
}

void RelateToUnit(ParseState& ps, uint16_t domainNo, uint16_t stnNo, int hkuNo) {
  if (ps.m_pLinks != nullptr)
    Relate(ps, ps.m_pLinks->LineOf(UnitKey(domainNo, stnNo, hkuNo)),
           ZEL_RELATED_FIRST_DEFINITION);
}

void RelateToRejectedStation(ParseState& ps, uint16_t domainNo, uint16_t stnNo) {
  if (ps.m_pLinks != nullptr)
    Relate(ps, ps.m_pLinks->LineOf(RejectedStationKey(domainNo, stnNo)),
           ZEL_RELATED_REJECTED_STATION);
}

}  // namespace zel
