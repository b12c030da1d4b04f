/*
 * Takes blocks from malloc and chains them, newest first, through a header at each one's start;
 * release walks that chain, so single texts need no bookkeeping.
 */
#include "engine/LineArena.h"

#include <cstdint>
#include <cstdlib>

#include "engine/EngineMessages.h"

namespace {
constexpr std::size_t kAlign = alignof(std::max_align_t);
constexpr std::size_t aligned(std::size_t n) { return (n + kAlign - 1) & ~(kAlign - 1); }
}  // namespace

void* LineArena::allocate_in_new_block(std::size_t size) {
  std::size_t bytes = next_block_bytes;
  while (bytes < size + aligned(sizeof(Block))) bytes *= 2;
  void* memory = std::malloc(bytes);
  if (!memory) report_out_of_memory();
  if (next_block_bytes < kLargestBlockBytes) next_block_bytes *= 2;
  Block* block = static_cast<Block*>(memory);
  block->previous = last;
  last = block;
  // A block's start is aligned for any type, so every align is met there.
  char* start = static_cast<char*>(memory) + aligned(sizeof(Block));
  // Whatever room the former block had left is given up, since allocation goes on in this one
  // alone.
  free_begin = start + size;
  free_end = static_cast<char*>(memory) + bytes;
  return start;
}

void LineArena::release() {
  while (last) {
    // Read before the free, because the link lies inside the block.
    Block* previous = last->previous;
    std::free(last);
    last = previous;
  }
  free_begin = free_end = nullptr;
  next_block_bytes = kFirstBlockBytes;
}
