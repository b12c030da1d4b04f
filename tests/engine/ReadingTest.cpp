// How much of a file a run reads: a regular file up to its size when it was
// opened, a stream up to the run's limit, and nothing after a read error,
// which fails the run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

#include "engine/EngineMessages.h"
#include "engine/FileData.h"
#include "engine/LineMap.h"
#include "engine/RunOptions.h"
#include "engine/TDiff.h"
#include "engine/TextReader.h"
#include "tests/engine/CaughtRun.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using mivra_test::TempDir;

TEST(Reading, ARegularFileEndsAtItsSizeWhenOpened) {
  TempDir dir;
  struct {
    const char* name;
    std::string later;  // what the file holds once it is open
    std::string read;
  } cases[] = {
      {"grown", "A\nB\nC\nD\n", "A\nB\n"},
      {"shrunk", "A\n", "A\n"},
      {"same size", "X\nY\n", "X\nY\n"},
  };
  for (const auto& c : cases) {
    const std::string path = dir.write("f", "A\nB\n");
    TextReader reader;
    ASSERT_TRUE(reader.open(path.c_str(), TDiff::OpenMode::RegularFilesOnly));
    {
      // Rewritten in place, as a program appending to a log does, so the
      // open descriptor sees the change.
      std::ofstream now(path, std::ios::binary | std::ios::trunc);
      now << c.later;
    }
    EXPECT_EQ(reader.data()->view(), c.read) << c.name;
    EXPECT_EQ(reader.read_error(), 0) << c.name;
  }
}

TEST(Reading, RegularFilesWithoutASizeAreReadAsStreams) {
  TextReader reader;
  ASSERT_TRUE(reader.open("/proc/self/status", TDiff::OpenMode::RegularFilesOnly));
  EXPECT_EQ(reader.data()->view().substr(0, 5), "Name:");
}

// Loads what was written into a pipe, with the given limit.
std::string load_piped(const std::string& bytes, std::size_t limit) {
  int ends[2];
  if (pipe(ends) != 0) return "no pipe";
  // Small enough for the pipe's buffer: written whole before reading.
  if (write(ends[1], bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) return "short write";
  close(ends[1]);
  FileData data;
  int error = 0;
  try {
    error = data.load(ends[0], 0, false, limit);
  } catch (...) {
    close(ends[0]);
    throw;
  }
  close(ends[0]);
  return error ? "error" : std::string(data.view());
}

TEST(Reading, AStreamIsReadUpToItsLimit) {
  const std::string kilobyte(1024, 'k');
  EXPECT_EQ(load_piped(kilobyte, 1024), kilobyte);
  EXPECT_EQ(load_piped("", 1024), "");
  // Nothing after a 0x1A is read, so nothing of it counts.
  EXPECT_EQ(load_piped("A\n\x1a" + kilobyte + kilobyte, 1024), "A\n");
  // Past the limit, as when memory runs out: the run is ended.
  EXPECT_THROW(load_piped(kilobyte + "+", 1024), std::bad_alloc);
}

// A stream past the run's limit fails the run as running out of memory
// does, and the run lets go of all it took: the line maps are emptied and
// the next run compares as ever.
TEST(Reading, ABoundedRunFailsAsOutOfMemoryAndTheNextRunWorks) {
  TempDir dir;
  const std::string one = dir.write("one", "A\nB\nC\nD\nE\n"), two = dir.write("two", "A\nX\nC\nD\nE\n");
  LineMap map1, map2;
  map1.add(1, 0, false);
  RunOptions options;
  options.mode = TDiff::OpenMode::AnyReadable;
  options.stream_limit = 1 << 20;
  options.line_map[0] = &map1;
  options.line_map[1] = &map2;
  const mivra_test::CaughtRun bounded("/dev/zero", "/dev/null", options);
  EXPECT_EQ(bounded.messages, "\nError: Out of Memory");
  EXPECT_FALSE(bounded.diff->Succeeded());
  EXPECT_TRUE(bounded.diff->RanOutOfMemory());
  EXPECT_EQ(bounded.diff->First(), nullptr);
  EXPECT_EQ(map1.size(), 0u);
  EXPECT_EQ(map2.size(), 0u);

  const mivra_test::CaughtRun next(one, two, options);
  EXPECT_EQ(next.messages, "");
  EXPECT_TRUE(next.diff->Succeeded());
  EXPECT_FALSE(next.diff->RanOutOfMemory());
  EXPECT_EQ(mivra_test::records_string(*next.diff), "(1,3,1,3)");
  EXPECT_EQ(map1.size(), 5u);
}

// Reading /proc/self/mem from its start fails: nothing is mapped there.
TEST(Reading, AReadErrorFailsTheRunAndNamesTheFile) {
  TempDir dir;
  const std::string good = dir.write("good", "A\n");
  const std::string bad = "/proc/self/mem";
  const std::string message = "\nError: can't read " + bad + ": Input/output error";
  struct {
    std::string name1, name2;
    bool failed1, failed2;
    std::string messages;
  } cases[] = {
      {bad, good, true, false, message},
      {good, bad, false, true, message},
      {bad, bad, true, true, message + message},
      // A file that cannot be opened is reported as such; nothing is read.
      {dir.path() + "/gone", bad, false, false, "\nError: can't open " + dir.path() + "/gone"},
  };
  for (TDiff::OpenMode mode : {TDiff::OpenMode::RegularFilesOnly, TDiff::OpenMode::AnyReadable}) {
    for (const auto& c : cases) {
      const mivra_test::CaughtRun run(c.name1, c.name2, mode);
      const TDiff& diff = *run.diff;
      const std::string& messages = run.messages;
      EXPECT_FALSE(diff.Succeeded()) << c.messages;
      EXPECT_EQ(diff.First(), nullptr) << c.messages;
      EXPECT_EQ(diff.CouldNotRead(1), c.failed1) << c.messages;
      EXPECT_EQ(diff.CouldNotRead(2), c.failed2) << c.messages;
      EXPECT_EQ(messages, c.messages);
    }
  }
}

}  // namespace
