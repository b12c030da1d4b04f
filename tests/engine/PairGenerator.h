// Seeded pairs of files for randomised checks: a file and an edited copy.
#pragma once

#include <random>
#include <string>

namespace mivra_test {

struct PairStyle {
  // Lines with CR LF, long lines, form feeds, NUL bytes and 0x1A.
  bool crlf = true;
  bool long_lines = true;
  bool form_feeds = true;
  bool nul_bytes = true;
  bool ctrl_z = true;
  bool lone_cr = true;
};

// Returns file 1 and, through second, file 2: file 1's lines come from a
// small vocabulary with many repeats, blank lines and case variants; file 2
// has blocks of them inserted, deleted, replaced or re-cased.
std::string generate_pair(std::mt19937& random, std::string& second, const PairStyle& style = PairStyle());

}  // namespace mivra_test
