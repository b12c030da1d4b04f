#include "engine/TextIndex.h"

#include <cstdlib>

#include "engine/EngineMessages.h"
#include "engine/LineRec.h"
#include "engine/LineStore.h"

namespace {
// Slots to begin with; the table doubles whenever it is half full, which
// keeps probe sequences short.
constexpr std::size_t kInitialSlots = 1024;

inline std::size_t slot_of(std::uint32_t key, std::size_t count) {
  // The keys are FNV hashes already; mixing once more spreads their low bits.
  return static_cast<std::size_t>((key * 0x9E3779B1u) >> 7) & (count - 1);
}
}  // namespace

void TextIndex::clear() {
  std::free(slots);
  std::free(chains);
  slots = nullptr;
  chains = nullptr;
  slot_count = chain_count = chain_capacity = 0;
}

TextIndex::Slot* TextIndex::find(std::uint32_t key) const {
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

void TextIndex::add(LineRec* rec) {
  if ((chain_count + 1) * 2 > slot_count) grow_slots();
  rec->same_text_next = nullptr;
  Slot* s = find(rec->wide_hash);
  if (s->chain) {
    Chain& c = chains[s->chain - 1];
    c.tail->same_text_next = rec;
    c.tail = rec;
    return;
  }
  if (chain_count == chain_capacity) {
    const std::size_t grown = chain_capacity ? chain_capacity * 2 : kInitialSlots / 2;
    void* moved = std::realloc(chains, grown * sizeof(Chain));
    if (!moved) report_out_of_memory();
    chains = static_cast<Chain*>(moved);
    chain_capacity = grown;
  }
  chains[chain_count] = Chain{rec, rec, nullptr, 0};
  s->key = rec->wide_hash;
  s->chain = static_cast<std::uint32_t>(++chain_count);
}

LineRec* TextIndex::first_from(std::uint32_t key, int position) {
  if (!slots) return nullptr;
  const Slot* s = find(key);
  if (!s->chain) return nullptr;
  Chain& c = chains[s->chain - 1];
  if (position < c.finger_position) c.finger = nullptr;  // an earlier search: start over
  LineRec* entry = c.finger ? c.finger->same_text_next : c.head;
  while (entry && line_position(entry) < position) {
    c.finger = entry;
    entry = entry->same_text_next;
  }
  c.finger_position = position;
  return entry;
}
