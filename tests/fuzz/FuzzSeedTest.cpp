// The fuzz check on generated pairs, with every kind of input the generator
// makes (0x1A and lone carriage returns included), in every build.
#include <gtest/gtest.h>

#include <random>

#include "tests/engine/PairGenerator.h"
#include "tests/fuzz/EngineFuzz.h"

namespace {

TEST(FuzzCheck, HoldsOnGeneratedPairs) {
  std::mt19937 random(777);
  for (int round = 0; round < 400; ++round) {
    std::string two;
    const std::string one = mivra_test::generate_pair(random, two);
    ASSERT_EQ(mivra_test::check_pair(one, two), "") << "round " << round;
  }
}

TEST(FuzzCheck, HoldsOnEdgeInputs) {
  const std::string long_line(600, 'q');
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"\x1a", "A\n"},
      {"\r\r\r", "\n\n"},
      {long_line + "\n", long_line.substr(0, 300) + "Z" + long_line.substr(301) + "\n"},
      {"\fA\n\fB\n", "\fB\n\fA\n"},
      {std::string("\0\0\n", 3), "x"},
      // An unterminated last line must stay last: brought in before blank
      // lines, and followed by added lines.
      {std::string("\n\0\0\0", 4), "B\n\xca\xca\xca"},
      {"A\nX", std::string("A\nX\0\nB\n", 7)},
      // Carriage returns after file 1's last line feed are a line for
      // patch, which an unterminated line of file 2 must not go before.
      {"\r", "A"},
      {"X\n\r\r", "X\nA"},
      {"X\nY\n\r", "X\nZ"},
      {"\rX\n\r", "\rX\nA\r"},
  };
  int index = 0;
  for (const auto& [one, two] : cases) {
    EXPECT_EQ(mivra_test::check_pair(one, two), "") << "case " << index;
    EXPECT_EQ(mivra_test::check_pair(two, one), "") << "case " << index << " swapped";
    ++index;
  }
}

}  // namespace
