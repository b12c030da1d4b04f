#include "tests/cli/GnuDiffRun.h"

#include <regex>

namespace mivra_test {

namespace {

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
  both.gnu.err = std::regex_replace(both.gnu.err, std::regex("(^|\n)diff: Try 'diff --help'"),
                                    "$1Try 'mivra-diff --help'");
  both.gnu.err = std::regex_replace(both.gnu.err, std::regex("(^|\n)diff: "), "$1mivra-diff: ");
  return both;
}

std::string joined_args(const std::vector<std::string>& args) {
  std::string all;
  for (const std::string& arg : args) all += (all.empty() ? "" : " ") + quoted(arg);
  return all;
}

}  // namespace mivra_test
