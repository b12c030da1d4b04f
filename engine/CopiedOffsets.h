// Where the records whose texts were copied start in their file's data.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

// The line store copies a record's text when it drops carriage returns
// from it; the copy no longer shows where the record's bytes lie in the
// file. This keeps that offset by record number, twelve bytes a record (a
// file of CR LF lines has one per line). Record numbers fit in 32 bits, as
// the line store's do. Added in increasing record order.
class CopiedOffsets {
 public:
  static constexpr std::size_t kNone = SIZE_MAX;

  void add(std::size_t index, std::size_t offset) {
    assert(index <= UINT32_MAX && (indices.empty() || indices.back() < index));
    indices.push_back(static_cast<std::uint32_t>(index));
    offsets.push_back(offset);
  }
  // Record index's offset, or kNone when its text was not copied.
  std::size_t find(std::size_t index) const {
    const auto found = std::lower_bound(indices.begin(), indices.end(), index,
                                        [](std::uint32_t k, std::size_t i) { return k < i; });
    if (found == indices.end() || *found != index) return kNone;
    return static_cast<std::size_t>(offsets[static_cast<std::size_t>(found - indices.begin())]);
  }
  bool empty() const { return indices.empty(); }
  // Empties it and frees its memory.
  void clear() {
    std::vector<std::uint32_t>().swap(indices);
    std::vector<std::uint64_t>().swap(offsets);
  }

 private:
  std::vector<std::uint32_t> indices;
  std::vector<std::uint64_t> offsets;
};
