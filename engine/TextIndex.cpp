#include "engine/TextIndex.h"

#include <cstdint>
#include <cstdlib>

#include "engine/EngineMessages.h"
#include "engine/LineRec.h"
#include "engine/LineStore.h"

namespace {
// Slots and entries to begin with. The slot table doubles once it is three
// quarters full: probe sequences stay short with a well-mixed key, and an
// index of distinct lines, where nearly every record has a chain of its own,
// takes little more than its entries.
constexpr std::size_t kInitialSlots = 1024;
constexpr std::size_t kInitialEntries = 1024;

inline std::size_t slot_of(std::uint64_t key, std::size_t count) {
  // The keys are hashes already; mixing once more spreads their low bits.
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (count - 1);
}
}  // namespace

void TextIndex::clear() {
  std::free(slots);
  std::free(entries);
  slots = nullptr;
  entries = nullptr;
  slot_count = chain_count = entry_count = entry_capacity = 0;
}

TextIndex::Slot* TextIndex::find(std::uint64_t key) const {
  for (std::size_t i = slot_of(key, slot_count);; i = (i + 1) & (slot_count - 1)) {
    Slot& s = slots[i];
    if (!s.head || s.key == key) return &s;
  }
}

void TextIndex::grow_slots() {
  Slot* old = slots;
  const std::size_t old_count = slot_count;
  slot_count = slot_count ? slot_count * 2 : kInitialSlots;
  slots = static_cast<Slot*>(std::calloc(slot_count, sizeof(Slot)));
  if (!slots) report_out_of_memory();
  for (std::size_t i = 0; i < old_count; ++i)
    if (old[i].head) *find(old[i].key) = old[i];
  std::free(old);
}

void TextIndex::add(LineRec* rec, std::uint64_t key) {
  // Entries are numbered in 32 bits; a file with more comparable records
  // than that could not be held in memory anyway.
  if (entry_count >= UINT32_MAX - 1) report_out_of_memory();
  if ((chain_count + 1) * 4 > slot_count * 3) grow_slots();
  if (entry_count == entry_capacity) {
    const std::size_t grown = entry_capacity ? entry_capacity * 2 : kInitialEntries;
    void* moved = std::realloc(entries, grown * sizeof(Entry));
    if (!moved) report_out_of_memory();
    entries = static_cast<Entry*>(moved);
    entry_capacity = grown;
  }
  entries[entry_count] = Entry{rec, 0};
  const std::uint32_t entry = static_cast<std::uint32_t>(++entry_count);
  Slot* s = find(key);
  if (s->head) {
    entries[s->tail - 1].next = entry;
    s->tail = entry;
    return;
  }
  *s = Slot{key, entry, entry, 0};
  ++chain_count;
}

std::uint32_t TextIndex::first_from(std::uint64_t key, std::int64_t position) {
  if (!slots) return 0;
  Slot* s = find(key);
  if (!s->head) return 0;
  // Entries up to the finger lie before its position; from an earlier
  // position the walk starts over.
  if (s->finger && entries[s->finger - 1].rec->position >= position) s->finger = 0;
  std::uint32_t entry = s->finger ? entries[s->finger - 1].next : s->head;
  while (entry && entries[entry - 1].rec->position < position) {
    s->finger = entry;
    entry = entries[entry - 1].next;
  }
  return entry;
}
