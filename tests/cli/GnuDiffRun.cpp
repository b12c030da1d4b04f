/*
 * Builds one shell script for each program, alike but for the program they start, runs
 * mivra-diff's and then GNU diff's, and returns both results for same_as_gnu to compare. Only GNU
 * diff's standard error is reworded on the way; its standard output is compared as written.
 */
#include "tests/cli/GnuDiffRun.h"

#include <regex>

namespace mivra_test {

namespace {

// program goes in unquoted because it is already script text, such as what mivra_diff({}) returns;
// only args are quoted.
std::string command_line(const std::string& program, const std::vector<std::string>& args) {
  std::string script = program;
  for (const std::string& arg : args) script += " " + quoted(arg);
  return script;
}

}  // namespace

SideBySide run_side_by_side(const std::string& dir, const std::vector<std::string>& args,
                            const std::string& before_each, const std::string& after_each) {
  const std::string prefix = "cd " + quoted(dir) + " && export TZ=UTC0 LC_ALL=C && " + before_each;
  SideBySide both;
  both.ours = run_command(prefix + command_line(mivra_diff({}), args) + after_each);
  both.gnu = run_command(prefix + command_line("diff", args) + after_each);
  both.gnu.err = in_our_words(both.gnu.err);
  return both;
}

std::string in_our_words(const std::string& gnu_messages) {
  // The hint has to be reworded first: the second pattern would turn its start into "mivra-diff:
  // Try", which this one no longer matches. $1 puts back the line feed that the match took in.
  const std::string hint = std::regex_replace(gnu_messages, std::regex("(^|\n)diff: Try 'diff --help'"),
                                              "$1Try 'mivra-diff --help'");
  return std::regex_replace(hint, std::regex("(^|\n)diff: "), "$1mivra-diff: ");
}

::testing::AssertionResult same_as_gnu(const SideBySide& both) {
  const CommandResult& ours = both.ours;
  const CommandResult& gnu = both.gnu;
  if (ours.out == gnu.out && ours.err == gnu.err && ours.status == gnu.status) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "mivra-diff: status " << ours.status << "\n" << ours.out << "[stderr]\n"
                                       << ours.err << "GNU diff: status " << gnu.status << "\n" << gnu.out
                                       << "[stderr]\n" << gnu.err;
}

std::string joined_args(const std::vector<std::string>& args) {
  std::string all;
  for (const std::string& arg : args) all += (all.empty() ? "" : " ") + quoted(arg);
  return all;
}

}  // namespace mivra_test
