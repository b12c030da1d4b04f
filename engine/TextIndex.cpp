#include "engine/TextIndex.h"

#include <cstdlib>

#include "engine/EngineMessages.h"
#include "engine/LineRec.h"
#include "engine/LineStore.h"

namespace {
// Slots to begin with; the table doubles whenever it is half full, which
// keeps probe sequences short.
constexpr std::size_t kInitialSlots = 1024;

inline std::size_t slot_of(std::uint32_t key, std::size_t capacity) {
  // The keys are FNV hashes already; mixing once more spreads their low bits.
  return static_cast<std::size_t>((key * 0x9E3779B1u) >> 7) & (capacity - 1);
}
}  // namespace

void TextIndex::clear() {
  std::free(slots);
  slots = nullptr;
  capacity = used = 0;
}

TextIndex::Chain* TextIndex::find(std::uint32_t key) {
  for (std::size_t i = slot_of(key, capacity);; i = (i + 1) & (capacity - 1)) {
    Chain& c = slots[i];
    if (!c.head || c.key == key) return &c;
  }
}

void TextIndex::grow() {
  Chain* old = slots;
  const std::size_t old_capacity = capacity;
  capacity = capacity ? capacity * 2 : kInitialSlots;
  slots = static_cast<Chain*>(std::calloc(capacity, sizeof(Chain)));
  if (!slots) report_out_of_memory();
  for (std::size_t i = 0; i < old_capacity; ++i)
    if (old[i].head) *find(old[i].key) = old[i];
  std::free(old);
}

void TextIndex::add(LineRec* rec) {
  if ((used + 1) * 2 > capacity) grow();
  Chain* c = find(rec->wide_hash);
  rec->same_text_next = nullptr;
  if (!c->head) {
    *c = Chain{rec->wide_hash, rec, rec, nullptr, 0};
    ++used;
    return;
  }
  c->tail->same_text_next = rec;
  c->tail = rec;
}

LineRec* TextIndex::first_from(std::uint32_t key, int position) {
  if (!slots) return nullptr;
  Chain* c = find(key);
  if (!c->head) return nullptr;
  if (position < c->finger_position) c->finger = nullptr;  // an earlier search: start over
  LineRec* entry = c->finger ? c->finger->same_text_next : c->head;
  while (entry && line_position(entry) < position) {
    c->finger = entry;
    entry = entry->same_text_next;
  }
  c->finger_position = position;
  return entry;
}
