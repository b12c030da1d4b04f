#include "engine/LineArena.h"

#include <cstdint>
#include <cstdlib>

#include "engine/EngineMessages.h"

namespace {
constexpr std::size_t kAlign = alignof(std::max_align_t);
constexpr std::size_t aligned(std::size_t n) { return (n + kAlign - 1) & ~(kAlign - 1); }
}  // namespace

void* LineArena::allocate(std::size_t size, std::size_t align) {
  char* start = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(free_begin) + align - 1) & ~(align - 1));
  if (!free_begin || static_cast<std::size_t>(free_end - start) < size) {
    std::size_t bytes = next_block_bytes;
    while (bytes < size + aligned(sizeof(Block))) bytes *= 2;
    void* memory = std::malloc(bytes);
    if (!memory) report_out_of_memory();
    if (next_block_bytes < kLargestBlockBytes) next_block_bytes *= 2;
    Block* block = static_cast<Block*>(memory);
    block->previous = last;
    last = block;
    free_begin = static_cast<char*>(memory) + aligned(sizeof(Block));
    free_end = static_cast<char*>(memory) + bytes;
    start = free_begin;
  }
  free_begin = start + size;
  return start;
}

void LineArena::release() {
  while (last) {
    Block* previous = last->previous;
    std::free(last);
    last = previous;
  }
  free_begin = free_end = nullptr;
  next_block_bytes = kFirstBlockBytes;
}
