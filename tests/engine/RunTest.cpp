// A whole comparison run: opening, failures, status texts, and what stays.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "engine/FileData.h"
#include "engine/RunOptions.h"
#include "engine/TDiff.h"
#include "tests/engine/CaughtRun.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/engine/RecordingStatus.h"

using mivra_test::CaughtRun;
using mivra_test::lines;
using mivra_test::records_string;
using mivra_test::status_texts;
using mivra_test::TempDir;

namespace {

using Texts = std::vector<std::string>;

TEST(Run, IdenticalFilesSucceedWithAnEmptyList) {
  TempDir dir;
  CaughtRun run(dir.write("a", lines({"A", "B"})), dir.write("b", lines({"A", "B"})));
  EXPECT_TRUE(run.diff->Succeeded());
  EXPECT_EQ(run.diff->First(), nullptr);
  EXPECT_FALSE(run.diff->CouldNotOpen(1));
  EXPECT_FALSE(run.diff->CouldNotOpen(2));
  EXPECT_EQ(run.messages, "");
  // A run that gets through ends by setting a single blank; the failing runs below never get past
  // the first text.
  EXPECT_EQ(status_texts(), (Texts{"Opening files...", "Comparing files...", " "}));
}

// Takes the open mode as its parameter, since a missing name and a folder must fail in both modes.
class FailingInputs : public ::testing::TestWithParam<TDiff::OpenMode> {};

TEST_P(FailingInputs, MissingFilesAreNamedInOrder) {
  TempDir dir;
  const std::string present = dir.write("present", "A\n");
  const std::string missing1 = dir.path() + "/missing-one";
  const std::string missing2 = dir.path() + "/missing-two";
  // A failure of the first file does not keep the second from being tried, so with both missing
  // the two messages follow each other in file order. A message starts with a line feed and ends
  // without one.
  struct {
    std::string name1, name2;
    bool failed1, failed2;
    std::string messages;
  } cases[] = {
      {missing1, present, true, false, "\nError: can't open " + missing1},
      {present, missing2, false, true, "\nError: can't open " + missing2},
      {missing1, missing2, true, true, "\nError: can't open " + missing1 + "\nError: can't open " + missing2},
      {dir.path(), present, true, false, "\nError: can't open " + dir.path()},
      {present, dir.path(), false, true, "\nError: can't open " + dir.path()},
  };
  for (const auto& c : cases) {
    CaughtRun run(c.name1, c.name2, GetParam());
    EXPECT_FALSE(run.diff->Succeeded()) << c.messages;
    EXPECT_EQ(run.diff->CouldNotOpen(1), c.failed1) << c.messages;
    EXPECT_EQ(run.diff->CouldNotOpen(2), c.failed2) << c.messages;
    EXPECT_EQ(run.diff->First(), nullptr);
    EXPECT_EQ(run.messages, c.messages);
    // The run stops before comparing. The loop makes five runs and the list must still hold one
    // text, so it covers the latest run alone.
    EXPECT_EQ(status_texts(), Texts{"Opening files..."});
  }
}

INSTANTIATE_TEST_SUITE_P(BothModes, FailingInputs,
                         ::testing::Values(TDiff::OpenMode::RegularFilesOnly, TDiff::OpenMode::AnyReadable),
                         [](const auto& info) {
                           // Names each instance after its mode instead of an index; Google Test
                           // accepts only letters, digits and underscores here.
                           return info.param == TDiff::OpenMode::RegularFilesOnly ? "RegularFilesOnly"
                                                                                  : "AnyReadable";
                         });

// The window's mode refuses a FIFO and a device without blocking: no writer
// ever opens this FIFO, so an open() on it would hang the test, which the
// alarm then ends.
TEST(Run, WindowModeRefusesFifoAndDeviceWithoutBlocking) {
  TempDir dir;
  const std::string fifo = dir.path() + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string present = dir.write("present", "A\n");
  // Nothing here handles SIGALRM, so after 20 seconds it ends the whole test program, not this
  // test alone.
  alarm(20);
  CaughtRun with_fifo(fifo, present);
  CaughtRun with_device(present, "/dev/null");
  // Cancels the alarm, which would otherwise strike during a later test.
  alarm(0);
  EXPECT_TRUE(with_fifo.diff->CouldNotOpen(1));
  EXPECT_EQ(with_fifo.messages, "\nError: can't open " + fifo);
  EXPECT_TRUE(with_device.diff->CouldNotOpen(2));
  EXPECT_FALSE(with_device.diff->Succeeded());
}

TEST(Run, AnyReadableModeReadsPipesAndDevices) {
  TempDir dir;
  const std::string fifo = dir.path() + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Opening a FIFO for writing waits until it is opened for reading, so the writer needs a thread
  // of its own. Its close gives the reader the end of file; without it the comparison would wait
  // for more.
  std::thread writer([&] {
    int fd = open(fifo.c_str(), O_WRONLY);
    const std::string text = lines({"A", "X", "B", "C", "D"});
    EXPECT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    close(fd);
  });
  CaughtRun run(fifo, dir.write("b", lines({"A", "B", "C", "D"})), TDiff::OpenMode::AnyReadable);
  // Destroying a thread that is still joinable ends the program, so the join comes before the
  // checks.
  writer.join();
  EXPECT_TRUE(run.diff->Succeeded());
  EXPECT_EQ(records_string(*run.diff), "(1,3,1,2)");

  CaughtRun empty(dir.write("c", lines({"A"})), "/dev/null", TDiff::OpenMode::AnyReadable);
  // With no matching line, before is 0 and after is one past the last line: 2 for one line, 1 for
  // an empty file.
  EXPECT_EQ(records_string(*empty.diff), "(0,2,0,1)");
}

TEST(Run, MessagesGoToStandardOutputByDefault) {
  TempDir dir;
  testing::internal::CaptureStdout();
  TDiff diff((dir.path() + "/nothing").c_str(), dir.write("b", "B\n").c_str());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nError: can't open " + dir.path() + "/nothing");
  EXPECT_FALSE(diff.Succeeded());
}

TEST(Run, LongNamesAreKeptWhole) {
  TempDir dir;
  // 200 characters, and 205 with the suffix, stay within the 255 that common file systems allow
  // for a name, so the second run fails because the file is missing, not because its name is
  // refused.
  const std::string name(200, 'n');
  const std::string full = dir.write(name, "A\n");
  CaughtRun ok(full, dir.write("b", "B\n"));
  EXPECT_EQ(records_string(*ok.diff), "(0,2,0,2)");
  CaughtRun missing(full + "-gone", full);
  EXPECT_EQ(missing.messages, "\nError: can't open " + full + "-gone");
}

TEST(Run, EachRunStartsAfresh) {
  TempDir dir;
  std::string many;
  for (int i = 0; i < 100; ++i) many += "line " + std::to_string(i) + "\n";
  TDiff first(dir.write("a", many).c_str(), dir.write("b", "\f" + many).c_str());
  const std::string first_records = records_string(first);
  TDiff second(dir.write("c", lines({"A", "B", "X"})).c_str(), dir.write("d", lines({"A", "B", "Y"})).c_str());
  EXPECT_EQ(records_string(second), "(2,4,2,4)");  // line and page numbers start again
  // Both objects are alive here, and the second run must not have changed the first one's records.
  EXPECT_EQ(records_string(first), first_records);
  EXPECT_EQ(first_records, "(0,2,66,68)");
}

TEST(Run, EmptyAndBlankFilesCompareNormally) {
  TempDir dir;
  const std::string empty = dir.write("empty", "");
  const std::string blank = dir.write("blank", "\n \n\t\n\r\n");
  // The literal is in two parts because \x7f would otherwise take the E as another hex digit. The
  // length is given since the text holds zero bytes. Its 12 bytes hold two line feeds, hence two
  // lines and the record (0,3,0,1) against an empty file.
  const std::string binary = dir.write("binary", std::string("\x7f" "ELF\0\0\1\n\0\xff\xfe\n", 12));
  EXPECT_EQ(records_string(TDiff(empty.c_str(), blank.c_str())), "");
  EXPECT_EQ(records_string(TDiff(blank.c_str(), empty.c_str())), "");
  EXPECT_EQ(records_string(TDiff(binary.c_str(), binary.c_str())), "");
  TDiff against_empty(binary.c_str(), empty.c_str());
  EXPECT_TRUE(against_empty.Succeeded());
  EXPECT_EQ(records_string(against_empty), "(0,3,0,1)");
}

// Runs body in a child process whose address space is limited to what it
// uses now plus headroom bytes; returns the child's exit status and what
// it wrote to standard output.
std::pair<int, std::string> in_limited_child(std::size_t headroom, const std::function<void()>& body) {
  int out[2];
  if (pipe(out) != 0) return {-1, ""};
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    close(out[0]);
    long pages = 0, ignored;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(statm, "%ld %ld", &pages, &ignored) != 2) pages = 0;
      std::fclose(statm);
    }
    rlimit limit;
    limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + headroom;
    setrlimit(RLIMIT_AS, &limit);
    body();
    std::fflush(stdout);
    _exit(0);
  }
  close(out[1]);
  std::string got;
  char buffer[256];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) got.append(buffer, n);
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, got};
}

