// GNU patch and git apply as consumers of mivra-diff's output: applying it
// to file 1 must give file 2, up to what the engine ignores (blank lines
// outside the differences and the case of a-z).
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

// The pair as a/f and b/f in dir, which is where the commands run, so that
// the header lines name them as git apply expects of GNU diff's output.
struct Pair {
  const TempDir& dir;
  std::string one, two;

  std::string in_dir(const std::string& script) const { return "cd " + quoted(dir.path()) + " && " + script; }

  void write() const {
    run_command(in_dir("mkdir -p a b"));
    dir.write("a/f", one);
    dir.write("b/f", two);
  }

  // Runs the differ (mivra-diff or GNU diff) with options into out.diff;
  // returns its status.
  int differ(const std::string& program, const std::string& options) const {
    return run_command(in_dir(program + " " + options + " a/f b/f > out.diff")).status;
  }

  // Applies out.diff with GNU patch to a/f, into result; "" or what failed.
  std::string patch(bool normal) const {
    CommandResult p = run_command(in_dir(std::string("patch ") + (normal ? "--normal " : "") +
                                         "--binary --batch --quiet -o result a/f out.diff"));
    return p.status == 0 ? "" : "patch: " + p.out + p.err;
  }

  // Applies out.diff with git apply to a copy of a/f named f.
  std::string git_apply(bool zero_context, bool check_only) const {
    CommandResult g = run_command(in_dir("cp a/f f && git apply -p1 " + std::string(zero_context ? "--unidiff-zero " : "") +
                                         (check_only ? "--check " : "") + "out.diff && mv f result"));
    return g.status == 0 ? "" : "git apply: " + g.out + g.err;
  }
};

TEST(RoundTrip, PatchAndGitApplyTurnFile1IntoFile2) {
  TempDir dir;
  std::mt19937 random(4242);
  PairStyle style;
  style.ctrl_z = false;
  int patched = 0, git_applied = 0;
  const struct {
    const char* options;
    bool unified, zero_context, by_git;
  } formats[] = {{"", false, false, false}, {"-u", true, false, true}, {"-U0", true, true, true}, {"-U1", true, false, false}};
  for (int round = 0; round < 100; ++round) {
    Pair pair{dir, "", ""};
    pair.one = generate_pair(random, pair.two, style);
    // Carriage returns after the last line feed, which patch takes for a
    // line of their own.
    if (random() % 6 == 0) pair.one += std::string(1 + random() % 2, '\r');
    pair.write();
    for (const auto& format : formats) {
      const std::string where = std::string("round ") + std::to_string(round) + ", '" + format.options + "'\n";
      // git apply is held to what it accepts of GNU diff's output for the
      // same files (it refuses the report on files with NULs, for one).
      const bool git_takes_gnu = format.by_git && pair.differ("diff", format.options) == 1 &&
                                 pair.git_apply(format.zero_context, true).empty();
      // The generator's files may hold NULs: -a has them compared as text.
      const int status = pair.differ(mivra_diff({"-a"}), format.options);
      ASSERT_LE(status, 1) << where;
      if (status == 0) {
        ASSERT_EQ(comparable_text(pair.one), comparable_text(pair.two)) << where;
        continue;
      }
      ASSERT_EQ(pair.patch(!format.unified), "") << where << read_all(dir.path() + "/out.diff");
      ASSERT_EQ(comparable_text(read_all(dir.path() + "/result")), comparable_text(pair.two))
          << where << read_all(dir.path() + "/out.diff");
      ++patched;
      if (!git_takes_gnu) continue;
      ASSERT_EQ(pair.git_apply(format.zero_context, false), "") << where << read_all(dir.path() + "/out.diff");
      ASSERT_EQ(comparable_text(read_all(dir.path() + "/result")), comparable_text(pair.two))
          << where << read_all(dir.path() + "/out.diff");
      ++git_applied;
    }
  }
  // The generator must give differences most of the time, and git apply
  // must take most of them.
  EXPECT_GT(patched, 250);
  EXPECT_GT(git_applied, 80);
}

}  // namespace
