// mivra-diff run as a program: its output, its streams and exit statuses.
#include <gtest/gtest.h>

#include <string>

#include "tests/cli/CommandRunner.h"
#include "tests/cli/GnuDiffRun.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using namespace mivra_test;

struct OutputCase {
  const char* name;
  std::string file1;
  std::string file2;
  std::string output;
};

// A line of 254 characters just fills one record of the engine, so one more character starts a
// second record. This must be defined before kOutputCases, which uses it during its own
// initialization.
const std::string kLong(254, 'x');
// Text for one whole record; pieces of different letters let a case choose which records of a long
// line match.
std::string piece(char c) { return std::string(254, c); }

const OutputCase kOutputCases[] = {
    {"insertion", lines({"A", "B", "C", "D"}), lines({"A", "X", "B", "C", "D"}), "1a2\n> X\n"},
    {"deletion", lines({"A", "X", "B", "C", "D"}), lines({"A", "B", "C", "D"}), "2d1\n< X\n"},
    {"change", lines({"A", "X1", "X2", "C", "D", "E"}), lines({"A", "Y", "C", "D", "E"}),
     "2,3c2\n< X1\n< X2\n---\n> Y\n"},
    {"insertion_before_first_line", lines({"X", "A", "B", "C"}), lines({"A", "B", "C", "X", "A", "B", "C"}),
     "0a1,3\n> A\n> B\n> C\n"},
    {"file1_empty", "", lines({"A", "B"}), "0a1,2\n> A\n> B\n"},
    {"file2_empty", lines({"A", "B"}), "", "1,2d0\n< A\n< B\n"},
    {"no_newline_at_end", "A\nB", lines({"A", "B"}), "2c2\n< B\n\\ No newline at end of file\n---\n> B\n"},
    {"carriage_returns_kept", "A\r\nX\r\nB\r\nC\r\nD\r\n", lines({"A", "B", "C", "D"}), "2d1\n< X\r\n"},
    {"blank_line_in_block", lines({"A"}), lines({"A", "", "B"}), "1a2,3\n> \n> B\n"},
    {"blank_line_before_block_stays_out", lines({"A", "", "B"}), lines({"A"}), "3d1\n< B\n"},
    // Positions jump at a form feed; the hunk still names lines.
    {"after_form_feed", lines({"A", "\fB", "X", "C", "D", "E"}), lines({"A", "\fB", "C", "D", "E"}),
     "3d2\n< X\n"},
    // A difference in the second record of a long line covers the whole line.
    {"long_line_whole", lines({"A", kLong + "P", "B", "C", "D"}), lines({"A", kLong + "Q", "B", "C", "D"}),
     "2c2\n< " + kLong + "P\n---\n> " + kLong + "Q\n"},
    // Two records within one long line come to share it: one hunk.
    {"records_in_one_line_merge",
     lines({"A", piece('X') + piece('B') + piece('C') + piece('D') + piece('Y'), "E", "F", "G"}),
     lines({"A", piece('Z') + piece('B') + piece('C') + piece('D') + piece('W'), "E", "F", "G"}),
     "2c2\n< " + piece('X') + piece('B') + piece('C') + piece('D') + piece('Y') + "\n---\n> " + piece('Z') +
         piece('B') + piece('C') + piece('D') + piece('W') + "\n"},
    {"data_after_ctrl_z_left_out", "A\nB\n\x1a" "C\n", lines({"A", "X"}), "2c2\n< B\n---\n> X\n"},
    {"ctrl_z_mid_line", "A\nB\x1a" "C\n", lines({"A", "X"}),
     "2c2\n< B\n\\ No newline at end of file\n---\n> X\n"},
    {"blank_lines_and_case_ignored", lines({"a", "", "b"}), lines({"A", "B", " "}), ""},
    // The line feed of a line of 254 characters is a blank record of its
    // own, which the hunk need not take in, nor the line with it.
    {"deleted_after_line_of_254", lines({"A", kLong, "B"}), lines({"A", kLong}), "3d2\n< B\n"},
    {"added_after_line_of_254", lines({"A", kLong}), lines({"A", kLong, "B"}), "2a3\n> B\n"},
    {"deleted_after_line_of_508", lines({"A", kLong + kLong, "B"}), lines({"A", kLong + kLong}), "3d2\n< B\n"},
    // Carriage returns after the last line feed are a line for patch: an
    // unterminated line put before them would gain a line feed.
    {"carriage_returns_after_last_line_feed", "\r", "A",
     "1c1\n< \r\n\\ No newline at end of file\n---\n> A\n\\ No newline at end of file\n"},
    {"carriage_returns_after_line", "X\n\r\r", "X\nA",
     "2c2\n< \r\r\n\\ No newline at end of file\n---\n> A\n\\ No newline at end of file\n"},
};