// Running out of memory fails the run with the engine's message and leaves
// the program going: everything the run took is given back, so the next
// run in the same process compares as ever.
TEST(Run, OutOfMemoryWhileReadingFailsTheRunAndTheNextOneWorks) {
#ifdef MIVRA_UNDER_ASAN
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#endif
  TempDir dir;
  const std::string one = dir.write("one", "A\nB\nC\nD\nE\n"), two = dir.write("two", "A\nX\nC\nD\nE\n");
  auto [status, output] = in_limited_child(24 << 20, [&] {
    // /dev/zero never ends and its records are blank, so the finder reads
    // on until memory runs out.
    {
      TDiff diff("/dev/zero", "/dev/null", TDiff::OpenMode::AnyReadable);
      std::printf("|%d %d %d|", diff.Succeeded(), diff.RanOutOfMemory(), diff.First() == nullptr);
    }
    // Twice: what the first one took must have been given back.
    for (int i = 0; i < 2; ++i) {
      TDiff again("/dev/zero", "/dev/null", TDiff::OpenMode::AnyReadable);
      std::printf("%d|", again.RanOutOfMemory());
    }
    std::printf("%s", records_string(TDiff(one.c_str(), two.c_str())).c_str());
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(output,
            "\nError: Out of Memory|0 1 1|"
            "\nError: Out of Memory1|\nError: Out of Memory1|(1,3,1,3)");
}

// A regular file is read into a buffer of its own size: one just over a
// power of two must fit where a doubled buffer would not.
TEST(Run, ARegularFileTakesABufferOfItsOwnSize) {
#ifdef MIVRA_UNDER_ASAN
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#endif
  TempDir dir;
  static std::string path;
  path = dir.write("sparse", "");
  constexpr off_t kSize = (off_t(64) << 20) + 1;
  ASSERT_EQ(truncate(path.c_str(), kSize), 0);
  auto [status, output] = in_limited_child(96 << 20, [] {
    const int fd = open(path.c_str(), O_RDONLY);
    FileData data;
    const int error = data.load(fd, kSize, true, FileData::kDefaultStreamLimit);
    std::printf("%d %zu", error, data.size());
    std::fflush(stdout);
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(output, "0 " + std::to_string(kSize));
}

// The pointer itself is volatile, so the compiler must carry out the store to it and cannot drop
// the allocations that lead up to it.
void* volatile kept_blocks = nullptr;

TEST(Run, OutOfMemoryForARecordThrowsAndLeavesTheListAsItWas) {
#ifdef MIVRA_UNDER_ASAN
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#endif
  auto [status, output] = in_limited_child(16 << 20, [] {
    TDiff diff("/dev/null", "/dev/null", TDiff::OpenMode::AnyReadable);
    // Use up the memory left, large blocks first, then small ones of every
    // size (blocks freed by the run wait in per-size lists), chained so
    // that the allocations are kept.
    void* chain = nullptr;
    for (std::size_t size = 1 << 20; size >= 16; size = size > 512 ? size / 2 : size - 8)
      while (void* block = std::malloc(size)) {
        *static_cast<void**>(block) = chain;
        chain = block;
      }
    kept_blocks = chain;
    try {
      diff.Add(1, 1, 2, 2);
      std::printf("added");
    } catch (const std::bad_alloc&) {
      std::printf("thrown, %s", diff.First() ? "a record" : "no record");
    }
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(output, "thrown, no record");
}

}  // namespace
