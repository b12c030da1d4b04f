// Running out of memory during Open Files: one message box, no comparison
// window, and the program goes on to compare the next pair.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <QApplication>
#include <QMessageBox>

#include "tests/compare/AllocationFault.h"
#include "tests/compare/CompareFixture.h"

namespace {

using OutOfMemory = CompareFixture;

// Requests at least this large fail once armed; each case below is shaped
// so that its first such request is made where it names, and no earlier
// one is (files and tables stay below it until then).
constexpr std::size_t kFaultBytes = 100 * 1024;

std::string Repeat(const std::string& piece, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += piece;
  return s;
}

TEST_F(OutOfMemory, OneMessageNoWindowAndTheNextPairCompares) {
  if (!allocation_fault::Available()) GTEST_SKIP() << "AddressSanitizer's allocator cannot be made to fail";
  const struct {
    const char* where;
    std::string one, two;
  } cases[] = {
      // The engine's copy of a file of 2 MB.
      {"the engine", Lines(200000), Lines(200000, "other ")},
      // A form feed on every other line changes the step from one position
      // to the next at every line, and the line map keeps an entry for each
      // change: 5000 pages outgrow it, in files of 20 KB.
      {"the line map", Repeat("\f\na\n", 5000), Repeat("\f\na\n", 5000) + "x\n"},
      // 5000 differences: the window's entry for each outgrows its table.
      {"the strip's entries", Repeat("a\nb\nc\nx\n", 5000), Repeat("a\nb\nc\ny\n", 5000)},
      // Files of 60 KB fit the engine's first tables; the pane's text of
      // one is 120 KB.
      {"a pane", Lines(6000), Lines(6000) + "one more line\n"},
  };
  const std::string good1 = Write("good1", Lines(30));
  std::string text = Lines(30);
  text.replace(text.find("line 12\n"), 8, "changed\n");
  const std::string good2 = Write("good2", text);
  std::vector<std::array<int, 4>> expected;
  {
    const TDiff fresh(good1.c_str(), good2.c_str());
    for (const DiffRec* d = fresh.First(); d; d = fresh.Next(d))
      expected.push_back({int(d->before1), int(d->after1), int(d->before2), int(d->after2)});
  }
  ASSERT_EQ(expected.size(), 1u);

  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    const std::string one = Write("one" + std::to_string(n), c.one);
    const std::string two = Write("two" + std::to_string(n++), c.two);
    DialogDriver::MessageSeen seen;
    driver_.Then(DialogDriver::ChooseFile(QString::fromStdString(one)));
    driver_.Then(DialogDriver::ChooseFile(QString::fromStdString(two)));
    allocation_fault::ArmOnOpening(one.c_str(), kFaultBytes);
    driver_.Then([&seen](QWidget* box) {
      if (const QByteArray dir = qgetenv("MIVRA_GRAB_DIR"); !dir.isEmpty())
        box->grab().save(QString("%1/out-of-memory-r%2.png").arg(QString::fromLocal8Bit(dir)).arg(box->devicePixelRatio()));
      DialogDriver::AcceptMessage(&seen)(box);
    });
    app_->StatusBar->SetText("before");
    Command(CM_OPENFILES);
    allocation_fault::Disarm();
    ASSERT_TRUE(driver_.Done());
    EXPECT_GE(allocation_fault::FailedRequest(), kFaultBytes) << "no allocation failed";
    EXPECT_EQ(seen.text, QString("Unable to compare: out of memory."));
    EXPECT_EQ(seen.title, QString("Mivra"));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(Child(), nullptr);
    EXPECT_EQ(Status(), "");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass stays";
    EXPECT_FALSE(Enabled(CM_NEXTDIFF));

    Open(good1, good2);
    ASSERT_NE(Child(), nullptr);
    EXPECT_EQ(Records(), expected);
    EXPECT_EQ(Left()->toPlainText().toStdString(), Lines(30));
    EXPECT_EQ(Right()->toPlainText().toStdString(), text);
    Command(CM_CLOSEFILES);
  }
}

