#include "cli/ShellWord.h"

#include <cstring>

namespace {

// Characters the shell takes for something other than themselves anywhere
// in a word; '#' and '~' mean something only at its start.
constexpr char kSpecial[] = "\t\n !\"$&'()*;<=>?[\\^`|";
constexpr char kSpecialFirst[] = "#~";
// What double quotes do not protect.
constexpr char kExpandedInDoubleQuotes[] = "\"$\\`!";

bool holds_any(const std::string& text, const char* set) { return text.find_first_of(set) != std::string::npos; }

}  // namespace

std::string shell_word(const std::string& argument) {
  const bool plain = !argument.empty() && !holds_any(argument, kSpecial) &&
                     !std::strchr(kSpecialFirst, argument[0]);
  if (plain) return argument;
  if (argument.find('\'') != std::string::npos && !holds_any(argument, kExpandedInDoubleQuotes))
    return "\"" + argument + "\"";
  std::string out = "'";
  for (char c : argument) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}
