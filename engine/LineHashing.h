// The line hashes, computed eight bytes at a time.
#pragma once

#include <cstdint>

// A text's 8-bit XOR hash and its wide hash are built word by word, each
// word holding the next eight bytes of the text (fewer at its end, the rest
// zero). Folding a-z to upper case byte by byte within a word and XOR-ing
// the words gives the same 8-bit XOR as byte by byte. The reader and
// line_hash both build them this way, so their results agree.
//
// The constants. The wide hash is a multiply-and-xor chain: each word is
// XOR-ed into the state and the state multiplied by an odd constant, which
// maps distinct states to distinct states (an odd number is invertible
// modulo 2^64), so no two texts that differ in one word can meet on the way.
// The multipliers are the two of MurmurHash3's 64-bit finaliser, chosen by
// search for their avalanche: one input bit changes about half of the
// product's higher bits.
struct LineHashing {
  // A one in every byte: times a byte value, that value in all eight bytes,
  // so that one add or mask acts on every byte of a word at once.
  static constexpr std::uint64_t kOnes = 0x0101010101010101ull;

  // Bytes of word equal to c get their 0x80 bit set. Above a true match a
  // byte may be flagged falsely, never below it, so the lowest flag is
  // exact: enough to find the first one, and one step cheaper than exact.
  static std::uint64_t bytes_equal(std::uint64_t word, unsigned char c) {
    const std::uint64_t v = word ^ (c * kOnes);
    return (v - kOnes) & ~v & (0x80 * kOnes);
  }

  // The 0x80 bit of every byte of word that is not c, exactly: no carry
  // crosses from one byte into the next.
  static std::uint64_t bytes_other_than(std::uint64_t word, unsigned char c) {
    const std::uint64_t v = word ^ (c * kOnes);
    return (((v & (0x7f * kOnes)) + 0x7f * kOnes) | v) & (0x80 * kOnes);
  }

  std::uint64_t xor_all = 0;
  // The chain's start: 2^64 divided by the golden ratio, an odd number
  // without a pattern in its bits. A start of 0 would be a fixed point, since
  // (0 ^ 0) * m is 0: texts of zero bytes would all hash alike until the
  // length comes in.
  std::uint64_t wide = 0x9E3779B97F4A7C15ull;

  // Bytes below 0x80 that lie in 'a'..'z' lose their 0x20 bit. Per byte, of
  // the low seven bits: adding 0x80 - 'a' sets the top bit exactly when the
  // byte is 'a' or more, adding 0x80 - 'z' - 1 exactly when it is past 'z';
  // neither sum carries into the next byte (0x7F + 0x1F < 0x100). A byte
  // with its own top bit set is left out, and the top bits that stay,
  // shifted down by two, are the 0x20 bits to clear.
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
    // bits down at the end. The multiplier is MurmurHash3's first.
    wide = (wide ^ word) * 0xFF51AFD7ED558CCDull;
  }

  // The XOR of all bytes: XOR-ing the word's halves, then quarters, then
  // eighths leaves in the low byte the XOR of its eight bytes.
  std::uint8_t hash() const {
    std::uint64_t x = xor_all;
    x ^= x >> 32;
    x ^= x >> 16;
    x ^= x >> 8;
    return static_cast<std::uint8_t>(x);
  }

  // A product's low bits depend only on the factors' low bits, so the high
  // half is folded in before the last multiply (MurmurHash3's second), and
  // the best-mixed high bits after it, by shifts of 29 and 47 that bring
  // bits from both upper quarters into the 32 bits kept. The length goes in
  // too: texts that differ only in trailing zero bytes differ in it.
  std::uint32_t wide_hash(std::uint32_t length) const {
    std::uint64_t w = wide ^ (wide >> 32) ^ length;
    w *= 0xC4CEB9FE1A85EC53ull;
    return static_cast<std::uint32_t>(w ^ (w >> 29) ^ (w >> 47));
  }
};
