/*
 * Allocates, moves and frees the aligned blocks that hold one file's line records. Freeing runs no
 * record destructors, and a moved-from store is left empty and ready for reuse.
 */
#include "engine/RecordStore.h"

#include <cstdlib>
#include <new>
#include <utility>

#include "engine/EngineMessages.h"

RecordStore::RecordStore(RecordStore&& other) noexcept
    : blocks(std::move(other.blocks)), count(other.count), last(other.last) {
  other.blocks.clear();
  // With a stale count, append could skip add_block and call back() on an empty vector.
  other.count = 0;
  other.last = nullptr;
}

RecordStore& RecordStore::operator=(RecordStore&& other) noexcept {
  if (this != &other) {
    release();
    blocks = std::move(other.blocks);
    count = other.count;
    last = other.last;
    other.blocks.clear();
    other.count = 0;
    other.last = nullptr;
  }
  return *this;
}

void RecordStore::add_block() {
  void* memory = std::aligned_alloc(kBlockBytes, kBlockBytes);
  if (!memory) report_out_of_memory();
  try {
    blocks.push_back(static_cast<LineRec*>(memory));
  } catch (const std::bad_alloc&) {
    std::free(memory);
    report_out_of_memory();
  }
  // count is still the number of the block's first record, as append raises it only afterwards.
  new (static_cast<char*>(memory) + kBlockBytes - sizeof(Footer)) Footer{count};
}

void RecordStore::release() {
  for (LineRec* block : blocks) std::free(block);
  blocks = std::vector<LineRec*>();
  count = 0;
  last = nullptr;
}
