// The related lines of fault records.
#include "frame/fault_links.h"

#include "frame/address_slots.h"
#include "frame/parse_state.h"
#include "frame/tokenizer.h"

namespace zel {
namespace {

// Packs the address into one number, domain in the upper 16 bits: domain 2, station 5 gives
// 0x00020005. No two addresses share a key, so it serves both m_Other and the last-record check.
uint32_t OtherKey(uint16_t domainNo, uint16_t stnNo) {
  return static_cast<uint32_t>(domainNo) << 16 | stnNo;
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

// The role of unit `hkuNo`, or -1 outside the HKU numbers.
int UnitRole(int hkuNo) {
  // The -1 passes through LineOf, which answers 0 for it, so Relate then does nothing.
  return hkuNo >= 0 && hkuNo <= static_cast<int>(kMaxHkuNo) ? FaultLinks::kFirstUnitLine + hkuNo
                                                            : -1;
}

}  // namespace

FaultLinks::Record* FaultLinks::Add() {
  // A new block is due at records 0, 128, 256 and so on. The trailing () zeroes its lines, which
  // makes every role start as not noted. Growing m_Blocks moves only the block pointers, so
  // m_pLast stays valid.
  if (m_count % kBlockRecords == 0) m_Blocks.emplace_back(new Record[kBlockRecords]());
  ++m_count;
  return &m_Blocks.back()[(m_count - 1) % kBlockRecords];
}

const FaultLinks::Record* FaultLinks::Find(uint16_t domainNo, uint16_t stnNo) const {
  uint32_t number = 0;
  const int direct = AddressSlot(domainNo, stnNo);
  if (direct >= 0) {
    // The index stays empty until the first direct address is added.
    if (m_Direct.empty() || m_Direct[direct] == 0) return nullptr;
    number = m_Direct[direct] - 1u;
  } else {
    const auto it = m_Other.find(OtherKey(domainNo, stnNo));
    if (it == m_Other.end()) return nullptr;
    number = it->second;
  }
  // Record 300 is in block 2 at place 44.
  return &m_Blocks[number / kBlockRecords][number % kBlockRecords];
}

FaultLinks::Record* FaultLinks::Find(uint16_t domainNo, uint16_t stnNo, bool add) {
  const uint32_t key = OtherKey(domainNo, stnNo);
  // The null test matters: the initial m_lastKey of 0 is also the key of domain 0, station 0.
  if (m_pLast != nullptr && m_lastKey == key) return m_pLast;
  Record* found = const_cast<Record*>(static_cast<const FaultLinks*>(this)->Find(domainNo, stnNo));
  if (found == nullptr && add) {
    const int direct = AddressSlot(domainNo, stnNo);
    if (direct >= 0) {
      if (m_Direct.empty()) m_Direct.assign(kAddressSlots, 0);
      // Both indexes take m_count before Add raises it, so it is the new record's number. Here it
      // is stored plus 1, as 0 marks a free place; m_Other stores it plain.
      m_Direct[direct] = static_cast<uint32_t>(m_count + 1);
    } else {
      m_Other.emplace(key, static_cast<uint32_t>(m_count));
    }
    found = Add();
  }
  // A miss is not remembered, so a later call with `add` still makes the record.
  if (found != nullptr) {
    m_pLast = found;
    m_lastKey = key;
  }
  return found;
}

int32_t FaultLinks::LineOf(uint16_t domainNo, uint16_t stnNo, int role) const {
  if (role < 0 || role >= kRoles) return 0;
  const Record* record = Find(domainNo, stnNo);
  return record != nullptr ? record->lines[role] : 0;
}

void FaultLinks::NoteFirst(uint16_t domainNo, uint16_t stnNo, int role, int32_t line) {
  if (role < 0 || role >= kRoles) return;
  Record* record = Find(domainNo, stnNo, true);
  if (record->lines[role] == 0) record->lines[role] = line;
}

int32_t FaultLinks::ValueLineOf(int32_t keyword) const {
  return keyword >= 0 && keyword < kKeywordCount ? m_ValueLines[keyword] : 0;
}

void FaultLinks::NoteValueLine(int32_t keyword, int32_t line) {
  if (keyword >= 0 && keyword < kKeywordCount && m_ValueLines[keyword] == 0)
    m_ValueLines[keyword] = line;
}

void NoteStationDefined(ParseState& ps, uint16_t domainNo, uint16_t stnNo) {
  if (ps.m_pLinks != nullptr)
    ps.m_pLinks->NoteFirst(domainNo, stnNo, FaultLinks::kStationLine, ps.m_lLineNo);
}

void NoteStationRejected(ParseState& ps, const TokenItem* domain) {
  // Tested before the field after `domain` is touched, since nothing need follow the end marker.
  if (ps.m_pLinks == nullptr || domain->m_lKind == kTokEnd) return;
  uint16_t domainNo = 0;
  uint16_t stnNo = 0;
  if (!NumberOf(domain, &domainNo) || !NumberOf(domain + 1, &stnNo)) return;
  // A rejected repeat of a defined station is no reason for that station to be missing.
  if (ps.m_pLinks->LineOf(domainNo, stnNo, FaultLinks::kStationLine) != 0) return;
  ps.m_pLinks->NoteFirst(domainNo, stnNo, FaultLinks::kRejectedLine, ps.m_lLineNo);
}

void RelateToStation(ParseState& ps, uint16_t domainNo, uint16_t stnNo) {
  if (ps.m_pLinks != nullptr)
    Relate(ps, ps.m_pLinks->LineOf(domainNo, stnNo, FaultLinks::kStationLine),
           ZEL_RELATED_FIRST_DEFINITION);
}

void RelateToUnit(ParseState& ps, uint16_t domainNo, uint16_t stnNo, int hkuNo) {
  if (ps.m_pLinks != nullptr)
    Relate(ps, ps.m_pLinks->LineOf(domainNo, stnNo, UnitRole(hkuNo)),
           ZEL_RELATED_FIRST_DEFINITION);
}

void RelateToRejectedStation(ParseState& ps, uint16_t domainNo, uint16_t stnNo) {
  if (ps.m_pLinks != nullptr)
    Relate(ps, ps.m_pLinks->LineOf(domainNo, stnNo, FaultLinks::kRejectedLine),
           ZEL_RELATED_REJECTED_STATION);
}

}  // namespace zel
