// An index of one file's comparable records by a 64-bit key.
#pragma once

#include <cstddef>
#include <cstdint>

struct LineRec;

// Chains records by a key that records able to match a given one share,
// in the order in which they were added, which is file order. The line
// store keys it by the wide hashes of a record and of the next comparable
// record after it: records with equal text (as lines_equal sees it) share
// a wide hash, so a chain holds every record that can equal a given one and
// be followed by a record that equals another. It changes no result.
//
// Entries are numbered from 1; 0 stands for none. Owns its tables; records
// stay owned by the line store.
class TextIndex {
 public:
  TextIndex() = default;
  ~TextIndex() { clear(); }
  TextIndex(const TextIndex&) = delete;
  TextIndex& operator=(const TextIndex&) = delete;

  // Empties the index and frees its tables.
  void clear();
  // Appends rec at the tail of the chain of key. Records are added in file
  // order.
  void add(LineRec* rec, std::uint64_t key);
  // The first entry of the chain for key whose position is at least
  // position, or 0. Calls with non-decreasing positions for a key walk its
  // chain only once.
  std::uint32_t first_from(std::uint64_t key, std::int64_t position);
  // The entry after entry in its chain, or 0; entries added since are seen.
  std::uint32_t following(std::uint32_t entry) const { return entries[entry - 1].next; }
  LineRec* record(std::uint32_t entry) const { return entries[entry - 1].rec; }

 private:
  // Lean, since an index may hold most records of a file: an entry's
  // position is its record's.
  struct Entry {
    LineRec* rec;
    std::uint32_t next;  // the next entry of the chain, or 0
  };
  // One chain per key, in an open-addressed table.
  struct Slot {
    std::uint64_t key;
    std::uint32_t head;    // 0 marks an unused slot
    std::uint32_t tail;
    // The last entry passed by the latest search, whose position was
    // beyond it, or 0. A search from beyond it starts there.
    std::uint32_t finger;
  };
  Slot* find(std::uint64_t key) const;
  void grow_slots();

  Slot* slots = nullptr;
  std::size_t slot_count = 0;  // a power of two
  std::size_t chain_count = 0;
  Entry* entries = nullptr;
  std::size_t entry_count = 0;
  std::size_t entry_capacity = 0;
};
