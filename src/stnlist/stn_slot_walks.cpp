// ZelStnSlot: the operations that walk all stations (monitor links, callbacks, writing,
// element masks, group counts, dumps).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <new>

#include "frame/result_codes.h"
#include "platform/platform.h"
#include "frame/pointer_text.h"
#include "stnlist/slot_bounds.h"
#include "zelcfg.h"

namespace {

constexpr int32_t kNoEntry = -1;  // no station has the numbers looked for

// The bus address of a station as one number, for the address index below.
uint32_t AddressKey(uint16_t domainNo, uint16_t stnNo) {
  return (static_cast<uint32_t>(domainNo) << 16) | stnNo;
}

// One station of the address index: its bus address and its entry.
struct AddressEntry {
  uint32_t key;
  int32_t entry;
};

bool AddressEntryLess(const AddressEntry& a, const AddressEntry& b) {
  return a.key != b.key ? a.key < b.key : a.entry < b.entry;
}

// Finds "the first entry with these numbers" for every station of the array by binary search
// instead of one scan of the whole array per station, which would grow with the square of the
// station count.
class AddressIndex {
 public:
  explicit AddressIndex(const ZelStnSlot& slot) {
    entries_ = new (std::nothrow) AddressEntry[static_cast<size_t>(slot.m_dwStnSize) + 1];
    if (entries_ == nullptr) return;
    for (int32_t i = 0; i < slot.m_dwStnSize; ++i) {
      const ZelStn* stn = slot.m_ppStn[i];
      if (stn == nullptr) continue;
      entries_[count_++] = {AddressKey(stn->m_TgtStn.m_wDomainNo, stn->m_TgtStn.m_wStnNo), i};
    }
    // A loaded list is mostly in address order already: sorted, it is only checked.
    if (!std::is_sorted(entries_, entries_ + count_, AddressEntryLess))
      std::sort(entries_, entries_ + count_, AddressEntryLess);
  }
  ~AddressIndex() { delete[] entries_; }
  AddressIndex(const AddressIndex&) = delete;
  AddressIndex& operator=(const AddressIndex&) = delete;

  bool Usable() const { return entries_ != nullptr; }

  // The lowest entry holding a station with these numbers, or kNoEntry.
  int32_t FirstEntry(uint16_t domainNo, uint16_t stnNo) const {
    const AddressEntry probe = {AddressKey(domainNo, stnNo), -1};
    const AddressEntry* found = std::lower_bound(entries_, entries_ + count_, probe, AddressEntryLess);
    if (found == entries_ + count_ || found->key != probe.key) return kNoEntry;
    return found->entry;
  }

 private:
  AddressEntry* entries_ = nullptr;
  int32_t count_ = 0;
};

// The counter of `counts` for a group number.
uint16_t* GroupCounter(_ZELGROUPCOUNT* counts, uint16_t group) {
  // Groups 0 (GROUP_Z) to 16 (GROUP_P) in the order of their numbers; the structure itself
  // has F to P after the counter of other numbers.
  uint16_t _ZELGROUPCOUNT::* const kByGroupNo[17] = {
      &_ZELGROUPCOUNT::wGroupZ, &_ZELGROUPCOUNT::wGroupA, &_ZELGROUPCOUNT::wGroupB,
      &_ZELGROUPCOUNT::wGroupC, &_ZELGROUPCOUNT::wGroupD, &_ZELGROUPCOUNT::wGroupE,
      &_ZELGROUPCOUNT::wGroupF, &_ZELGROUPCOUNT::wGroupG, &_ZELGROUPCOUNT::wGroupH,
      &_ZELGROUPCOUNT::wGroupI, &_ZELGROUPCOUNT::wGroupJ, &_ZELGROUPCOUNT::wGroupK,
      &_ZELGROUPCOUNT::wGroupL, &_ZELGROUPCOUNT::wGroupM, &_ZELGROUPCOUNT::wGroupN,
      &_ZELGROUPCOUNT::wGroupO, &_ZELGROUPCOUNT::wGroupP,
  };
  if (group == 0xFFFF) return &counts->wGroupX;
  if (group <= 16) return &(counts->*kByGroupNo[group]);
  return &counts->wOtherGroup;
}

}  // namespace

