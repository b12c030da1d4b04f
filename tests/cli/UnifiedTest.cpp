// The unified format against GNU diff's: wherever both find the same
// hunks, the outputs are the same bytes, header lines included.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/cli/CommandRunner.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using namespace mivra_test;

// Lines on which the engine's equality is GNU diff's: no blank lines, no
// two words that differ only in case, no carriage returns.
std::vector<std::string> random_lines(std::mt19937& random, std::size_t count) {
  static const char* const kWords[] = {"alpha", "beta", "gamma", "delta", "{", "}", "return 0;", "x = 1;",
                                       "if (x)", "else", "int i;", "break;"};
  std::vector<std::string> out;
  for (std::size_t i = 0; i < count; ++i)
    out.push_back(random() % 3 ? "line " + std::to_string(random() % 1000) : kWords[random() % 12]);
  return out;
}

std::string joined(const std::vector<std::string>& lines, bool unterminated) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  if (unterminated && !text.empty()) text.pop_back();
  return text;
}

// GNU diff's -u and ours for the pair, under one time zone with an offset
// that is not whole hours.
struct Pair {
  std::string path1, path2;
};

std::string both(const std::string& options, const Pair& p, bool ours) {
  const std::string program = ours ? mivra_diff({}) : std::string("diff");
  return run_command("TZ=XYZ-5:30 " + program + " " + options + " " + quoted(p.path1) + " " + quoted(p.path2)).out;
}

TEST(Unified, MatchesGnuDiffWhereverTheHunksAgree) {
  TempDir dir;
  std::mt19937 random(2026);
  int agreeing = 0;
  for (int round = 0; round < 120; ++round) {
    std::vector<std::string> one = random_lines(random, random() % 80);
    std::vector<std::string> two = one;
    for (int e = static_cast<int>(random() % 5); e > 0; --e) {
      const std::size_t at = random() % (two.size() + 1);
      const std::size_t n = 1 + random() % 3;
      switch (random() % 3) {
        case 0:
          two.insert(two.begin() + static_cast<std::ptrdiff_t>(at), n, "new " + std::to_string(random() % 100));
          break;
        case 1:
          two.erase(two.begin() + static_cast<std::ptrdiff_t>(at),
                    two.begin() + static_cast<std::ptrdiff_t>(std::min(two.size(), at + n)));
          break;
        default:
          if (at < two.size()) two[at] = "changed " + std::to_string(random() % 100);
      }
    }
    const Pair p{dir.write("one", joined(one, random() % 4 == 0)), dir.write("two", joined(two, random() % 4 == 0))};
    if (both("", p, true) != both("", p, false)) continue;  // other hunks: nothing to compare
    ++agreeing;
    for (const char* options : {"-u", "-U0", "-U1", "-U 2", "--unified=5", "-U1 -u"})
      ASSERT_EQ(both(options, p, true), both(options, p, false))
          << options << ", round " << round << "\n" << joined(one, false) << "---\n" << joined(two, false);
  }
  EXPECT_GT(agreeing, 60);  // most pairs must reach the comparison
}

TEST(Unified, NamesAreQuotedAsGnuDiffQuotesThem) {
  TempDir dir;
  const char* const names[] = {"plain-name.txt", "with space", "tab\there", "quote\"d", "back\\slash",
                               "\xc3\xa9t\xc3\xa9", "bell\a", "dollar$ and 'single'", "del\x7f"};
  const std::string other = dir.write("other", "B\n");
  for (const char* name : names) {
    const Pair p{dir.write(name, "A\n"), other};
    EXPECT_EQ(both("-u", p, true), both("-u", p, false)) << name;
  }
}

}  // namespace
