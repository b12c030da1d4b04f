// The terminal colours of the output (--color).
#pragma once

#include <string_view>

// Each part's escape sequence, all empty when the output is not coloured.
// A coloured part is written as its sequence, the text without its line
// feed, reset, and the line feed, as GNU diff writes it.
struct Palette {
  std::string_view header;   // the unified format's "---" and "+++" lines
  std::string_view hunk;     // "@@ ... @@" lines and the normal format's "2c2"
  std::string_view deleted;  // lines of file 1 only
  std::string_view added;    // lines of file 2 only
  std::string_view reset;

  bool on() const { return !reset.empty(); }

  // GNU diff's default colours: bold headers, cyan hunk lines, red lines
  // deleted and green lines added.
  static Palette gnu_default() { return {"\033[1m", "\033[36m", "\033[31m", "\033[32m", "\033[0m"}; }
};
