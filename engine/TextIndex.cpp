#include "engine/TextIndex.h"

#include <cstdint>
#include <cstdlib>

#include "engine/EngineMessages.h"
#include "engine/LineRec.h"
#include "engine/LineStore.h"

namespace {
// Slots to begin with; the table doubles whenever it is half full, which
// keeps probe sequences short.
constexpr std::size_t kInitialSlots = 1024;

inline std::size_t slot_of(std::uint64_t key, std::size_t count) {
  // The keys are hashes already; mixing once more spreads their low bits.
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (count - 1);
}
}  // namespace

void TextIndex::clear() {
  std::free(slots);
  std::free(chains);
  std::free(entries);
  slots = nullptr;
  chains = nullptr;
  entries = nullptr;
  slot_count = chain_count = chain_capacity = entry_count = entry_capacity = 0;
}

template <typename T>
void TextIndex::grow(T*& array, std::size_t& capacity, std::size_t first) {
  const std::size_t grown = capacity ? capacity * 2 : first;
  void* moved = std::realloc(array, grown * sizeof(T));
  if (!moved) report_out_of_memory();
  array = static_cast<T*>(moved);
  capacity = grown;
}

TextIndex::Slot* TextIndex::find(std::uint64_t key) const {
  for (std::size_t i = slot_of(key, slot_count);; i = (i + 1) & (slot_count - 1)) {
    Slot& s = slots[i];
    if (!s.chain || s.key == key) return &s;
  }
}

void TextIndex::grow_slots() {
  Slot* old = slots;
  const std::size_t old_count = slot_count;
  slot_count = slot_count ? slot_count * 2 : kInitialSlots;
  slots = static_cast<Slot*>(std::calloc(slot_count, sizeof(Slot)));
  if (!slots) report_out_of_memory();
  for (std::size_t i = 0; i < old_count; ++i)
    if (old[i].chain) *find(old[i].key) = old[i];
  std::free(old);
}

void TextIndex::add(LineRec* rec, std::uint64_t key) {
  // Entries are numbered in 32 bits; a file with more comparable records
  // than that could not be held in memory anyway.
  if (entry_count >= UINT32_MAX - 1) report_out_of_memory();
  if ((chain_count + 1) * 2 > slot_count) grow_slots();
  if (entry_count == entry_capacity) grow(entries, entry_capacity, kInitialSlots);
  entries[entry_count] = Entry{rec, line_position(rec), 0};
  const std::uint32_t entry = static_cast<std::uint32_t>(++entry_count);
  Slot* s = find(key);
  if (s->chain) {
    Chain& c = chains[s->chain - 1];
    entries[c.tail - 1].next = entry;
    c.tail = entry;
    return;
  }
  if (chain_count == chain_capacity) grow(chains, chain_capacity, kInitialSlots / 2);
  chains[chain_count] = Chain{entry, entry, 0, 0};
  s->key = key;
  s->chain = static_cast<std::uint32_t>(++chain_count);
}

std::uint32_t TextIndex::first_from(std::uint64_t key, std::int64_t position) {
  if (!slots) return 0;
  const Slot* s = find(key);
  if (!s->chain) return 0;
  Chain& c = chains[s->chain - 1];
  if (position < c.finger_position) c.finger = 0;  // an earlier search: start over
  std::uint32_t entry = c.finger ? entries[c.finger - 1].next : c.head;
  while (entry && entries[entry - 1].position < position) {
    c.finger = entry;
    entry = entries[entry - 1].next;
  }
  c.finger_position = position;
  return entry;
}
