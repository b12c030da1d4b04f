// Files that cannot be compared: each message names the file and the
// reason as GNU diff does, ends with a line feed, and the status is 2.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/cli/CommandRunner.h"
#include "tests/cli/GnuDiffRun.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using namespace mivra_test;

TEST(Failures, NameTheFileAndTheReasonAsGnuDiffDoes) {
  TempDir dir;
  ASSERT_EQ(run_command("cd " + quoted(dir.path()) +
                        " && printf 'A\\n' > present && mkdir folder && ln -s loop loop"
                        " && ln -s nowhere dangling && printf 'x\\n' > locked && chmod 0 locked")
                .status,
            0);
  struct Case {
    std::vector<std::string> args;
    std::string stdin_from;  // a file or folder in dir, or "" for /dev/null
  };
  std::vector<Case> cases = {
      {{"missing", "present"}, ""},
      {{"present", "missing"}, ""},
      {{"missing", "also missing"}, ""},
      {{"dangling", "present"}, ""},
      {{"loop", "present"}, ""},
      {{"present/inside", "present"}, ""},
      {{"folder", "present"}, ""},
      {{"-", "folder"}, ""},
      {{"-", "present"}, "folder"},
      {{"present", "-"}, "folder"},
      {{"/proc/self/mem", "/dev/null"}, ""},
      {{"present", "/proc/self/mem"}, ""},
      {{"-q", "/proc/self/mem", "present"}, ""},
      {{"-u", "--label", "x", "missing", "present"}, ""},
  };
  // Root reads a file whatever its mode.
  if (geteuid() != 0) cases.push_back({{"locked", "present"}, ""});
  for (const Case& c : cases) {
    const std::string from = c.stdin_from.empty() ? std::string(" < /dev/null") : " < " + quoted(c.stdin_from);
    const SideBySide r = run_side_by_side(dir.path(), c.args, "", from);
    EXPECT_EQ(r.ours.err, r.gnu.err) << joined_args(c.args);
    EXPECT_EQ(r.ours.out, "") << joined_args(c.args);
    EXPECT_EQ(r.ours.status, 2) << joined_args(c.args);
    EXPECT_EQ(r.gnu.status, 2) << joined_args(c.args);
  }
}

// Where GNU diff has no such limit or words: the stream limit, memory that
// runs out, and "-" with standard input closed.
TEST(Failures, LimitsAndMemorySayWhatTheyAre) {
  TempDir dir;
  const std::string good = dir.write("good", "A\n");
  // A file of 256 MiB that takes no room on disk: more than the address
  // space the test leaves for the engine to read it into.
  const std::string holes = dir.path() + "/holes";
  ASSERT_EQ(run_command("truncate -s 256M " + quoted(holes)).status, 0);
  struct {
    std::string script;
    std::string err;
  } cases[] = {
      {"exec " + mivra_diff({"-a", "/dev/zero", "/dev/null"}), "mivra-diff: /dev/zero: a stream over the 1 GiB limit\n"},
      {"yes | " + mivra_diff({good, "-"}), "mivra-diff: -: a stream over the 1 GiB limit\n"},
      {mivra_diff({good, "-"}) + " <&-", "mivra-diff: -: Bad file descriptor\n"},
#ifndef MIVRA_UNDER_ASAN  // which reserves more address space than the limit allows
      {"ulimit -v 131072; " + mivra_diff({"-a", holes, good}), "mivra-diff: memory exhausted\n"},
#endif
  };
  for (const auto& c : cases) {
    const CommandResult r = run_command(c.script);
    EXPECT_EQ(r.status, 2) << c.script;
    EXPECT_EQ(r.out, "") << c.script;
    EXPECT_EQ(r.err, c.err) << c.script;
#ifndef MIVRA_UNDER_ASAN  // whose shadow and quarantine add to the peak
    EXPECT_LT(r.peak_kib, 256 * 1024) << c.script;
#endif
  }
}

}  // namespace
