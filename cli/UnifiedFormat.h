// Writes hunks in GNU diff's unified format.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/HunkSink.h"
#include "cli/OutputBuffer.h"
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
// one and two are the files' data, which the hunks' offsets refer to; they,
// the palette's sequences and out must outlive the writer. palette colours
// the header lines, the "@@" lines and the lines of one file only. Hunks
// come in file order and do not overlap. The writer holds the hunks of one
// "@@" group until a hunk too far from them comes, or finish(), which
// writes the last group and must be called once after the last hunk.
class UnifiedFormat : public HunkSink {
 public:
  UnifiedFormat(std::FILE* out, std::string_view one, std::string_view two, std::size_t context, std::string label1,
                std::string label2, const Palette& palette = {});
  void put(const Hunk& hunk) override;
  void finish();

 private:
  void write_group();

  OutputBuffer out;
  std::string_view one, two;
  std::size_t context;
  std::size_t gap_limit;  // the largest gap in file 1 within one group
  std::string labels[2];
  Palette palette;
  std::vector<Hunk> group;
  bool started = false;  // the "---" and "+++" lines are written
  // Lines that applying the hunks so far adds to file 1, less those it
  // takes away: where a hunk's lines stand in the file it makes.
  std::ptrdiff_t shift = 0;
};

// All of hunks, in one go.
void write_unified_format(std::FILE* out, const std::vector<Hunk>& hunks, std::string_view one,
                          std::string_view two, std::size_t context, const std::string& label1,
                          const std::string& label2, const Palette& palette = {});
