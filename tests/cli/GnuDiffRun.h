// mivra-diff and GNU diff run side by side on the same arguments.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/CommandRunner.h"

namespace mivra_test {

struct SideBySide {
  CommandResult ours;
  // GNU diff's, its messages in mivra-diff's words: "diff: " at the start
  // of a line read "mivra-diff: ", and its "diff: Try 'diff --help' ..."
  // line reads as ours.
  CommandResult gnu;
};

// Runs both programs with args in dir, under a fixed time zone and the C
// locale; before_each is put before each command line (a redirection's
// source, say "cat x | ").
SideBySide run_side_by_side(const std::string& dir, const std::vector<std::string>& args,
                            const std::string& before_each = "", const std::string& after_each = "");

// Whether both wrote the same to each stream and exited alike; when not,
// the failure shows both.
::testing::AssertionResult same_as_gnu(const SideBySide& both);

// GNU diff's messages in mivra-diff's words, as in SideBySide::gnu.
std::string in_our_words(const std::string& gnu_messages);

// The arguments as one string, for failure messages.
std::string joined_args(const std::vector<std::string>& args);

}  // namespace mivra_test
