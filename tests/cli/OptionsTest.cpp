// mivra-diff's options: the brief and identical reports, the option errors,
// and the help and the manual page, which must name every option.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "tests/cli/CommandRunner.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using namespace mivra_test;

// Status 0 means the engine found no difference, 1 that it found one. A brief or identical report
// replaces the normal one only in the case it covers, so -s on differing files still prints the
// hunk.
TEST(Options, BriefAndIdenticalReports) {
  TempDir dir;
  dir.write("one", lines({"A", "B"}));
  dir.write("same", lines({"a", "", "B"}));  // the same to the engine
  dir.write("two", lines({"A", "C"}));
  // Running inside the folder lets the reports name the files as "one" and "two", without the
  // temporary path that changes from run to run.
  const std::string in_dir = "cd " + quoted(dir.path()) + " && ";
  struct {
    std::string script;
    std::string out;
    int status;
  } cases[] = {
      {mivra_diff({"-q", "one", "two"}), "Files one and two differ\n", 1},
      {mivra_diff({"--brief", "one", "two"}), "Files one and two differ\n", 1},
      {mivra_diff({"-q", "one", "same"}), "", 0},
      {mivra_diff({"-s", "one", "same"}), "Files one and same are identical\n", 0},
      {mivra_diff({"--report-identical-files", "one", "one"}), "Files one and one are identical\n", 0},
      {mivra_diff({"-s", "one", "two"}), "2c2\n< B\n---\n> C\n", 1},
      {mivra_diff({"-qs", "one", "same"}), "Files one and same are identical\n", 0},
      {mivra_diff({"-qs", "one", "two"}), "Files one and two differ\n", 1},
      {mivra_diff({"-u", "-s", "one", "same"}), "Files one and same are identical\n", 0},
      {mivra_diff({"-q", "-u", "one", "two"}), "Files one and two differ\n", 1},
      {mivra_diff({"--records", "-s", "one", "same"}), "Files one and same are identical\n", 0},
      {mivra_diff({"one", "two", "-q"}), "Files one and two differ\n", 1},
      {"printf 'A\\nC\\n' | " + mivra_diff({"-q", "-", "one"}), "Files - and one differ\n", 1},
      {"printf 'A\\n' | " + mivra_diff({"-s", "-", "-"}), "Files - and - are identical\n", 0},
      // After "--" everything is a file.
      {mivra_diff({"--", "one", "two"}), "2c2\n< B\n---\n> C\n", 1},
  };
  for (const auto& c : cases) {
    CommandResult r = run_command(in_dir + c.script);
    EXPECT_EQ(r.out, c.out) << c.script;
    EXPECT_EQ(r.status, c.status) << c.script;
    EXPECT_EQ(r.err, "") << c.script;
  }
}

// A mistake in the options must stop the run before it compares anything: status 2, nothing on
// standard output, and the message with its hint on standard error.
TEST(Options, MistakesAreNamedWithStatus2) {
  TempDir dir;
  const std::string one = dir.write("one", "A\n");
  struct {
    std::vector<std::string> args;
    std::string what;
  } cases[] = {
      {{"-U"}, "option requires an argument -- 'U'"},
      {{"-U", "x", one, one}, "invalid context length 'x'"},
      {{"-U", "-1", one, one}, "invalid context length '-1'"},
      {{"--unified=3x", one, one}, "invalid context length '3x'"},
      {{"-u", "--records", one, one}, "conflicting output style options"},
      {{"-z", one, one}, "invalid option -- 'z'"},
      {{"-qz", one, one}, "invalid option -- 'z'"},
      {{"--brief=yes", one, one}, "option '--brief' doesn't allow an argument"},
      {{"--bogus", one, one}, "unrecognized option '--bogus'"},
      {{"-u", one}, "missing operand after '" + one + "'"},
      {{"-q"}, "missing operand"},
  };
  for (const auto& c : cases) {
    // An initializer_list can't be made from a vector at run time, so the program is quoted with
    // no arguments and the case's own are appended, quoted in the same way.
    std::string script = mivra_diff({});
    for (const std::string& arg : c.args) script += " " + quoted(arg);
    CommandResult r = run_command(script);
    EXPECT_EQ(r.status, 2) << script;
    EXPECT_EQ(r.out, "") << script;
    EXPECT_EQ(r.err, "mivra-diff: " + c.what + "\nTry 'mivra-diff --help' for more information.\n") << script;
  }
}

