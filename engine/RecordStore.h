// One file's line records, in reading order, in blocks that never move.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/LineRec.h"

// Records are numbered from 0 in the order in which they were appended; a
// record's neighbours are found from its address, so that a record needs
// no links of its own. Blocks are kBlockBytes long and aligned to that
// size, and each ends in a footer with the number of its first record.
//
// Owns its blocks; pointers to records stay valid until release() or the
// store's destruction, also when the store is moved.
class RecordStore {
 public:
  RecordStore() = default;
  ~RecordStore() { release(); }
  RecordStore(RecordStore&& other) noexcept;
  RecordStore& operator=(RecordStore&& other) noexcept;
  RecordStore(const RecordStore&) = delete;
  RecordStore& operator=(const RecordStore&) = delete;

  // Room for the next record, which the caller constructs there. Running
  // out of memory ends the run through report_out_of_memory.
  void* append() {
    if (count % kPerBlock == 0) add_block();
    return blocks.back() + count++ % kPerBlock;
  }
  std::size_t size() const { return count; }
  LineRec* at(std::size_t i) const { return blocks[i / kPerBlock] + i % kPerBlock; }
  // The record's number; rec is a record of this store.
  static std::size_t index_of(const LineRec* rec) {
    return footer_of(rec)->first_index + static_cast<std::size_t>(rec - block_of(rec));
  }
  LineRec* first() const { return count ? blocks[0] : nullptr; }
  // The record before rec, or null for the first; rec is a record of this
  // store.
  LineRec* previous(const LineRec* rec) const {
    if (rec != block_of(rec)) return const_cast<LineRec*>(rec - 1);
    const std::size_t block = footer_of(rec)->first_index / kPerBlock;
    return block ? blocks[block - 1] + (kPerBlock - 1) : nullptr;
  }
  // The record after rec, or null for the last one appended.
  LineRec* following(const LineRec* rec) const {
    if (rec == last) return nullptr;
    if (rec + 1 != block_of(rec) + kPerBlock) return const_cast<LineRec*>(rec + 1);
    return blocks[footer_of(rec)->first_index / kPerBlock + 1];
  }
  // The last record appended, or null.
  LineRec* back() const { return count ? last_record() : nullptr; }
  // Notes that the record last appended is constructed: following() of its
  // predecessor finds it from now on.
  void appended() { last = last_record(); }

  // Frees every block.
  void release();

  // A block and its footer, aligned to their size: large enough that its
  // allocation costs nothing next to reading its records, small enough that
  // a short file takes little.
  static constexpr std::size_t kBlockBytes = std::size_t(1) << 20;

 private:
  struct Footer {
    std::size_t first_index;
  };
  static constexpr std::size_t kPerBlock = (kBlockBytes - sizeof(Footer)) / sizeof(LineRec);

  static LineRec* block_of(const LineRec* rec) {
    return reinterpret_cast<LineRec*>(reinterpret_cast<std::uintptr_t>(rec) & ~(kBlockBytes - 1));
  }
  static const Footer* footer_of(const LineRec* rec) {
    return reinterpret_cast<const Footer*>(reinterpret_cast<const char*>(block_of(rec)) + kBlockBytes -
                                           sizeof(Footer));
  }
  LineRec* last_record() const { return at(count - 1); }
  void add_block();

  std::vector<LineRec*> blocks;
  std::size_t count = 0;
  const LineRec* last = nullptr;  // the last record constructed
};
