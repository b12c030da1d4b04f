// An index of one file's comparable records by their wide hash.
#pragma once

#include <cstddef>
#include <cstdint>

struct LineRec;

// Chains each file's comparable records by wide_hash, in file order, through
// LineRec::same_text_next. Records with equal text (as lines_equal sees it)
// share a wide hash, so a chain holds every record that can equal a given
// one, and walking it in place of the 8-bit bucket chain visits the same
// matching candidates in the same order, skipping only records that could
// never be equal. It changes no result.
//
// Owns its tables; records stay owned by the line store.
class TextIndex {
 public:
  TextIndex() = default;
  ~TextIndex() { clear(); }
  TextIndex(const TextIndex&) = delete;
  TextIndex& operator=(const TextIndex&) = delete;

  // Empties the index and frees its tables.
  void clear();
  // Appends rec at the tail of the chain of rec->wide_hash.
  void add(LineRec* rec);
  // The first record of the chain for key whose line_position is at least
  // position, or null. Calls with non-decreasing positions for a key walk its
  // chain only once.
  LineRec* first_from(std::uint32_t key, int position);

 private:
  struct Slot {
    std::uint32_t key;
    std::uint32_t chain;  // index into chains plus 1; 0 marks an unused slot
  };
  struct Chain {
    LineRec* head;
    LineRec* tail;
    LineRec* finger;  // last entry known to lie before finger_position
    int finger_position;
  };
  Slot* find(std::uint32_t key) const;
  void grow_slots();

  Slot* slots = nullptr;
  std::size_t slot_count = 0;  // a power of two
  Chain* chains = nullptr;
  std::size_t chain_count = 0;
  std::size_t chain_capacity = 0;
};
