/*
 * Turns the words of a command line into a CommandLine, or into a sentence saying what is wrong.
 * One pass of getopt_long records the options as they come; what depends on the whole line, such
 * as the output format, conflicts and the number of operands, is settled after it. The same option
 * tables serve the parser and option_spellings, so the list of spellings follows what is accepted.
 * The parser works through getopt's global variables, so two calls must not run at once.
 */
#include "cli/CommandLine.h"

#include <getopt.h>

#include <climits>

// The default of 3 named here repeats the value that parse_command_line starts a context from;
// change both together.
const char kUsageText[] =
    "Usage: mivra-diff [OPTION]... FILE1 FILE2\n"
    "Compare FILE1 and FILE2 line by line with Mivra's comparison engine.\n"
    "\n"
    "The engine passes over blank lines, the case of the letters a-z, carriage\n"
    "returns, what follows a NUL in a line and everything after a byte 0x1A:\n"
    "files that differ only in these are the same to it.\n"
    "A file with a NUL in its first block is binary: binary files are compared\n"
    "byte for byte, and 'Binary files FILE1 and FILE2 differ' is all that is said.\n"
    "\n"
    "  -q, --brief                   report only when files differ\n"
    "  -s, --report-identical-files  report when two files are the same\n"
    "  -u, -U NUM, --unified[=NUM]   output NUM (default 3) lines of unified context\n"
    "  -a, --text                    compare binary files as text, by those rules\n"
    "  -r, --recursive               compare the subdirectories of directories too\n"
    "  -N, --new-file                compare an absent file as an empty one\n"
    "  -L, --label LABEL             show LABEL for the file (once for each file)\n"
    "      --color[=WHEN]            colour the output: never (the default),\n"
    "                                  always, or auto (on a terminal only)\n"
    "      --records                 print the engine's records, one per line, as\n"
    "                                  'before1 after1 before2 after2', and no more\n"
    "      --help                    display this help and exit\n"
    "      --version                 output version information and exit\n"
    "\n"
    "FILE1 or FILE2 may be a directory: DIR FILE compares DIR/FILE with FILE,\n"
    "and two directories are compared name by name, in byte order.\n"
    "FILE may be '-' for standard input, a pipe or a device; at most 1 GiB is\n"
    "read from any of them.\n"
    "Exit status is 0 if inputs are the same (by the engine's rules above), 1 if\n"
    "different, 2 if trouble.\n";

namespace {

// Values from 256 on lie above every character code, so these cannot clash with a short option's
// letter in the parser's switch.
enum LongOnly { kRecords = 256, kHelp, kVersion, kColor };

// The short options, as getopt_long takes them; the leading ':' has it tell
// a missing argument (':') from an unknown option ('?').
constexpr char kShortOptions[] = ":qsuU:arNL:";

// At most one label for each file.
constexpr std::size_t kMostLabels = 2;

// A long option with a short twin returns the twin's letter, so both reach one case. The row of
// nulls ends the table for getopt_long and for option_spellings.
const option kOptions[] = {
    {"brief", no_argument, nullptr, 'q'},
    {"report-identical-files", no_argument, nullptr, 's'},
    {"unified", optional_argument, nullptr, 'u'},
    {"text", no_argument, nullptr, 'a'},
    {"recursive", no_argument, nullptr, 'r'},
    {"new-file", no_argument, nullptr, 'N'},
    {"label", required_argument, nullptr, 'L'},
    {"color", optional_argument, nullptr, kColor},
    {"records", no_argument, nullptr, kRecords},
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {nullptr, 0, nullptr, 0},
};

// A context length as GNU diff takes it: decimal digits, perhaps after a
// plus sign; larger than any file's line count means the same as that.
bool read_context(const char* text, long& out) {
  if (*text == '+') ++text;
  long value = 0;
  for (; *text; ++text) {
    if (*text < '0' || *text > '9') return false;
    const int digit = *text - '0';
    // The test comes before the multiplication, so nothing overflows. With a 64-bit long,
    // 922337203685477580 followed by 7 gives LONG_MAX exactly, followed by 8 it is capped there;
    // once capped, further digits leave it so.
    value = value > (LONG_MAX - digit) / 10 ? LONG_MAX : value * 10 + digit;
  }
  out = value;
  return true;
}

// --color's argument: "never", "always" or "auto", as GNU diff takes it.
bool read_colour(const std::string& word, CommandLine::Colour& out) {
  // Whole words in lower case only: "Always" or "al" is refused, and out keeps its value.
  static const struct {
    const char* word;
    CommandLine::Colour colour;
  } kWords[] = {{"never", CommandLine::Colour::Never},
                {"always", CommandLine::Colour::Always},
                {"auto", CommandLine::Colour::Auto}};
  for (const auto& w : kWords) {
    if (word == w.word) {
      out = w.colour;
      return true;
    }
  }
  return false;
}

}  // namespace

