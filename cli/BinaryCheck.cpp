/*
 * Tells binary data by a NUL byte and compares two inputs block by block, with fill giving both
 * sides blocks of equal length until one ends.
 */
#include "cli/BinaryCheck.h"

#include <cstring>
#include <string>

#include "cli/InputFile.h"

namespace {

// Bytes compared at a time.
constexpr std::size_t kBlock = std::size_t(1) << 16;

// Fills to with up to n bytes of file, fewer only at its end; -1 on error.
long fill(InputFile& file, char* to, std::size_t n) {
  std::size_t have = 0;
  // One read may give less than asked, as from a pipe; going on until n keeps the two files'
  // blocks aligned.
  while (have < n) {
    const long got = file.read_next(to + have, n - have);
    if (got < 0) return -1;
    if (got == 0) break;
    have += static_cast<std::size_t>(got);
  }
  return static_cast<long>(have);
}

}  // namespace

bool looks_binary(std::string_view first_buffer) {
  return std::memchr(first_buffer.data(), '\0', first_buffer.size()) != nullptr;
}

ByteComparison compare_bytes(InputFile& one, InputFile& two) {
  if (one.is_sized() && two.is_sized() && one.status().st_size != two.status().st_size)
    return ByteComparison::Different;
  std::string block1(kBlock, '\0'), block2(kBlock, '\0');
  for (;;) {
    const long got1 = fill(one, block1.data(), kBlock);
    if (got1 < 0) return ByteComparison::Trouble1;
    const long got2 = fill(two, block2.data(), kBlock);
    if (got2 < 0) return ByteComparison::Trouble2;
    // Equal counts come first, so memcmp looks only at bytes just read in both.
    if (got1 != got2 || std::memcmp(block1.data(), block2.data(), static_cast<std::size_t>(got1)) != 0)
      return ByteComparison::Different;
    if (got1 == 0) return ByteComparison::Same;
  }
}
