// The line hashes, computed eight bytes at a time.
#pragma once

#include <cstdint>

// A text's 8-bit XOR hash and its wide hash are built word by word, each
// word holding the next eight bytes of the text (fewer at its end, the rest
// zero). Folding a-z to upper case byte by byte within a word and XOR-ing
// the words gives the same 8-bit XOR as byte by byte. The reader and
// line_hash both build them this way, so their results agree.
struct LineHashing {
  static constexpr std::uint64_t kOnes = 0x0101010101010101ull;

  std::uint64_t xor_all = 0;
  std::uint64_t wide = 0x9E3779B97F4A7C15ull;

  // Bytes below 0x80 that lie in 'a'..'z' lose their 0x20 bit.
  static std::uint64_t folded(std::uint64_t word) {
    const std::uint64_t low7 = word & (0x7f * kOnes);
    const std::uint64_t from_a = low7 + (0x80 - 'a') * kOnes;
    const std::uint64_t past_z = low7 + (0x80 - 'z' - 1) * kOnes;
    return word ^ (((from_a & ~past_z & ~word) & (0x80 * kOnes)) >> 2);
  }

  void add(std::uint64_t word, bool fold_case) {
    if (fold_case) word = folded(word);
    xor_all ^= word;
    // One multiply per word keeps the chain short; wide_hash mixes the high
    // bits down at the end.
    wide = (wide ^ word) * 0xFF51AFD7ED558CCDull;
  }

  std::uint8_t hash() const {
    std::uint64_t x = xor_all;
    x ^= x >> 32;
    x ^= x >> 16;
    x ^= x >> 8;
    return static_cast<std::uint8_t>(x);
  }

  std::uint32_t wide_hash(std::uint32_t length) const {
    std::uint64_t w = wide ^ (wide >> 32) ^ length;
    w *= 0xC4CEB9FE1A85EC53ull;
    return static_cast<std::uint32_t>(w ^ (w >> 29) ^ (w >> 47));
  }
};
