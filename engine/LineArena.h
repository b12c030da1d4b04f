// Memory for the line store's records: carved from large blocks, released
// all at once.
#pragma once

#include <cstddef>

// Every allocation lives until release(). Running out of memory ends the
// program through report_out_of_memory, so allocate never returns null.
class LineArena {
 public:
  LineArena() = default;
  ~LineArena() { release(); }
  LineArena(const LineArena&) = delete;
  LineArena& operator=(const LineArena&) = delete;

  // size bytes aligned for any record; size must not exceed kBlockBytes - 64.
  void* allocate(std::size_t size);
  // Frees every block.
  void release();

 private:
  // One block holds a few thousand typical records: large enough that the
  // allocator is rarely called, small enough to waste little on tiny files.
  static constexpr std::size_t kBlockBytes = 256 * 1024;
  struct Block {
    Block* previous;
  };
  Block* last = nullptr;
  char* free_begin = nullptr;
  char* free_end = nullptr;
};
