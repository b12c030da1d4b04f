// An index of one file's comparable records by their text and that of the
// next comparable record after them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/RecordStore.h"

// Chains a file's comparable records, in file order, by their key: the wide
// hashes of a record and of the next comparable record after it. Records
// with equal text (as lines_equal sees it) share a wide hash, so a chain
// holds every record that can equal a given one and be followed by a record
// that equals another. It changes no result.
//
// A record joins only once its next comparable record has been read. Each
// entry keeps both halves of its key, so that no walk reads the records
// between a record and its next comparable one (a run of blank lines may
// lie there). Records with different keys may share a bucket; the walks
// pass over them.
//
// Entries are numbered from 1; 0 stands for none. Owns its tables; records
// stay owned by their store.
class TextIndex {
 public:
  TextIndex() = default;
  ~TextIndex() { clear(); }
  TextIndex(const TextIndex&) = delete;
  TextIndex& operator=(const TextIndex&) = delete;

  // The key of a record and the next comparable record after it.
  static std::uint64_t key(const LineRec* rec, const LineRec* after) {
    return static_cast<std::uint64_t>(rec->wide_hash) << 32 | after->wide_hash;
  }

  // Empties the index and frees its tables; records of records are added
  // from now on. Not owned; must outlive the index's use.
  void clear(const RecordStore* records = nullptr);
  // Appends rec, a comparable record of the store read after every record
  // added so far; after is the next comparable record after it.
  void add(const LineRec* rec, const LineRec* after);
  // The first entry whose record has the key of rec and after and a
  // position of at least position, or 0. Calls with non-decreasing
  // positions walk each bucket only once.
  std::uint32_t first_from(const LineRec* rec, const LineRec* after, std::int64_t position);
  // Starts fetching the bucket that first_from(rec, after, ...) reads.
  void prefetch(const LineRec* rec, const LineRec* after) const {
    if (buckets) __builtin_prefetch(&seen[seen_bit(key(rec, after)) >> 3]);
  }
  // The next entry with entry's key, or 0; entries added since are seen.
  std::uint32_t following(std::uint32_t entry) const;
  LineRec* record(std::uint32_t entry) const { return records->at(entries[entry - 1].rec); }

 private:
  struct Entry {
    std::uint32_t rec;   // the record's number in the store
    std::uint32_t next;  // the next entry of its bucket, or 0
    // The key's halves: the record's wide hash and that of its next
    // comparable record.
    std::uint32_t wide, after;
  };
  struct Bucket {
    std::uint32_t head, tail;  // 0 when empty
    // The last entry passed by the latest search in the bucket, whose
    // position was beyond it, or 0. A search from beyond it starts there.
    std::uint32_t finger;
  };
  std::uint64_t key_of(std::uint32_t entry) const {
    return static_cast<std::uint64_t>(entries[entry - 1].wide) << 32 | entries[entry - 1].after;
  }
  Bucket& bucket_for(std::uint64_t key) const;
  // The key's bit in the seen table, of kSeenBitsPerBucket per bucket. The
  // multiplier is xxHash64's second prime, another odd constant than the
  // buckets', so that keys which share a bucket seldom share a bit. The top
  // 32 bits of the product choose the bit, enough for any table an index of
  // 32-bit entries reaches.
  std::size_t seen_bit(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0xC2B2AE3D27D4EB4Full) >> 32) & (bucket_count * kSeenBitsPerBucket - 1);
  }
  void link(std::uint32_t entry, std::uint64_t key);
  void grow_buckets();

  const RecordStore* records = nullptr;
  // One bit per key hash, set for every key added: a search for a key that
  // no record has, the common case for unrelated lines, reads this small
  // table and not the buckets. Four bits per entry at the most load let
  // about four keys in five that no record has stop here.
  static constexpr std::size_t kSeenBitsPerBucket = 8;
  std::uint8_t* seen = nullptr;
  // The position of the first record added: a search from there or before
  // passes over nothing.
  std::int64_t first_position = 0;
  Bucket* buckets = nullptr;
  std::size_t bucket_count = 0;  // a power of two
  Entry* entries = nullptr;
  std::size_t entry_count = 0;
  std::size_t entry_capacity = 0;
};
