// mivra-diff: compares two files with Mivra's engine and prints the
// differences in the normal format of POSIX diff.
#include <fcntl.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <new>
#include <sys/stat.h>
#include <string>
#include <vector>

#include "cli/HunkTranslator.h"
#include "cli/NormalFormat.h"
#include "engine/LineMap.h"
#include "engine/RecordTrace.h"
#include "engine/RunOptions.h"
#include "engine/TDiff.h"

namespace {

// Exit statuses, as diff's.
constexpr int kSame = 0;
constexpr int kDifferent = 1;
constexpr int kTrouble = 2;

const char kUsage[] =
    "Usage: mivra-diff [OPTION]... FILE1 FILE2\n"
    "Compare FILE1 and FILE2 line by line with Mivra's comparison engine.\n"
    "Blank lines and the case of the letters a-z are ignored.\n"
    "\n"
    "      --records   print the engine's records, one per line, as\n"
    "                  'before1 after1 before2 after2', and nothing else\n"
    "      --help      display this help and exit\n"
    "      --version   output version information and exit\n"
    "\n"
    "FILE may be '-' for standard input, a pipe or a device.\n"
    "Exit status is 0 if inputs are the same, 1 if different, 2 if trouble.\n";

// Flushes standard output; on failure says why and gives kTrouble.
int finish_output(int status) {
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "mivra-diff: standard output: %s\n", errno ? std::strerror(errno) : "write error");
    return kTrouble;
  }
  return status;
}

int usage_error(const char* what) {
  std::fprintf(stderr, "mivra-diff: %s\nTry 'mivra-diff --help' for more information.\n", what);
  return kTrouble;
}

// Whether both names lead to one stream, such as standard input named
// twice: read once for each name, each side would get only part of it.
bool same_stream(const char* name1, const char* name2) {
  struct stat one, two;
  if (stat(name1, &one) != 0 || stat(name2, &two) != 0) return false;
  return one.st_dev == two.st_dev && one.st_ino == two.st_ino && !S_ISREG(one.st_mode) && !S_ISDIR(one.st_mode);
}

int compare(const char* name1, const char* name2, bool records_only) {
  // A stream compared with itself has no differences.
  if (same_stream(name1, name2)) return kSame;
  RecordTrace trace1, trace2;
  LineMap map1, map2;
  RunOptions options;
  options.mode = TDiff::OpenMode::AnyReadable;
  options.messages = stderr;
  if (!records_only) {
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
  if (records_only) {
    for (const DiffRec* rec = diff.First(); rec; rec = diff.Next(rec))
      std::printf("%" PRId64 " %" PRId64 " %" PRId64 " %" PRId64 "\n", rec->before1, rec->after1, rec->before2,
                  rec->after2);
  } else {
    const std::vector<Hunk> hunks = translate_records(diff, trace1, trace2, map1, map2);
    write_normal_format(stdout, hunks, trace1.raw(), trace2.raw());
  }
  return finish_output(diff.First() ? kDifferent : kSame);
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
  bool records_only = false;
  std::vector<const char*> files;
  bool options_done = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (stdin_closed && std::strcmp(arg, "-") == 0) {
      std::fprintf(stderr, "mivra-diff: -: %s\n", std::strerror(EBADF));
      return kTrouble;
    }
    if (options_done || arg[0] != '-' || std::strcmp(arg, "-") == 0) {
      files.push_back(std::strcmp(arg, "-") == 0 ? "/dev/stdin" : arg);
    } else if (std::strcmp(arg, "--") == 0) {
      options_done = true;
    } else if (std::strcmp(arg, "--records") == 0) {
      records_only = true;
    } else if (std::strcmp(arg, "--help") == 0) {
      std::fputs(kUsage, stdout);
      return finish_output(kSame);
    } else if (std::strcmp(arg, "--version") == 0) {
      std::fputs("mivra-diff (Mivra) 1.0\n", stdout);
      return finish_output(kSame);
    } else {
      return usage_error(("unrecognized option '" + std::string(arg) + "'").c_str());
    }
  }
  if (files.size() < 2)
    return usage_error(files.empty() ? "missing operand" : ("missing operand after '" + std::string(argv[argc - 1]) + "'").c_str());
  if (files.size() > 2) return usage_error(("extra operand '" + std::string(files[2]) + "'").c_str());
  try {
    return compare(files[0], files[1], records_only);
  } catch (const std::bad_alloc&) {
    std::fputs("\nError: Out of Memory", stderr);
    return kTrouble;
  }
}
