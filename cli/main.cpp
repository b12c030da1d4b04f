// mivra-diff: compares two files with Mivra's engine and prints the
// differences in the normal format of POSIX diff or in GNU diff's unified
// format.
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/FileLabel.h"
#include "cli/HunkTranslator.h"
#include "cli/NormalFormat.h"
#include "cli/UnifiedFormat.h"
#include "engine/LineMap.h"
#include "engine/RecordTrace.h"
#include "engine/RunOptions.h"
#include "engine/TDiff.h"

namespace {

// Exit statuses, as diff's.
constexpr int kSame = 0;
constexpr int kDifferent = 1;
constexpr int kTrouble = 2;

// Flushes standard output; on failure says why and gives kTrouble.
int finish_output(int status) {
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "mivra-diff: standard output: %s\n", errno ? std::strerror(errno) : "write error");
    return kTrouble;
  }
  return status;
}

int usage_error(const std::string& what) {
  std::fprintf(stderr, "mivra-diff: %s\nTry 'mivra-diff --help' for more information.\n", what.c_str());
  return kTrouble;
}

// Whether both names lead to one stream, such as standard input named
// twice: read once for each name, each side would get only part of it.
bool same_stream(const char* name1, const char* name2) {
  struct stat one, two;
  if (stat(name1, &one) != 0 || stat(name2, &two) != 0) return false;
  return one.st_dev == two.st_dev && one.st_ino == two.st_ino && !S_ISREG(one.st_mode) && !S_ISDIR(one.st_mode);
}

// The modification time of the file name leads to, or the present time
// when it has none to give.
timespec modified(const char* name) {
  struct stat st;
  if (stat(name, &st) == 0) return st.st_mtim;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return now;
}

// What is printed when the files turn out the same or different, beyond
// the differences themselves.
int report(const CommandLine& command, bool differ) {
  if (differ && command.brief)
    std::printf("Files %s and %s differ\n", command.names[0].c_str(), command.names[1].c_str());
  if (!differ && command.report_identical)
    std::printf("Files %s and %s are identical\n", command.names[0].c_str(), command.names[1].c_str());
  return finish_output(differ ? kDifferent : kSame);
}

int compare(const CommandLine& command) {
  // The engine opens standard input by the name of its descriptor.
  const std::string engine_name[2] = {command.names[0] == "-" ? "/dev/stdin" : command.names[0],
                                      command.names[1] == "-" ? "/dev/stdin" : command.names[1]};
  const char* name1 = engine_name[0].c_str();
  const char* name2 = engine_name[1].c_str();
  // A stream compared with itself has no differences.
  if (same_stream(name1, name2)) return report(command, false);
  // Taken before the run, which may read a stream to its end.
  const timespec time1 = modified(name1), time2 = modified(name2);
  const bool hunks_wanted = !command.brief && command.format != CommandLine::Format::Records;
  RecordTrace trace1, trace2;
  LineMap map1, map2;
  RunOptions options;
  options.mode = TDiff::OpenMode::AnyReadable;
  options.messages = stderr;
  if (hunks_wanted) {
    options.trace[0] = &trace1;
    options.trace[1] = &trace2;
    options.line_map[0] = &map1;
    options.line_map[1] = &map2;
  }
  TDiff diff(name1, name2, options);
  if (!diff.Succeeded()) {
    // The engine's messages start with a line feed and end without one.
    std::fputc('\n', stderr);
    return kTrouble;
  }
  if (command.brief) return report(command, diff.First() != nullptr);
  if (command.format == CommandLine::Format::Records) {
    for (const DiffRec* rec = diff.First(); rec; rec = diff.Next(rec))
      std::printf("%" PRId64 " %" PRId64 " %" PRId64 " %" PRId64 "\n", rec->before1, rec->after1, rec->before2,
                  rec->after2);
  } else {
    // Each hunk is written as the translator finds it.
    if (command.format == CommandLine::Format::Unified) {
      UnifiedFormat out(stdout, trace1.raw(), trace2.raw(), static_cast<std::size_t>(command.context),
                        file_label(command.names[0], time1), file_label(command.names[1], time2));
      translate_records(diff, trace1, trace2, map1, map2, out);
      out.finish();
    } else {
      NormalFormat out(stdout, trace1.raw(), trace2.raw());
      translate_records(diff, trace1, trace2, map1, map2, out);
    }
  }
  return report(command, diff.First() != nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  // Output is written in large pieces: a difference may list whole files.
  static char output_buffer[1 << 16];
  std::setvbuf(stdout, output_buffer, _IOFBF, sizeof output_buffer);

  // With standard input closed, the first file opened would take its
  // descriptor and "-" would name that file. A directory in its place
  // keeps every other file off it and cannot be read as text.
  const bool stdin_closed = fcntl(0, F_GETFD) < 0 && errno == EBADF;
  if (stdin_closed) open("/", O_RDONLY | O_DIRECTORY);

  CommandLine command;
  const std::string problem = parse_command_line(argc, argv, command);
  if (command.help) {
    std::fputs(kUsageText, stdout);
    return finish_output(kSame);
  }
  if (command.version) {
    std::fputs("mivra-diff (" MIVRA_PROJECT_NAME ") " MIVRA_PROJECT_VERSION "\n", stdout);
    return finish_output(kSame);
  }
  if (!problem.empty()) return usage_error(problem);
  if (stdin_closed && (command.names[0] == "-" || command.names[1] == "-")) {
    std::fprintf(stderr, "mivra-diff: -: %s\n", std::strerror(EBADF));
    return kTrouble;
  }
  try {
    return compare(command);
  } catch (const std::bad_alloc&) {
    std::fputs("\nError: Out of Memory", stderr);
    return kTrouble;
  }
}