// Expects a fresh out: labels are appended and the context only grows. After an error, out may
// hold the options read up to that point.
std::string parse_command_line(int argc, char** argv, CommandLine& out) {
  // The messages are ours, so that they name the program and not the path
  // it was started by.
  opterr = 0;
  // getopt keeps its place in this global; 1 starts the scan at the first word after the program's
  // name.
  optind = 1;
  bool unified = false, records = false;
  for (;;) {
    // Kept because getopt_long moves optind past a finished word; the default case needs both
    // values to find the word that failed.
    const int previous = optind;
    const int c = getopt_long(argc, argv, kShortOptions, kOptions, nullptr);
    if (c == -1) break;
    switch (c) {
      case 'q':
        out.brief = true;
        break;
      case 's':
        out.report_identical = true;
        break;
      case 'u':
      case 'U': {
        // Stands for -u and a bare --unified, which leave optarg null; -U always brings a number.
        long context = 3;
        if ((c == 'U' || optarg) && !read_context(optarg, context))
          return "invalid context length '" + std::string(optarg) + "'";
        unified = true;
        // The largest wins in any order: -U 5 -u gives 5, -U 1 -u gives 3. -U 0 leaves the context
        // at 0, which is why unified is noted separately.
        if (context > out.context) out.context = context;
        break;
      }
      case 'a':
        out.text = true;
        break;
      case 'r':
        out.recursive = true;
        break;
      case 'N':
        out.new_file = true;
        break;
      case 'L':
        if (out.labels.size() == kMostLabels) return "too many file label options";
        out.labels.push_back(optarg);
        break;
      case kColor:
        // A bare --color means auto, unlike no --color at all, which leaves the caller's default.
        if (!optarg) out.colour = CommandLine::Colour::Auto;
        else if (!read_colour(optarg, out.colour)) return "invalid color '" + std::string(optarg) + "'";
        break;
      case kRecords:
        records = true;
        break;
      case kHelp:
        // Returns at once, so later words are not checked; an error in an earlier one has already
        // been reported.
        out.help = true;
        return "";
      case kVersion:
        out.version = true;
        return "";
      case ':':
        if (optopt) return "option requires an argument -- '" + std::string(1, static_cast<char>(optopt)) + "'";
        return "option '" + std::string(argv[optind - 1]) + "' requires an argument";
      default: {
        // An unknown short option, or a long one that is unknown, ambiguous
        // or given an argument it does not take. A long option is always
        // passed; a short one may be inside a bundle still being read.
        const std::string failing = argv[optind > previous ? optind - 1 : previous];
        const bool long_option = failing.compare(0, 2, "--") == 0;
        // For a long option, optopt is nonzero only if the name was recognised: --brief=x is
        // reported as '--brief', cut at the equals sign.
        if (long_option && optopt) return "option '" + failing.substr(0, failing.find('=')) + "' doesn't allow an argument";
        if (long_option) return "unrecognized option '" + failing + "'";
        return "invalid option -- '" + std::string(1, static_cast<char>(optopt)) + "'";
      }
    }
  }
  // Checked after the loop, so the order of the two options does not matter.
  if (unified && records) return "conflicting output style options";
  out.format = records ? CommandLine::Format::Records : unified ? CommandLine::Format::Unified : CommandLine::Format::Normal;
  // Once getopt_long has returned -1, optind is the index of the first operand.
  const int operands = argc - optind;
  if (operands < 2)
    return operands == 0 ? "missing operand" : "missing operand after '" + std::string(argv[argc - 1]) + "'";
  if (operands > 2) return "extra operand '" + std::string(argv[optind + 2]) + "'";
  out.names[0] = argv[optind];
  out.names[1] = argv[optind + 1];
  // getopt_long has moved the options ahead of the operands.
  out.option_words.assign(argv + 1, argv + optind);
  return "";
}

std::vector<std::string> option_spellings() {
  std::vector<std::string> all;
  // The colons in the string only mark arguments and are no options themselves.
  for (const char* c = kShortOptions; *c; ++c)
    if (*c != ':') all.push_back(std::string("-") + *c);
  for (const option* o = kOptions; o->name; ++o) all.push_back(std::string("--") + o->name);
  return all;
}
