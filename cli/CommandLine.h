// What mivra-diff was asked to do.
#pragma once

#include <string>
#include <vector>

struct CommandLine {
  enum class Format {
    Normal,   // POSIX diff's normal format
    Unified,  // -u, -U N: GNU diff's unified format
    Records,  // --records: the engine's records as they are
  };
  Format format = Format::Normal;
  // Lines of context around each hunk in the unified format: the largest
  // that -u (3) and -U gave.
  long context = 0;
  bool brief = false;             // -q: only whether the files differ
  bool report_identical = false;  // -s: say so when they do not
  bool text = false;              // -a: binary files compared as text too
  bool recursive = false;         // -r: subdirectories compared too
  bool new_file = false;          // -N: an absent file read as empty
  // -L: the names shown for file 1 and file 2 in place of theirs; at most two.
  std::vector<std::string> labels;
  enum class Colour { Never, Always, Auto };
  Colour colour = Colour::Never;  // --color
  bool help = false;
  bool version = false;
  // The operands as given; "-" is standard input.
  std::string names[2];
  // The options as given, each option argument a word of its own, as the
  // command line printed before each pair of files in trees repeats them.
  std::vector<std::string> option_words;
};

// Reads the options and the two operands from argv, in the manner of GNU
// getopt_long: options and operands in any order, "--" ends the options,
// short options may be bundled ("-us") and long ones abbreviated. Returns
// "" when they make sense, else what is wrong, as a sentence without the
// program's name ("unrecognized option '--bogus'"). --help and --version
// need no operands.
std::string parse_command_line(int argc, char** argv, CommandLine& out);

// The help text, which lists every option.
extern const char kUsageText[];

// Every option that parse_command_line takes, as "-q" or "--brief": what
// the help and the manual must name.
std::vector<std::string> option_spellings();
