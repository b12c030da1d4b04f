// mivra-diff: compares two files, a directory and a file, or two trees with
// Mivra's engine and prints the differences in the normal format of POSIX
// diff or in GNU diff's unified format.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "cli/CommandLine.h"
#include "cli/EngineMessageFilter.h"
#include "cli/FileComparison.h"
#include "cli/Palette.h"
#include "cli/TreeComparison.h"

namespace {

constexpr int kSame = 0;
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

bool coloured(CommandLine::Colour colour) {
  return colour == CommandLine::Colour::Always || (colour == CommandLine::Colour::Auto && isatty(1));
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
  const Palette palette = coloured(command.colour) ? Palette::gnu_default() : Palette{};
  EngineMessageFilter messages;
  if (!messages.stream()) {
    std::fprintf(stderr, "mivra-diff: %s\n", std::strerror(errno));
    return kTrouble;
  }
  try {
    FileComparison files(command, palette, messages);
    TreeComparison tree(command, files);
    return finish_output(tree.compare_operands());
  } catch (const std::bad_alloc&) {
    std::fflush(stdout);
    std::fputs("mivra-diff: memory exhausted\n", stderr);
    return kTrouble;
  }
}
