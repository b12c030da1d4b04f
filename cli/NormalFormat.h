// Writes hunks in the normal output format of POSIX diff.
#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

#include "cli/HunkSink.h"
#include "cli/OutputBuffer.h"
#include "cli/Palette.h"

// "3a4,6", "5,7d4", "8,9c8" and the like, then "< " lines of file 1, "---"
// between the sides of a change, and "> " lines of file 2. A line without a
// final line feed is followed by "\ No newline at end of file". Lines are
// written as they are, carriage returns and all. one and two are the files'
// data, which the hunks' offsets refer to; palette colours the "3a4,6"
// lines and the lines of each file. The data, the palette's sequences and
// out must outlive the writer. Each hunk is written as it comes; the rest of
// the output when the writer goes.
class NormalFormat : public HunkSink {
 public:
  NormalFormat(std::FILE* out, std::string_view one, std::string_view two, const Palette& palette = {})
      : out(out), one(one), two(two), palette(palette) {}
  void put(const Hunk& hunk) override;

 private:
  OutputBuffer out;
  std::string_view one, two;
  Palette palette;
};

// All of hunks, in one go.
void write_normal_format(std::FILE* out, const std::vector<Hunk>& hunks, std::string_view one,
                         std::string_view two, const Palette& palette = {});
