// The engine's messages as mivra-diff writes them: one line each, in the
// comparer's words, with the names it shows for the engine's paths.
#include <gtest/gtest.h>

#include <string>

#include "cli/EngineMessageFilter.h"

namespace {

TEST(EngineMessages, BecomeTheComparersLines) {
  EngineMessageFilter filter;
  ASSERT_NE(filter.stream(), nullptr);
  filter.set_names({{"/dev/fd/5", "one"}, {"/dev/fd/6", "dir/two: odd"}});
  const struct {
    const char* engine;
    const char* ours;
  } cases[] = {
      {"\nError: Out of Memory", "mivra-diff: memory exhausted\n"},
      {"\nError: can't read /dev/fd/5: Input/output error", "mivra-diff: one: Input/output error\n"},
      {"\nError: can't read /dev/fd/6: Is a directory", "mivra-diff: dir/two: odd: Is a directory\n"},
      {"\nError: can't open /dev/fd/6", "mivra-diff: dir/two: odd: cannot open\n"},
      // A path the comparer did not hand out keeps its own name.
      {"\nError: can't open /elsewhere", "mivra-diff: /elsewhere: cannot open\n"},
      {"\n", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(filter.translate(c.engine), c.ours) << c.engine;
}

}  // namespace