// The same under a real limit, in a process of its own: this test program
// started again, which sets an address-space limit once it is up (under
// AddressSanitizer, whose shadow memory no such limit leaves room for, its
// allocator refuses any request over 32 MB instead) and then opens a pair
// that the limit cannot hold, and then a good pair.
constexpr const char* kLimitedChild = "MIVRA_TEST_LIMITED_CHILD";

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

TEST_F(OutOfMemory, UnderAnAddressSpaceLimit) {
  if (!qEnvironmentVariableIsSet(kLimitedChild)) {
    // Its output goes to a file, not a pipe: a helper the child starts (a
    // session bus) could hold a pipe open long after the child has ended.
    const std::string log = (dir_ / "child.log").string();
    const pid_t pid = fork();
    if (pid == 0) {
      const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      if (fd < 0) _exit(125);
      dup2(fd, 1);
      dup2(fd, 2);
      // Open Files makes a file's folder the current one, and the tests'
      // folders go with their tests.
      if (chdir("/") != 0) _exit(126);
      setenv(kLimitedChild, "1", 1);
      // One arena for every thread, and small stacks: a thread's own arena
      // would take 64 MB of address space at its first allocation, and its
      // stack 8 MB.
      setenv("MALLOC_ARENA_MAX", "1", 1);
      rlimit stack{2u << 20, 2u << 20};
      setrlimit(RLIMIT_STACK, &stack);
      if (kSanitized) {
        const char* options = getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS",
               (std::string(options ? options : "") + ":allocator_may_return_null=1:max_allocation_size_mb=32").c_str(), 1);
      }
      execl("/proc/self/exe", "compare_tests", "--gtest_filter=OutOfMemory.UnderAnAddressSpaceLimit", nullptr);
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::ifstream in(log);
    const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    // The engine's own word, on standard output as ever.
    EXPECT_NE(output.find("\nError: Out of Memory"), std::string::npos) << output;
    EXPECT_EQ(output.find("Thread creation error"), std::string::npos) << output;
    return;
  }

  // Two files of about 60 MB: the engine's copies of both are more than
  // the room.
  // Written a line at a time: under AddressSanitizer a text this large
  // could not be held.
  const auto big = [&](const char* name, const char* prefix) {
    std::ofstream out(dir_ / name, std::ios::binary);
    for (int i = 0; i < 4'000'000; ++i) out << prefix << i << '\n';
    return (dir_ / name).string();
  };
  const std::string big1 = big("big1", "a line "), big2 = big("big2", "b line ");
  const std::string good1 = Write("good1", "same\nold\nsame\n"), good2 = Write("good2", "same\nnew\nsame\n");
  if (!kSanitized) {
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) pages = 0;
      std::fclose(statm);
    }
    ASSERT_GT(pages, 0);
    rlimit limit;
    limit.rlim_cur = limit.rlim_max = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (80u << 20);
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
  }

  DialogDriver::MessageSeen seen;
  driver_.Then(DialogDriver::ChooseFile(QString::fromStdString(big1)));
  driver_.Then(DialogDriver::ChooseFile(QString::fromStdString(big2)));
  driver_.Then(DialogDriver::AcceptMessage(&seen));
  Command(CM_OPENFILES);
  ASSERT_TRUE(driver_.Done());
  EXPECT_EQ(seen.text, QString("Unable to compare: out of memory."));
  EXPECT_EQ(Child(), nullptr);

  // Twice: what the first took has been given back.
  for (int i = 0; i < 2; ++i) {
    Open(good1, good2);
    ASSERT_NE(Child(), nullptr);
    EXPECT_EQ(Records().size(), 1u);
    EXPECT_EQ(Right()->toPlainText(), QString("same\nnew\nsame\n"));
  }
}

}  // namespace
