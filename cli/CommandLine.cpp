#include "cli/CommandLine.h"

#include <getopt.h>

#include <climits>

const char kUsageText[] =
    "Usage: mivra-diff [OPTION]... FILE1 FILE2\n"
    "Compare FILE1 and FILE2 line by line with Mivra's comparison engine.\n"
    "Blank lines and the case of the letters a-z are ignored.\n"
    "\n"
    "  -q, --brief                   report only when files differ\n"
    "  -s, --report-identical-files  report when two files are the same\n"
    "  -u, -U NUM, --unified[=NUM]   output NUM (default 3) lines of unified context\n"
    "      --records                 print the engine's records, one per line, as\n"
    "                                  'before1 after1 before2 after2', and no more\n"
    "      --help                    display this help and exit\n"
    "      --version                 output version information and exit\n"
    "\n"
    "FILE may be '-' for standard input, a pipe or a device; at most 1 GiB is\n"
    "read from any of them.\n"
    "Exit status is 0 if inputs are the same, 1 if different, 2 if trouble.\n";

namespace {

enum LongOnly { kRecords = 256, kHelp, kVersion };

// The short options, as getopt_long takes them; the leading ':' has it tell
// a missing argument (':') from an unknown option ('?').
constexpr char kShortOptions[] = ":qsuU:";

const option kOptions[] = {
    {"brief", no_argument, nullptr, 'q'},
    {"report-identical-files", no_argument, nullptr, 's'},
    {"unified", optional_argument, nullptr, 'u'},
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
    value = value > (LONG_MAX - digit) / 10 ? LONG_MAX : value * 10 + digit;
  }
  out = value;
  return true;
}

}  // namespace

std::string parse_command_line(int argc, char** argv, CommandLine& out) {
  // The messages are ours, so that they name the program and not the path
  // it was started by.
  opterr = 0;
  optind = 1;
  bool unified = false, records = false;
  for (;;) {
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
        long context = 3;
        if ((c == 'U' || optarg) && !read_context(optarg, context))
          return "invalid context length '" + std::string(optarg) + "'";
        unified = true;
        if (context > out.context) out.context = context;
        break;
      }
      case kRecords:
        records = true;
        break;
      case kHelp:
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
        if (long_option && optopt) return "option '" + failing.substr(0, failing.find('=')) + "' doesn't allow an argument";
        if (long_option) return "unrecognized option '" + failing + "'";
        return "invalid option -- '" + std::string(1, static_cast<char>(optopt)) + "'";
      }
    }
  }
  if (unified && records) return "conflicting output style options";
  out.format = records ? CommandLine::Format::Records : unified ? CommandLine::Format::Unified : CommandLine::Format::Normal;
  const int operands = argc - optind;
  if (operands < 2)
    return operands == 0 ? "missing operand" : "missing operand after '" + std::string(argv[argc - 1]) + "'";
  if (operands > 2) return "extra operand '" + std::string(argv[optind + 2]) + "'";
  out.names[0] = argv[optind];
  out.names[1] = argv[optind + 1];
  return "";
}

std::vector<std::string> option_spellings() {
  std::vector<std::string> all;
  for (const char* c = kShortOptions; *c; ++c)
    if (*c != ':') all.push_back(std::string("-") + *c);
  for (const option* o = kOptions; o->name; ++o) all.push_back(std::string("--") + o->name);
  return all;
}
