// Directories and trees: DIR FILE, two directories, -r and -N, and what
// cannot be read in them, against GNU diff 3.8's words and statuses.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/cli/CommandRunner.h"
#include "tests/cli/GnuDiffRun.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using namespace mivra_test;

// Two trees a and b with one of each thing a comparison of trees meets.
// The changed files' lines are such that the engine's hunks are GNU
// diff's: distinct lines, with context after each change.
const char kTrees[] = R"(
mkdir -p a/sub/deep b/sub/deep a/only-a-dir/inner b/only-b-dir a/empty-dir b/empty-dir a/mixed b/common-dir a/common-dir
printf 'one\ntwo\nthree\nfour\nfive\n' > a/changed
printf 'one\n2\nthree\nfour\nfive\n' > b/changed
printf 'same\n' > a/same; cp a/same b/same
printf 'deep 1\ndeep 2\ndeep 3\ndeep 4\ndeep 5\ndeep 6\n' > a/sub/deep/file
printf 'deep 1\ndeep 3\ndeep 4\ndeep 5\ndeep 6\n' > b/sub/deep/file
printf 'inner\nlines\n' > a/only-a-dir/inner/file
printf 'new\nfile\n' > b/only-b-file
printf 'x\0y' > a/binary; printf 'x\0z' > b/binary
printf 'file\n' > b/mixed
: > a/empty-vs-dir; mkdir b/empty-vs-dir
printf 'spaced\n' > 'a/with space'; printf 'spaced out\n' > 'b/with space'
mkfifo a/fifo; printf 'x\n' > b/fifo
printf 'c\n' > a/common-dir/f; printf 'c\n' > b/common-dir/f
)";

// Links that cannot be followed, in trees of their own.
const char kBrokenTrees[] = R"(
mkdir -p p q
ln -s loop p/loop; ln -s loop q/loop
printf 'x\n' > p/dangling; ln -s nowhere q/dangling
printf 'p\n' > p/fine; printf 'q\n' > q/fine
ln -s loop p/only-loop
mkdir -p s/self t/self; ln -s .. s/self/up; ln -s .. t/self/up
)";

TEST(Trees, AsGnuDiffComparesThem) {
  TempDir dir;
  ASSERT_EQ(run_command("cd " + quoted(dir.path()) + " && " + kTrees).status, 0);
  ASSERT_EQ(run_command("cd " + quoted(dir.path()) + " && " + kBrokenTrees).status, 0);
  const std::vector<std::vector<std::string>> cases = {
      {"a", "b"},
      {"-r", "a", "b"},
      {"-rq", "a", "b"},
      {"-rs", "a", "b"},
      {"-ru", "a", "b"},
      {"-ruN", "a", "b"},
      {"-N", "a", "b"},
      {"-r", "--new-file", "-U", "1", "b", "a"},
      {"--recursive", "a/", "b/"},
      {"-r", "./a", "b"},
      {"-r", "a/sub", "b/sub"},
      {"a", "a"},
      // DIR FILE compares DIR/FILE with FILE, either way round.
      {"a", "b/changed"},
      {"b/changed", "a"},
      {"-u", "a/sub/deep", "b/sub/deep/file"},
      {"a", "b/only-b-file"},
      {"-", "a"},
      {"a", "-"},
      {"a/same", "b/missing"},
      {"-N", "a/same", "b/missing"},
      {"-N", "b/missing", "a/missing"},
      // With -N an absent directory is an empty one.
      {"-N", "a", "missing"},
      {"-rN", "missing", "a"},
      // Links that lead nowhere: named, and the rest goes on.
      {"p", "q"},
      {"-r", "p", "q"},
      {"-rN", "p", "q"},
      {"p/loop", "q/fine"},
      {"-r", "s", "t"},
  };
  for (const auto& args : cases) {
    const SideBySide r = run_side_by_side(dir.path(), args, "", " < a/same");
    EXPECT_TRUE(same_as_gnu(r)) << joined_args(args);
  }
}

TEST(Trees, UnreadableDirectoriesAreNamedAndTheRestGoesOn) {
  TempDir dir;
  const std::string in_dir = "cd " + quoted(dir.path()) + " && ";
  // Root reads every directory: as root both programs run as nobody, this
  // one from a copy that nobody can reach.
  std::string as_user, program = MIVRA_DIFF_PATH;
  if (geteuid() == 0) {
    as_user = "setpriv --reuid=65534 --regid=65534 --clear-groups -- ";
    program = dir.path() + "/mivra-diff";
    ASSERT_EQ(run_command("cp " + quoted(MIVRA_DIFF_PATH) + " " + mivra_test::quoted(program) + " && chmod 755 " +
                          quoted(dir.path()))
                  .status,
              0);
    if (run_command(as_user + "true").status != 0) GTEST_SKIP() << "setpriv cannot change to nobody here";
  }
  ASSERT_EQ(run_command(in_dir + "mkdir -p a/locked b/locked && printf 'x\\n' > a/f && printf 'y\\n' > b/f"
                                 " && chmod 0 a/locked")
                .status,
            0);
  SideBySide r;
  r.ours = run_command(in_dir + as_user + mivra_test::quoted(program) + " -r a b");
  r.gnu = run_command(in_dir + as_user + "diff -r a b");
  r.gnu.err = in_our_words(r.gnu.err);
  run_command("chmod 755 " + quoted(dir.path() + "/a/locked"));
  EXPECT_NE(r.ours.err.find("a/locked: Permission denied"), std::string::npos) << r.ours.err;
  EXPECT_NE(r.ours.out.find("diff -r a/f b/f\n"), std::string::npos) << r.ours.out;
  EXPECT_TRUE(same_as_gnu(r));
  EXPECT_EQ(r.ours.status, 2);
}

}  // namespace
