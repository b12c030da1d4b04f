// Writes hunks in GNU diff's unified format.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Hunk.h"
#include "cli/Palette.h"

// "--- LABEL1" and "+++ LABEL2", then for each run of hunks whose gaps in
// file 1 are at most 2 * context lines, one "@@ -l,s +l,s @@" header and its
// lines: " " before a line of context, "-" before one of file 1 only, "+"
// before one of file 2 only; "\ No newline at end of file" after a line
// without a line feed. Nothing at all without hunks.
//
// Context lines are file 1's own lines. The engine takes lines that differ
// only in blank lines or in the case of a-z for equal, so the context
// between two hunks may differ from file 2's lines there; the second count
// of each header and its start then follow the lines the hunk gives (the
// file that applying the output to file 1 makes), which for files whose
// lines outside the hunks are the same is file 2, as in GNU diff's output.
//
// one and two are the files' data, which the hunks' offsets refer to;
// hunks are in file order and do not overlap. palette colours the header
// lines, the "@@" lines and the lines of one file only.
void write_unified_format(std::FILE* out, const std::vector<Hunk>& hunks, std::string_view one,
                          std::string_view two, std::size_t context, const std::string& label1,
                          const std::string& label2, const Palette& palette = {});
