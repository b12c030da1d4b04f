// The words a screen reader reads for a comparison window: the name of each
// pane and the description of the current difference. Plain text, no
// window needed.
#pragma once

#include <cstddef>
#include <string>

#include "compare/MyMDIChild.h"

// "File 1: left.txt": the pane's side (1 or 2) and its file's name without
// the folders; the untitled caption's "(Untitled)" when the pane has no file.
std::string DescribePane(int side, const char* fileName);

// The current difference, the index-th (0-based) of count, whose lines in
// the panes are lines:
//   "Difference 2 of 5: lines 4 to 6 of file 1, line 4 of file 2."
// with lines counted from 1, and for a side without lines where they belong:
//   "... no lines of file 2, after its line 3." / "..., at its start."
// "No differences." when count is 0.
// Precondition: index < count, or count == 0.
std::string DescribeDifference(std::size_t index, std::size_t count, const MyMDIChild::PaneLines& lines);
