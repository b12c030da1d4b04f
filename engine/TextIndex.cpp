#include "engine/TextIndex.h"

#include <cstdint>
#include <cstdlib>

#include "engine/EngineMessages.h"
#include "engine/LineRec.h"

namespace {
// Buckets and entries to begin with. The buckets double once there are more
// than kEntriesPerBucket entries per bucket: two keep walks short (a walk
// passes the entries of other keys in its bucket, one or two), and take six
// to twelve bytes of buckets per entry, where one per bucket took twice as
// much in an index of distinct lines, whose records mostly have keys of
// their own. The entries grow by half, not double: with the buckets they
// are most of an index's memory, and a copy by realloc holds old and new.
constexpr std::size_t kInitialBuckets = 1024;
constexpr std::size_t kInitialEntries = 1024;
constexpr std::size_t kEntriesPerBucket = 2;

inline std::size_t bucket_of(std::uint64_t key, std::size_t count) {
  // The keys are hashes already; mixing once more spreads their low bits.
  // Fibonacci hashing: times 2^64 divided by the golden ratio, an odd
  // constant whose multiples spread keys that differ in a few bits over the
  // whole of the product's high half, of which the top 32 bits choose the
  // bucket (enough for any bucket count an index of 32-bit entries reaches).
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (count - 1);
}
}  // namespace

void TextIndex::clear(const RecordStore* store) {
  records = store;
  std::free(buckets);
  std::free(entries);
  std::free(seen);
  buckets = nullptr;
  entries = nullptr;
  seen = nullptr;
  bucket_count = entry_count = entry_capacity = 0;
}

TextIndex::Bucket& TextIndex::bucket_for(std::uint64_t key) const { return buckets[bucket_of(key, bucket_count)]; }

void TextIndex::link(std::uint32_t entry, std::uint64_t key) {
  Bucket& b = bucket_for(key);
  entries[entry - 1].next = 0;
  if (b.tail)
    entries[b.tail - 1].next = entry;
  else
    b.head = entry;
  b.tail = entry;
  const std::size_t bit = seen_bit(key);
  seen[bit >> 3] = static_cast<std::uint8_t>(seen[bit >> 3] | (1u << (bit & 7)));
}

void TextIndex::grow_buckets() {
  std::free(buckets);
  std::free(seen);
  bucket_count = bucket_count ? bucket_count * 2 : kInitialBuckets;
  buckets = static_cast<Bucket*>(std::calloc(bucket_count, sizeof(Bucket)));
  seen = static_cast<std::uint8_t*>(std::calloc(bucket_count * kSeenBitsPerBucket / 8, 1));
  if (!buckets || !seen) report_out_of_memory();
  // Linked again in entry order, which is file order.
  for (std::uint32_t e = 1; e <= entry_count; ++e) link(e, key_of(e));
}

void TextIndex::add(const LineRec* rec, const LineRec* after) {
  // Entries are numbered in 32 bits; a file with more comparable records
  // than that could not be held in memory anyway.
  if (entry_count >= UINT32_MAX - 1) report_out_of_memory();
  if (entry_count == entry_capacity) {
    const std::size_t grown = entry_capacity ? entry_capacity + entry_capacity / 2 : kInitialEntries;
    void* moved = std::realloc(entries, grown * sizeof(Entry));
    if (!moved) report_out_of_memory();
    entries = static_cast<Entry*>(moved);
    entry_capacity = grown;
  }
  if (entry_count == 0) first_position = rec->position;
  entries[entry_count] = Entry{static_cast<std::uint32_t>(RecordStore::index_of(rec)), 0, rec->wide_hash, after->wide_hash};
  const auto entry = static_cast<std::uint32_t>(++entry_count);
  if (entry_count > bucket_count * kEntriesPerBucket)
    grow_buckets();  // links the new entry too
  else
    link(entry, key_of(entry));
}

std::uint32_t TextIndex::first_from(const LineRec* rec, const LineRec* after, std::int64_t position) {
  if (!buckets) return 0;
  const std::uint64_t wanted = key(rec, after);
  const std::size_t bit = seen_bit(wanted);
  if (!(seen[bit >> 3] & (1u << (bit & 7)))) return 0;  // no record has the key
  Bucket& b = bucket_for(wanted);
  std::uint32_t entry = b.head;
  if (position > first_position) {
    // Entries up to the finger lie before its position; from an earlier
    // position the walk starts over.
    if (b.finger && record(b.finger)->position >= position) b.finger = 0;
    if (b.finger) entry = entries[b.finger - 1].next;
    while (entry && record(entry)->position < position) {
      b.finger = entry;
      entry = entries[entry - 1].next;
    }
  }
  while (entry && key_of(entry) != wanted) entry = entries[entry - 1].next;
  return entry;
}

std::uint32_t TextIndex::following(std::uint32_t entry) const {
  const std::uint64_t wanted = key_of(entry);
  do entry = entries[entry - 1].next;
  while (entry && key_of(entry) != wanted);
  return entry;
}
