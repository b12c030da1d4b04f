// Memory for the texts that the line store copies without their carriage
// returns: carved from large blocks, released all at once.
#pragma once

#include <cstddef>
#include <cstdint>

// Every allocation lives until release(). Running out of memory ends the
// run through report_out_of_memory, so allocate never returns null.
class LineArena {
 public:
  LineArena() = default;
  ~LineArena() { release(); }
  LineArena(const LineArena&) = delete;
  LineArena& operator=(const LineArena&) = delete;

  // size bytes aligned to align, a power of two no larger than that of
  // std::max_align_t. Inline while the block has room: a file of CR LF
  // lines has one copy per line, and a call for it cost a fifth as much as
  // reading the line.
  void* allocate(std::size_t size, std::size_t align) {
    char* start = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(free_begin) + align - 1) & ~(align - 1));
    if (!free_begin || static_cast<std::size_t>(free_end - start) < size) return allocate_in_new_block(size);
    free_begin = start + size;
    return start;
  }
  // Hands the last n bytes of the latest allocation back, for the next one
  // to take; n is at most its size. Its other bytes stay, and what it wrote
  // into those n stays readable until the next allocation writes there.
  void give_back(std::size_t n) { free_begin -= n; }
  // Frees every block.
  void release();

 private:
  // Starts a block that holds at least size bytes and returns them.
  void* allocate_in_new_block(std::size_t size);

  // Blocks grow from the first size to the largest, doubling: a small
  // comparison takes little memory, a large one calls the allocator rarely.
  static constexpr std::size_t kFirstBlockBytes = 64 * 1024;
  static constexpr std::size_t kLargestBlockBytes = 4 * 1024 * 1024;
  struct Block {
    Block* previous;
  };
  Block* last = nullptr;
  std::size_t next_block_bytes = kFirstBlockBytes;
  char* free_begin = nullptr;
  char* free_end = nullptr;
};
