// Binary files: a NUL in the first block of either file makes them binary,
// as in GNU diff, and they are compared byte for byte; -a and --records
// keep the engine's rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/CommandRunner.h"
#include "tests/cli/GnuDiffRun.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using namespace mivra_test;

// The bytes of a string literal, NULs and all, without its terminator.
template <std::size_t N>
std::string bytes(const char (&literal)[N]) {
  return std::string(literal, N - 1);
}

// The files every case below may name, in one folder.
void write_files(const TempDir& dir) {
  dir.write("nul-y", bytes("x\0y\n"));
  dir.write("nul-z", bytes("x\0z\n"));
  dir.write("nul-y-again", bytes("x\0y\n"));
  dir.write("nul-longer", bytes("x\0y\nmore\n"));
  dir.write("text", lines({"x", "y"}));
  // Alike up to a 0x1A, which ends the engine's data but not the bytes.
  dir.write("image-1", bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR-1"));
  dir.write("image-2", bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR-2"));
  // A NUL at offset 4096, just past the first block, is not looked at:
  // text. One at 4095 is.
  const std::string tail = lines({"end", "end 2", "end 3"});
  dir.write("late-nul", std::string(4094, 'a') + "\n" + bytes("b\0\n") + tail);
  dir.write("late-one", std::string(4094, 'a') + "\n" + "c\n" + tail);
  dir.write("early-nul", std::string(4093, 'a') + "\n" + bytes("b\0\n") + tail);
}

// As GNU diff 3.8 says and exits, word for word.
TEST(Binary, AsGnuDiffTellsThem) {
  TempDir dir;
  write_files(dir);
  const std::vector<std::vector<std::string>> cases = {
      {"nul-y", "nul-z"},
      {"-q", "nul-y", "nul-z"},
      {"-u", "nul-y", "nul-z"},
      {"nul-y", "nul-y-again"},
      {"-s", "nul-y", "nul-y-again"},
      {"-u", "nul-y", "nul-y-again"},
      {"nul-y", "nul-longer"},
      {"nul-y", "text"},
      {"text", "nul-y"},
      {"-s", "nul-y", "text"},
      {"image-1", "image-2"},
      {"late-nul", "late-one"},
      {"early-nul", "late-one"},
      {"-L", "one", "-L", "two", "nul-y", "nul-z"},
      {"-q", "-L", "one", "nul-y", "nul-z"},
      {"-", "nul-z"},
      {"nul-z", "-"},
      {"/dev/null", "nul-y"},
  };
  for (const auto& args : cases) {
    // Standard input is the first file through a pipe.
    const SideBySide r = run_side_by_side(dir.path(), args, "cat nul-y | ");
    EXPECT_TRUE(same_as_gnu(r)) << joined_args(args);
  }
}

// -a and --records compare binary files as text, by the engine's rules,
// which pass over what follows a NUL in a line.
TEST(Binary, TextAndRecordsKeepTheEnginesRules) {
  TempDir dir;
  write_files(dir);
  dir.write("a-first", bytes("A\0x\nB\nC\nD\n"));
  dir.write("c-first", bytes("C\0x\nB\nC\nD\n"));
  struct {
    std::vector<std::string> args;
    std::string out;
    int status;
  } cases[] = {
      {{"-a", "nul-y", "nul-z"}, "", 0},
      {{"--text", "-s", "nul-y", "nul-z"}, "Files nul-y and nul-z are identical\n", 0},
      {{"-a", "a-first", "c-first"}, bytes("1c1\n< A\0x\n---\n> C\0x\n"), 1},
      {{"-a", "-q", "a-first", "c-first"}, "Files a-first and c-first differ\n", 1},
      {{"--records", "nul-y", "nul-z"}, "", 0},
      {{"--records", "a-first", "c-first"}, "0 2 0 2\n", 1},
      // The engine's data ends at the 0x1A.
      {{"-a", "image-1", "image-2"}, "", 0},
  };
  for (const auto& c : cases) {
    std::string script = "cd " + quoted(dir.path()) + " && " + mivra_diff({});
    for (const std::string& arg : c.args) script += " " + quoted(arg);
    const CommandResult r = run_command(script);
    EXPECT_EQ(r.out, c.out) << script;
    EXPECT_EQ(r.err, "") << script;
    EXPECT_EQ(r.status, c.status) << script;
  }
}

}  // namespace
