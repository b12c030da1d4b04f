// Writes hunks in the normal output format of POSIX diff.
#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

#include "cli/Hunk.h"
#include "cli/Palette.h"

// "3a4,6", "5,7d4", "8,9c8" and the like, then "< " lines of file 1, "---"
// between the sides of a change, and "> " lines of file 2. A line without a
// final line feed is followed by "\ No newline at end of file". Lines are
// written as they are, carriage returns and all. one and two are the files'
// data, which the hunks' offsets refer to. palette colours the "3a4,6"
// lines and the lines of each file.
void write_normal_format(std::FILE* out, const std::vector<Hunk>& hunks, std::string_view one,
                         std::string_view two, const Palette& palette = {});
