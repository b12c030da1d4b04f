// -L/--label and --color against GNU diff 3.8's output, byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/CommandRunner.h"
#include "tests/cli/GnuDiffRun.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using namespace mivra_test;

// Pairs whose hunks are the same for the engine and for GNU diff.
void write_files(const TempDir& dir) {
  dir.write("one", lines({"1", "2", "3", "4", "5", "6", "7", "8"}));
  dir.write("two", lines({"1", "X", "3", "4", "5", "6", "7", "8", "9"}));
  dir.write("open-one", "1\n2\n3\n4\nlast");
  dir.write("open-two", "1\nX\n3\n4\nend");
  run_command("cd " + quoted(dir.path()) + " && mkdir -p a b && cp one a/f && cp two b/f");
}

TEST(LabelsAndColour, AsGnuDiffWritesThem) {
  TempDir dir;
  write_files(dir);
  // With -r a "diff ..." line comes before the differences of a/f and b/f. Standard output is not
  // reworded, so mivra-diff must write that line exactly as GNU diff does.
  const std::vector<std::vector<std::string>> cases = {
      {"-u", "-L", "A", "-L", "B", "one", "two"},
      {"-u", "--label=A", "one", "two"},
      {"-U0", "--label", "a/one", "--label", "b/two", "one", "two"},
      {"-u", "-L", "with space", "-L", "tab\there", "one", "two"},
      {"-L", "A", "-L", "B", "one", "two"},
      {"-q", "-L", "A", "-L", "B", "one", "two"},
      {"-s", "-L", "A", "-L", "B", "one", "one"},
      {"-ru", "-L", "A", "-L", "B", "a", "b"},
      {"-r", "-L", "it's", "-L", "x y", "a", "b"},
      {"--color=always", "-u", "one", "two"},
      {"--color=always", "one", "two"},
      {"--color=always", "-u", "open-one", "open-two"},
      {"--color=always", "open-one", "open-two"},
      {"--color=always", "-ru", "a", "b"},
      {"--color=always", "-q", "one", "two"},
      {"--color=always", "-u", "-L", "A", "-L", "B", "one", "two"},
      {"--color=never", "-u", "one", "two"},
      // Not on a terminal: no colour.
      {"--color=auto", "one", "two"},
      {"--color", "-u", "one", "two"},
  };
  for (const auto& args : cases) {
    const SideBySide r = run_side_by_side(dir.path(), args);
    // No status is fixed here: -s on one and itself exits with 0, the other cases with 1.
    EXPECT_TRUE(same_as_gnu(r)) << joined_args(args);
  }
}

TEST(LabelsAndColour, AutoColoursOnATerminal) {
  TempDir dir;
  write_files(dir);
  // script gives the command a terminal of its own.
  const auto on_terminal = [&](const std::string& command) {
    // -e makes script exit with the command's own status, which the check for 1 below relies on.
    return run_command("cd " + quoted(dir.path()) + " && TZ=UTC0 script -qec " + quoted(command) + " /dev/null");
  };
  for (const char* options : {"--color=auto", "--color -u"}) {
    // options stays unquoted so that "--color -u" reaches the program as two arguments.
    const CommandResult ours = on_terminal(mivra_diff({}) + " " + options + " one two");
    const CommandResult gnu = on_terminal(std::string("diff ") + options + " one two");
    // Equal output alone would also pass if neither program coloured anything; looking for the red
    // of deleted lines rules that out.
    EXPECT_NE(ours.out.find("\033[31m"), std::string::npos) << options;
    EXPECT_EQ(ours.out, gnu.out) << options;
    EXPECT_EQ(ours.status, 1) << options;
  }
}

// Mistakes: the first line is GNU diff's; the second is mivra-diff's
// pointer to --help, as for every mistake in the options.
TEST(LabelsAndColour, MistakesAreNamedAsGnuDiffNamesThem) {
  TempDir dir;
  write_files(dir);
  // "al" is a mistake although "always" begins with it, and the last case ends before the label
  // that -L needs.
  const std::vector<std::vector<std::string>> cases = {
      {"-L", "A", "-L", "B", "-L", "C", "one", "two"},
      {"--color=bogus", "one", "two"},
      {"--color=al", "one", "two"},
      {"-L"},
  };
  for (const auto& args : cases) {
    const SideBySide r = run_side_by_side(dir.path(), args);
    EXPECT_EQ(r.ours.err.substr(0, r.ours.err.find('\n')), r.gnu.err.substr(0, r.gnu.err.find('\n')))
        << joined_args(args);
    EXPECT_NE(r.ours.err.find("\nTry 'mivra-diff --help' for more information.\n"), std::string::npos);
    EXPECT_EQ(r.ours.out, "");
    EXPECT_EQ(r.ours.status, 2) << joined_args(args);
    EXPECT_EQ(r.gnu.status, 2) << joined_args(args);
  }
}

}  // namespace
