// One difference in lines of the files themselves.
#pragma once

#include <cstddef>

// File 1's lines [begin1, end1) are replaced by file 2's lines [begin2,
// end2), 0-based. An empty side (begin == end) is the place before line
// begin of that file. from and to give the same lines as offsets into the
// file's data: [from1, to1) and [from2, to2).
struct Hunk {
  std::size_t begin1, end1, begin2, end2;
  std::size_t from1, to1, from2, to2;
};
