// The flat table of first uses: open addressing with linear probing, a power of two of slots
// kept at most half full.
#include "frame/first_use_table.h"

#include <cstring>

#include "platform/inlining.h"

namespace zel {
namespace {

constexpr size_t kFirstSlots = 1024;

// FNV-1a over the bytes.
uint32_t TextHash(const char* text, size_t length) {
  uint32_t hash = FirstUseTable::kTextHashStart;
  for (size_t i = 0; i < length; ++i)
    hash = FirstUseTable::TextHashStep(hash, static_cast<unsigned char>(text[i]));
  return hash;
}

uint32_t NumberHash(uint32_t number) {
  return static_cast<uint32_t>((number * 0x9E3779B97F4A7C15ull) >> 32) | 1u;
}

// Where a hash starts its probe in a table of `mask` + 1 slots: the hash spread once more,
// as the low bits of FNV-1a depend on the low bits of the bytes alone.
size_t Home(uint32_t hash, size_t mask) {
  return static_cast<size_t>((hash * 0x9E3779B97F4A7C15ull) >> 40) & mask;
}

}  // namespace

// A stored text ends with its terminator, which no text holds, so that comparing `length`
// bytes and the terminator after them tells the texts apart.
FirstUseTable::Slot& FirstUseTable::ProbeText(uint32_t hash, const char* text, size_t length) {
  const size_t mask = m_slots.size() - 1;
  for (size_t i = Home(hash, mask);; i = (i + 1) & mask) {
    Slot& slot = m_slots[i];
    if (slot.hash == 0) return slot;
    if (slot.hash != hash) continue;
    const char* kept = m_texts.data() + m_entries[slot.entry].key;
    if (std::memcmp(kept, text, length) == 0 && kept[length] == '\0') return slot;
  }
}

FirstUseTable::Slot& FirstUseTable::ProbeNumber(uint32_t hash, uint32_t number) {
  const size_t mask = m_slots.size() - 1;
  for (size_t i = Home(hash, mask);; i = (i + 1) & mask) {
    Slot& slot = m_slots[i];
    if (slot.hash == 0 || (slot.hash == hash && m_entries[slot.entry].key == number))
      return slot;
  }
}

void FirstUseTable::Grow() {
  m_slots.assign(m_slots.empty() ? kFirstSlots : m_slots.size() * 2, Slot{});
  const size_t mask = m_slots.size() - 1;
  for (uint32_t e = 0; e < m_entries.size(); ++e) {
    size_t i = Home(m_entries[e].hash, mask);
    while (m_slots[i].hash != 0) i = (i + 1) & mask;
    m_slots[i] = Slot{m_entries[e].hash, e};
  }
}

void FirstUseTable::Add(Slot& slot, uint32_t hash, uint32_t key, Use use) {
  slot.hash = hash;
  slot.entry = static_cast<uint32_t>(m_entries.size());
  // Filled in place: an entry made on the stack and copied in whole would be read back
  // before its narrow stores reach it.
  Entry& entry = m_entries.emplace_back();
  entry.hash = hash;
  entry.key = key;
  entry.use = use;
}

void FirstUseTable::PrefetchHome(uint32_t hash) {
  ZEL_PREFETCH(&m_slots[Home(hash, m_slots.size() - 1)]);
}

FirstUseTable::Key FirstUseTable::TextKey(const char* text, size_t length) {
  return TextKey(text, length, TextHash(text, length));
}

// The low bit of a hash is set, so that no hash is 0 (an empty slot).
FirstUseTable::Key FirstUseTable::TextKey(const char* text, size_t length, uint32_t hash) {
  MakeRoom();
  const Key key{text, length, 0, hash | 1u};
  PrefetchHome(key.hash);
  return key;
}

FirstUseTable::Key FirstUseTable::NumberKey(uint32_t number) {
  MakeRoom();
  const Key key{nullptr, 0, number, NumberHash(number)};
  PrefetchHome(key.hash);
  return key;
}

FirstUseTable::Use* FirstUseTable::FindOrAdd(const Key& key, Use use) {
  if (key.text == nullptr) {
    Slot& slot = ProbeNumber(key.hash, key.number);
    if (slot.hash != 0) return &m_entries[slot.entry].use;
    Add(slot, key.hash, key.number, use);
    return nullptr;
  }
  Slot& slot = ProbeText(key.hash, key.text, key.length);
  if (slot.hash != 0) return &m_entries[slot.entry].use;
  Add(slot, key.hash, static_cast<uint32_t>(m_texts.size()), use);
  m_texts.append(key.text, key.length);
  m_texts.push_back('\0');
  return nullptr;
}

FirstUseTable::Use* FirstUseTable::Find(uint32_t number) {
  if (m_slots.empty()) return nullptr;
  Slot& slot = ProbeNumber(NumberHash(number), number);
  return slot.hash != 0 ? &m_entries[slot.entry].use : nullptr;
}

void FirstUseTable::Clear() {
  if (m_entries.empty()) return;
  if (m_slots.size() > kFirstSlots * 4 && m_entries.size() * 16 < m_slots.size()) {
    std::vector<Slot>().swap(m_slots);
  } else {
    std::memset(m_slots.data(), 0, m_slots.size() * sizeof(Slot));
  }
  m_entries.clear();
  m_texts.clear();
}

}  // namespace zel
