// One difference between the two files of a comparison.
#pragma once

#include "engine/Position.h"

// Positions are line positions in the engine's numbering (see line_position):
// the lines just before and just after the differing block of each file.
// Both bounds are exclusive, and 0 is the place before the first line, so
// file 1's differing lines are before1 + 1 .. after1 - 1; when after1 equals
// before1 + 1 file 1's block is empty and marks where file 2's block belongs.
//
// Records are owned by their TDiff and live as long as it does.
struct DiffRec {
  DiffRec* prev = nullptr;  // preceding record; null for the first
  DiffRec* next = nullptr;  // following record; null for the last
  Position before1 = 0;
  Position after1 = 0;
  Position before2 = 0;
  Position after2 = 0;
};
