// Runs a shell command line and catches what it writes.
#pragma once

#include <string>

namespace mivra_test {

struct CommandResult {
  int status;  // exit status, or -1 when it did not exit normally
  std::string out;
  std::string err;
  // The largest resident size of the shell or of any process it waited
  // for, in KiB.
  long peak_kib;
};

// Runs script with bash -c, standard input from /dev/null.
CommandResult run_command(const std::string& script);

// The script text that runs mivra-diff with the given arguments, each
// quoted for the shell.
std::string mivra_diff(std::initializer_list<std::string> args);

// Quotes text for the shell.
std::string quoted(const std::string& text);

}  // namespace mivra_test
