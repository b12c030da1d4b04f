#include "cli/RawLines.h"

#include <cassert>
#include <cstdint>
#include <cstring>

namespace {

// The offset just after the first line feed at or after from, or the end.
// Eight bytes at a time: lines are short, and a library call per line
// would cost more than the scan.
std::size_t after_line_feed(std::string_view data, std::size_t from) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  std::size_t i = from;
  for (; i + 8 <= data.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, data.data() + i, 8);
    const std::uint64_t v = word ^ ('\n' * kOnes);
    const std::uint64_t feeds = (v - kOnes) & ~v & (0x80 * kOnes);
    if (feeds) return i + static_cast<std::size_t>(__builtin_ctzll(feeds) / 8) + 1;
  }
  for (; i < data.size(); ++i)
    if (data[i] == '\n') return i + 1;
  return data.size();
}

}  // namespace

void RawLines::split_to(std::size_t i) {
  while (starts.size() <= i + 1 && scanned < data.size()) {
    starts.push_back(scanned);
    scanned = after_line_feed(data, scanned);
  }
}

bool RawLines::has_line(std::size_t i) {
  split_to(i);
  return i < starts.size();
}

std::string_view RawLines::line(std::size_t i) {
  split_to(i);
  assert(i < starts.size());
  const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : scanned;
  return data.substr(starts[i], end - starts[i]);
}
