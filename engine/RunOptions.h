// How a comparison run opens its files and where it reports.
#pragma once

#include <cstddef>
#include <cstdio>

#include "engine/FileData.h"
#include "engine/OpenMode.h"

class LineMap;
struct RecordTrace;

struct RunOptions {
  OpenMode mode = OpenMode::RegularFilesOnly;
  // Where the engine writes "\nError: can't open %s", "\nError: can't
  // read %s: %s" and "\nError: Out of Memory". Not owned; must stay open
  // for the run.
  std::FILE* messages = stdout;
  // The most bytes read from a file without a size, such as a pipe or a
  // device; a run given more fails as one that ran out of memory (see
  // FileData::load and run_comparison).
  std::size_t stream_limit = FileData::kDefaultStreamLimit;
  // When set, trace[0] and trace[1] receive file 1's and file 2's raw data
  // and records. Not owned.
  RecordTrace* trace[2] = {nullptr, nullptr};
  // When set, line_map[0] and line_map[1] are emptied and receive every
  // record of file 1 and file 2 as it is read. Not owned.
  LineMap* line_map[2] = {nullptr, nullptr};
};
