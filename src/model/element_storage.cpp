// Where a target station keeps the bit of each element: station-wide elements (below 32) in
// m_dwFlags, unit elements in the HKU's block of four words of m_wData. No designation rule
// is applied here; every index is range-tested so that no caller can reach outside the record.
#include "frame/keywords.h"
#include "model/model_numbers.h"
#include "zelcfg.h"

int ZelTgtStn::QueryElementBit(int hkuNo, uint32_t elementNo) const {
  if (!zel::IsHkuNo(hkuNo) || elementNo > zel::kLastElement) return 0;
  if (elementNo < zel::kFirstUnitElement) return (m_dwFlags >> elementNo) & 1u;
  return (m_wData[zel::UnitElementWord(hkuNo, elementNo)] & zel::UnitElementMask(elementNo))
             ? 1
             : 0;
}

void ZelTgtStn::SetElementBit(int hkuNo, uint32_t elementNo, int flag) {
  if (!zel::IsHkuNo(hkuNo) || elementNo > zel::kLastElement) return;
  if (elementNo < zel::kFirstUnitElement) {
    // Station-wide bits belong to the primary HKU; any other HKU leaves them alone.
    if (!(GroupPrimaryDevMap(m_wGroup) & zel::HkuBit(hkuNo))) return;
    uint32_t bit = 1u << elementNo;
    m_dwFlags = flag ? (m_dwFlags | bit) : (m_dwFlags & ~bit);
    return;
  }
  uint16_t& word = m_wData[zel::UnitElementWord(hkuNo, elementNo)];
  uint16_t mask = zel::UnitElementMask(elementNo);
  word = static_cast<uint16_t>(flag ? (word | mask) : (word & ~mask));
}

void ZelTgtStn::SetPerfBit(const zel::TokenContext* entry) {
  if (entry == nullptr) return;
  m_dwFlags |= 1u << (entry->m_dwValue & 0xFu);
}

void ZelTgtStn::SetNotifyBit(const zel::TokenContext* entry) { SetPerfBit(entry); }

void ZelTgtStn::SetStatBit(const zel::TokenContext* entry, int hkuNo) {
  if (entry == nullptr || !zel::IsHkuNo(hkuNo)) return;
  zel::SetStatBitInBlock(&m_wData[zel::kWordsPerBlock * zel::HkuBlock(hkuNo)], entry->m_dwValue);
}