TEST(Options, ContextLengthsAreTakenAsGnuDiffTakesThem) {
  TempDir dir;
  std::vector<std::string> body;
  for (int i = 1; i <= 20; ++i) body.push_back("line " + std::to_string(i));
  const std::string one = dir.write("one", lines(body));
  body[9] = "changed";
  const std::string two = dir.write("two", lines(body));
  // The hunk's header tells the context: 10 - c lines on, 2 c + 1 long.
  struct {
    std::vector<std::string> args;
    std::string header;
  } cases[] = {
      {{"-u"}, "@@ -7,7 +7,7 @@"},           {{"-U", "0"}, "@@ -10 +10 @@"},
      {{"-U1"}, "@@ -9,3 +9,3 @@"},          {{"--unified=2"}, "@@ -8,5 +8,5 @@"},
      {{"--unified"}, "@@ -7,7 +7,7 @@"},    {{"-U", "+2"}, "@@ -8,5 +8,5 @@"},
      {{"-U1", "-u"}, "@@ -7,7 +7,7 @@"},    {{"-U5", "-U1"}, "@@ -5,11 +5,11 @@"},
      {{"-U", "99999999999999999999999"}, "@@ -1,20 +1,20 @@"},
  };
  for (const auto& c : cases) {
    // The files come before the options here, so these cases also need options to be accepted
    // after operands.
    std::string script = mivra_diff({one, two});
    for (const std::string& arg : c.args) script += " " + quoted(arg);
    CommandResult r = run_command(script);
    EXPECT_EQ(r.status, 1) << script << r.err;
    // The file header lines come first, so the hunk header follows a line feed, which at + 1
    // skips. Only as many characters as expected are compared; without a hunk the whole output is,
    // so that a failure shows it.
    const std::size_t at = r.out.find("\n@@");
    EXPECT_EQ(at == std::string::npos ? r.out : r.out.substr(at + 1, c.header.size()), c.header) << script;
  }
}

// The options a text names: words that begin with one or two dashes and a
// letter, without what follows an '=' or a '['.
std::set<std::string> options_named(const std::string& text) {
  std::set<std::string> found;
  // The first group demands the start of the text, white space, a comma or a parenthesis before
  // the dash, so the "-diff" in "mivra-diff" is not taken for an option. The second stops at the
  // first character that is neither a letter nor a dash: "--unified[=NUM]" yields "--unified".
  const std::regex option("(^|[\\s,(])(--?[A-Za-z][A-Za-z-]*)");
  // Submatch 2 leaves out the separator, and the set folds repeated mentions into one.
  for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it) found.insert((*it)[2]);
  return found;
}

// Comparing sets for equality works both ways: an option the text leaves out fails the test, and
// so does one it names that the program's list of spellings lacks.
TEST(Options, TheHelpAndTheManualNameEveryOption) {
  const std::vector<std::string> spellings = option_spellings();
  const std::set<std::string> all(spellings.begin(), spellings.end());
  CommandResult help = run_command(mivra_diff({"--help"}));
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out, kUsageText);
  EXPECT_EQ(options_named(help.out), all);
  // Wide enough that no option is broken across lines.
  CommandResult manual = run_command("MANWIDTH=200 LC_ALL=C man -l " + quoted(MIVRA_MANUAL_PAGE));
  EXPECT_EQ(manual.status, 0) << manual.err;
  EXPECT_EQ(manual.err, "");
  EXPECT_NE(manual.out.find("mivra-diff - compare two files line by line"), std::string::npos) << manual.out;
  // The pattern knows only the ASCII hyphen, which is why man runs under the C locale above.
  EXPECT_EQ(options_named(manual.out), all) << manual.out;
}

}  // namespace
