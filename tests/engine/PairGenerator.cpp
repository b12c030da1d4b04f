/*
 * Builds a random text and an edited copy of it, both drawn from the caller's generator.
 * generate_pair fills a list of lines through random_line, copies it, applies up to five block
 * edits to the copy and joins both lists into file contents. Since the choices consume draws from
 * one generator, adding, removing or reordering a draw changes what follows for a given seed.
 */
#include "tests/engine/PairGenerator.h"

#include <vector>

namespace mivra_test {

namespace {

std::string random_line(std::mt19937& random, const PairStyle& style) {
  static const char* const kWords[] = {"alpha", "Beta", "gamma", "}", "{", "return 0;", "x", "X", "",
                                       "  ", "\t", "int i;", "DELTA", "delta", "\xe4", "\xc4"};
  std::uniform_int_distribution<int> pick(0, 99);
  const int kind = pick(random);
  std::string line;
  // A kind whose style is off falls through to the next branch that accepts it: with only
  // long_lines off, 91 gives a form-feed line.
  if (kind < 70) {
    line = kWords[random() % (sizeof kWords / sizeof kWords[0])];
  } else if (kind < 90) {
    line = "line " + std::to_string(random() % 50);
  } else if (kind < 94 && style.long_lines) {
    line = std::string(240 + random() % 40, static_cast<char>('a' + random() % 3));
  } else if (kind < 96 && style.form_feeds) {
    line = "\f" + std::string(kWords[random() % 4]);
  } else if (kind < 98 && style.nul_bytes) {
    // The explicit length 2 keeps the NUL, which would otherwise end the literal.
    line = std::string("n\0", 2) + std::to_string(random() % 3);
  } else {
    line = "tail " + std::to_string(random() % 5);
  }
  if (style.crlf && pick(random) < 10) line += '\r';
  if (style.lone_cr && pick(random) < 3) line.insert(0, "\r");
  return line;
}

}  // namespace

std::string generate_pair(std::mt19937& random, std::string& second, const PairStyle& style) {
  const int count = static_cast<int>(random() % 60);
  std::vector<std::string> one;
  for (int i = 0; i < count; ++i) one.push_back(random_line(random, style));
  std::vector<std::string> two = one;
  const int edits = static_cast<int>(random() % 6);
  for (int e = 0; e < edits; ++e) {
    // at may equal two.size(): an insert then appends, while the other edits do nothing.
    const std::size_t at = two.empty() ? 0 : random() % (two.size() + 1);
    const int length = 1 + static_cast<int>(random() % 4);
    switch (random() % 4) {
      case 0:  // insert
        for (int i = 0; i < length; ++i) two.insert(two.begin() + at, random_line(random, style));
        break;
      case 1:  // delete
        for (int i = 0; i < length && at < two.size(); ++i) two.erase(two.begin() + at);
        break;
      case 2:  // replace
        for (int i = 0; i < length && at + i < two.size(); ++i) two[at + i] = random_line(random, style);
        break;
      default:  // change letter case
        for (int i = 0; i < length && at + i < two.size(); ++i)
          for (char& c : two[at + i])
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        break;
    }
  }
  auto join = [&](const std::vector<std::string>& all) {
    std::string out;
    for (const std::string& line : all) out += line + "\n";
    // Sometimes no line feed after the last line, sometimes a 0x1A and more.
    if (!out.empty() && random() % 5 == 0) out.pop_back();
    // The literal is split because the a and f of "after" would otherwise be read as more hex
    // digits.
    if (style.ctrl_z && random() % 8 == 0) out += "\x1a" "after\n";
    return out;
  };
  second = join(two);
  return join(one);
}

}  // namespace mivra_test
