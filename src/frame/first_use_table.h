// Where the lint rules find the first use of a value (a name, an address, a station): one
// flat table per kind of value, probed in place, with the texts of its keys kept together in
// one growing store. A check of a plant's file notes thousands of values; a table of nodes
// would allocate for each and chase a pointer for every look-up.
#ifndef ZELCFG_FRAME_FIRST_USE_TABLE_H_
#define ZELCFG_FRAME_FIRST_USE_TABLE_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zel {

class FirstUseTable {
 public:
  // What is remembered of the first use: a number the rule chooses (the station's address,
  // a record's index) and its line.
  struct Use {
    uint32_t value;
    int32_t line;
  };

  // A key hashed, with room made for it and its slot asked of memory ahead: a line that
  // looks up several tables makes its keys first, so that the reads of their slots overlap.
  // The text (of `length` bytes) must stay until the look-up, the only call on the table
  // in between.
  struct Key {
    const char* text;  // null for a number
    size_t length;
    uint32_t number;
    uint32_t hash;
  };
  Key TextKey(const char* text, size_t length);
  // The same with the text's hash of TextHashStep over its bytes from kTextHashStart, for a
  // caller that reads the bytes anyway.
  Key TextKey(const char* text, size_t length, uint32_t hash);
  Key NumberKey(uint32_t number);
  static constexpr uint32_t kTextHashStart = 2166136261u;
  static uint32_t TextHashStep(uint32_t hash, unsigned char c) { return (hash ^ c) * 16777619u; }
  // The first use of the key; when there is none, `use` becomes it and the result is null.
  // The pointer is valid until the next call that adds.
  Use* FindOrAdd(const Key& key, Use use);
  // The same for the text of `length` bytes at `text`.
  Use* FindOrAdd(const char* text, size_t length, Use use) {
    return FindOrAdd(TextKey(text, length), use);
  }
  // The same for a number as the key.
  Use* FindOrAdd(uint32_t number, Use use) { return FindOrAdd(NumberKey(number), use); }
  // The first use of `number`, or null.
  Use* Find(uint32_t number);
  // Forgets every key; the slots and the stores stay allocated for the next file, unless the
  // table is far larger than its last file needed.
  void Clear();

 private:
  // The slots hold the hashes alone and the keys are kept in order of their first use: most
  // look-ups are of values met for the first time, whose probe reads the small slots only.
  struct Slot {
    uint32_t hash;   // 0: empty; else the key's hash with its low bit set
    uint32_t entry;  // its entry
  };
  struct Entry {
    uint32_t hash;
    uint32_t key;  // the number, or where the text is kept in m_texts with its terminator
    Use use;
  };

  // The slot of a text: its own, or the empty one where it would go.
  Slot& ProbeText(uint32_t hash, const char* text, size_t length);
  Slot& ProbeNumber(uint32_t hash, uint32_t number);
  // Where the probe for `hash` starts, asked of memory ahead.
  void PrefetchHome(uint32_t hash);
  // Adds the entry of a key that `slot` (empty) is to hold.
  void Add(Slot& slot, uint32_t hash, uint32_t key, Use use);
  // Room for one more key, the table kept at most half full.
  void MakeRoom() {
    if ((m_entries.size() + 1) * 2 > m_slots.size()) Grow();
  }
  void Grow();

  std::vector<Slot> m_slots;
  std::vector<Entry> m_entries;
  std::string m_texts;
};

}  // namespace zel

#endif  // ZELCFG_FRAME_FIRST_USE_TABLE_H_