int32_t ZelStnSlot::UpdateMonitorId() {
  const int32_t held = zel::HeldCount(*this);
  if (held == 0) return 0;
  const AddressIndex index(*this);
  for (int32_t i = 0; i < held; ++i) {
    ZelStn* stn = m_ppStn[i];
    if (stn == nullptr) continue;
    const ZelStn* monitor = nullptr;
    if (index.Usable()) {
      const int32_t entry = index.FirstEntry(stn->m_wMonitorDomainNo, stn->m_wMonitorStnNo);
      if (entry >= 0) monitor = m_ppStn[entry];
    } else {
      ZelStn** entry = FindStn(stn->m_wMonitorDomainNo, stn->m_wMonitorStnNo);
      if (entry != nullptr) monitor = *entry;
    }
    stn->m_dwMonitorId = monitor != nullptr ? monitor->m_dwId : 0;
  }
  return 0;
}

int32_t ZelStnSlot::ForEach(ZelStnForEachProc proc, void* user) {
  if (m_ppStn == nullptr || proc == nullptr) return 0;
  int32_t count = 0;
  for (int32_t i = 0; i < m_dwStnSize; ++i) {
    if (m_ppStn[i] == nullptr) continue;
    if (proc(m_ppStn[i], user) == 0) break;
    ++count;
  }
  return count;
}

ZelStn* ZelStnSlot::Enum(uint32_t index) {
  if (m_ppStn == nullptr || m_dwStnSize <= 0 || index >= static_cast<uint32_t>(m_dwStnSize))
    return nullptr;
  return m_ppStn[index];
}

int32_t ZelStnSlot::WriteAll(FILE* out) {
  if (m_ppStn == nullptr || out == nullptr) return 0;
  int32_t written = 0;
  for (int32_t i = 0; i < m_dwStnSize; ++i) {
    const ZelStn* stn = m_ppStn[i];
    if (stn == nullptr || stn->QueryGhost() != 0) continue;
    stn->Write(out);
    ++written;
  }
  return written;
}

int32_t ZelStnSlot::MakeEditableElements(ZelTgtStn* target) const {
  if (!zel::platform::IsWritableObject(target)) return zel::general::kInvalidArgument;
  target->m_dwFlags = 0xFFFFFFFFu;
  std::fill(target->m_wData, target->m_wData + sizeof target->m_wData / sizeof target->m_wData[0],
            static_cast<uint16_t>(0xFFFF));
  const int32_t held = zel::HeldCount(*this);
  for (int32_t i = 0; i < held; ++i) {
    if (m_ppStn[i] != nullptr) *target &= m_ppStn[i]->m_TgtStn;
  }
  return 0;
}

void ZelStnSlot::QueryGroupCount(_ZELGROUPCOUNT* counts) const {
  if (!zel::platform::IsWritableObject(counts)) return;
  *counts = _ZELGROUPCOUNT();
  const int32_t held = zel::HeldCount(*this);
  for (int32_t i = 0; i < held; ++i) {
    if (m_ppStn[i] == nullptr) continue;
    uint16_t* counter = GroupCounter(counts, m_ppStn[i]->m_TgtStn.m_wGroup);
    *counter = static_cast<uint16_t>(*counter + 1);
  }
}

void ZelStnSlot::DbgDump(FILE* out) const {
  if (out == nullptr) return;
  if (!zel::platform::IsReadable(this, sizeof *this)) {
    std::fprintf(out, "Bad ZelStnSlot ptr : %s\n", zel::PointerText(this).text);
    return;
  }
  std::fprintf(out, "m_ppStn     : %s\n", zel::PointerText(m_ppStn).text);
  std::fprintf(out, "m_lNumStn   : %d\n", static_cast<int>(m_lNumStn));
  std::fprintf(out, "m_dwStnSize : %d\n", static_cast<int>(m_dwStnSize));
  if (m_ppStn == nullptr) return;
  for (int32_t i = 0; i < m_dwStnSize; ++i) {
    const ZelStn* stn = m_ppStn[i];
    if (stn == nullptr) continue;
    stn->DbgDump(out);
    stn->m_TgtStn.DbgDump(out);
  }
}
