#include "engine/LineArena.h"

#include <cassert>
#include <cstdint>
#include <cstdlib>

#include "engine/EngineMessages.h"

void* LineArena::allocate(std::size_t size) {
  constexpr std::size_t align = alignof(std::max_align_t);
  assert(size + sizeof(Block) + align <= kBlockBytes);
  size = (size + align - 1) & ~(align - 1);
  if (static_cast<std::size_t>(free_end - free_begin) < size) {
    void* memory = std::malloc(kBlockBytes);
    if (!memory) report_out_of_memory();
    Block* block = static_cast<Block*>(memory);
    block->previous = last;
    last = block;
    free_begin = static_cast<char*>(memory) + ((sizeof(Block) + align - 1) & ~(align - 1));
    free_end = static_cast<char*>(memory) + kBlockBytes;
  }
  void* result = free_begin;
  free_begin += size;
  return result;
}

void LineArena::release() {
  while (last) {
    Block* previous = last->previous;
    std::free(last);
    last = previous;
  }
  free_begin = free_end = nullptr;
}