class Output : public ::testing::TestWithParam<OutputCase> {};

TEST_P(Output, IsNormalDiffFormat) {
  const OutputCase& c = GetParam();
  TempDir dir;
  CommandResult r = run_command(mivra_diff({dir.write("one", c.file1), dir.write("two", c.file2)}));
  EXPECT_EQ(r.out, c.output);
  EXPECT_EQ(r.err, "");
  // As with diff, status 1 means that differences were found and 0 that there were none.
  EXPECT_EQ(r.status, c.output.empty() ? 0 : 1);
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Output, ::testing::ValuesIn(kOutputCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Records, AreTheEnginesUnchanged) {
  TempDir dir;
  const std::string one = dir.write("one", lines({"A", "\fB", "X", "C", "D", "E", "F", "G", "H"}));
  const std::string two = dir.write("two", lines({"A", "\fB", "C", "D", "Q", "F", "G", "H"}));
  CommandResult r = run_command(mivra_diff({"--records", one, two}));
  // Each row gives the records just before and just after a difference, in the first file and then
  // in the second. X is record 68 of the first file, between 67 and 69, with nothing between 67
  // and 68 of the second. E is record 71 and Q is record 70, which gives 70 72 69 71. These
  // positions follow the jump at the form feed and aren't line numbers.
  EXPECT_EQ(r.out, "67 69 67 68\n70 72 69 71\n");
  EXPECT_EQ(r.status, 1);
  CommandResult same = run_command(mivra_diff({"--records", one, one}));
  EXPECT_EQ(same.out, "");
  EXPECT_EQ(same.status, 0);
}

// Mistaken operands, failing inputs, a failing output: a message on
// standard error, nothing on standard output, status 2.
TEST(Streams, TroubleGoesToStandardErrorWithStatus2) {
  TempDir dir;
  const std::string present = dir.write("present", "A\n");
  const std::string other = dir.write("other", "B\n");
  const std::string full = "mivra-diff: standard output: No space left on device\n";
  struct {
    std::string script;
    std::string err;
  } cases[] = {
      {mivra_diff({present}), "mivra-diff: missing operand after '" + present +
                                  "'\nTry 'mivra-diff --help' for more information.\n"},
      {mivra_diff({present, present, present}),
       "mivra-diff: extra operand '" + present + "'\nTry 'mivra-diff --help' for more information.\n"},
      {mivra_diff({"--bogus", present, present}),
       "mivra-diff: unrecognized option '--bogus'\nTry 'mivra-diff --help' for more information.\n"},
      // With standard input closed, "-" must not name the first file, nor
      // may /dev/stdin lead to one.
      {mivra_diff({present, "-"}) + " <&-", "mivra-diff: -: Bad file descriptor\n"},
      {mivra_diff({"/dev/stdin", present}) + " <&-", "mivra-diff: /dev/stdin/present: No such file or directory\n"},
      {mivra_diff({"--help"}) + " > /dev/full", full},
      {mivra_diff({"--version"}) + " > /dev/full", full},
      {mivra_diff({present, other}) + " > /dev/full", full},
  };
  for (const auto& c : cases) {
    CommandResult r = run_command(c.script);
    EXPECT_EQ(r.status, 2) << c.script;
    EXPECT_EQ(r.out, "") << c.script;
    EXPECT_EQ(r.err, c.err) << c.script;
  }
}

TEST(Streams, HelpAndVersion) {
  CommandResult help = run_command(mivra_diff({"--help"}));
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: mivra-diff [OPTION]... FILE1 FILE2"), std::string::npos);
  CommandResult version = run_command(mivra_diff({"--version"}));
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "mivra-diff (Mivra) 1.0\n");
}

