// GNU patch as a consumer of mivra-diff's output: applying it to file 1 must
// give file 2, up to what the engine ignores (blank lines outside the
// differences and the case of a-z).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "tests/cli/CommandRunner.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/engine/PairGenerator.h"

namespace {

using namespace mivra_test;

std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(RoundTrip, PatchTurnsFile1IntoFile2) {
  TempDir dir;
  std::mt19937 random(4242);
  PairStyle style;
  style.ctrl_z = false;
  int patched = 0;
  for (int round = 0; round < 150; ++round) {
    std::string two;
    std::string one = generate_pair(random, two, style);
    // Carriage returns after the last line feed, which patch takes for a
    // line of their own.
    if (random() % 6 == 0) one += std::string(1 + random() % 2, '\r');
    const std::string path1 = dir.write("one", one);
    const std::string path2 = dir.write("two", two);
    const std::string diff_path = dir.path() + "/out.diff";
    const std::string result = dir.path() + "/result";
    CommandResult d = run_command(mivra_diff({path1, path2}) + " > " + quoted(diff_path));
    ASSERT_LE(d.status, 1) << d.err;
    std::string got = one;
    if (d.status == 1) {
      CommandResult p = run_command("patch --normal --binary --batch --quiet -o " + quoted(result) + " " +
                                    quoted(path1) + " " + quoted(diff_path));
      ASSERT_EQ(p.status, 0) << "round " << round << "\n" << p.out << p.err << read_all(diff_path);
      got = read_all(result);
      ++patched;
    }
    ASSERT_EQ(comparable_text(got), comparable_text(two)) << "round " << round << "\n" << read_all(diff_path);
  }
  EXPECT_GT(patched, 100);  // the generator must give differences most of the time
}

}  // namespace
