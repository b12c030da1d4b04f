// How a comparison run opens its files and where it reports.
#pragma once

#include <cstdio>

#include "engine/TDiff.h"

class LineMap;
struct RecordTrace;

struct RunOptions {
  TDiff::OpenMode mode = TDiff::OpenMode::RegularFilesOnly;
  // Where the engine writes "\nError: can't open %s" and
  // "\nError: Out of Memory". Not owned; must stay open for the run.
  std::FILE* messages = stdout;
  // When set, trace[0] and trace[1] receive file 1's and file 2's raw data
  // and records. Not owned.
  RecordTrace* trace[2] = {nullptr, nullptr};
  // When set, line_map[0] and line_map[1] are emptied and receive every
  // record of file 1 and file 2 as it is read. Not owned.
  LineMap* line_map[2] = {nullptr, nullptr};
};