TEST(Inputs, DevNullPipesAndProcessSubstitution) {
  TempDir dir;
  const std::string file = dir.write("f", lines({"A", "B", "C", "D"}));
  // The <( ) operands are added as raw shell text and need a shell with process substitution, such
  // as bash. Pipes can't be rewound: if "-" given twice were read twice, the first reading would
  // take the whole text and the second find nothing, with the hunk 1,2d0 instead of no output.
  struct {
    std::string script;
    std::string out;
  } cases[] = {
      {mivra_diff({"/dev/null", file}), "0a1,4\n> A\n> B\n> C\n> D\n"},
      {mivra_diff({file, "/dev/null"}), "1,4d0\n< A\n< B\n< C\n< D\n"},
      {"printf 'A\\nX\\nB\\nC\\nD\\n' | " + mivra_diff({file, "-"}), "1a2\n> X\n"},
      {mivra_diff({file}) + " <(printf 'A\\nB\\nC\\nD\\nE\\n')", "4a5\n> E\n"},
      {mivra_diff({}) + " <(printf 'A\\nB\\nC\\nD\\n') " + quoted(file), ""},
      // Standard input twice is one stream, the same on both sides.
      {"printf 'A\\nB\\n' | " + mivra_diff({"-", "-"}), ""},
      {"printf 'A\\nB\\n' | " + mivra_diff({"/dev/stdin", "-"}), ""},
  };
  for (const auto& c : cases) {
    CommandResult r = run_command(c.script);
    EXPECT_EQ(r.out, c.out) << c.script;
    EXPECT_EQ(r.status, c.out.empty() ? 0 : 1) << c.script;
    EXPECT_EQ(r.err, "") << c.script;
  }
}

// Standard input is compared from where it stands, as GNU diff compares it:
// here after its first line, which the shell has read.
TEST(Inputs, StandardInputFromWhereItStands) {
  TempDir dir;
  dir.write("one", lines({"skipped", "A", "B", "C", "D", "E", "F", "G"}));
  dir.write("two", lines({"A", "B", "X", "D", "E", "F", "G"}));
  dir.write("binary", std::string("skipped\nA\0B\n", 12));
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"-", "two"}, {"-u", "-L", "two", "-L", "one", "two", "-"}, {"-q", "-", "binary"}}) {
    const std::string source = args.back() == "binary" ? "binary" : "one";
    const SideBySide r = run_side_by_side(dir.path(), args, "{ read -r first; ", "; } < " + source);
    EXPECT_TRUE(same_as_gnu(r)) << joined_args(args);
    EXPECT_EQ(r.ours.status, 1) << joined_args(args);
  }
}

TEST(Inputs, FortyThousandLines) {
  TempDir dir;
  std::string one, two;
  for (int i = 1; i <= 40000; ++i) {
    one += "line " + std::to_string(i) + "\n";
    two += (i == 39000 ? std::string("changed") : "line " + std::to_string(i)) + "\n";
  }
  CommandResult r = run_command(mivra_diff({dir.write("one", one), dir.write("two", two)}));
  // 39000 is above 32767, the largest signed 16-bit number, so a line count kept in such a type
  // would show here.
  EXPECT_EQ(r.out, "39000c39000\n< line 39000\n---\n> changed\n");
  EXPECT_EQ(r.status, 1);
}

}  // namespace
